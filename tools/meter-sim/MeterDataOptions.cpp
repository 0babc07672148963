/*
 * Declares the meter simulator's data options and reads them into TSimOptions and the data set it
 * serves. ReadMeterDataOptions copies the plain values first, then checks the numeric and
 * enumerated ones, and finally either loads --file or generates tests. The parser must already
 * have been given MeterDataOptions() and the arguments. The first bad value stops the reading,
 * with Error set.
 */
#include "MeterDataOptions.h"

#include "GeneratedTests.h"

QList<QCommandLineOption> MeterDataOptions()
{
  // Entries with a fourth element have a default, so Parser.value returns that default when the
  // option is absent. This is why --hangup-in and --break-kind are always checked below.
  return {
      {"file", "Serve the tests of this data file.", "X.dpr"},
      {"generate", "Serve N generated tests (default 5).", "N", "5"},
      {"firmware", "Firmware version (below 3 has no test selection).", "VER", "3"},
      {"suffix", "Firmware version suffix (1 with 13 sends no extra fields).", "S", "10"},
      {"raw", "Send X, Y and Z with every sample."},
      {"noise", "Spoil the first ready prompt with noise."},
      {"bad-value", "Send a bad value for this error code (0x223, 0x471, ...).", "CODE"},
      {"bad-text", "The bad value's text (default abc).", "TEXT", "abc"},
      {"long-line", "Start the test list with an over-long line."},
      {"stall", "Stop sending in the middle of the selected download, for good."},
      {"stall-after", "Where --stall stops: after N bytes (default 200).", "N", "200"},
      {"hangup-after", "Hang up after N bytes of the selected download.", "N"},
      {"hangup-in", "Where --hangup-after counts: download, list or mask.", "WHERE", "download"},
      {"break-in-test", "Break every selected download half-way through its N-th test.", "N"},
      {"break-kind", "How --break-in-test breaks: hangup, stall or spoil.", "KIND", "hangup"},
  };
}

bool ReadMeterDataOptions(const QCommandLineParser& Parser, TSimOptions& Options, TDAMPRTEST& Data,
                          QString& Error)
{
  // Both text that is not a number and a negative number are refused, for example "--generate -1".
  // Error is set only then.
  auto number = [&](const char* Name, qint64& Value) {
    bool ok = false;
    Value = Parser.value(QLatin1String(Name)).toLongLong(&ok);
    if (!ok || Value < 0)
      Error = QStringLiteral("--%1 needs a number").arg(QLatin1String(Name));
    return ok && Value >= 0;
  };
  Options.Firmware = Parser.value("firmware");
  Options.Suffix = Parser.value("suffix");
  Options.Raw = Parser.isSet("raw");
  Options.Noise = Parser.isSet("noise");
  Options.BadValue = Parser.value("bad-value");
  Options.BadText = Parser.value("bad-text");
  Options.LongLine = Parser.isSet("long-line");
  // --stall-after is read and checked only when --stall is given, so a bad --stall-after on its
  // own goes unnoticed.
  if (Parser.isSet("stall")) {
    Options.Stall = true;
    if (!number("stall-after", Options.StallAfter))
      return false;
  }
  if (Parser.isSet("hangup-after") && !number("hangup-after", Options.HangupAfter))
    return false;
  Options.HangupIn = Parser.value("hangup-in");
  // This check applies even without --hangup-after, because the default "download" fills the
  // value.
  if (!QStringList{"download", "list", "mask"}.contains(Options.HangupIn)) {
    Error = QStringLiteral("--hangup-in is download, list or mask");
    return false;
  }
  if (Parser.isSet("break-in-test") && !number("break-in-test", Options.BreakInTest))
    return false;
  Options.BreakKind = Parser.value("break-kind");
  if (!QStringList{"hangup", "stall", "spoil"}.contains(Options.BreakKind)) {
    Error = QStringLiteral("--break-kind is hangup, stall or spoil");
    return false;
  }

  if (Parser.isSet("file")) {
    const QString path = Parser.value("file");
    TLoadStatus status = lsCannotOpen;
    // An exception from loading is turned into lsInvalidData, so the caller gets a message rather
    // than the exception.
    try {
      status = Data.LoadFromFile(path);
    } catch (const std::exception&) {
      status = lsInvalidData;
    }
    if (status != lsOK) {
      Error = LoadStatusMessage(status, path);
      return false;
    }
    // When --file is given it wins, and --generate and its default of 5 are ignored.
    return true;
  }
  qint64 count = 0;
  if (!number("generate", count))
    return false;
  // The cap keeps the int conversion in range: --generate 5000000000 serves 100000 tests. Zero
  // gives a cleared header with no tests.
  GenerateTests(Data, int(std::min<qint64>(count, 100000)));
  return true;
}
