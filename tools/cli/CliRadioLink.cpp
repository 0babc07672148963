// dampolog-cli radio: the dongle stack built from the options, and the sub-command dispatch.
#include "CliRadioLink.h"

#include "MeterPorts.h"

#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace cli {

namespace {

const QCommandLineOption PanIdOption("pan-id", "", "N");
const QCommandLineOption ChannelOption("channel", "", "N");
const QCommandLineOption TimeOutOption("timeout", "", "MS");
const QCommandLineOption ConnectTimeOutOption("connect-timeout", "", "MS", "30000");
const QCommandLineOption RequestTimeOutOption("request-timeout", "", "MS");
const QCommandLineOption RetriesOption("retries", "", "N");
const QCommandLineOption DisconnectRetriesOption("disconnect-retries", "", "N");

// Decimal, or hexadecimal after 0x.
bool ParseNumber(const QString& Text, quint64 Maximum, quint64& Value)
{
  bool ok = false;
  Value = Text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
              ? Text.mid(2).toULongLong(&ok, 16)
              : Text.toULongLong(&ok, 10);
  return ok && Value <= Maximum;
}

// Sets Target from the option when given; false (with Error) for a bad value.
template <typename TSetter>
bool ApplyNumber(const QCommandLineParser& Parser, const QCommandLineOption& Option,
                 quint64 Maximum, TSetter Set, QString& Error)
{
  if (!Parser.isSet(Option) && Option.defaultValues().isEmpty())
    return true;
  quint64 value = 0;
  if (!ParseNumber(Parser.value(Option), Maximum, value)) {
    Error = QStringLiteral("--%1 takes a whole number from 0 to %2")
                .arg(Option.names().first())
                .arg(Maximum);
    return false;
  }
  Set(value);
  return true;
}

std::map<std::string, TCommand>& RadioSubcommands()
{
  static std::map<std::string, TCommand> subcommands;
  return subcommands;
}

int RunRadio(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(RadioCommand, "radio",
                     "radio (info | send | receive) --dongle DEVICE ... (radio --help lists them)",
                     RunRadio)

int RunRadio(const QStringList& Arguments)
{
  const QString sub = Arguments.value(0);
  const auto it = RadioSubcommands().find(sub.toStdString());
  if (it != RadioSubcommands().end())
    return it->second.Run(Arguments.mid(1));
  QTextStream& to = sub == QLatin1String("--help") ? Out() : Err();
  if (sub != QLatin1String("--help"))
    to << "dampolog-cli: radio needs one of:\n";
  for (const auto& [name, command] : RadioSubcommands())
    to << "  dampolog-cli " << command.Synopsis << "\n";
  to << "radio options: --pan-id N --channel N --timeout MS --connect-timeout MS "
        "--request-timeout MS --retries N --disconnect-retries N"
     << Qt::endl;
  return sub == QLatin1String("--help") ? esSuccess : esUsage;
}

int InterruptPipe[2] = {-1, -1};

void OnSigInt(int)
{
  const char byte = 'i';
  [[maybe_unused]] const ssize_t n = write(InterruptPipe[1], &byte, 1);
  std::signal(SIGINT, SIG_DFL);
}

} // namespace

TRadioRegistrar::TRadioRegistrar(const TCommand& Subcommand)
{
  RadioSubcommands().emplace(Subcommand.Name, Subcommand);
}

TCliRadioLink::TCliRadioLink()
{
  Port.setObjectName(QStringLiteral("SerialCommStream"));
  Packetiser.setObjectName(QStringLiteral("MACDonglePacketiser"));
  Messenger.setObjectName(QStringLiteral("MACDongleMessenger"));
  Controller.setObjectName(QStringLiteral("MACDongleController"));
  Stream.setObjectName(QStringLiteral("QuentaRFSDCommStream"));
  Packetiser.SetCommStream(&Port);
  Messenger.SetCommStreamPacketiser(&Packetiser);
  Controller.SetMACDongleMessenger(&Messenger);
  Stream.SetMACDongleController(&Controller);
  Stream.SetConnectTimeOut(30000);
}

void AddRadioOptions(QCommandLineParser& Parser)
{
  Parser.addOptions({PanIdOption, ChannelOption, TimeOutOption, ConnectTimeOutOption,
                     RequestTimeOutOption, RetriesOption, DisconnectRetriesOption});
}

bool ApplyRadioOptions(const QCommandLineParser& Parser, const QString& Dongle, TCliRadioLink& Link,
                       QString& Error)
{
  TPortChoice port = ParsePortText(Dongle);
  if (!port.Valid)
    port.DevicePath = QFileInfo(Dongle).absoluteFilePath();
  Link.Port.SetPortName(port.DevicePath);
  if (port.DevicePath.isEmpty())
    Link.Port.SetComPortNo(port.ComPortNo);

  constexpr quint64 U32 = 0xFFFFFFFF;
  TMACDongleController& c = Link.Controller;
  TQuentaRFSDCommStream& s = Link.Stream;
  return ApplyNumber(
             Parser, PanIdOption, 0xFFFF, [&](quint64 v) { c.SetPANID(quint16(v)); }, Error) &&
         ApplyNumber(
             Parser, ChannelOption, 0xFF, [&](quint64 v) { c.SetChannel(quint8(v)); }, Error) &&
         ApplyNumber(
             Parser, TimeOutOption, U32, [&](quint64 v) { c.SetTimeOut(quint32(v)); }, Error) &&
         ApplyNumber(
             Parser, ConnectTimeOutOption, U32,
             [&](quint64 v) {
               s.SetConnectTimeOut(v == 0 ? TQuentaRFSDCommStream::NoConnectTimeOut : quint32(v));
             },
             Error) &&
         ApplyNumber(
             Parser, RequestTimeOutOption, U32, [&](quint64 v) { s.SetRequestTimeOut(quint32(v)); },
             Error) &&
         ApplyNumber(
             Parser, RetriesOption, U32, [&](quint64 v) { s.SetRequestRetries(quint32(v)); },
             Error) &&
         ApplyNumber(
             Parser, DisconnectRetriesOption, U32,
             [&](quint64 v) { s.SetDisconnectRetries(quint32(v)); }, Error);
}

bool ParseUnitSerial(const QString& Text, quint32& Serial)
{
  quint64 value = 0;
  if (Text.isEmpty() || !ParseNumber(Text, 0xFFFFFFFF, value))
    return false;
  Serial = quint32(value);
  return true;
}

int RadioFailure(const Exception& E)
{
  Err() << E.Message() << Qt::endl;
  return dynamic_cast<const EOSError*>(&E) ? esPortOpen : esRadioFailed;
}

TInterruptWatcher::TInterruptWatcher(std::function<void()> OnInterrupt)
    : FOnInterrupt(std::move(OnInterrupt))
{
  if (pipe2(InterruptPipe, O_CLOEXEC) < 0)
    return;
  std::signal(SIGINT, OnSigInt);
  FThread = std::thread([this] {
    char byte = 0;
    while (read(InterruptPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    if (byte == 'i') {
      FInterrupted.store(true);
      FOnInterrupt();
    }
  });
}

TInterruptWatcher::~TInterruptWatcher()
{
  std::signal(SIGINT, SIG_DFL);
  if (FThread.joinable()) {
    const char byte = 'q';
    [[maybe_unused]] const ssize_t n = write(InterruptPipe[1], &byte, 1);
    FThread.join();
  }
  for (int& fd : InterruptPipe)
    if (fd >= 0) {
      close(fd);
      fd = -1;
    }
}

} // namespace cli
