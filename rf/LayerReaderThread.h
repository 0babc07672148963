#pragma once
// The shape every radio layer's reader shares: sleep until the layer below announces arrivals (or
// the wake event is set), drain it, queue what it yields, set the layer's own event and queue one
// UI call per item. The layer below may be replaced while running; the handler too. A reader that
// fails keeps what stopped it and sets the layer's event, so nobody sleeps on a dead layer.
#include "CriticalSection.h"
#include "Event.h"
#include "NotifyEvent.h"
#include "QueuedNotifier.h"
#include "ScopeGuard.h"
#include "Thread.h"

#include <QObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>

template <typename TSource> class TLayerReaderThread : public TThread {
public:
  TLayerReaderThread(QObject* Sender, TEvent& LayerEvent, TNotifyEvent Handler, TSource* Source)
      : FSender(Sender), FLayerEvent(LayerEvent), FHandler(std::move(Handler)), FSource(Source)
  {
    ShowExceptionOnTerminate();
  }

  // Derived readers call Stop first in their own destructor: Execute uses their members.
  ~TLayerReaderThread() override { Stop(); }

  void Stop()
  {
    Terminate();
    FWake.SetEvent();
    WaitFor();
    FNotifier.Drop();
  }

  void SetHandler(TNotifyEvent Handler) { FHandler.Set(std::move(Handler)); }

  // Returns once the reader has let go of the old source, so the caller may free it.
  void SetSource(TSource* Source)
  {
    {
      std::unique_lock lock(FSourceLock);
      FSource = Source;
    }
    FWake.SetEvent();
    std::unique_lock lock(FTakenMutex);
    FTaken.wait(lock, [&] { return FTakenSource == Source || FEnded; });
  }

  std::shared_ptr<const Exception> Failure() const
  {
    std::lock_guard lock(FFailureMutex);
    return FFailure;
  }

protected:
  // The event the source sets on arrivals.
  virtual TEvent& SourceEvent(TSource& Source) = 0;
  // Takes everything the source holds (stopping early when terminated).
  virtual void Drain(TSource& Source) = 0;
  // The source was replaced while its event was awaited.
  virtual void SourceReplaced() {}
  // What stopped the source's own reader, when the source can tell.
  virtual std::shared_ptr<const Exception> SourceFailure(TSource&) { return nullptr; }
  // After a failure: wakes whatever else waits on this layer.
  virtual void WakeWaiters() {}

  void Execute() override
  {
    const TScopeExit end([this] {
      {
        std::lock_guard lock(FTakenMutex);
        FEnded = true;
      }
      FTaken.notify_all();
    });
    try {
      Run();
    } catch (...) {
      Fail(CurrentException());
      throw;
    }
  }

  // Queues one item through Push and announces it: the layer's event, and one UI call when a
  // handler is assigned. The handler is taken before the item becomes readable, so one assigned
  // after a reader has seen the item is not called for it.
  template <typename TPush> void Publish(TPush Push)
  {
    TNotifyEvent handler = FHandler.Get();
    Push();
    FLayerEvent.SetEvent();
    if (handler)
      FNotifier.Post([handler = std::move(handler), sender = FSender] { handler(sender); });
  }

private:
  void Run()
  {
    TSource* previous = nullptr;
    while (!Terminated()) {
      TSource* source;
      {
        std::shared_lock lock(FSourceLock);
        source = FSource;
      }
      // Whatever was half read from the old source does not continue on the new one.
      if (source != previous && previous)
        SourceReplaced();
      previous = source;
      {
        std::lock_guard lock(FTakenMutex);
        FTakenSource = source;
      }
      FTaken.notify_all();
      if (!source) {
        FWake.WaitFor(TEvent::INFINITE);
        continue;
      }
      TEvent* events[] = {&SourceEvent(*source), &FWake};
      if (TEvent::WaitForAny(events, TEvent::INFINITE) != 0)
        continue; // woken: stop, or look at the (new) source
      std::shared_lock lock(FSourceLock);
      if (FSource != source) {
        SourceReplaced();
        continue;
      }
      Drain(*source);
      if (auto failure = SourceFailure(*source)) {
        // Nothing more can come from below; end without showing it again.
        Fail(std::move(failure));
        return;
      }
    }
  }

  void Fail(std::shared_ptr<const Exception> Failure)
  {
    {
      std::lock_guard lock(FFailureMutex);
      FFailure = std::move(Failure);
    }
    FLayerEvent.SetEvent();
    WakeWaiters();
  }

  QObject* const FSender;
  TEvent& FLayerEvent;
  TEvent FWake{false, false};
  TSharedHandler<TNotifyEvent> FHandler;
  TMultiReadExclusiveWriteSynchronizer FSourceLock;
  TSource* FSource;
  // The source the reader last took up, for SetSource to wait on.
  std::mutex FTakenMutex;
  std::condition_variable FTaken;
  TSource* FTakenSource = nullptr;
  bool FEnded = false;
  mutable std::mutex FFailureMutex;
  std::shared_ptr<const Exception> FFailure;
  // Last, so it goes first: no queued call runs once the rest is gone.
  TQueuedNotifier FNotifier;
};
