// dampolog-cli: the program's engine without windows, for scripted test stations and batch work.
#include "ArchiveKeyring.h"
#include "CliCommand.h"
#include "QuietMessages.h"
#include "Translations.h"
#include "Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace cli {

static std::map<std::string, TCommand>& Commands()
{
  static std::map<std::string, TCommand> commands;
  return commands;
}

TRegistrar::TRegistrar(const TCommand& Command)
{
  Commands().emplace(Command.Name, Command);
}

// Unbuffered on the descriptor, so a failed write leaves the system's reason in the file.
static QFile& StdoutFile()
{
  static QFile file;
  if (!file.isOpen())
    file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return file;
}

QTextStream& Out()
{
  static QTextStream out(&StdoutFile());
  return out;
}

QTextStream& Err()
{
  static QTextStream err(stderr);
  return err;
}

// The command words of a synopsis: "radio info" of "radio info --dongle DEVICE ...".
static QString CommandWords(const char* Synopsis)
{
  QStringList words;
  for (const QString& word : QString::fromLatin1(Synopsis).split(u' ')) {
    if (word.isEmpty() || !word.at(0).isLower())
      break;
    words << word;
  }
  return words.join(u' ');
}

static int UsageError(const QString& Words, const char* Synopsis, const QString& Message)
{
  //: %1 is the command's synopsis, which stays as it is
  Err() << "dampolog-cli: " << Message << '\n'
        << TCli::tr("usage: dampolog-cli %1").arg(QString::fromLatin1(Synopsis))
        << '\n'
        //: %1 is the command, such as "archive"
        << TCli::tr("Try \"dampolog-cli %1 --help\".").arg(Words) << Qt::endl;
  return esUsage;
}

int UsageError(const char* Synopsis, const QString& Message)
{
  return UsageError(CommandWords(Synopsis), Synopsis, Message);
}

int UsageError(const TCommand& Command, const QString& Message)
{
  return UsageError(QString::fromLatin1(Command.Name), Command.Synopsis, Message);
}

QString UnknownOptionText(const QString& Option)
{
  return TCli::tr("unknown option \"%1\"").arg(Option);
}

QString UnexpectedText(const QString& Argument)
{
  //: %1 is a command-line argument the command does not take
  return TCli::tr("unexpected %1").arg(Argument);
}

QString Column(const QString& Text, int Width)
{
  return Text.leftJustified(Width - 1) + u' ';
}

QString Warning(const QString& Message)
{
  return TCli::tr("warning: %1").arg(Message);
}

QString ParseErrorText(const QCommandLineParser& Parser)
{
  const QStringList unknown = Parser.unknownOptionNames();
  if (unknown.isEmpty())
    return Parser.errorText();
  const QString& name = unknown.first();
  return UnknownOptionText((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
}

// "COMMAND --help" or "-h" anywhere before a "--".
static bool AsksForHelp(const QStringList& Arguments)
{
  for (const QString& arg : Arguments) {
    if (arg == "--")
      return false;
    if (arg == "--help" || arg == "-h")
      return true;
  }
  return false;
}

static void PrintCommandHelp(const TCommand& Command, QTextStream& To)
{
  if (Command.Help) {
    Command.Help(To);
    return;
  }
  To << TCli::tr("usage:") << "\n  dampolog-cli " << Command.Synopsis << "\n\n"
     << TCli::tr("The manual page dampolog-cli(1) describes each option.") << Qt::endl;
}

// A command's output that could not be written is a failure, whatever the command did.
static int CheckedStdout(int Status)
{
  Out().flush();
  if (Out().status() == QTextStream::Ok)
    return Status;
  //: %1 is the system's reason
  Err() << "dampolog-cli: "
        << TCli::tr("writing standard output failed: %1").arg(StdoutFile().errorString())
        << Qt::endl;
  return Status == esSuccess ? esWriteFailed : Status;
}

static void PrintHelp(QTextStream& To)
{
  To << TCli::tr("Ardelo Dampolog, headless front end") << "\n\n" << TCli::tr("usage:") << '\n';
  for (const auto& [name, command] : Commands())
    To << "  dampolog-cli " << command.Synopsis << "\n";
  To << "  dampolog-cli --help | --version\n\n"
     << TCli::tr("Each command prints its own usage with --help.") << Qt::endl;
}

} // namespace cli

int main(int argc, char** argv)
{
  // Reports draw charts and text, which needs a GUI application; without a display it runs
  // on the offscreen platform.
  InstallQuietMessageHandler();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ardelo Dampolog");
  QApplication::setApplicationVersion(QLatin1String(DampologVersion));
  // The command line speaks the environment's language (LANGUAGE, LC_MESSAGES, LANG).
  InstallTranslations(QString());
  // A shared archive's password comes from the keyring the program's settings window fills.
  UseKeyringForArchivePasswords();

  QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) {
    cli::PrintHelp(cli::Err());
    return cli::esUsage;
  }
  const QString first = args.takeFirst();
  if (first == "--help" || first == "-h") {
    cli::PrintHelp(cli::Out());
    return cli::CheckedStdout(cli::esSuccess);
  }
  if (first == "--version") {
    cli::Out() << "dampolog-cli " << DampologVersion << Qt::endl;
    return cli::CheckedStdout(cli::esSuccess);
  }
  const auto it = cli::Commands().find(first.toStdString());
  if (it == cli::Commands().end()) {
    cli::Err() << "dampolog-cli: " << TCli::tr("unknown command \"%1\"").arg(first) << '\n';
    cli::PrintHelp(cli::Err());
    return cli::esUsage;
  }
  if (cli::AsksForHelp(args)) {
    cli::PrintCommandHelp(it->second, cli::Out());
    return cli::CheckedStdout(cli::esSuccess);
  }
  return cli::CheckedStdout(it->second.Run(args));
}
