#include "AutoArchive.h"

#include "ArchiveLocation.h"
#include "ArchiveSlot.h"
#include "ArchiveSpool.h"
#include "Event.h"
#include "TestArchive.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>
#include <map>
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

// The jobs not written yet, shared with the writer, which may outlive the owner when an archive
// is stuck at exit: what it has not finished then goes to the spool.
struct TAutoArchive::TPending {
  std::mutex Mutex;
  std::map<quint64, TJob> Jobs;
  quint64 Next = 0;
};

// The writer thread's resources: the archive it keeps open and the spool it watches.
struct TAutoArchive::TWriter {
  TArchiveSlot Archive;
  QString SpoolUrl; // the archive whose spool is watched, or empty

  TKeepResult Write(const TJob& Job)
  {
    TKeepResult result;
    result.Tests = int(Job.DataSet.Tests.size());
    try {
      result.Ids = Archive.Open(Job.Url).Import(Job.DataSet, Job.Source).Ids;
      result.InArchive = true;
    } catch (...) {
      // Whatever it was, the tests go to the spool: a download is never lost to an odd failure.
      result.Failure = CurrentExceptionMessage();
      Archive.Reset();
    }
    if (result.InArchive) {
      result.MovedFromSpool = MoveSpooled();
      return result;
    }
    try {
      archivespool::Spool(Job.Url, Job.DataSet, Job.Source);
      result.Spooled = true;
      SpoolUrl = Job.Url;
    } catch (...) {
      result.SpoolFailure = CurrentExceptionMessage();
    }
    return result;
  }

  // Tests spooled for the archive in use go there once it can be written; another run of
  // either program may have spooled them, so the spool is looked at every time.
  int MoveSpooled()
  {
    const QString url = SpoolUrl.isEmpty() ? Archive.Url() : SpoolUrl;
    if (url.isEmpty() || !QFileInfo::exists(archivespool::SpoolPath(url)))
      return 0;
    try {
      return archivespool::MoveSpooled(Archive.Open(url), url);
    } catch (...) {
      Archive.Reset(); // tried again later
      return 0;
    }
  }
};

TAutoArchive::TAutoArchive(TWarning OnWarning, const QString& Url)
    : FPending(std::make_shared<TPending>()), FOnWarning(std::move(OnWarning))
{
  const QString watched = !Url.isEmpty()       ? ChosenArchiveUrl(Url)
                          : ArchivingEnabled() ? ChosenArchiveUrl()
                                               : QString();
  // Tests left waiting by an earlier run, of this program or the other, move first.
  FWorker.Post([watched](TWriter& Writer) {
    Writer.SpoolUrl = watched;
    Writer.MoveSpooled();
  });
  FWorker.SetIdleJob(SpoolRetryMs, [](TWriter& Writer) { Writer.MoveSpooled(); });
}

TAutoArchive::~TAutoArchive()
{
  const QString left = Finish();
  if (!left.isEmpty())
    qWarning("%s", qPrintable(left));
}

