#pragma once
// dampolog-cli's commands: each Cli<Name>.cpp registers itself with DAMPOLOG_CLI_COMMAND. main()
// answers --help for every command; a command reports an option it does not know through
// UnknownOptionText or ParseErrorText, so every command words it the same.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The command line's messages and help, in the environment's language; what scripts read (JSON,
// the tab-separated lists, the "PATH: N added, M already there" lines, exit codes) stays English.
struct TCli {
  Q_DECLARE_TR_FUNCTIONS(CLI)
};

namespace cli {

enum TExitStatus {
  esSuccess = 0,
  esUsage = 1,
  esReadBase = 10, // + load status 1..4
  esReadNotInteger = 15,
  esWriteFailed = 20,
  esInvalidData = 30,
  esAborted = 31,
  esPortOpen = 32,
  esRadioFailed = 33,
  esReportFailed = 40,
};

struct TCommand {
  const char* Name;
  const char* Synopsis;                     // one usage line, after "dampolog-cli "
  int (*Run)(const QStringList& Arguments); // Arguments after the command name
  // What "COMMAND --help" prints on stdout; null: the synopsis. Run never sees --help.
  void (*Help)(QTextStream& To);
};

struct TRegistrar {
  explicit TRegistrar(const TCommand& Command);
};

QTextStream& Out(); // stdout
QTextStream& Err(); // stderr: the program's own messages
// Prints "dampolog-cli: <Message>", the command's synopsis and a pointer to its --help to
// stderr; returns esUsage. Synopsis is the command's or a subcommand's.
int UsageError(const char* Synopsis, const QString& Message);
int UsageError(const TCommand& Command, const QString& Message);
// The one wording of an option a command does not know, for UsageError.
QString UnknownOptionText(const QString& Option);
// "unexpected ARGUMENT", for an argument a command does not take.
QString UnexpectedText(const QString& Argument);
// Text padded to a column of Width, and at least one blank after it: a word that is longer in
// another language still stands apart from the next column.
QString Column(const QString& Text, int Width);
// "warning: MESSAGE", for what does not change a command's outcome.
QString Warning(const QString& Message);
// Why Parser refused the arguments, an unknown option in the one wording.
QString ParseErrorText(const QCommandLineParser& Parser);

} // namespace cli

// A command registered this way gets "COMMAND --help" (its synopsis on stdout, exit 0) without
// code of its own; _WITH_HELP names a function that prints a longer help instead.
#define DAMPOLOG_CLI_COMMAND_WITH_HELP(Var, Name, Synopsis, Fn, Help)                              \
  static const cli::TCommand Var{Name, Synopsis, Fn, Help};                                        \
  static const cli::TRegistrar Var##Registrar{Var};
#define DAMPOLOG_CLI_COMMAND(Var, Name, Synopsis, Fn)                                              \
  DAMPOLOG_CLI_COMMAND_WITH_HELP(Var, Name, Synopsis, Fn, nullptr)
