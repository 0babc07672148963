#pragma once
// Every finished download and every opened data file goes into the archive, unless the settings
// turn that off. One per process keeps them all: the window, the download wizard and the command
// line's download hand their tests to the same one. A writer thread of its own does the writing, so
// neither a large file nor a PostgreSQL server that does not answer ever holds up the window. It
// never makes the download or the open fail: when the archive cannot be written the tests wait in
// the local spool (see ArchiveSpool.h) and move to the archive once it can be written again; the
// examiner gets one warning, and no further one until archiving works again.
#include "BackgroundWorker.h"
#include "Damprtest.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Where Keep put a data set.
struct TKeepResult {
  int Tests = 0;
  bool InArchive = false;
  QList<qint64> Ids;      // the tests' archive IDs, when InArchive
  bool Spooled = false;   // in the local spool until the archive can be written
  QString Failure;        // why not in the archive
  QString SpoolFailure;   // why not in the spool either
  int MovedFromSpool = 0; // tests that waited in the spool and went in after these
  bool Kept() const { return InArchive || Spooled; }
};

class TAutoArchive {
  Q_DECLARE_TR_FUNCTIONS(TAutoArchive)

public:
  using TWarning = std::function<void(const QString& Message)>;

  // How long leaving waits for the writer before it gives up on a stuck archive.
  static constexpr int FinishWaitMs = 10000;

  // OnWarning runs on the UI thread. Needs the application object. Tests waiting in the local
  // spool for the archive Url names (empty: the one the settings choose, when archiving is on)
  // move there at once, in the background, and every 30 s while this lives.
  explicit TAutoArchive(TWarning OnWarning, const QString& Url = QString());
  // Finish, then a message on stderr if something was still queued.
  ~TAutoArchive();
  TAutoArchive(const TAutoArchive&) = delete;
  TAutoArchive& operator=(const TAutoArchive&) = delete;

  using TKept = std::function<void(const TKeepResult& Result)>;
  // UI thread: queues DataSet's tests for the archive the settings choose (Url, when given) and
  // returns at once; OnKept, if any, then runs on the UI thread with where they went. Nothing
  // is queued when archiving is off and no Url is given.
  void Keep(const TDAMPRTEST& DataSet, const QString& Source, TKept OnKept = {},
            const QString& Url = QString());
  // The same, waiting at most TimeoutMs for the outcome; empty when it did not come in time (the
  // tests are then still queued, and Finish names them).
  std::optional<TKeepResult> KeepAndWait(const TDAMPRTEST& DataSet, const QString& Source,
                                         const QString& Url, int TimeoutMs = FinishWaitMs);
  // Sleeps until everything queued was written, spooled or failed (and the spool's first move
  // has ended); the warning, if any, is then queued to the UI thread.
  void WaitUntilDone();
  // The same for at most TimeoutMs; false when the writer is still busy then.
  bool WaitUntilDone(int TimeoutMs);
  // Stops the writer, waiting at most TimeoutMs for it. What it has not written by then goes to
  // the local spool, and the text returned says so (empty: everything was written). Later calls
  // return empty.
  QString Finish(int TimeoutMs = FinishWaitMs);

  // UI thread: the tests that went into the archive or the spool through this keeper so far (once
  // their outcome was delivered).
  int KeptTests() const { return FKeptTests; }

  // The warning's text for a failure of the archive; Spooled: the tests wait in the spool.
  static QString WarningText(const QString& Failure, bool Spooled = false);

private:
  struct TPending;
  struct TWriter;
  void Written(const TKeepResult& Result); // UI thread

  std::shared_ptr<TPending> FPending;
  bool FWarned = false; // UI thread only
  int FKeptTests = 0;   // UI thread only
  TWarning FOnWarning;
  bool FFinished = false;
  // Last: gone first, so nothing it delivers reaches the rest.
  TBackgroundWorker<TWriter> FWorker;
};
