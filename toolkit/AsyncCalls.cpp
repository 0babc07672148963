#include "AsyncCalls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <deque>
#include <mutex>

// The calls themselves wait in our own locked queue; Qt carries only a trigger per call. Each
// trigger runs the oldest waiting call, so calls run in posting order, and dropping them is
// just clearing the queue.
struct TAsyncCalls::TShared {
  mutable std::mutex QueueMutex;
  std::deque<std::function<void()>> Queue;
  bool Alive = true;
  // Held while a call runs, so a poster destroyed on another thread waits for it to finish.
  std::recursive_mutex RunMutex;

  void RunOldest()
  {
    std::lock_guard run(RunMutex);
    std::function<void()> call;
    {
      std::lock_guard lock(QueueMutex);
      if (!Alive || Queue.empty())
        return;
      call = std::move(Queue.front());
      Queue.pop_front();
    }
    call();
  }
};

TAsyncCalls::TAsyncCalls() : FShared(std::make_shared<TShared>())
{
  if (QCoreApplication* app = QCoreApplication::instance()) {
    FContext = new QObject;
    if (FContext->thread() != app->thread())
      FContext->moveToThread(app->thread());
  }
}

TAsyncCalls::~TAsyncCalls()
{
  {
    std::lock_guard run(FShared->RunMutex);
    std::lock_guard lock(FShared->QueueMutex);
    FShared->Alive = false;
    FShared->Queue.clear();
  }
  if (!FContext)
    return;
  // On its own thread the context can go at once, taking the triggers with it; elsewhere the UI
  // thread deletes it later and the triggers left find nothing to run.
  if (FContext->thread() == QThread::currentThread())
    delete FContext;
  else
    FContext->deleteLater();
}

void TAsyncCalls::Post(std::function<void()> Call)
{
  if (!FContext)
    return;
  {
    std::lock_guard lock(FShared->QueueMutex);
    FShared->Queue.push_back(std::move(Call));
  }
  QMetaObject::invokeMethod(
      FContext, [Shared = FShared] { Shared->RunOldest(); }, Qt::QueuedConnection);
}

void TAsyncCalls::RemoveQueued()
{
  std::lock_guard lock(FShared->QueueMutex);
  FShared->Queue.clear();
}

int TAsyncCalls::PendingCount() const
{
  std::lock_guard lock(FShared->QueueMutex);
  return static_cast<int>(FShared->Queue.size());
}
