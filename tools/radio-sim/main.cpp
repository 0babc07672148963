// dampolog-radio-sim: plays a USB 802.15.4 dongle on a pseudo-terminal, with the air and the radio
// units behind it. Prints the terminal's device path on the first line of its output, then serves
// until it is stopped.
#include "MeterDataOptions.h"
#include "PtyDongle.h"
#include "QuietMessages.h"
#include "SimulatorMain.h"
#include "UnitKinds.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// Used as the prefix of every failure message through Fail and of every statistics line written to
// standard error at the end of main.
constexpr const char* Program = "dampolog-radio-sim";

// Declared noreturn, so callers such as TArguments::Number can call it on bad input and then go on
// as if the value were valid.
[[noreturn]] void Fail(const QString& Text)
{
  SimulatorFail(Program, Text);
}

// Reads option values from the parser and checks them; any value out of range ends the program
// with a message that names the option.
class TArguments {
public:
  explicit TArguments(QCommandLineParser& Parser) : FParser(Parser) {}

  // The parser always returns text here, because every option read through this method either has
  // a default or is read only after isSet. For example, --confirm-delay 700000 is above its
  // maximum of 600000, so it fails.
  qint64 Number(const QString& Name, qint64 Minimum, qint64 Maximum)
  {
    quint64 number = 0;
    const bool ok = ParseNumber(FParser.value(Name), number);
    // A parsed value above the largest qint64 wraps to a negative number. Every caller passes a
    // Minimum of 0 or more, so such a value fails the range check and is not accepted as a large
    // one.
    const qint64 value = qint64(number);
    if (!ok || value < Minimum || value > Maximum)
      Fail(QStringLiteral("--%1 needs a number from %2 to %3").arg(Name).arg(Minimum).arg(Maximum));
    return value;
  }
  double Percent(const QString& Name)
  {
    bool ok = false;
    const double value = FParser.value(Name).toDouble(&ok);
    if (!ok || value < 0 || value > 100)
      Fail(QStringLiteral("--%1 needs a percentage").arg(Name));
    return value;
  }
  // Parse runs only when the option was given. An option left out yields a default-constructed
  // TSelection instead of a failure.
  TSelection Selection(const QString& Name)
  {
    TSelection selection;
    if (FParser.isSet(Name) && !TSelection::Parse(FParser.value(Name), selection))
      Fail(QStringLiteral("--%1 needs a list such as 3, 1,4-6, 5- or all").arg(Name));
    return selection;
  }
  // Reads both repeated options and comma-separated lists, and skips empty items. Each item is
  // first looked up as a name and otherwise read as hexadecimal. For example, --refuse pan,4F
  // gives daPanId and 0x4F (79). Any item above FF fails. Repeats collapse because the result is a
  // set.
  QSet<quint8> Attributes(const QString& Name)
  {
    static const QMap<QString, quint8> names{{"pan", daPanId},
                                             {"channel", daChannel},
                                             {"promiscuous", daPromiscuous},
                                             {"dsn", daDataSequence}};
    QSet<quint8> attributes;
    for (const QString& value : FParser.values(Name))
      for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        // Every item is converted, names included, but ok is only checked when the item is not a
        // known name.
        const uint id = name.toUInt(&ok, 16);
        if (names.contains(name))
          attributes.insert(names.value(name));
        else if (ok && id <= 0xFF)
          attributes.insert(quint8(id));
        else
          Fail(QStringLiteral("--%1: unknown setting %2").arg(Name, name));
      }
    return attributes;
  }

private:
  QCommandLineParser& FParser;
};

// Unlike Attributes, this returns a list, so order and repeats are kept: pan,pan gives two biPanId
// entries. Any unknown kind ends the program.
QList<TBadIndication> BadIndications(const QStringList& Values)
{
  static const QMap<QString, TBadIndication> names{
      {"pan", biPanId},   {"pan2", biSecondPanId}, {"mode", biAddressMode},
      {"short", biShort}, {"status", biStatus},    {"truncated", biTruncated}};
  QList<TBadIndication> kinds;
  for (const QString& value : Values)
    for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      if (!names.contains(name))
        Fail(QStringLiteral("--bad-indications: unknown kind %1").arg(name));
      kinds << names.value(name);
    }
  return kinds;
}