QString TAutoArchive::Finish(int TimeoutMs)
{
  if (std::exchange(FFinished, true))
    return QString();
  FWorker.SetIdleJob(-1, nullptr);
  if (FWorker.Stop(TimeoutMs))
    return QString();
  // The archive is stuck: what the writer holds and what waits behind it goes to the spool, and
  // the writer is left to end on its own (the archive keeps a test once, should it finish).
  std::map<quint64, TJob> left;
  {
    std::lock_guard lock(FPending->Mutex);
    left.swap(FPending->Jobs);
  }
  if (left.empty())
    return QString(); // stuck moving the spool, which keeps every test it has not moved
  int tests = 0;
  QString archive;
  QStringList failures;
  for (const auto& [number, job] : left) {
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
  if (failures.isEmpty())
    //: %1 names the archive; %n counts the tests
    return tr("%n tests were still being written to the archive \"%1\", which did not answer. "
              "They are kept in the local spool and move to the archive when it can be written "
              "again.",
              nullptr, tests)
        .arg(name);
  //: %1 names the archive, %2 gives the spool's reasons; %n counts the tests
  return tr("%n tests were still being written to the archive \"%1\", which did not answer. Not "
            "all could be kept in the local spool: %2",
            nullptr, tests)
      .arg(name, failures.join(QStringLiteral(" ")));
}

QString TAutoArchive::WarningText(const QString& Failure, bool Spooled)
{
  if (Spooled)
    //: %1 is why the archive could not be written
    return tr("%1\n\nThese tests are kept in the local spool and move to the archive as soon as it "
              "can be written again. Everything else works as before.")
        .arg(Failure);
  //: %1 is why the archive could not be written
  return tr("%1\n\nThese tests were not put into the archive. Everything else works as before; the "
            "next download or opened file is tried again.")
      .arg(Failure);
}

void TAutoArchive::Keep(const TDAMPRTEST& DataSet, const QString& Source, TKept OnKept,
                        const QString& Url)
{
  if ((Url.isEmpty() && !ArchivingEnabled()) || DataSet.Tests.isEmpty() || FFinished)
    return;
  quint64 number;
  {
    std::lock_guard lock(FPending->Mutex);
    number = ++FPending->Next;
    // The copy shares the sample lists with the window's data set; neither side changes them.
    FPending->Jobs[number] = {DataSet, Source, ChosenArchiveUrl(Url)};
  }
  FWorker.Run(
      [pending = FPending, number](TWriter& Writer) {
        TJob job;
        {
          std::lock_guard lock(pending->Mutex);
          const auto found = pending->Jobs.find(number);
          if (found == pending->Jobs.end())
            return TKeepResult(); // spooled by a Finish that gave up on the writer
          job = found->second;
        }
        const TKeepResult result = Writer.Write(job);
        std::lock_guard lock(pending->Mutex);
        pending->Jobs.erase(number);
        return result;
      },
      [this, OnKept](const TKeepResult& Result) {
        Written(Result);
        if (OnKept)
          OnKept(Result);
      },
      [this, OnKept, tests = int(DataSet.Tests.size())](const Exception& Failure) {
        // The writer reports its own failures; one it did not foresee still reaches the caller,
        // so that nobody waits for an outcome that never comes. The job stays pending, and
        // Finish spools it.
        TKeepResult result;
        result.Tests = tests;
        result.Failure = Failure.Message();
        Written(result);
        if (OnKept)
          OnKept(result);
      });
}

std::optional<TKeepResult> TAutoArchive::KeepAndWait(const TDAMPRTEST& DataSet,
                                                     const QString& Source, const QString& Url,
                                                     int TimeoutMs)
{
  if ((Url.isEmpty() && !ArchivingEnabled()) || DataSet.Tests.isEmpty() || FFinished)
    return TKeepResult();
  // Delivered through the event loop, so that it comes after the warnings queued before it;
  // it may come after this has given up waiting.
  auto kept = std::make_shared<std::optional<TKeepResult>>();
  QEventLoop loop;
  Keep(
      DataSet, Source,
      [kept, waiting = QPointer<QEventLoop>(&loop)](const TKeepResult& Result) {
        *kept = Result;
        if (waiting)
          waiting->quit();
      },
      Url);
  if (TimeoutMs >= 0)
    QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
  if (!*kept)
    loop.exec();
  return *kept;
}

void TAutoArchive::WaitUntilDone()
{
  FWorker.WaitIdle(TEvent::INFINITE);
}

bool TAutoArchive::WaitUntilDone(int TimeoutMs)
{
  return FWorker.WaitIdle(TimeoutMs);
}

void TAutoArchive::Written(const TKeepResult& Result)
{
  if (Result.Tests == 0)
    return;
  if (Result.Kept())
    FKeptTests += Result.Tests;
  if (Result.InArchive) {
    FWarned = false;
  } else if (!FWarned) {
    FWarned = true;
    if (FOnWarning)
      FOnWarning(WarningText(Result.SpoolFailure.isEmpty()
                                 ? Result.Failure
                                 : Result.Failure + QStringLiteral("\n\n") + Result.SpoolFailure,
                             Result.Spooled));
  }
}
