// Reading the meter's stored judgement back: rating boxes, chart images, the summary note and
// the percentage texts.
#include "Evaluation.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A test with all four wheels tested; codes and rating values per wheel.
TTest Rated(std::array<const char*, 4> Codes,
            std::array<const char*, 4> RefRatings = {"50", "50", "50", "50"})
{
  TTest t;
  // Chassis type "1" gives a test that is evaluated. The SummaryNote tests show that "0" switches
  // evaluation off.
  t.ChassisType = "1";
  t.WheelsCount = 4;
  t.WheelPresent = {1, 1, 1, 1};
  t.Wheels.resize(4);
  for (int j = 0; j < 4; ++j) {
    t.Wheels[j].ResultCode = Codes[size_t(j)];
    t.Wheels[j].RefRating = RefRatings[size_t(j)];
    // A nonzero SampleCount lets WheelChartImage pick an image for every wheel unless a test
    // zeroes it.
    t.Wheels[j].SampleCount = 10;
  }
  return t;
}

} // namespace

TEST(RatingBoxes, WordAndColourByCode)
{
  const TDAMPRTEST d;
  // Codes are truncated to integers before lookup, so "1.9" counts as 1 and gets the SOFT box.
  TTest t = Rated({"0", "1.9", "2", "3"});
  struct TExpect {
    const char* Text;
    QRgb Color;
  };
  const TExpect expected[] = {{"POOR", qRgb(255, 0, 0)},
                              {"SOFT", qRgb(128, 0, 0)},
                              {"GOOD", qRgb(0, 128, 0)},
                              {"HARD", qRgb(0, 0, 255)}};
  for (int j = 0; j < 4; ++j) {
    const TRatingBox box = WheelRatingBox(d, t, j);
    EXPECT_EQ(box.Text, expected[j].Text);
    EXPECT_EQ(box.Color, expected[j].Color);
  }
  // An absent wheel gets "N/A" in black whatever its code. Index 7 lies beyond the four wheels and
  // also gives "N/A".
  t.WheelPresent[2] = 0; // never evaluated, whatever its code
  EXPECT_EQ(WheelRatingBox(d, t, 2).Text, "N/A");
  EXPECT_EQ(WheelRatingBox(d, t, 2).Color, qRgb(0, 0, 0));
  EXPECT_EQ(WheelRatingBox(d, t, 7).Text, "N/A");
}

TEST(RatingBoxes, CodesOutsideTheTableAreUnknownInBlue)
{
  const TDAMPRTEST d;
  // Codes that parse to a value outside 0 to 3 and codes that do not parse all get "UNKNOWN" in
  // blue, the same colour as HARD, and no chart image.
  for (const char* code : {"4", "-1", "", "x", "1e12"}) {
    const TTest t = Rated({code, "2", "2", "2"});
    const TRatingBox box = WheelRatingBox(d, t, 0);
    EXPECT_EQ(box.Text, "UNKNOWN") << code;
    EXPECT_EQ(box.Color, qRgb(0, 0, 255)) << code;
    EXPECT_EQ(WheelChartImage(d, t.Wheels[0]), TRatingImage::NotAvailable) << code;
  }
  EXPECT_EQ(RatingCode(d, Rated({"-0.5", "", "", ""}).Wheels[0]), 0); // truncated toward zero
  // RatingCode returns 5 for text that is no number, a value outside the four rated codes.
  EXPECT_EQ(RatingCode(d, Rated({"nonsense", "", "", ""}).Wheels[0]), 5);
  // RatingWord gives mixed case, unlike the upper-case box text.
  EXPECT_EQ(RatingWord(1), "Soft");
}

TEST(ChartImages, ChosenBySamplesNotByPresence)
{
  const TDAMPRTEST d;
  TTest t = Rated({"0", "1", "2", "3"});
  // WheelChartImage receives only the wheel, not WheelPresent, so its choice rests on the code and
  // SampleCount.
  EXPECT_EQ(WheelChartImage(d, t.Wheels[0]), TRatingImage::Poor);
  EXPECT_EQ(WheelChartImage(d, t.Wheels[3]), TRatingImage::Hard);
  t.Wheels[1].SampleCount = 0;
  EXPECT_EQ(WheelChartImage(d, t.Wheels[1]), TRatingImage::NotAvailable);
}