// The dongle's, the air's and the units' options, each a fault or a setting of its own.
QList<QCommandLineOption> DongleOptions()
{
  // Each entry is a name, a help text, an optional value name and an optional default. Entries
  // without a value name are plain flags read with isSet. Options that have a default return it
  // from value() when they are not given. air-channel has no default, so main reads it only after
  // isSet.
  return {
      {"link", "Also make a symbolic link at PATH to the terminal.", "PATH"},
      {"second-dongle",
       "A second dongle (another PC) on the same air, on a terminal linked at PATH; its MAC "
       "address is one more than --mac.",
       "PATH"},
      {"unit",
       "A unit: SERIAL[:MODE[:KEY=VALUE,...]], repeatable. MODE mirror (default), sink, echo, "
       "initiate or meter; --help-units describes them.",
       "DESCRIPTION"},
      {"help-units", "Describe the unit modes and their settings."},
      {"identity", "Identity reply bytes in hex (default 0B400111).", "HEX", "0B400111"},
      {"identity-unanswered", "Leave the first N identity requests unanswered.", "N", "0"},
      {"no-identity", "Never answer an identity request."},
      {"mac", "The dongle's MAC address (default 0x0123456789ABCDEF).", "N", "0x0123456789ABCDEF"},
      {"mac-command", "Reply to the MAC address request with DMCC or DGMC.", "CMD", "DMCC"},
      {"no-mac", "Never answer the MAC address request."},
      {"refuse", "Answer these settings with a failing status: pan, channel, promiscuous, dsn.",
       "NAMES"},
      {"refuse-status", "The status of a refused setting (default 0xE8).", "N", "0xE8"},
      {"unanswered", "Never answer these settings: pan, channel, promiscuous, dsn.", "NAMES"},
      {"no-link-reply", "Never answer the link command (DLDR)."},
      {"confirm-fail", "Confirm these data requests with a failing status.", "LIST"},
      {"confirm-status", "The status of a failing confirm (default 0xE9).", "N", "0xE9"},
      {"confirm-none", "Do not confirm these data requests.", "LIST"},
      {"confirm-wrong-handle", "Confirm these data requests with another handle only.", "LIST"},
      {"confirm-wrong-first", "Send confirms with other handles before the right one.", "LIST"},
      {"confirm-wrong-count", "How many: --confirm-wrong-first (default 1).", "N", "1"},
      {"confirm-delay", "Hold every confirm back by MS milliseconds.", "MS", "0"},
      {"seed", "Seed of the air's loss and duplication (default 1).", "N", "1"},
      {"loss", "Lose this percentage of frames, each way.", "P", "0"},
      {"duplicate", "Deliver this percentage of frames twice, each way.", "P", "0"},
      {"delay", "Frames take MS milliseconds each way.", "MS", "0"},
      {"air-channel", "Units hear and answer only on this channel (default: any).", "N"},
      {"garbage", "Send stray bytes and malformed packets before every message."},
      {"bad-indications",
       "Before every indication send spoiled copies: pan, pan2, mode, short, status, truncated.",
       "KINDS"},
      {"blank-end", "End packets with a blank instead of a carriage return."},
      {"lowercase-hex", "Write hexadecimal digits in lower case."},
      {"log", "Print every message and frame on standard output."},
      {"stats", "Print counts of messages and frames on standard error at the end."},
  };
}

} // namespace

