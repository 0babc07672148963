#include "AutoArchive.h"

#include "ArchiveLocation.h"
#include "ArchiveSpool.h"
#include "Event.h"
#include "TestArchive.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>
#include <deque>
#include <mutex>

namespace {

// While tests wait in the spool, the archive is tried again this often.
constexpr int SpoolRetryMs = 30000;

struct TJob {
  TDAMPRTEST DataSet;
  QString Source;
  QString Url;
};

} // namespace

// Shared by the window's side and the writer thread, which may outlive it when an archive is
// stuck at exit.
struct TAutoArchive::TState {
  std::mutex Mutex; // guards Jobs, Current, Busy and Stopping
  std::deque<TJob> Jobs;
  TJob Current; // what the writer is writing while Busy
  bool Busy = false;
  bool Stopping = false;
  TEvent Wake{false, false}; // a job was queued, or stopping
  TEvent Done{true, true};   // the queue is empty and nothing is being written
  TEvent Stopped{true, false};
  TAutoArchive* Owner = nullptr; // UI thread only; null once the owner is gone
};

// The writer: a thread of its own that the owner joins, or leaves to end on its own when the
// archive is stuck at exit; it holds nothing of the owner's but the shared state.
class TAutoArchive::TWriterThread {
public:
  TWriterThread(std::shared_ptr<TState> State, QString SpoolUrl)
      : FState(std::move(State)), FSpoolUrl(std::move(SpoolUrl))
  {
  }

  static void Run(std::unique_ptr<TWriterThread> Writer) { Writer->Execute(); }

private:
  void Execute()
  {
    // Tests left waiting by an earlier run, of this program or the other, move first.
    MoveSpooled();
    for (;;) {
      TJob job;
      bool idle = false;
      {
        std::lock_guard lock(FState->Mutex);
        FState->Busy = false;
        if (FState->Jobs.empty()) {
          if (FState->Stopping)
            break; // everything queued is written
          FState->Done.SetEvent();
          idle = true;
        } else {
          job = std::move(FState->Jobs.front());
          FState->Jobs.pop_front();
          FState->Current = job;
          FState->Busy = true;
        }
      }
      if (idle) {
        if (FState->Wake.WaitFor(FSpoolUrl.isEmpty() ? TEvent::INFINITE : SpoolRetryMs) ==
            TWaitResult::wrTimeout)
          MoveSpooled();
        continue;
      }
      Write(job);
    }
    FState->Done.SetEvent();
    FState->Stopped.SetEvent();
  }

  bool OpenArchive(const QString& Url, QString& Failure)
  {
    try {
      if (!FArchive || FUrl != Url) {
        FArchive.reset();
        FArchive = std::make_unique<TTestArchive>(Url);
        FUrl = Url;
      }
      return true;
    } catch (const Exception& E) {
      Failure = E.Message();
      return false;
    }
  }

  void Write(const TJob& Job)
  {
    QString failure;
    bool spooled = false;
    if (OpenArchive(Job.Url, failure)) {
      try {
        FArchive->Import(Job.DataSet, Job.Source);
      } catch (const Exception& E) {
        failure = E.Message();
      }
    }
    if (failure.isEmpty()) {
      MoveSpooled();
    } else {
      FArchive.reset(); // opened afresh next time: the server may be back, the file replaced
      try {
        archivespool::Spool(Job.Url, Job.DataSet, Job.Source);
        spooled = true;
        FSpoolUrl = Job.Url;
      } catch (const Exception& E) {
        failure += QStringLiteral("\n\n") + E.Message();
      }
    }
    const std::shared_ptr<TState> state = FState;
    // To the application's thread, the owner's; dropped once the owner is gone.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [state, failure, spooled] {
          if (state->Owner)
            state->Owner->Written(failure, spooled);
        },
        Qt::QueuedConnection);
  }

  // Tests spooled for the archive in use go there once it can be written; another run of
  // either program may have spooled them, so the spool is looked at every time.
  void MoveSpooled()
  {
    const QString url = FSpoolUrl.isEmpty() ? FUrl : FSpoolUrl;
    QString failure;
    if (url.isEmpty() || !QFileInfo::exists(archivespool::SpoolPath(url)) ||
        !OpenArchive(url, failure))
      return;
    try {
      archivespool::MoveSpooled(*FArchive, url);
    } catch (const Exception&) {
      FArchive.reset(); // tried again later
    }
  }

  std::shared_ptr<TState> FState;
  // The connection lives and dies on this thread, as Qt SQL wants.
  std::unique_ptr<TTestArchive> FArchive;
  QString FUrl;
  QString FSpoolUrl; // the archive whose spool is watched, or empty
};

