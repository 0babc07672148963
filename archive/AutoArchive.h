#pragma once
// Every finished download and every opened data file goes into the archive, unless the settings
// turn that off. It never makes the download or the open fail: when the archive cannot be
// written the examiner gets one warning, and no further one until archiving works again.
#include "TestArchive.h"

#include <functional>
#include <memory>

class TAutoArchive {
public:
  using TWarning = std::function<void(const QString& Message)>;

  explicit TAutoArchive(TWarning OnWarning);
  ~TAutoArchive();

  // Keeps DataSet's tests; false when they could not be archived.
  bool Keep(const TDAMPRTEST& DataSet, const QString& Source);

  // The archive in use, opened on first use; null with Error when it cannot be opened.
  TTestArchive* Archive(QString& Error);

  // The warning's text for a failure of the archive.
  static QString WarningText(const QString& Failure);

private:
  std::unique_ptr<TTestArchive> FArchive;
  QString FUrl;
  bool FWarned = false;
  TWarning FOnWarning;
};
