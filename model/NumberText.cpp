#include "NumberText.h"

#include "Exceptions.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

QLocale ConversionLocale()
{
  QLocale locale;
  // A grouped number such as "1,234.5" is no number a meter or a file writes.
  locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return locale;
}

// "-?[0-9]+(\.[0-9]+)?": every locale that accepts the dot (or the comma in its place) reads such
// a text to the same correctly rounded value that from_chars gives.
bool IsPlainDecimal(std::string_view Text)
{
  size_t i = 0;
  if (i < Text.size() && Text[i] == '-')
    ++i;
  const size_t intStart = i;
  while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9')
    ++i;
  if (i == intStart)
    return false;
  if (i == Text.size())
    return true;
  if (Text[i] != '.')
    return false;
  const size_t fracStart = ++i;
  while (i < Text.size() && Text[i] >= '0' && Text[i] <= '9')
    ++i;
  return i > fracStart && i == Text.size();
}

// A plain decimal of at most 15 digits is an exact integer divided by an exact power of ten, and
// one IEEE division of the two is the correctly rounded value: the common case of sample values.
bool ParseShortPlainDecimal(std::string_view Text, double& Value)
{
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = Text.front() == '-';
  quint64 mantissa = 0;
  int digits = 0, decimals = -1;
  for (size_t i = negative ? 1 : 0; i < Text.size(); ++i) {
    if (Text[i] == '.') {
      decimals = 0;
      continue;
    }
    if (++digits > 15)
      return false;
    mantissa = mantissa * 10 + quint64(Text[i] - '0');
    if (decimals >= 0)
      ++decimals;
  }
  const double v = double(mantissa) / powers[decimals < 0 ? 0 : decimals];
  Value = negative ? -v : v;
  return true;
}

template <typename T> bool ParseDecimal(std::string_view Text, T& Value)
{
  const char* first = Text.data();
  const char* last = first + Text.size();
  if (first != last && *first == '+') {
    ++first; // from_chars takes no '+'
    if (first != last && *first == '-')
      return false;
  }
  const auto [ptr, ec] = std::from_chars(first, last, Value, 10);
  return first != last && ec == std::errc() && ptr == last;
}

} // namespace

bool LocaleParsesDot()
{
  bool ok = false;
  ConversionLocale().toDouble(QStringLiteral("1.2345"), &ok);
  return ok;
}

TNumberParser::TNumberParser(bool DecimalPointIsDot)
    : FLocale(ConversionLocale()), FDecimalPointIsDot(DecimalPointIsDot)
{
  double probe = 0.0;
  FFastPath = ParseWithLocale(QStringLiteral("-12.5"), probe) && probe == -12.5;
}

const TNumberParser& CurrentNumberParser(bool DecimalPointIsDot)
{
  struct TCached {
    QLocale Locale;
    bool DecimalPointIsDot;
    TNumberParser Parser;
  };
  thread_local std::optional<TCached> cached;
  const QLocale current;
  if (!cached || cached->DecimalPointIsDot != DecimalPointIsDot || cached->Locale != current)
    cached.emplace(TCached{current, DecimalPointIsDot, TNumberParser(DecimalPointIsDot)});
  return cached->Parser;
}

bool TNumberParser::ParseWithLocale(QString Text, double& Value) const
{
  // The dot becomes the locale's own separator: a comma in most such locales, the Arabic
  // decimal separator in ar_EG or fa_IR, where a comma would not read either.
  if (!FDecimalPointIsDot)
    Text.replace(QLatin1Char('.'), FLocale.decimalPoint());
  bool ok = false;
  const double v = FLocale.toDouble(Text, &ok);
  if (ok)
    Value = v;
  return ok;
}

bool TNumberParser::Parse(const QString& Text, double& Value) const
{
  if (FFastPath && Text.size() < 64) {
    char buffer[64];
    qsizetype n = 0;
    for (const QChar c : Text) {
      if (c.unicode() > 0x7f)
        return ParseWithLocale(Text, Value);
      buffer[n++] = char(c.unicode());
    }
    return Parse(std::string_view(buffer, size_t(n)), Value);
  }
  return ParseWithLocale(Text, Value);
}

