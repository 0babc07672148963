#pragma once
// dampolog-cli's commands: each Cli<Name>.cpp registers itself with DAMPOLOG_CLI_COMMAND.
#include <QString>
#include <QStringList>
#include <QTextStream>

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
};

struct TRegistrar {
  explicit TRegistrar(const TCommand& Command);
};

QTextStream& Out(); // stdout
QTextStream& Err(); // stderr: the program's own messages
// Prints "dampolog-cli: <Message>" and the command's synopsis to stderr; returns esUsage.
int UsageError(const TCommand& Command, const QString& Message);

} // namespace cli

#define DAMPOLOG_CLI_COMMAND(Var, Name, Synopsis, Fn)                                              \
  static const cli::TCommand Var{Name, Synopsis, Fn};                                              \
  static const cli::TRegistrar Var##Registrar{Var};
