/*
 * Runs Execute on a std::thread and stores any exception under a mutex. It then posts the
 * on-terminate step to the UI thread. WaitFor may run that step directly instead, and a flag
 * guarantees that it runs only once.
 */
#include "Thread.h"

#include "ShowException.h"

#include <QCoreApplication>
#include <QThread>

static bool OnUiThread()
{
  const QCoreApplication* app = QCoreApplication::instance();
  // With no application object, any caller counts as the UI thread.
  return !app || app->thread() == QThread::currentThread();
}

TThread::TThread() = default;

TThread::~TThread()
{
  Terminate();
  WaitFor();
}

void TThread::Start()
{
  // A thread starts at most once: not while it is joinable, and not after it has finished.
  if (!FThread.joinable() && !Finished())
    FThread = std::thread([this] { Run(); });
}

void TThread::Run()
{
  std::shared_ptr<const Exception> captured;
  try {
    Execute();
  } catch (...) {
    captured = CurrentException();
  }
  {
    std::lock_guard lock(FStateMutex);
    FCapturedException = std::move(captured);
  }
  FFinished.store(true);
  FTerminateCall.Post([this] { DoTerminate(); });
}

void TThread::WaitFor()
{
  // Joining from the worker itself would throw, so that case skips the join.
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
    FThread.join();
  if (Finished() && OnUiThread())
    DoTerminate();
}

void TThread::DoTerminate()
{
  {
    std::lock_guard lock(FStateMutex);
    // Whether the queued post or WaitFor gets here first, the later one returns.
    if (FOnTerminateDone)
      return;
    FOnTerminateDone = true;
  }
  FTerminateCall.RemoveQueued();
  if (FOnTerminate)
    FOnTerminate();
}

std::shared_ptr<const Exception> TThread::CapturedException() const
{
  std::lock_guard lock(FStateMutex);
  return FCapturedException;
}

void TThread::ShowExceptionOnTerminate()
{
  SetOnTerminate([this] {
    if (auto captured = CapturedException())
      ApplicationShowException(*captured);
  });
}
