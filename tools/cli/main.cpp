// dampolog-cli: the program's engine without windows, for scripted test stations and batch work.
#include "ArchiveKeyring.h"
#include "CliCommand.h"
#include "QuietMessages.h"
#include "Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <string>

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

QTextStream& Out()
{
  static QTextStream out(stdout);
  return out;
}

QTextStream& Err()
{
  static QTextStream err(stderr);
  return err;
}

int UsageError(const TCommand& Command, const QString& Message)
{
  Err() << "dampolog-cli: " << Message << "\nusage: dampolog-cli " << Command.Synopsis << Qt::endl;
  return esUsage;
}

static void PrintHelp(QTextStream& To)
{
  To << "Ardelo Dampolog, headless front end\n\nusage:\n";
  for (const auto& [name, command] : Commands())
    To << "  dampolog-cli " << command.Synopsis << "\n";
  To << "  dampolog-cli --help | --version" << Qt::endl;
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
    return cli::esSuccess;
  }
  if (first == "--version") {
    cli::Out() << "dampolog-cli " << DampologVersion << Qt::endl;
    return cli::esSuccess;
  }
  const auto it = cli::Commands().find(first.toStdString());
  if (it == cli::Commands().end()) {
    cli::Err() << "dampolog-cli: unknown command \"" << first << "\"\n";
    cli::PrintHelp(cli::Err());
    return cli::esUsage;
  }
  return it->second.Run(args);
}
