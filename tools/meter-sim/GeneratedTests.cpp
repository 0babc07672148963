/*
 * Builds a simulated data set with no randomness. GenerateTests clears Data, fills the header, and
 * adds Count tests of WheelCountFixed wheels each. GenerateWheel derives each wheel's figures and
 * its 400-sample damped waveform from a seed built from the test and wheel indexes, so the same
 * Count always gives the same data. One wheel slot of the third test is left as an untested
 * placeholder.
 */
#include "GeneratedTests.h"

#include "MeterReplies.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SamplesPerWheel = 400;

QString Num(double Value)
{
  return QString::fromLatin1(NumberText(Value));
}

TWheel GenerateWheel(int TestIndex, int WheelIndex, const TTest& Test)
{
  TWheel wheel;
  // Worked example: test index 1, wheel 2 gives seed 7 + 26 = 33, so efficiency 15 + 33 + 0.5 =
  // 48.5, frequency 1.2 + 3 × 0.1 = 1.5, rebounds 1 + 0 = 1, decay 60 + 33 = 93 and RefRating 60 +
  // 33 = 93.
  const int seed = TestIndex * 7 + WheelIndex * 13;
  wheel.Version = "3";
  wheel.RecordTag = "W";
  wheel.TestDate = Test.TestDate;
  wheel.TestTime = Test.TestTime;
  wheel.WheelNumber = QString::number(WheelIndex);
  wheel.TestDuration = "8.0";
  wheel.DampingEfficiency = Num(15 + seed % 50 + 0.5);
  wheel.FundamentalFreq = Num(1.2 + (seed % 5) * 0.1);
  wheel.NoOfRebounds = QString::number(1 + seed % 3);
  // Cycles through 0 to 3 as the test and wheel indexes rise.
  wheel.ResultCode = QString::number((TestIndex + WheelIndex) % 4);
  wheel.SamplingRate = "50";
  wheel.M = {1, 2, 3};
  wheel.C = {4, 5, 6};
  wheel.InitMag = "12.5";
  wheel.NoMx = "3";
  wheel.NoMn = "3";
  wheel.SampleCount = SamplesPerWheel;
  // A damped oscillation around a rest level: what a shock absorber test looks like.
  const double decay = 60.0 + seed % 90;
  for (int s = 0; s < SamplesPerWheel; ++s) {
    const double t = s;
    const double mag =
        std::round((50.0 + 40.0 * std::exp(-t / decay) * std::sin(t * 0.157)) * 100.0) / 100.0;
    wheel.MAG << mag;
    // X, Y and Z are fixed shares of MAG: 60, 30 and 10 percent.
    wheel.X << std::round(mag * 0.6 * 100.0) / 100.0;
    wheel.Y << std::round(mag * 0.3 * 100.0) / 100.0;
    wheel.Z << std::round(mag * 0.1 * 100.0) / 100.0;
  }
  // Index 10 + 40k lands near a crest of the sine and 20 samples later near a trough. The last
  // index, 30 + 40(PeakCountMax − 1), stays inside the 400 samples only while PeakCountMax is at
  // most 10.
  for (int k = 0; k < PeakCountMax; ++k) {
    const int idx = 10 + k * 40;
    wheel.Maxima[k] = {wheel.MAG[idx], idx};
    wheel.Minima[k] = {wheel.MAG[idx + 20], idx + 20};
  }
  // Taken from the rounded samples, so MagMax and MagMin match values that are actually in MAG.
  const auto [lo, hi] = std::minmax_element(wheel.MAG.cbegin(), wheel.MAG.cend());
  wheel.MagMax = Num(*hi);
  wheel.MagMin = Num(*lo);
  wheel.TestMode = "1";
  wheel.RefRating = QString::number(60 + seed % 35);
  return wheel;
}

} // namespace

void GenerateTests(TDAMPRTEST& Data, int Count)
{
  Data.Clear();
  Data.ProductName = "Ardelo Suspension Meter";
  Data.SerialNumber = "SIM-0042";
  Data.CalibrationDate = "01/03/2026";
  Data.CalibrationDueDate = "01/03/2027";
  Data.ImperialOrMetric = "Metric";
  Data.TestsSinceCalibration = QString::number(Count);
  for (int i = 0; i < Count; ++i) {
    TTest test;
    test.Version = "3";
    test.TestNumber = quint32(i + 1);
    // Days run 1 to 28, so every date exists in any month. Hours run 8 to 17 and minutes are i %
    // 60, so i = 75 gives 09:15:00.
    test.TestDate = QString::asprintf("%02d/11/2026", 1 + i % 28);
    test.TestTime = QString::asprintf("%02d:%02d:00", 8 + (i / 60) % 10, i % 60);
    test.ExaminerID = QString::asprintf("EX%02d", 1 + i % 3);
    test.CustomerName = QString("Customer %1").arg(i + 1);
    test.VehicleRegistration = QString::asprintf("ABC-%03d", i + 1);
    test.WheelsCount = WheelCountFixed;
    test.ChassisType = "1";
    test.FrontAxleRating = QString::number(70 + i % 20);
    test.RearAxleRating = QString::number(65 + i % 25);
    test.CalcMethod = "1";
    for (int w = 0; w < WheelCountFixed; ++w) {
      // Only test index 2 skips wheel 3. A placeholder wheel with Version "0" is still appended,
      // so each wheel's place in Wheels matches its number.
      const bool present = !(i == 2 && w == 3);
      test.WheelPresent[w] = present ? 1 : 0;
      if (present) {
        test.Wheels << GenerateWheel(i, w, test);
      } else {
        TWheel untested;
        untested.Version = "0";
        test.Wheels << untested;
      }
    }
    Data.Tests << test;
  }
  // Equals the number of tests appended.
  Data.RecordCount = Count;
}