bool TNumberParser::Parse(std::string_view Text, double& Value) const
{
  if (FFastPath && IsPlainDecimal(Text)) {
    if (ParseShortPlainDecimal(Text, Value))
      return true;
    const auto [ptr, ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return ec == std::errc() && ptr == Text.data() + Text.size();
  }
  return ParseWithLocale(QString::fromLatin1(Text.data(), qsizetype(Text.size())), Value);
}

bool ParseInt32(std::string_view Text, qint32& Value)
{
  return ParseDecimal(Text, Value);
}

bool ParseUInt32(std::string_view Text, quint32& Value)
{
  return ParseDecimal(Text, Value);
}

bool ParseInt32(const QString& Text, qint32& Value)
{
  const QByteArray latin = Text.toLatin1();
  if (latin.size() != Text.size())
    return false;
  return ParseInt32(std::string_view(latin.constData(), size_t(latin.size())), Value);
}

static EConvertError NotAnInteger(std::string_view Text)
{
  //: %1 is the text of the data file that should have been a whole number
  return EConvertError(QCoreApplication::translate("TDataFile", "'%1' is not a valid integer value")
                           .arg(QString::fromUtf8(Text.data(), qsizetype(Text.size()))));
}

qint32 StrToInt(std::string_view Text)
{
  qint32 value = 0;
  if (!ParseInt32(Text, value))
    throw NotAnInteger(Text);
  return value;
}

quint32 StrToUInt(std::string_view Text)
{
  quint32 value = 0;
  if (!ParseUInt32(Text, value))
    throw NotAnInteger(Text);
  return value;
}

// Six decimals of the exact binary value, rounded half to even like "%.6f": the value is
// Mantissa x 2^Exponent, so Mantissa x 10^6 / 2^-Exponent is exact in 128-bit integers.
static bool AppendFixed6Exact(QByteArray& Out, double Value)
{
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(Value), &exponent); // in [0.5, 1)
  const auto mantissa = static_cast<quint64>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent; // |Value| = mantissa / 2^shift
  if (shift < 0 || shift > 120)
    return false;
  using u128 = unsigned __int128;
  const u128 scaled = u128(mantissa) * 1000000u;
  u128 units = scaled >> shift;
  if (shift > 0) {
    const u128 remainder = scaled - (units << shift);
    const u128 half = u128(1) << (shift - 1);
    if (remainder > half || (remainder == half && (units & 1)))
      ++units;
  }
  if (units > u128(std::numeric_limits<quint64>::max()))
    return false;
  const auto whole = quint64(units / 1000000u);
  const auto micro = unsigned(units % 1000000u);
  char buffer[32];
  char* p = buffer;
  if (std::signbit(Value))
    *p++ = '-';
  p = std::to_chars(p, buffer + 24, whole).ptr;
  *p++ = '.';
  unsigned rest = micro;
  for (int i = 5; i >= 0; --i, rest /= 10)
    p[i] = char('0' + rest % 10);
  Out.append(buffer, p + 6 - buffer);
  return true;
}

void AppendFixed6(QByteArray& Out, double Value)
{
  if (std::isnan(Value)) {
    Out.append("nan");
    return;
  }
  if (Value == 0.0) {
    Out.append(std::signbit(Value) ? "-0.000000" : "0.000000");
    return;
  }
  if (std::isfinite(Value) && AppendFixed6Exact(Out, Value))
    return;
  char buffer[400]; // the largest double has 309 integer digits
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, 6);
  Out.append(buffer, result.ptr - buffer);
}

void AppendInt(QByteArray& Out, qint64 Value)
{
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
  Out.append(buffer, result.ptr - buffer);
}

QString GeneralNumberText(double Value)
{
  // ASCII digits and signs whatever the locale, so the text reads back with ParseNumber; only the
  // decimal separator is the locale's.
  QString text = QLocale::c().toString(Value, 'g', 15);
  text.replace(QLatin1Char('.'), ConversionLocale().decimalPoint());
  const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  if (e < 0)
    return text;
  // "1.5e-05" -> "1.5E-5"
  QString exponent = text.mid(e + 1);
  QString sign;
  if (exponent.startsWith(QLatin1Char('-')))
    sign = QStringLiteral("-");
  if (exponent.startsWith(QLatin1Char('+')) || exponent.startsWith(QLatin1Char('-')))
    exponent.remove(0, 1);
  while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
    exponent.remove(0, 1);
  return text.left(e) + QLatin1Char('E') + sign + exponent;
}

qint32 TruncatedRate(double Value)
{
  if (!(Value >= 1.0)) // NaN, negative, zero and fractions below one sample per second
    return 0;
  if (Value >= double(std::numeric_limits<qint32>::max()))
    return std::numeric_limits<qint32>::max();
  return qint32(Value);
}

int FormatTimestampInto(char* Buffer, qint64 Index, qint32 Rate)
{
  // A rate that truncates to zero has no interval: every sample is stamped 00:00.000.
  const qint64 interval = Rate > 0 ? 1000 / Rate : 0;
  const qint64 t = Index > 0 ? Index * interval : 0;
  const qint64 minutes = t / 60000;
  const int seconds = int((t % 60000) / 1000);
  const int millis = int(t % 1000);
  char* p = Buffer;
  if (minutes < 10)
    *p++ = '0';
  p = std::to_chars(p, Buffer + 24, minutes).ptr;
  *p++ = ':';
  *p++ = char('0' + seconds / 10);
  *p++ = char('0' + seconds % 10);
  *p++ = '.';
  *p++ = char('0' + millis / 100);
  *p++ = char('0' + millis / 10 % 10);
  *p++ = char('0' + millis % 10);
  return int(p - Buffer);
}