TEST(SummaryNote, CountsFailedAndDoubtful)
{
  const TDAMPRTEST d;
  // Present wheels with code 0 count as failed and those with code 1 as doubtful. "1.0" and "0.0"
  // count like 1 and 0, and a zero count leaves its clause out.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"0", "1", "1.0", "2"})),
            "There are 1 shock absorber(s) failed and 2 shock absorber(s) doubtful.");
  EXPECT_EQ(d.BuildSummaryNote(Rated({"0", "0.0", "2", "3"})),
            "There are 2 shock absorber(s) failed.");
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "1", "3", "2"})),
            "There are 1 shock absorber(s) doubtful.");
  // With nothing failed or doubtful and even ratings, the note is empty.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "3", "2", "3"})), "");
  // An unreadable code of a tested wheel reads as 0: failed. An untested wheel never counts.
  TTest t = Rated({"?", "0", "2", "2"});
  t.WheelPresent[1] = 0;
  EXPECT_EQ(d.BuildSummaryNote(t), "There are 1 shock absorber(s) failed.");
  // Chassis type "0": no evaluation at all.
  t.ChassisType = "0";
  EXPECT_EQ(d.BuildSummaryNote(t), "");
}

TEST(SummaryNote, AxleDifferencesAboveFifteenPercent)
{
  const TDAMPRTEST d;
  // Front axle compares wheels 0 and 1, rear compares wheels 2 and 3, by difference in rating
  // points. 60 against 45 differs by exactly 15 and gives no sentence, while 60 against 44 and 40
  // against 55.6 exceed it.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "2", "2", "2"}, {"60", "44", "50", "50"})),
            "The rating difference of the front axle exceeds 15%.");
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "2", "2", "2"}, {"60", "45", "50", "50"})), "");
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "2", "2", "2"}, {"40", "55.6", "50", "50"})),
            "The rating difference of the front axle exceeds 15%.");
  EXPECT_EQ(d.BuildSummaryNote(Rated({"2", "2", "2", "2"}, {"50", "50", "30", "50"})),
            "The rating difference of the rear axle exceeds 15%.");
  // Sentences join in a fixed order: the counts first, then the front axle, then the rear axle.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"0", "2", "2", "2"}, {"90", "50", "10", "50"})),
            "There are 1 shock absorber(s) failed. The rating difference of the front axle "
            "exceeds 15%. The rating difference of the rear axle exceeds 15%.");
  // A missing wheel or a rating value that is no number gives no axle sentence.
  TTest t = Rated({"2", "2", "2", "2"}, {"90", "", "10", "50"});
  // Wheel 1's empty rating drops only the front comparison.
  EXPECT_EQ(d.BuildSummaryNote(t), "The rating difference of the rear axle exceeds 15%.");
  // Making wheel 3 absent then drops the rear comparison as well.
  t.WheelPresent[3] = 0;
  EXPECT_EQ(d.BuildSummaryNote(t), "");
}

TEST(SummaryNote, DotRatingValuesUnderACommaLocale)
{
  TLocaleScope scope(GermanLocale());
  const TDAMPRTEST d;
  // Under a comma locale, dot texts in codes and ratings still read as numbers. "1.0" counts as
  // doubtful, and 40.2 against 55.8 differs by 15.6.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"1.0", "2", "2", "2"}, {"40.2", "55.8", "50", "50"})),
            "There are 1 shock absorber(s) doubtful. The rating difference of the front axle "
            "exceeds 15%.");
}

