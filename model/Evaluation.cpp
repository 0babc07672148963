#include "Evaluation.h"

#include <QCoreApplication>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);

struct TRating {
  const char* Word;
  QRgb Color;
  TRatingImage Image;
};

// The rating boxes show these words in capitals; the chart titles and reports in running text.
constexpr TRating Ratings[] = {
    {QT_TRANSLATE_NOOP("TRating", "Poor"), qRgb(255, 0, 0), TRatingImage::Poor},
    {QT_TRANSLATE_NOOP("TRating", "Soft"), qRgb(128, 0, 0), TRatingImage::Soft},
    {QT_TRANSLATE_NOOP("TRating", "Good"), qRgb(0, 128, 0), TRatingImage::Good},
    {QT_TRANSLATE_NOOP("TRating", "Hard"), qRgb(0, 0, 255), TRatingImage::Hard},
};
constexpr QRgb UnknownCodeColor = qRgb(0, 0, 255);

bool KnownCode(int Code)
{
  return Code >= 0 && Code <= 3;
}

// The decimal digits of a positive finite value rounded half away from zero to Keep digits.
// Digits[0] is the first significant digit; the value is 0.Digits x 10^Exponent.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;
};

TDecimal Decimal17(double Value)
{
  char buffer[40];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::scientific, 16).ptr;
  const std::string text(buffer, end); // d.dddddddddddddddde+XX
  TDecimal d;
  d.Digits = text.substr(0, 1) + text.substr(2, 16);
  d.Exponent = std::stoi(text.substr(text.find('e') + 1)) + 1;
  return d;
}

// Rounds to Keep significant digits (Keep may be 0 or below: the value then rounds to 0 or to one
// unit of the next higher place).
TDecimal Rounded(TDecimal d, int Keep)
{
  if (Keep < 0)
    return {"", d.Exponent};
  const bool up = size_t(Keep) < d.Digits.size() && d.Digits[size_t(Keep)] >= '5';
  d.Digits.resize(size_t(Keep));
  if (up) {
    int i = Keep - 1;
    while (i >= 0 && d.Digits[size_t(i)] == '9')
      d.Digits[size_t(i--)] = '0';
    if (i >= 0)
      ++d.Digits[size_t(i)];
    else {
      d.Digits.insert(d.Digits.begin(), '1');
      d.Digits.pop_back();
      if (Keep == 0)
        d.Digits = "1";
      ++d.Exponent;
    }
  }
  while (!d.Digits.empty() && d.Digits.back() == '0')
    d.Digits.pop_back();
  return d;
}

char DigitAt(const TDecimal& d, int Index)
{
  return Index >= 0 && size_t(Index) < d.Digits.size() ? d.Digits[size_t(Index)] : '0';
}

} // namespace

int RatingCode(const TDAMPRTEST& DataSet, const TWheel& Wheel)
{
  double value = 5.0;
  if (!DataSet.ParseNumber(Wheel.ResultCode, value))
    value = 5.0;
  // A value beyond the integer range is no code at all.
  if (!(std::fabs(value) < 2147483647.0))
    return 5;
  return int(std::trunc(value));
}

QString RatingWord(int Code, TWording Wording)
{
  //: The rating of a result code the meter does not define
  static const char* const unknown = QT_TRANSLATE_NOOP("TRating", "Unknown");
  return Worded("TRating", KnownCode(Code) ? Ratings[Code].Word : unknown, Wording);
}

QString NotAvailableText(TWording Wording)
{
  //: Not available: a wheel not tested, or a figure the meter did not measure
  return Worded("TRating", QT_TRANSLATE_NOOP("TRating", "N/A"), Wording);
}

TRatingBox WheelRatingBox(const TDAMPRTEST& DataSet, const TTest& Test, int Index, TWording Wording)
{
  if (Index < 0 || Index >= WheelCountFixed || Index >= Test.Wheels.size() ||
      Test.WheelPresent[size_t(Index)] == 0)
    return {NotAvailableText(Wording), Black};
  const int code = RatingCode(DataSet, Test.Wheels[Index]);
  // The locale's capitals: "Gut" becomes "GUT" as the glossary has it.
  const QLocale locale = Wording == TWording::English ? QLocale::c() : QLocale();
  return {locale.toUpper(RatingWord(code, Wording)),
          KnownCode(code) ? Ratings[code].Color : UnknownCodeColor};
}

TRatingImage WheelChartImage(const TDAMPRTEST& DataSet, const TWheel& Wheel)
{
  if (Wheel.SampleCount <= 0)
    return TRatingImage::NotAvailable;
  const int code = RatingCode(DataSet, Wheel);
  return KnownCode(code) ? Ratings[code].Image : TRatingImage::NotAvailable;
}

QString PercentText(double Value)
{
  if (std::isnan(Value))
    return QStringLiteral("NAN%");
  if (std::isinf(Value))
    return Value > 0 ? QStringLiteral("INF%") : QStringLiteral("-INF%");
  const QString point = QLocale().decimalPoint();
  if (Value == 0.0)
    return QStringLiteral("0") + point + QStringLiteral("0%");
  const TDecimal exact = Decimal17(std::fabs(Value));
  // Three significant digits, and no more than one decimal.
  TDecimal d = Rounded(exact, std::min(3, exact.Exponent + 1));
  QString text;
  if (d.Digits.empty()) {
    text = QStringLiteral("0") + point + QStringLiteral("0");
  } else if (d.Exponent <= 3) {
    std::string whole;
    for (int i = 0; i < d.Exponent; ++i)
      whole += DigitAt(d, i);
    if (whole.empty())
      whole = "0";
    text = QString::fromLatin1(whole.c_str()) + point + QLatin1Char(DigitAt(d, d.Exponent));
  } else {
    // Four or more integer digits: "1.23E+3".
    d = Rounded(exact, 3);
    text = QLatin1Char(DigitAt(d, 0)) + point + QLatin1Char(DigitAt(d, 1)) +
           QLatin1Char(DigitAt(d, 2)) + QStringLiteral("E+") + QString::number(d.Exponent - 1);
  }
  if (Value < 0 && !d.Digits.empty())
    text.prepend(QLatin1Char('-'));
  return text + QLatin1Char('%');
}

static QString ShownPercent(const TDAMPRTEST& DataSet, const TWheel& Wheel, const QString& Text,
                            TWording Wording)
{
  // Shown only when the efficiency text sorts above "0"; a text that is no number shows "N/A".
  double value = 0.0;
  if (!(Wheel.DampingEfficiency > QLatin1String("0")) || !DataSet.ParseNumber(Text, value))
    return NotAvailableText(Wording);
  return PercentText(value);
}

QString DampingRatioText(const TDAMPRTEST& DataSet, const TWheel& Wheel, TWording Wording)
{
  return ShownPercent(DataSet, Wheel, Wheel.DampingEfficiency, Wording);
}

QString RatingValueText(const TDAMPRTEST& DataSet, const TWheel& Wheel, TWording Wording)
{
  return ShownPercent(DataSet, Wheel, Wheel.RefRating, Wording);
}

bool RatingValueOffered(const TTest& Test)
{
  return Test.ChassisType != QLatin1String("0");
}
