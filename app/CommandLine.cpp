#include "CommandLine.h"

namespace {

const char* const Usage = "usage: dampolog [FILE]\n"
                          "       dampolog --help | --version\n";

} // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
  TCommandLine line;
  const auto end = [&line](int Status, const QString& Output, const QString& Errors) {
    line.ExitStatus = Status;
    line.Output = Output;
    line.Errors = Errors;
    return line;
  };
  bool optionsEnded = false;
  for (const QString& arg : Arguments) {
    const bool option = !optionsEnded && arg.startsWith('-') && arg != QLatin1String("-");
    if (!option) {
      if (!line.File.isEmpty())
        return end(1, {}, "dampolog: give one data file at most\n" + QLatin1String(Usage));
      line.File = arg;
    } else if (arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      return end(0,
                 QStringLiteral("Ardelo Dampolog, the desktop datalogger of the Ardelo "
                                "suspension meter.\n\n") +
                     QLatin1String(Usage) +
                     QStringLiteral("\n  FILE       a data file (.dpr) to open at start\n"
                                    "  --help     show this text and end\n"
                                    "  --version  show the version and end\n"),
                 {});
    } else if (arg == QLatin1String("--version")) {
      return end(0, QStringLiteral("dampolog ") + QLatin1String(DampologVersion) + '\n', {});
    } else {
      return end(1, {}, "dampolog: unknown option \"" + arg + "\"\n" + QLatin1String(Usage));
    }
  }
  return line;
}
