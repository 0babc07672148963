// The data set's own operations: number conversion under both kinds of locale, Clear,
// MarkDownloaded, timestamps and the shared message texts.
#include "Damprtest.h"
#include "Exceptions.h"
#include "ModelTestSupport.h"
#include "NumberText.h"
#include "TextDecoding.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(ParseNumber, DotTextsConvertUnderADotLocale)
{
  // Under a locale with a dot decimal point, ParseNumber returns true and writes the value through
  // its out parameter for plain, signed, space-padded and exponent texts.
  TLocaleScope scope(QLocale(QLocale::English, QLocale::UnitedStates));
  TDAMPRTEST d;
  EXPECT_TRUE(d.DecimalPointIsDot);
  double v = 0;
  EXPECT_TRUE(d.ParseNumber("75.5", v));
  EXPECT_EQ(v, 75.5);
  EXPECT_TRUE(d.ParseNumber("-0.125", v));
  EXPECT_EQ(v, -0.125);
  // Spaces around the digits are accepted, so " 3 " reads as 3.
  EXPECT_TRUE(d.ParseNumber(" 3 ", v));
  EXPECT_EQ(v, 3.0);
  // Exponent notation is accepted: "1e3" gives 1000.
  EXPECT_TRUE(d.ParseNumber("1e3", v));
  EXPECT_EQ(v, 1000.0);
  // A grouped or comma number is no meter text.
  EXPECT_FALSE(d.ParseNumber("1,5", v));
  // A comma group separator is rejected even when the decimal point is a dot, so "1,234.5" fails
  // instead of reading as 1234.5.
  EXPECT_FALSE(d.ParseNumber("1,234.5", v));
  EXPECT_FALSE(d.ParseNumber("", v));
  EXPECT_FALSE(d.ParseNumber("abc", v));
  // Trailing letters fail the whole text. No leading part such as 12 is taken.
  EXPECT_FALSE(d.ParseNumber("12abc", v));
}

TEST(ParseNumber, DotTextsConvertUnderACommaLocale)
{
  // Under a German locale DecimalPointIsDot is false, yet the dot texts below still read with the
  // dot as the decimal point.
  TLocaleScope scope(GermanLocale());
  TDAMPRTEST d;
  EXPECT_FALSE(d.DecimalPointIsDot);
  double v = 0;
  EXPECT_TRUE(d.ParseNumber("75.5", v));
  EXPECT_EQ(v, 75.5);
  // The German group separator must not turn 1.234 into 1234.
  EXPECT_TRUE(d.ParseNumber("1.234", v));
  EXPECT_EQ(v, 1.234);
  EXPECT_TRUE(d.ParseNumber("-12.000001", v));
  EXPECT_EQ(v, -12.000001);
  EXPECT_TRUE(d.ParseNumber("7", v));
  EXPECT_EQ(v, 7.0);
  EXPECT_FALSE(d.ParseNumber("", v));
  EXPECT_FALSE(d.ParseNumber("x1", v));
  // NumberOrZero turns text that does not parse, here the empty string, into 0 instead of
  // reporting a failure.
  EXPECT_EQ(d.NumberOrZero(""), 0.0);
  EXPECT_EQ(d.NumberOrZero("2.5"), 2.5);
}

TEST(ParseNumber, FastAndLocalePathsAgreeOnManyDigits)
{
  // For a dot locale and a comma locale in turn, the QString overload and the std::string_view
  // overload of TNumberParser must produce bit-identical doubles for the same digits.
  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), GermanLocale()}) {
    TLocaleScope scope(locale);
    TDAMPRTEST d;
    TNumberParser parser(d.DecimalPointIsDot);
    // 9007199254740993 is 2^53 + 1, which no double holds exactly, and 0.30000000000000004 sits
    // between neighbouring doubles. Both overloads must therefore round the same way, not merely
    // come close.
    for (const char* text : {"0.1", "123456.789012", "-0.000001", "9007199254740993",
                             "0.30000000000000004", "-998.999999"}) {
      double viaText = 0, viaBytes = 0;
      // The QString overload gets a trailing space that it must tolerate. The byte overload gets
      // the bare digits.
      ASSERT_TRUE(parser.Parse(QString::fromLatin1(text) + " ", viaText)) << text;
      ASSERT_TRUE(parser.Parse(std::string_view(text), viaBytes)) << text;
      EXPECT_EQ(viaText, viaBytes) << text;
    }
  }
}

