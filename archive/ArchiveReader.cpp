#include "ArchiveReader.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct TArchiveReader::TWorker {
  struct TTask {
    QString Url;
    TJob Job;
    std::function<void(const QString&)> Deliver;
  };
  std::mutex Mutex;
  std::condition_variable Wake;
  std::optional<TTask> Waiting; // guarded by Mutex
  bool Abandoned = false;       // guarded by Mutex

  // The reader's thread: the connection lives and dies there, as Qt SQL wants.
  static void Loop(std::shared_ptr<TWorker> Self)
  {
    std::unique_ptr<TTestArchive> archive;
    QString url;
    for (;;) {
      TTask task;
      {
        std::unique_lock lock(Self->Mutex);
        Self->Wake.wait(lock, [&] { return Self->Abandoned || Self->Waiting; });
        if (Self->Abandoned)
          return;
        task = std::move(*Self->Waiting);
        Self->Waiting.reset();
      }
      QString failure;
      try {
        if (!archive || url != task.Url) {
          archive.reset();
          archive = std::make_unique<TTestArchive>(task.Url, TArchiveAccess::Read);
          url = task.Url;
        }
        task.Job(*archive);
      } catch (const Exception& E) {
        failure = E.Message();
        archive.reset(); // opened afresh next time: the server may be back, the file replaced
      }
      // Under the lock: once Cancel has returned, nothing more reaches the context.
      std::lock_guard lock(Self->Mutex);
      if (!Self->Abandoned)
        task.Deliver(failure);
    }
  }
};

TArchiveReader::TArchiveReader(QObject* Context) : FContext(Context) {}

TArchiveReader::~TArchiveReader()
{
  Cancel();
}

void TArchiveReader::Run(const QString& Url, TJob Job, TDone Done)
{
  if (!FWorker) {
    FWorker = std::make_shared<TWorker>();
    std::thread(&TWorker::Loop, FWorker).detach();
  }
  const quint64 number = ++FQueued;
  // Runs on the reader's thread; Done then runs on the context's, unless given up by then.
  auto deliver = [this, number, context = FContext,
                  done = std::move(Done)](const QString& Failure) {
    QMetaObject::invokeMethod(
        context,
        [this, number, done, Failure] {
          if (number <= FDelivered)
            return; // given up
          FDelivered = number;
          done(Failure);
        },
        Qt::QueuedConnection);
  };
  {
    std::lock_guard lock(FWorker->Mutex);
    FWorker->Waiting = TWorker::TTask{Url, std::move(Job), std::move(deliver)};
  }
  FWorker->Wake.notify_one();
}

void TArchiveReader::Cancel()
{
  if (FWorker) {
    {
      std::lock_guard lock(FWorker->Mutex);
      FWorker->Abandoned = true;
      FWorker->Waiting.reset();
    }
    FWorker->Wake.notify_one();
    FWorker.reset(); // the thread ends once its call returns
  }
  FDelivered = FQueued;
}
