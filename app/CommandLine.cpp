/*
 * Turns the argument list into a TCommandLine in one pass. A single non-option argument becomes
 * the file. --help or -h, and --version, fill Output with status 0. An unknown option or a second
 * file fills Errors with status 1 and the usage text. The first such outcome ends the pass, so
 * arguments after it are not looked at.
 */
#include "CommandLine.h"

#include <QCoreApplication>

namespace {

QString Usage()
{
  //: The option names and FILE stay as they are: they are typed.
  return QCoreApplication::translate("TCommandLine", "usage: dampolog [FILE]\n"
                                                     "       dampolog --help | --version\n");
}

QString Help()
{
  //: The option names and FILE stay as they are: they are typed.
  return QCoreApplication::translate("TCommandLine",
                                     "Ardelo Dampolog, the desktop datalogger of the Ardelo "
                                     "suspension meter.\n\n%1\n"
                                     "  FILE       a data file (.dpr) to open at start\n"
                                     "  --help     show this text and end\n"
                                     "  --version  show the version and end\n")
      .arg(Usage());
}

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
    // After "--", and for a lone "-", arguments count as files, so a file whose name starts with a
    // dash can be given as "-- -name".
    const bool option = !optionsEnded && arg.startsWith('-') && arg != QLatin1String("-");
    if (!option) {
      if (!line.File.isEmpty())
        return end(
            1, {},
            QCoreApplication::translate("TCommandLine", "dampolog: give one data file at most\n%1")
                .arg(Usage()));
      line.File = arg;
    } else if (arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      return end(0, Help(), {});
    } else if (arg == QLatin1String("--version")) {
      return end(0, QStringLiteral("dampolog ") + QLatin1String(DampologVersion) + '\n', {});
    } else {
      return end(1, {},
                 //: %1 is the option as typed, %2 the usage lines.
                 QCoreApplication::translate("TCommandLine", "dampolog: unknown option \"%1\"\n%2")
                     .arg(arg, Usage()));
    }
  }
  return line;
}
