#pragma once
// The values dampolog-cli's commands read from their arguments, apart from any work the commands
// do, so that they can be checked on their own.
#include <QCommandLineParser>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace cli {

// The highest row of a meter's test list.
inline constexpr int MaxRow = 100000;

// "1,3,5-7" as 1-based row numbers up to MaxRow; false on anything else.
bool ParseRows(const QString& Text, QSet<int>& Rows);
// A unit's serial number: a whole decimal number of 32 bits.
// Why a --unit value was refused.
QString UnitSerialText();
bool ParseUnitSerial(const QString& Text, quint32& Serial);
// Archive IDs, each a whole number above 0; false on anything else or none.
bool ParseIds(const QStringList& Texts, QList<qint64>& Ids);

// The radio options; each unset one leaves the component's own default.
struct TRadioOptions {
  std::optional<uint16_t> PANID;
  std::optional<uint8_t> Channel;
  std::optional<uint32_t> TimeOut;
  uint32_t ConnectTimeOut = 30000; // the radio stack's default, so an absent unit ends the command
  std::optional<uint32_t> RequestTimeOut;
  std::optional<uint32_t> RequestRetries;
  std::optional<uint32_t> DisconnectRetries;

  // Adds --dongle and the radio options to Parser; with TimeoutAlias also --timeout, the
  // radio commands' older name of --dongle-timeout (a command whose --timeout means something
  // else leaves it out).
  static void AddTo(QCommandLineParser& Parser, bool TimeoutAlias = true);
  // Reads them from a parsed Parser (TimeoutAlias as given to AddTo); false with Error set when
  // a value is out of range.
  bool Read(const QCommandLineParser& Parser, QString& Error, bool TimeoutAlias = true);
};

} // namespace cli
