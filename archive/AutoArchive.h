#pragma once
// Every finished download and every opened data file goes into the archive, unless the settings
// turn that off. A writer thread of its own does the writing, so neither a large file nor a
// PostgreSQL server that does not answer ever holds up the window. It never makes the download
// or the open fail: when the archive cannot be written the tests wait in the local spool (see
// ArchiveSpool.h) and move to the archive once it can be written again; the examiner gets one
// warning, and no further one until archiving works again.
#include "Damprtest.h"

#include <QString>
#include <functional>
#include <memory>
#include <thread>

class TAutoArchive {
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

  // UI thread: queues DataSet's tests for the archive the settings choose and returns at once.
  void Keep(const TDAMPRTEST& DataSet, const QString& Source);
  // Sleeps until everything queued was written, spooled or failed (and the spool's first move
  // has ended); the warning, if any, is then queued to the UI thread.
  void WaitUntilDone();
  // The same for at most TimeoutMs; false when the writer is still busy then.
  bool WaitUntilDone(int TimeoutMs);
  // Stops the writer, waiting at most TimeoutMs for it. What it has not written by then goes to
  // the local spool, and the text returned says so (empty: everything was written). Later calls
  // return empty.
  QString Finish(int TimeoutMs = FinishWaitMs);

  // The warning's text for a failure of the archive; Spooled: the tests wait in the spool.
  static QString WarningText(const QString& Failure, bool Spooled = false);

private:
  struct TState;
  class TWriterThread;
  void Written(const QString& Failure, bool Spooled); // UI thread; empty: written

  std::shared_ptr<TState> FState;
  bool FWarned = false; // UI thread only
  TWarning FOnWarning;
  std::thread FWriter;
};
