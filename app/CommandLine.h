#pragma once
// The windowed program's command line: "dampolog [FILE]", "--help" and "--version". Read before
// any window or display is needed, so both print and end even without a desktop.
#include "Version.h"

#include <QString>
#include <QStringList>
#include <optional>

struct TCommandLine {
  // Set when the program ends here with this status after printing.
  std::optional<int> ExitStatus;
  QString Output; // for stdout
  QString Errors; // for stderr
  QString File;   // the data file to open at start, or empty
};

// Arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& Arguments);
