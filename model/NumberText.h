#pragma once
// Conversions between numbers and the texts of meter values and data files. Meter and file texts
// always write numbers with a dot; what the user sees follows the user's locale.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <string_view>

// A dot-decimal text to a number under the locale that is current when it is made. Made once per
// file read, so the locale is looked up once rather than per sample.
class TNumberParser {
public:
  explicit TNumberParser(bool DecimalPointIsDot);

  bool Parse(const QString& Text, double& Value) const;
  // The same on 8-bit text; plain decimals take a fast path with the identical result.
  bool Parse(std::string_view Text, double& Value) const;

private:
  bool ParseWithLocale(QString Text, double& Value) const;

  QLocale FLocale;
  bool FDecimalPointIsDot;
  bool FFastPath; // the locale reads "-12.5" (dot replaced where needed) as -12.5
};

// The parser for the locale that is current now, kept per thread until the locale changes, so a
// caller converting one text at a time does not look the locale up on every call.
const TNumberParser& CurrentNumberParser(bool DecimalPointIsDot);

// Whether the current locale parses "1.2345" as a number.
bool LocaleParsesDot();

// Strict decimal integers: an optional sign, then digits only, within range.
bool ParseInt32(std::string_view Text, qint32& Value);
bool ParseUInt32(std::string_view Text, quint32& Value);
bool ParseInt32(const QString& Text, qint32& Value);
// The same, throwing EConvertError ("'x' is not a valid integer value") on failure.
qint32 StrToInt(std::string_view Text);
quint32 StrToUInt(std::string_view Text);

// "%.6f": six decimals, a dot, independent of the locale. NaN is written "nan" so it reads back.
void AppendFixed6(QByteArray& Out, double Value);
void AppendInt(QByteArray& Out, qint64 Value);

// General format: up to 15 significant digits, the locale's decimal separator, ASCII digits,
// "-" and "1.5E-5" style exponents, so the text reads back under the same locale.
QString GeneralNumberText(double Value);

// A number of samples per second as FormatTimestamp takes it: truncated toward zero, 0 when the
// text does not convert or is out of range.
qint32 TruncatedRate(double Value);

// "mm:ss.zzz" into Buffer (at least 32 bytes); returns the length.
int FormatTimestampInto(char* Buffer, qint64 Index, qint32 Rate);
