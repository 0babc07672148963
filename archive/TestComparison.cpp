/*
 * Builds, for every wheel position, the two tests' shown values side by side and the change
 * between them. Side renders one wheel as the main window shows it, Change turns two shown
 * percentages into a signed difference, and CompareTests pairs them position by position. Only the
 * first test of each data set is compared, and a wheel it lacks is shown as a default wheel.
 */
#include "TestComparison.h"

namespace {

// An empty data set gives a default side; an index past the test's wheels uses the default wheel.
TComparedSide Side(const TDAMPRTEST& DataSet, int Index, TWording Wording)
{
  static const TWheel untested;
  TComparedSide side;
  if (DataSet.Tests.isEmpty())
    return side;
  const TTest& test = DataSet.Tests.constFirst();
  const TWheel& w = Index < test.Wheels.size() ? test.Wheels[Index] : untested;
  side.Rating = WheelRatingBox(DataSet, test, Index, Wording);
  side.DampingRatioText = DampingRatioText(DataSet, w, Wording);
  side.RatingValueOffered = RatingValueOffered(test);
  if (side.RatingValueOffered)
    side.RatingValueText = RatingValueText(DataSet, w, Wording);
  return side;
}

// The difference of two shown percentages, in the same form; empty when either shows none.
QString Change(const TDAMPRTEST& Before, const QString& BeforeShown, const QString& BeforeText,
               const TDAMPRTEST& After, const QString& AfterShown, const QString& AfterText,
               TWording Wording)
{
  double a = 0, b = 0;
  const QString none = NotAvailableText(Wording);
  // Shown texts only decide whether a value exists; the difference is computed from the raw
  // fields, each parsed by its own data set.
  if (BeforeShown.isEmpty() || AfterShown.isEmpty() || BeforeShown == none || AfterShown == none ||
      !Before.ParseNumber(BeforeText, a) || !After.ParseNumber(AfterText, b))
    return QString();
  const double difference = b - a;
  const QString text = PercentText(difference);
  // Only a positive difference whose text does not start with '0' gets a '+': 5.2 shows as
  // "+5.2%", while a rise too small to show reads "0.0%" with no sign.
  return difference > 0 && !text.startsWith(u'0') ? u'+' + text : text;
}

} // namespace

std::array<TComparedWheel, WheelCountFixed> CompareTests(const TDAMPRTEST& Before,
                                                         const TDAMPRTEST& After, TWording Wording)
{
  std::array<TComparedWheel, WheelCountFixed> wheels;
  static const TWheel untested;
  const auto wheelOf = [](const TDAMPRTEST& d, int j) -> const TWheel& {
    if (d.Tests.isEmpty() || j >= d.Tests.constFirst().Wheels.size())
      return untested;
    return d.Tests.constFirst().Wheels[j];
  };
  for (int j = 0; j < WheelCountFixed; ++j) {
    TComparedWheel& c = wheels[size_t(j)];
    c.Position = WheelPositionName(j, Wording);
    c.Before = Side(Before, j, Wording);
    c.After = Side(After, j, Wording);
    // Filled only when the shown ratings differ, so an unchanged rating leaves it empty.
    if (c.Before.Rating.Text != c.After.Rating.Text)
      c.RatingChange = c.Before.Rating.Text + QStringLiteral(" -> ") + c.After.Rating.Text;
    const TWheel& b = wheelOf(Before, j);
    const TWheel& a = wheelOf(After, j);
    c.DampingRatioChange = Change(Before, c.Before.DampingRatioText, b.DampingEfficiency, After,
                                  c.After.DampingRatioText, a.DampingEfficiency, Wording);
    c.RatingValueChange = Change(Before, c.Before.RatingValueText, b.RefRating, After,
                                 c.After.RatingValueText, a.RefRating, Wording);
  }
  return wheels;
}