// The note in each shipped language: whole sentences whose counts take their own plural, the
// English exactly as the meter's software words it, and English kept for machine-readable output.
TEST(SummaryNote, ReadsWholeInEachLanguage)
{
  const TDAMPRTEST d;
  struct TCase {
    const char* Language;
    std::array<const char*, 4> Codes;
    std::array<const char*, 4> RefRatings;
    const char* Note;
  };
  const std::array<const char*, 4> even = {"50", "50", "50", "50"};
  // The cases cover singular and plural counts in each language and joined sentences with an axle
  // clause. The French text puts a no-break space before the percent sign.
  const TCase cases[] = {
      {"en", {"0", "2", "2", "2"}, even, "There are 1 shock absorber(s) failed."},
      {"en",
       {"0", "0", "1", "2"},
       even,
       "There are 2 shock absorber(s) failed and 1 shock absorber(s) doubtful."},
      {"en", {"2", "1", "1", "1"}, even, "There are 3 shock absorber(s) doubtful."},
      {"de", {"2", "1", "2", "2"}, even, "1 Sto\u00dfd\u00e4mpfer ist fraglich."},
      {"de", {"0", "2", "2", "2"}, even, "1 Sto\u00dfd\u00e4mpfer hat nicht bestanden."},
      {"de", {"0", "0", "2", "2"}, even, "2 Sto\u00dfd\u00e4mpfer haben nicht bestanden."},
      {"de",
       {"0", "0", "1", "2"},
       {"60", "40", "50", "50"},
       "2 Sto\u00dfd\u00e4mpfer haben nicht bestanden, und 1 Sto\u00dfd\u00e4mpfer ist fraglich. "
       "Der Unterschied der Bewertung an der Vorderachse \u00fcbersteigt 15 %."},
      {"fr", {"2", "1", "1", "2"}, even, "2 amortisseurs sont douteux."},
      {"fr", {"0", "2", "2", "2"}, even, "1 amortisseur est d\u00e9faillant."},
      {"fr", {"0", "0", "2", "2"}, even, "2 amortisseurs sont d\u00e9faillants."},
      {"fr",
       {"0", "1", "1", "2"},
       {"50", "50", "30", "50"},
       "1 amortisseur est d\u00e9faillant et 2 amortisseurs sont douteux. L'\u00e9cart "
       "d'\u00e9valuation de l'essieu arri\u00e8re d\u00e9passe 15\u00a0%."},
  };
  for (const TCase& c : cases) {
    const TLanguageScope language(QString::fromLatin1(c.Language));
    // English expects Loaded() to report 1 and each other language 2, so a missing translation
    // fails here before any wording is compared.
    ASSERT_EQ(language.Loaded(), c.Language == std::string_view("en") ? 1u : 2u) << c.Language;
    const TTest t = Rated(c.Codes, c.RefRatings);
    EXPECT_EQ(d.BuildSummaryNote(t), QString::fromUtf8(c.Note)) << c.Language;
  }
  const TLanguageScope german(QStringLiteral("de"));
  // TWording::English forces the English note while German is active.
  EXPECT_EQ(d.BuildSummaryNote(Rated({"0", "1", "1", "2"}), TWording::English),
            "There are 1 shock absorber(s) failed and 2 shock absorber(s) doubtful.");
}

// Rating words, "not available" and wheel positions as the glossary has them; the English
// wording stays for scripts.
TEST(RatingBoxes, WordsInEachLanguage)
{
  const TDAMPRTEST d;
  TTest t = Rated({"0", "1", "2", "3"});
  // Wheel 3 is made absent so that the fourth box shows each language's not-available word.
  t.WheelPresent[3] = 0;
  struct TCase {
    const char* Language;
    std::array<const char*, 4> Boxes;
    const char* Position;
  };
  const TCase cases[] = {
      {"en", {"POOR", "SOFT", "GOOD", "N/A"}, "Front Left"},
      {"de", {"SCHLECHT", "WEICH", "GUT", "k. A."}, "vorne links"},
      {"fr", {"MAUVAIS", "MOU", "BON", "n. d."}, "avant gauche"},
  };
  for (const TCase& c : cases) {
    const TLanguageScope language(QString::fromLatin1(c.Language));
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(WheelRatingBox(d, t, j).Text, c.Boxes[size_t(j)]) << c.Language << j;
      EXPECT_EQ(WheelRatingBox(d, t, j, TWording::English).Text,
                (std::array{"POOR", "SOFT", "GOOD", "N/A"})[size_t(j)])
          << c.Language << j;
    }
    EXPECT_EQ(WheelPositionName(0), c.Position) << c.Language;
    EXPECT_EQ(WheelPositionName(0, TWording::English), "Front Left") << c.Language;
    // A default TWheel's damping ratio text must equal the absent wheel's box word in every
    // language.
    EXPECT_EQ(DampingRatioText(d, TWheel()), c.Boxes[3]) << c.Language;
    EXPECT_EQ(DampingRatioText(d, TWheel(), TWording::English), "N/A") << c.Language;
  }
}

