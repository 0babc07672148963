#pragma once
// The archive a worker thread keeps open from one job to the next: opened for the URL a job
// names, opened again when a job names another, and afresh after a failure (the server may be
// back, the file replaced). Made, used and destroyed on that thread, as Qt SQL wants.
#include "TestArchive.h"

#include <memory>

class TArchiveSlot {
public:
  // The archive Url names, open with Access. Throws EArchive.
  TTestArchive& Open(const QString& Url, TArchiveAccess Access = TArchiveAccess::ReadWrite)
  {
    if (!FArchive || FUrl != Url || FAccess != Access) {
      FArchive.reset();
      FArchive = std::make_unique<TTestArchive>(Url, Access);
      FUrl = Url;
      FAccess = Access;
    }
    return *FArchive;
  }
  // After a failure: opened afresh next time.
  void Reset() { FArchive.reset(); }
  bool IsOpen() const { return FArchive != nullptr; }
  const QString& Url() const { return FUrl; }

private:
  std::unique_ptr<TTestArchive> FArchive;
  QString FUrl;
  TArchiveAccess FAccess = TArchiveAccess::ReadWrite;
};