int main(int argc, char** argv)
{
  InstallQuietMessageHandler();
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  SetUpSimulatorParser(
      Program, parser,
      "A simulated USB 802.15.4 dongle on a pseudo-terminal, with the air and radio units.\n"
      "LIST counts data requests from 1: 3, 1,4-6, 5- (five onwards) or all.");
  const QList<QCommandLineOption> options = DongleOptions();
  for (const QCommandLineOption& option : options)
    parser.addOption(option);
  // A meter unit serves the same data as the meter simulator, chosen by the same options.
  for (const QCommandLineOption& option : MeterDataOptions())
    parser.addOption(option);
  // Following QCommandLineParser, this handles the standard help and version options and exits on
  // an unknown option before anything below runs.
  parser.process(app);
  // Checked before any value is validated, so the unit help prints even when other options are
  // bad.
  if (parser.isSet("help-units")) {
    std::printf("%s", qPrintable(UnitHelp()));
    return 0;
  }
  TArguments arguments(parser);

  TRadioSimOptions sim;
  // The identity text is not checked here; QByteArray::fromHex skips characters that are not hex
  // digits.
  sim.Identity = QByteArray::fromHex(parser.value("identity").toLatin1());
  // -1 marks "never answer" and takes precedence over a count. Otherwise the count runs from 0 to
  // 2^30.
  sim.IdentityUnanswered =
      parser.isSet("no-identity") ? -1 : arguments.Number("identity-unanswered", 0, 1 << 30);
  if (!ParseNumber(parser.value("mac"), sim.MacAddress))
    Fail("--mac needs a number");
  sim.MacCommand = parser.value("mac-command").toLatin1();
  if (sim.MacCommand != "DMCC" && sim.MacCommand != "DGMC")
    Fail("--mac-command is DMCC or DGMC");
  sim.NoMacAddress = parser.isSet("no-mac");
  sim.Refused = arguments.Attributes("refuse");
  // The range of 1 to 255 leaves out 0 for a refused setting's status. The same range applies to
  // the confirm status below.
  sim.RefuseStatus = quint8(arguments.Number("refuse-status", 1, 255));
  sim.Unanswered = arguments.Attributes("unanswered");
  sim.NoLinkReply = parser.isSet("no-link-reply");
  sim.ConfirmFail = arguments.Selection("confirm-fail");
  sim.ConfirmFailStatus = quint8(arguments.Number("confirm-status", 1, 255));
  sim.ConfirmNone = arguments.Selection("confirm-none");
  sim.ConfirmWrongHandle = arguments.Selection("confirm-wrong-handle");
  sim.ConfirmWrongFirst = arguments.Selection("confirm-wrong-first");
  sim.ConfirmWrongCount = int(arguments.Number("confirm-wrong-count", 1, 255));
  sim.ConfirmDelayMs = int(arguments.Number("confirm-delay", 0, 600000));
  // The seed drives the air's loss and duplication, and it is also passed to the units through the
  // context built below.
  sim.Seed = quint32(arguments.Number("seed", 0, 0xFFFFFFFF));
  sim.LossPercent = arguments.Percent("loss");
  sim.DuplicatePercent = arguments.Percent("duplicate");
  sim.AirDelayMs = int(arguments.Number("delay", 0, 600000));
  // When the option is not given, AirChannel keeps the default of TRadioSimOptions, which the help
  // text describes as any channel.
  if (parser.isSet("air-channel"))
    sim.AirChannel = int(arguments.Number("air-channel", 11, 26));
  sim.Garbage = parser.isSet("garbage");
  sim.BadIndications = BadIndications(parser.values("bad-indications"));
  sim.BlankEnd = parser.isSet("blank-end");
  sim.LowerCaseHex = parser.isSet("lowercase-hex");
  sim.SecondDongleLink = parser.value("second-dongle");
  sim.Log = parser.isSet("log");
  sim.Stats = parser.isSet("stats");

  TSimOptions meterOptions;
  TDAMPRTEST meterData;
  QString failure;
  // Fills both the options and the data that meter units serve. On failure, failure holds the
  // message to print.
  if (!ReadMeterDataOptions(parser, meterOptions, meterData, failure))
    Fail(failure);
  // The context holds pointers to the local meterData and meterOptions. These live until main
  // returns, which is after ServeSimulator finishes with the units.
  const TUnitContext context{&meterData, &meterOptions, sim.Seed};

  // The dongle is built from the finished options before any unit is added. Units then go into its
  // air.
  TPtyDongle dongle(sim);
  // For each --unit, the text is parsed, a factory is made for its mode, and the unit is
  // registered under its serial number. AddUnit refuses a serial number that is already present,
  // and that ends the program.
  for (const QString& text : parser.values("unit")) {
    TUnitDescription description;
    QString error;
    if (!TUnitDescription::Parse(text, description, error))
      Fail(error);
    const TUnitFactory make = UnitFactory(description, context, error);
    if (!make)
      Fail(error);
    if (!dongle.Air().AddUnit(description.SerialNo, make))
      Fail(QStringLiteral("unit %1 is given twice").arg(description.SerialNo));
  }

  // The callback prints one stderr line per statistics entry, each prefixed with the program name,
  // and only when --stats was given. The option's help text places this output at the end of the
  // run.
  ServeSimulator(Program, dongle, parser.value("link"), [&] {
    if (sim.Stats)
      for (const QString& line : dongle.StatsLines())
        std::fprintf(stderr, "%s: %s\n", Program, qPrintable(line));
  });
  return 0;
}
