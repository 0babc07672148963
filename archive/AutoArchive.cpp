#include "AutoArchive.h"

#include "TestArchive.h"
#include "Thread.h"

class TAutoArchive::TWriterThread : public TThread {
public:
  explicit TWriterThread(TAutoArchive& Owner) : FOwner(Owner) {}
  ~TWriterThread() override { WaitFor(); }

protected:
  void Execute() override
  {
    // The connection lives and dies on this thread, as Qt SQL wants.
    std::unique_ptr<TTestArchive> archive;
    QString url;
    for (;;) {
      TJob job;
      {
        std::unique_lock lock(FOwner.FMutex);
        FOwner.FChanged.wait(lock, [this] { return !FOwner.FJobs.empty() || FOwner.FStopping; });
        if (FOwner.FJobs.empty())
          return; // stopping, and everything queued is written
        job = std::move(FOwner.FJobs.front());
        FOwner.FJobs.pop_front();
        FOwner.FBusy = true;
      }
      QString failure;
      try {
        if (!archive || url != job.Url) {
          archive.reset();
          archive = std::make_unique<TTestArchive>(job.Url);
          url = job.Url;
        }
        archive->Import(job.DataSet, job.Source);
      } catch (const Exception& E) {
        failure = E.Message();
        archive.reset(); // opened afresh next time: the server may be back, the file replaced
      }
      Queue([this, failure] { FOwner.Written(failure.isEmpty(), failure); });
      {
        std::lock_guard lock(FOwner.FMutex);
        FOwner.FBusy = false;
      }
      FOwner.FChanged.notify_all();
    }
  }

private:
  TAutoArchive& FOwner;
};

TAutoArchive::TAutoArchive(TWarning OnWarning)
    : FOnWarning(std::move(OnWarning)), FWriter(std::make_unique<TWriterThread>(*this))
{
  FWriter->Start();
}

TAutoArchive::~TAutoArchive()
{
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FChanged.notify_all();
  FWriter.reset();
}

QString TAutoArchive::WarningText(const QString& Failure)
{
  return Failure + QStringLiteral("\n\nThese tests were not put into the archive. Everything else "
                                  "works as before; the next download or opened file is tried "
                                  "again.");
}

void TAutoArchive::Keep(const TDAMPRTEST& DataSet, const QString& Source)
{
  if (!ArchivingEnabled() || DataSet.Tests.isEmpty())
    return;
  {
    std::lock_guard lock(FMutex);
    // The copy shares the sample lists with the window's data set; neither side changes them.
    FJobs.push_back({DataSet, Source, ChosenArchiveUrl()});
  }
  FChanged.notify_all();
}

void TAutoArchive::WaitUntilDone()
{
  std::unique_lock lock(FMutex);
  FChanged.wait(lock, [this] { return FJobs.empty() && !FBusy; });
}

void TAutoArchive::Written(bool Ok, const QString& Failure)
{
  if (Ok) {
    FWarned = false;
  } else if (!FWarned) {
    FWarned = true;
    if (FOnWarning)
      FOnWarning(WarningText(Failure));
  }
}