TAutoArchive::TAutoArchive(TWarning OnWarning, const QString& Url)
    : FState(std::make_shared<TState>()), FOnWarning(std::move(OnWarning))
{
  FState->Owner = this;
  FState->Done.ResetEvent(); // set once the spool's first move has ended
  const QString watched = !Url.isEmpty()       ? ChosenArchiveUrl(Url)
                          : ArchivingEnabled() ? ChosenArchiveUrl()
                                               : QString();
  FWriter = std::thread(&TWriterThread::Run, std::make_unique<TWriterThread>(FState, watched));
}

TAutoArchive::~TAutoArchive()
{
  const QString left = Finish();
  if (!left.isEmpty())
    qWarning("%s", qPrintable(left));
  FState->Owner = nullptr;
}

QString TAutoArchive::Finish(int TimeoutMs)
{
  if (!FWriter.joinable())
    return QString();
  {
    std::lock_guard lock(FState->Mutex);
    FState->Stopping = true;
  }
  FState->Wake.SetEvent();
  if (FState->Stopped.WaitFor(TimeoutMs) == TWaitResult::wrSignaled) {
    FWriter.join();
    return QString();
  }
  // The archive is stuck: what the writer holds and what waits behind it goes to the spool,
  // and the writer is left to end on its own (the archive keeps a test once, should it finish).
  std::deque<TJob> left;
  {
    std::lock_guard lock(FState->Mutex);
    left.swap(FState->Jobs);
    if (FState->Busy)
      left.push_front(FState->Current);
  }
  FWriter.detach();
  if (left.empty())
    return QString(); // stuck moving the spool, which keeps every test it has not moved
  int tests = 0;
  QString archive;
  QStringList failures;
  for (const TJob& job : left) {
    tests += int(job.DataSet.Tests.size());
    archive = job.Url;
    try {
      archivespool::Spool(job.Url, job.DataSet, job.Source);
    } catch (const Exception& E) {
      failures << E.Message();
    }
  }
  TArchiveLocation location;
  QString error;
  const QString name = ParseArchiveUrl(archive, location, error) ? location.Display() : archive;
  QString text = (tests == 1 ? QStringLiteral("%1 test was still being written to the archive "
                                              "\"%2\", which did not answer.")
                             : QStringLiteral("%1 tests were still being written to the archive "
                                              "\"%2\", which did not answer."))
                     .arg(QString::number(tests), name);
  text += failures.isEmpty() ? QStringLiteral(" They are kept in the local spool and move to the "
                                              "archive when it can be written again.")
                             : QStringLiteral(" Not all could be kept in the local spool: ") +
                                   failures.join(QStringLiteral(" "));
  return text;
}

QString TAutoArchive::WarningText(const QString& Failure, bool Spooled)
{
  if (Spooled)
    return Failure + QStringLiteral("\n\nThese tests are kept in the local spool and move to the "
                                    "archive as soon as it can be written again. Everything else "
                                    "works as before.");
  return Failure + QStringLiteral("\n\nThese tests were not put into the archive. Everything else "
                                  "works as before; the next download or opened file is tried "
                                  "again.");
}

void TAutoArchive::Keep(const TDAMPRTEST& DataSet, const QString& Source)
{
  if (!ArchivingEnabled() || DataSet.Tests.isEmpty() || !FWriter.joinable())
    return;
  const QString url = ChosenArchiveUrl();
  {
    std::lock_guard lock(FState->Mutex);
    // The copy shares the sample lists with the window's data set; neither side changes them.
    FState->Jobs.push_back({DataSet, Source, url});
    FState->Done.ResetEvent();
  }
  FState->Wake.SetEvent();
}

void TAutoArchive::WaitUntilDone()
{
  FState->Done.WaitFor(TEvent::INFINITE);
}

bool TAutoArchive::WaitUntilDone(int TimeoutMs)
{
  return FState->Done.WaitFor(TimeoutMs) == TWaitResult::wrSignaled;
}

void TAutoArchive::Written(const QString& Failure, bool Spooled)
{
  if (Failure.isEmpty()) {
    FWarned = false;
  } else if (!FWarned) {
    FWarned = true;
    if (FOnWarning)
      FOnWarning(WarningText(Failure, Spooled));
  }
}
