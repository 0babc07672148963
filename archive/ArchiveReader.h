#pragma once
// The archive read on a thread of its own, so that a window never waits for the database: one
// job at a time, a newer job replacing one that still waits. Cancel gives up on the job under
// way; a call stuck on a server ends on its own later and its result is dropped.
#include "ArchiveSlot.h"
#include "BackgroundWorker.h"

#include <functional>
#include <memory>

class TArchiveReader {
public:
  // Runs on the reader's thread with the archive open; throws EArchive to fail.
  using TJob = std::function<void(TTestArchive& Archive)>;
  // Runs on the owner's thread once the job has ended; Failure empty when it succeeded.
  using TDone = std::function<void(const QString& Failure)>;

  TArchiveReader() = default;
  // Gives up on any job, without waiting for it.
  ~TArchiveReader() = default;
  TArchiveReader(const TArchiveReader&) = delete;
  TArchiveReader& operator=(const TArchiveReader&) = delete;

  // Opens the archive Url names for reading (unless open already; a missing one is never
  // created) and runs Job there.
  void Run(const QString& Url, TJob Job, TDone Done);
  // Gives up on what runs and what waits: no Done of theirs will run.
  void Cancel();
  // Whether a job runs or waits whose Done has not run yet.
  bool Busy() const { return FDelivered < FQueued; }

private:
  using TWorker = TBackgroundWorker<TArchiveSlot>;
  // Given up on without a wait: a reading stuck on a server is left to end on its own.
  std::unique_ptr<TWorker> FWorker;
  quint64 FQueued = 0;    // jobs handed to Run
  quint64 FDelivered = 0; // the last job whose Done ran (or that was given up)
};
