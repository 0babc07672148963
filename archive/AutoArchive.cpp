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
        std::lock_guard lock(FOwner.FMutex);
        if (FOwner.FJobs.empty()) {
          if (FOwner.FStopping)
            return; // everything queued is written
          FOwner.FDone.SetEvent();
        } else {
          job = std::move(FOwner.FJobs.front());
          FOwner.FJobs.pop_front();
        }
      }
      if (job.Url.isEmpty()) {
        FOwner.FWake.WaitFor(TEvent::INFINITE);
        continue;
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
      Queue([this, failure] { FOwner.Written(failure); });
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
  FWake.SetEvent();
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
  const QString url = ChosenArchiveUrl();
  {
    std::lock_guard lock(FMutex);
    // The copy shares the sample lists with the window's data set; neither side changes them.
    FJobs.push_back({DataSet, Source, url});
    FDone.ResetEvent();
  }
  FWake.SetEvent();
}

void TAutoArchive::WaitUntilDone()
{
  FDone.WaitFor(TEvent::INFINITE);
}

void TAutoArchive::Written(const QString& Failure)
{
  if (Failure.isEmpty()) {
    FWarned = false;
  } else if (!FWarned) {
    FWarned = true;
    if (FOnWarning)
      FOnWarning(WarningText(Failure));
  }
}
