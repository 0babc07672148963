/*
 * Turns the command line's text into checked values: test rows, a unit serial, archive IDs and the
 * radio options. Each parser refuses bad input by returning false (or, for the radio options, by
 * setting Error) and leaves the usage message and exit status to its caller. TRadioOptions::AddTo
 * must register the options before the parser runs, and Read must get the same TimeoutAlias
 * afterwards, because only then does it look up "timeout".
 */
#include "CliArguments.h"

#include "CliCommand.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// A number in decimal or 0x hex within Maximum.
std::optional<uint32_t> ReadNumber(const QCommandLineParser& Parser, const QString& Name,
                                   uint32_t Maximum, QString& Error)
{
  if (!Parser.isSet(Name))
    return std::nullopt;
  bool ok = false;
  // Base 0 lets the text's prefix pick the base, so "0x10" reads as 16 and "16" as 16.
  const qulonglong value = Parser.value(Name).toULongLong(&ok, 0);
  // An out-of-range value returns nullopt just as an unset option does; the caller can tell them
  // apart only by Error.
  if (!ok || value > Maximum) {
    //: %1 is the option's name, %2 its highest value
    Error = TCli::tr("--%1 takes a number from 0 to %2").arg(Name).arg(Maximum);
    return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

} // namespace

bool ParseRows(const QString& Text, QSet<int>& Rows)
{
  std::vector<std::pair<int, int>> ranges;
  for (const QString& part : Text.split(u',')) {
    const QStringList range = part.trimmed().split(u'-');
    bool ok1 = false, ok2 = false;
    const int first = range.value(0).toInt(&ok1);
    // "5-7" splits into two parts, and "5" alone gives a one-row range 5..5; "-3" splits into an
    // empty first part, which fails the conversion.
    const int last = range.size() == 2 ? range[1].toInt(&ok2) : first;
    if (!ok1 || (range.size() == 2 && !ok2) || range.size() > 2 || first < 1 || last < first ||
        last > MaxRow)
      return false;
    ranges.emplace_back(first, last);
  }
  // Overlapping ranges are merged first, so a long list of them costs no more than the rows.
  std::sort(ranges.begin(), ranges.end());
  int next = 1;
  for (const auto& [first, last] : ranges) {
    // With ranges (1,5) and (3,8), the first adds 1..5 and sets next to 6, so the second adds only
    // 6..8.
    for (int row = std::max(first, next); row <= last; ++row)
      Rows.insert(row);
    next = std::max(next, last + 1);
  }
  // Rows is never cleared here, so rows already in it count toward the result.
  return !Rows.isEmpty();
}

QString UnitSerialText()
{
  return TCli::tr("--unit takes the unit's serial number");
}

bool ParseUnitSerial(const QString& Text, quint32& Serial)
{
  // Digits only: the number conversion alone takes a sign and surrounding blanks.
  if (Text.isEmpty() ||
      !std::all_of(Text.begin(), Text.end(), [](QChar C) { return C >= u'0' && C <= u'9'; }))
    return false;
  bool ok = false;
  const qulonglong value = Text.toULongLong(&ok, 10);
  // 4294967296 has only digits but is refused here.
  if (!ok || value > 0xFFFFFFFFull)
    return false;
  Serial = quint32(value);
  return true;
}

bool ParseIds(const QStringList& Texts, QList<qint64>& Ids)
{
  for (const QString& text : Texts) {
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
      return false;
    Ids << id;
  }
  return !Ids.isEmpty();
}

void TRadioOptions::AddTo(QCommandLineParser& Parser, bool TimeoutAlias)
{
  for (const char* name : {"dongle", "pan-id", "channel", "dongle-timeout", "connect-timeout",
                           "request-timeout", "retries", "disconnect-retries"})
    Parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), u"value"_s));
  if (TimeoutAlias)
    Parser.addOption(QCommandLineOption(u"timeout"_s, QString(), u"value"_s));
}

bool TRadioOptions::Read(const QCommandLineParser& Parser, QString& Error, bool TimeoutAlias)
{
  constexpr uint32_t any = std::numeric_limits<uint32_t>::max();
  Error.clear();
  // ReadNumber never clears Error, so one bad option keeps Read false, though a later bad option
  // replaces the message.
  if (const auto v = ReadNumber(Parser, "pan-id", 0xFFFF, Error))
    PANID = static_cast<uint16_t>(*v);
  if (const auto v = ReadNumber(Parser, "channel", 0xFF, Error))
    Channel = static_cast<uint8_t>(*v);
  TimeOut = ReadNumber(Parser, "dongle-timeout", any, Error);
  // When both are given, --dongle-timeout wins and --timeout is not read.
  if (!TimeOut && TimeoutAlias)
    TimeOut = ReadNumber(Parser, "timeout", any, Error);
  // 0 means no limit, which the stream spells as the largest value.
  if (const auto v = ReadNumber(Parser, "connect-timeout", any, Error))
    ConnectTimeOut = *v == 0 ? any : *v;
  RequestTimeOut = ReadNumber(Parser, "request-timeout", any, Error);
  RequestRetries = ReadNumber(Parser, "retries", any, Error);
  DisconnectRetries = ReadNumber(Parser, "disconnect-retries", any, Error);
  return Error.isEmpty();
}

} // namespace cli
