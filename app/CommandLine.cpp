#include "CommandLine.h"

namespace {

const char* const Usage = "usage: dampolog [FILE]\n"
                          "       dampolog --help | --version\n";

} // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
  TCommandLine line;
  bool optionsEnded = false;
  for (const QString& arg : Arguments) {
    if (!optionsEnded && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
      line.Output = QStringLiteral("Ardelo Dampolog, the desktop datalogger of the Ardelo "
                                   "suspension meter.\n\n") +
                    QLatin1String(Usage) +
                    QStringLiteral("\n  FILE       a data file (.dpr) to open at start\n"
                                   "  --help     show this text and end\n"
                                   "  --version  show the version and end\n");
      line.ExitStatus = 0;
      return line;
    }
    if (!optionsEnded && arg == QLatin1String("--version")) {
      line.Output = QStringLiteral("dampolog 3.00\n");
      line.ExitStatus = 0;
      return line;
    }
    if (!optionsEnded && arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (!optionsEnded && arg.startsWith('-') && arg != QLatin1String("-")) {
      line.Errors = "dampolog: unknown option \"" + arg + "\"\n" + QLatin1String(Usage);
      line.ExitStatus = 1;
      return line;
    } else if (line.File.isEmpty()) {
      line.File = arg;
    } else {
      line.Errors = "dampolog: give one data file at most\n" + QLatin1String(Usage);
      line.ExitStatus = 1;
      return line;
    }
  }
  return line;
}
