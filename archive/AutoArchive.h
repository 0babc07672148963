#pragma once
// Every finished download and every opened data file goes into the archive, unless the settings
// turn that off. A writer thread of its own does the writing, so neither a large file nor a
// PostgreSQL server that does not answer ever holds up the window. It never makes the download
// or the open fail: when the archive cannot be written the examiner gets one warning, and no
// further one until archiving works again.
#include "Damprtest.h"
#include "Event.h"

#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class TAutoArchive {
public:
  using TWarning = std::function<void(const QString& Message)>;

  // OnWarning runs on the UI thread. Needs the application object.
  explicit TAutoArchive(TWarning OnWarning);
  // Writes what is still queued, then stops the writer thread.
  ~TAutoArchive();
  TAutoArchive(const TAutoArchive&) = delete;
  TAutoArchive& operator=(const TAutoArchive&) = delete;

  // UI thread: queues DataSet's tests for the archive the settings choose and returns at once.
  void Keep(const TDAMPRTEST& DataSet, const QString& Source);
  // Sleeps until everything queued was written or failed; the warning, if any, is then queued
  // to the UI thread.
  void WaitUntilDone();

  // The warning's text for a failure of the archive.
  static QString WarningText(const QString& Failure);

private:
  class TWriterThread;
  struct TJob {
    TDAMPRTEST DataSet;
    QString Source;
    QString Url;
  };
  void Written(const QString& Failure); // UI thread; empty: written

  std::mutex FMutex; // guards FJobs and FStopping
  std::deque<TJob> FJobs;
  bool FStopping = false;
  TEvent FWake{false, false}; // a job was queued, or stopping
  TEvent FDone{true, true};   // the queue is empty and nothing is being written
  bool FWarned = false;       // UI thread only
  TWarning FOnWarning;
  std::unique_ptr<TWriterThread> FWriter;
};
