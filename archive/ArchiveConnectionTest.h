#pragma once
// "Test connection" for a shared archive: connects with the entered values, reads what is there
// without changing anything (no tables are made), and says what it found or what failed, in the
// examiner's words with the server's own text after them.
#include "ArchiveLocation.h"
#include "BackgroundWorker.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;

enum class TConnectionOutcome {
  Connected,       // an archive, or an empty database that becomes one on first use
  HostUnreachable, // no server answers at that host and port (or socket folder)
  AuthenticationFailed,
  DatabaseMissing,
  LaterSchema, // written by a later version of this program
  NoAnswer,    // nothing came back within the time bound
  Failed,      // anything else: the server's text says what
};

struct TConnectionReport {
  TConnectionOutcome Outcome = TConnectionOutcome::Failed;
  QString ServerVersion; // "15.5"
  int SchemaVersion = 0; // 0: no archive tables yet
  int Tests = 0;
  QString Message; // one or two sentences for the window
};

// Connects, reads and disconnects on the calling thread; bounded by libpq's connect time-out.
TConnectionReport ProbeArchive(const TArchiveLocation& Location);

// Runs ProbeArchive on a worker thread so the window keeps answering; reports once per Start
// on the UI thread. A probe that outlives the time bound is reported as NoAnswer and its late
// result dropped (its thread ends alone once libpq gives up; the next probe gets a new one).
class TArchiveConnectionTest {
public:
  using TDone = std::function<void(const TConnectionReport& Report)>;
  // UI thread; needs the application object.
  explicit TArchiveConnectionTest(TDone OnDone);
  // Drops a running probe's report.
  ~TArchiveConnectionTest();
  TArchiveConnectionTest(const TArchiveConnectionTest&) = delete;
  TArchiveConnectionTest& operator=(const TArchiveConnectionTest&) = delete;

  // UI thread. A probe still running is dropped for this one.
  void Start(const TArchiveLocation& Location,
             std::chrono::milliseconds Limit = std::chrono::seconds(10));
  bool Running() const { return FRunning; }

private:
  void Finish(int Generation, const TConnectionReport& Report);

  TDone FOnDone;
  int FGeneration = 0;
  bool FRunning = false;
  std::unique_ptr<QTimer> FTimer;
  // Last: gone first, so no late report reaches the rest.
  std::unique_ptr<TBackgroundWorker<>> FWorker;
};
