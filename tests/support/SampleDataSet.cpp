/*
 * Builds a data set from a seed: one mt19937 feeds every random field, wheel after wheel, so the
 * same shape and seed give the same data on one standard library, and the order of the draws
 * decides every value that follows. Absent wheels take no draws and hold only the version "0".
 */
#include "SampleDataSet.h"

#include <cmath>
#include <random>

namespace {

QString Fixed(double Value, int Decimals)
{
  return QString::number(Value, 'f', Decimals); // always with a dot, like the meter
}

TWheel MakeWheel(std::mt19937& Random, int Index, int Samples)
{
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  TWheel w;
  w.Version = QStringLiteral("3");
  w.TestDate = QStringLiteral("07/12/2026");
  w.TestTime = QStringLiteral("10:%1:00").arg(10 + Index);
  w.WheelNumber = QString::number(Index);
  w.TestDuration = QStringLiteral("8.0");
  // Damping falls between 20 and 80 with two decimals; unit stays below 1, so ResultCode is 0 to 3
  // and NoOfRebounds is 1 to 5.
  w.DampingEfficiency = Fixed(20 + 60 * unit(Random), 2);
  w.FundamentalFreq = Fixed(1 + 2 * unit(Random), 2);
  w.NoOfRebounds = QString::number(int(1 + 5 * unit(Random)));
  w.ResultCode = QString::number(int(4 * unit(Random)));
  w.SamplingRate = QStringLiteral("200");
  w.M = {int(100 * unit(Random)), 12, -3};
  w.C = {7, int(50 * unit(Random)), 0};
  w.InitMag = Fixed(900 + 100 * unit(Random), 1);
  w.NoMx = QStringLiteral("6");
  w.NoMn = QStringLiteral("5");
  for (int i = 0; i < PeakCountMax; ++i) {
    // Maxima at positions 10, 50, 90 and so on interleave with the first five minima at 30, 70,
    // 110; the values are rounded to six decimals like the samples.
    w.Maxima[size_t(i)] = {std::round(1e6 * (50 + 100 * unit(Random))) / 1e6, 10 + 40 * i};
    if (i < 5) // NoMn
      w.Minima[size_t(i)] = {std::round(1e6 * (-50 - 100 * unit(Random))) / 1e6, 30 + 40 * i};
  }
  w.SampleCount = Samples;
  w.TestMode = QStringLiteral("1");
  w.RefRating = Fixed(30 + 50 * unit(Random), 1);
  w.X.reserve(Samples);
  w.Y.reserve(Samples);
  w.Z.reserve(Samples);
  w.MAG.reserve(Samples);
  // Bounds that any sample crosses, so the first sample sets both of them.
  double highest = -15000.0, lowest = 15000.0;
  for (int k = 0; k < Samples; ++k) {
    // A damped oscillation, rounded to what the file keeps.
    const double t = k / 200.0;
    const auto keep = [](double v) { return std::round(v * 1e6) / 1e6; };
    // At k = 0 this is 1000 plus noise below 1, and the envelope shrinks by a factor of e each
    // second.
    const double mag = keep(1000 * std::exp(-t) * std::cos(12 * t) + unit(Random));
    w.X.append(keep(100 * unit(Random) - 50));
    w.Y.append(keep(100 * unit(Random) - 50));
    w.Z.append(keep(mag * 0.9));
    w.MAG.append(mag);
    highest = std::max(highest, mag);
    lowest = std::min(lowest, mag);
  }
  if (Samples > 0) {
    // Fifteen significant digits hold all the digits the six-decimal rounding left; with no
    // samples, MagMax and MagMin stay as TWheel made them.
    w.MagMax = QString::number(highest, 'g', 15);
    w.MagMin = QString::number(lowest, 'g', 15);
  }
  return w;
}

} // namespace

TDAMPRTEST MakeSampleDataSet(const TSampleShape& Shape, quint32 Seed)
{
  std::mt19937 random(Seed);
  TDAMPRTEST d;
  d.ProductName = QStringLiteral("Ardelo Suspension Meter");
  d.FirmwareVersion = QStringLiteral("3");
  d.FirmwareVersionSuffix = QStringLiteral("12");
  // Seed % 90000 keeps the number within 10000 to 99999; seed 1 gives AS-10001.
  d.SerialNumber = QStringLiteral("AS-%1").arg(10000 + Seed % 90000);
  d.CalibrationDate = QStringLiteral("01/02/2026");
  d.CalibrationDueDate = QStringLiteral("01/02/2027");
  d.ImperialOrMetric = QStringLiteral("Metric");
  d.TestsSinceCalibration = QString::number(Shape.Tests + 40);
  d.DownloadDateTime = QStringLiteral("7/12/26 10:45:00 AM");
  for (int i = 0; i < Shape.Tests; ++i) {
    TTest t;
    t.Version = QStringLiteral("3");
    t.TestNumber = quint32(i + 1);
    t.TestDate = QStringLiteral("07/12/2026");
    // Minutes wrap every 60 tests and are zero-padded: test indexes 5 and 65 both give 10:05.
    t.TestTime = QStringLiteral("10:%1").arg(i % 60, 2, 10, QLatin1Char('0'));
    t.ExaminerID = QStringLiteral("EX%1").arg(i % 7);
    t.CustomerName = QStringLiteral("Customer %1").arg(i + 1);
    t.VehicleRegistration = QStringLiteral("AB-%1").arg(100 + i);
    t.WheelsCount = WheelCountFixed;
    t.ChassisType = QStringLiteral("1");
    t.FrontAxleRating = QStringLiteral("2");
    t.RearAxleRating = QStringLiteral("3");
    t.CalcMethod = QStringLiteral("1");
    // WheelPresent and Wheels stay aligned, because every index gets an entry whether the wheel is
    // present or not.
    for (int j = 0; j < WheelCountFixed; ++j) {
      const bool present = Shape.Present[size_t(j)];
      t.WheelPresent[size_t(j)] = present ? 1 : 0;
      if (present) {
        t.Wheels.append(MakeWheel(random, j, Shape.SamplesPerWheel));
      } else {
        TWheel w;
        w.Version = QStringLiteral("0");
        t.Wheels.append(w);
      }
    }
    d.Tests.append(t);
  }
  d.RecordCount = Shape.Tests;
  d.HasData = Shape.Tests > 0;
  return d;
}