TEST(PercentText, ThreeSignificantDigitsAndOneDecimal)
{
  // PercentText keeps three significant digits, then shows one decimal: 123.456 becomes 123, shown
  // as "123.0%".
  EXPECT_EQ(PercentText(45.67), "45.7%");
  EXPECT_EQ(PercentText(5.678), "5.7%");
  EXPECT_EQ(PercentText(100), "100.0%");
  EXPECT_EQ(PercentText(123.456), "123.0%");
  EXPECT_EQ(PercentText(0), "0.0%");
  EXPECT_EQ(PercentText(0.04), "0.0%");
  EXPECT_EQ(PercentText(0.05), "0.1%");
  EXPECT_EQ(PercentText(-5.678), "-5.7%");
  // 45.25 is the exact halfway case for one decimal and rounds up.
  EXPECT_EQ(PercentText(45.25), "45.3%"); // half away from zero
  // 99.96 rounds to 100 at three significant digits and stays in fixed form.
  EXPECT_EQ(PercentText(99.96), "100.0%");
  EXPECT_EQ(PercentText(999.4), "999.0%");
  // 999.6 rounds to 1000, which moves it into exponent form with three significant digits.
  EXPECT_EQ(PercentText(999.6), "1.00E+3%");
  EXPECT_EQ(PercentText(1234.5), "1.23E+3%");
  EXPECT_EQ(PercentText(-98765), "-9.88E+4%");
  TLocaleScope scope(GermanLocale());
  // The decimal separator follows the active locale.
  EXPECT_EQ(PercentText(45.67), "45,7%");
}

TEST(PercentText, DampingRatioAndRatingValueDisplayConditions)
{
  const TDAMPRTEST d;
  TWheel w;
  w.RefRating = "61.56";
  // Each of these hides both texts: empty, zero, negative, a leading space and a non-digit. The
  // leading space is rejected even though ParseNumber accepts spaces around the digits.
  for (const char* hidden : {"", "0", "-5", " 45", "!"}) {
    w.DampingEfficiency = hidden;
    EXPECT_EQ(DampingRatioText(d, w), "N/A") << hidden;
    EXPECT_EQ(RatingValueText(d, w), "N/A") << hidden;
  }
  w.DampingEfficiency = "45.67";
  EXPECT_EQ(DampingRatioText(d, w), "45.7%");
  EXPECT_EQ(RatingValueText(d, w), "61.6%");
  w.DampingEfficiency = "abc"; // sorts above "0" but is no number
  EXPECT_EQ(DampingRatioText(d, w), "N/A");
  w.DampingEfficiency = "0.5";
  // RatingValueText also needs a RefRating that parses, while DampingRatioText does not.
  w.RefRating = "";
  EXPECT_EQ(DampingRatioText(d, w), "0.5%");
  EXPECT_EQ(RatingValueText(d, w), "N/A");
  TTest t;
  t.ChassisType = "0";
  EXPECT_FALSE(RatingValueOffered(t));
  // ChassisType is compared as text: "0" withholds the rating value but "00" offers it, so the
  // check is not numeric.
  t.ChassisType = "00";
  EXPECT_TRUE(RatingValueOffered(t));
}