TEST(ParseNumber, SampleTextsReadToTheCorrectlyRoundedValue)
{
  TNumberParser parser(true);
  // The fixed seed 5 makes the sequence, and any failing text, repeat on every run.
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> spread(-1e9, 1e9);
  for (int i = 0; i < 20000; ++i) {
    QByteArray text;
    // Dividing by 2^(i % 30) scales the range down by up to 2^29. The texts therefore run from
    // nine-digit integer parts to values where the six decimals hold most of the digits.
    AppendFixed6(text, spread(random) / std::ldexp(1.0, i % 30));
    double fast = 0;
    ASSERT_TRUE(parser.Parse(std::string_view(text.constData(), size_t(text.size())), fast));
    ASSERT_EQ(fast, QLocale::c().toDouble(QString::fromLatin1(text))) << text.constData();
  }
}

TEST(StrictIntegers, OnlySignAndDigitsWithinRange)
{
  qint32 v = 0;
  // ParseInt32 and ParseUInt32 accept only an optional sign followed by digits within the type's
  // range.
  EXPECT_TRUE(ParseInt32(std::string_view("-17"), v));
  EXPECT_EQ(v, -17);
  EXPECT_TRUE(ParseInt32(std::string_view("+4"), v));
  EXPECT_EQ(v, 4);
  // Each of these texts must fail: an empty text, a lone sign, a double sign, a decimal, an
  // exponent, a leading space, hex and trailing letters. "2147483648" is one above the int32
  // maximum, so overflow is reported as failure instead of wrapping.
  for (const char* bad : {"", "+", "-", "+-1", "1.0", "1e3", " 1", "0x10", "2147483648", "4a"})
    EXPECT_FALSE(ParseInt32(std::string_view(bad), v)) << bad;
  quint32 u = 0;
  // 4294967295 is the largest quint32 and must still be accepted.
  EXPECT_TRUE(ParseUInt32(std::string_view("4294967295"), u));
  EXPECT_EQ(u, 4294967295u);
  EXPECT_FALSE(ParseUInt32(std::string_view("-1"), u));
  // StrToInt reports bad text by throwing EConvertError instead of returning a flag. The try block
  // then checks that the message quotes the offending text.
  EXPECT_THROW(StrToInt("abc"), EConvertError);
  try {
    StrToInt("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}

TEST(NumberFormats, FixedSixDecimalsAlwaysWithADot)
{
  // AppendFixed6 writes exactly six decimals with a dot even while the German locale is active, so
  // its output does not follow the locale.
  TLocaleScope scope(GermanLocale());
  QByteArray out;
  for (double v : {0.0, -2.5, 1.0 / 3.0, 1e15, -0.0000004})
    AppendFixed6(out, v), out.append('|');
  EXPECT_EQ(out, "0.000000|-2.500000|0.333333|1000000000000000.000000|-0.000000|");
  out.clear();
  AppendFixed6(out, -std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(out, "nan"); // "-nan" would not read back
}

TEST(NumberFormats, FixedSixDecimalsRoundTheExactValueLikeTheCLibrary)
{
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> spread(-1e7, 1e7);
  const auto reference = [](double v) {
    // 400 chars cover the longest case: -1e300 needs a sign, 301 integer digits, a point and six
    // decimals, 309 chars in all.
    char buffer[400];
    return QByteArray(
        buffer,
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6).ptr - buffer);
  };
  // Halfway cases that are exact in binary, tiny and huge values, then random ones.
  std::vector<double> values = {0.0078125,  0.0234375, -0.0078125, 1000.0078125,
                                0.0000005,  0.0000015, 0.0000025,  2.5e-7,
                                -0.0000005, 1e-300,    5e-324,     1e13,
                                9.5e15,     -1e300,    0.1,        123456.7890125};
  for (int i = 0; i < 20000; ++i)
    values.push_back(spread(random) / std::ldexp(1.0, i % 40));
  for (const double v : values) {
    QByteArray text;
    AppendFixed6(text, v);
    // Whole byte arrays are compared, so a single differing digit, sign or length fails and prints
    // the value.
    ASSERT_EQ(text, reference(v)) << v;
  }
}

TEST(NumberFormats, GeneralTextFollowsTheLocale)
{
  {
    // GeneralNumberText uses the active locale's decimal separator with no grouping, so 1234567.25
    // becomes "1234567,25".
    TLocaleScope scope(GermanLocale());
    EXPECT_EQ(GeneralNumberText(12.5), "12,5");
    EXPECT_EQ(GeneralNumberText(-15000), "-15000");
    EXPECT_EQ(GeneralNumberText(1234567.25), "1234567,25");
  }
  // After the block the expected texts use a dot again, and very small or very large magnitudes
  // switch to a capital-E exponent without a plus sign.
  EXPECT_EQ(GeneralNumberText(0.00001), "1E-5");
  EXPECT_EQ(GeneralNumberText(1.5e17), "1.5E17");
}

TEST(FormatTimestamp, WholeMillisecondsPerSample)
{
  // The second argument acts as a sample rate. Each sample lasts 1000 / rate milliseconds,
  // truncated to whole milliseconds before multiplying, so sample 4500 at rate 200 is 4500 × 5 =
  // 22500 ms, or "00:22.500".
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(0, 200), "00:00.000");
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(4500, 200), "00:22.500");
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(1, 300), "00:00.003");    // 3 ms, not 3.33
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(20000, 1), "333:20.000"); // minutes are never cut
  // At rate 1001 a sample lasts 0.999 ms, which truncates to 0, so every sample stamps as zero.
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(7, 1001), "00:00.000");
  // No interval at all rather than a division by zero.
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(99, 0), "00:00.000");
  // A negative rate gives the same zero stamp as a zero rate.
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(99, -5), "00:00.000");
  // The largest int index at rate 1 is 2147483647000 ms, beyond 32 bits, and must still give
  // 35791394 minutes and 7 seconds, so the product may not overflow.
  EXPECT_EQ(TDAMPRTEST::FormatTimestamp(2147483647, 1), "35791394:07.000");
  // TruncatedRate drops the fraction toward zero, caps huge values at the int maximum and maps NaN
  // to 0.
  EXPECT_EQ(TruncatedRate(0.9), 0);
  EXPECT_EQ(TruncatedRate(199.99), 199);
  EXPECT_EQ(TruncatedRate(1e20), 2147483647);
  EXPECT_EQ(TruncatedRate(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(DataSet, ClearKeepsTheDownloadTimeAndEmptiesTheRest)
{
  TDAMPRTEST d = SmallDataSet();
  // These flags are set to true first, so the test shows that Clear resets them rather than
  // finding them already false.
  d.DataLoaded = d.HasData = d.Saved = true;
  d.FileName = "/tmp/x.dpr";
  d.Clear();
  // DownloadDateTime is the one field that survives Clear, keeping the value SmallDataSet gave it.
  EXPECT_EQ(d.DownloadDateTime, "7/12/26 9:00:00 AM");
  EXPECT_TRUE(d.ProductName.isEmpty() && d.TestsSinceCalibration.isEmpty());
  EXPECT_TRUE(d.Tests.isEmpty());
  EXPECT_EQ(d.RecordCount, 0);
  EXPECT_FALSE(d.DataLoaded || d.HasData || d.Saved);
  EXPECT_TRUE(d.FileName.isEmpty());
}

TEST(DataSet, MarkDownloadedStampsTimeAndHasDataOnlyWithTests)
{
  TDAMPRTEST empty;
  // MarkDownloaded stamps DownloadDateTime even on an empty data set, but sets HasData only when
  // tests are present.
  empty.MarkDownloaded();
  EXPECT_FALSE(empty.HasData);
  EXPECT_FALSE(empty.DownloadDateTime.isEmpty());
  TDAMPRTEST one = SmallDataSet();
  one.MarkDownloaded();
  EXPECT_TRUE(one.HasData);
  const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
  // The stamp must begin with today's date in the current locale's short format, followed by a
  // space.
  EXPECT_TRUE(one.DownloadDateTime.startsWith(today + " ")) << one.DownloadDateTime.toStdString();
  // Locales that set the time zone apart in brackets or after a comma keep no remnant of it.
  for (const QLocale& locale :
       {QLocale(QLocale::Catalan, QLocale::Spain), QLocale(QLocale::Belarusian, QLocale::Belarus),
        QLocale(QLocale::English, QLocale::UnitedStates)}) {
    TLocaleScope scope(locale);
    // The same data set is re-stamped under each locale. The stamp must end in a letter or digit,
    // with no brackets, trailing comma or outer spaces.
    one.MarkDownloaded();
    const QString& stamp = one.DownloadDateTime;
    EXPECT_FALSE(stamp.contains('(') || stamp.contains(')') || stamp.endsWith(',') ||
                 stamp != stamp.trimmed())
        << stamp.toStdString();
    EXPECT_TRUE(stamp.back().isLetterOrNumber()) << stamp.toStdString();
  }
}

TEST(Messages, StatusAndWriteFailureTexts)
{
  const QString p = "/data/garage.dpr";
  // Each load status gets its own text with the path in double quotes. WriteFailureMessage is the
  // counterpart for a failed write.
  EXPECT_EQ(LoadStatusMessage(lsCannotOpen, p),
            "Failed to read from file \"/data/garage.dpr\", check that it is not already in use "
            "and you have read permission on the file/folder.");
  EXPECT_EQ(LoadStatusMessage(lsNoSignature, p),
            "The file \"/data/garage.dpr\" does not contain a valid Dampr data file signature, it "
            "is either corrupted or not a valid DPR file.");
  EXPECT_EQ(LoadStatusMessage(lsLaterVersion, p),
            "The DAMPR file \"/data/garage.dpr\" is generated with a later version of this "
            "software, please download the latest version from https://www.velkor.example/ or "
            "contact Velkor to obtain the latest version.");
  EXPECT_EQ(LoadStatusMessage(lsInvalidData, p),
            "The file \"/data/garage.dpr\" contains invalid data, it is either corrupted or not a "
            "valid DPR file.");
  EXPECT_EQ(WriteFailureMessage(p),
            "Failed to write to file \"/data/garage.dpr\", check that it is not already in use and "
            "you have write permission on the file/folder.");
  // Positions are indexed from 0, and index 4 lies outside them, giving empty text.
  EXPECT_EQ(WheelPositionName(0), "Front Left");
  EXPECT_EQ(WheelPositionName(2), "Rear Right");
  EXPECT_TRUE(WheelPositionName(4).isEmpty());
}

TEST(TextDecoding, InvalidUtf8LinesAreWindows1252)
{
  // DecodeFileText reads a line as UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise, so
  // the same name stored in either encoding decodes to one string.
  EXPECT_EQ(DecodeFileText("M\xC3\xBCller"), QString::fromUtf8("Müller"));
  EXPECT_EQ(DecodeFileText("M\xFCller"), QString::fromUtf8("Müller"));
  // Byte 0x81, which Windows-1252 leaves unassigned, comes through as U+0081 instead of being
  // dropped or replaced.
  EXPECT_EQ(DecodeFileText("\x80 \x9F \x81"), QString::fromUtf8("€ Ÿ \u0081"));
  // Overlong forms, surrogates and cut sequences are not UTF-8.
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  // Valid four-byte and three-byte sequences pass the same check.
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC"));
}
