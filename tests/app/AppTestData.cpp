/*
 * Builds the in-memory data sets that the window tests write to files. MakeWheel fills one tested
 * wheel's text fields and makes its samples from a decaying cosine. MakeTest puts four such
 * wheels, with result codes "0" to "3", under one test. MakeDataSet joins two tests and turns the
 * third wheel of the second into an untested one.
 */
#include "AppTestData.h"

#include <cmath>

TWheel MakeWheel(int Index, const QString& ResultCode, int SampleCount)
{
  TWheel w;
  w.Version = "3";
  w.TestDate = "12/05/2026";
  // The index becomes the last digit of the minute, so index 2 gives "10:12:00"; only indexes 0 to
  // 9 keep the time in this form.
  w.TestTime = QStringLiteral("10:1%1:00").arg(Index);
  w.WheelNumber = QString::number(Index);
  w.TestDuration = "3.0";
  w.DampingEfficiency = QStringLiteral("4%1.67").arg(Index);
  w.FundamentalFreq = "1.52";
  w.NoOfRebounds = "2";
  w.ResultCode = ResultCode;
  w.SamplingRate = "200";
  w.InitMag = "0";
  w.NoMx = "0";
  w.NoMn = "0";
  w.TestMode = "1";
  // Index 0 gives "60" and index 3 gives "90".
  w.RefRating = QStringLiteral("%1").arg(60 + 10 * Index);
  w.SampleCount = SampleCount;
  // Starting far below any sample means the first sample always replaces it.
  double magMax = -15000;
  for (int i = 0; i < SampleCount; ++i) {
    // Sample 0 is 100; the amplitude falls by a factor of e every 20 samples, and the cosine
    // repeats about every 18.85 samples (6π).
    const double v = 100 * std::exp(-i / 20.0) * std::cos(i / 3.0);
    w.X << 0.5 * v;
    w.Y << 0.25 * v;
    w.Z << v;
    w.MAG << v;
    magMax = std::max(magMax, v);
  }
  // With no samples, MagMax is left empty instead of showing the -15000 starting value.
  w.MagMax = SampleCount > 0 ? QString::number(magMax) : QString();
  return w;
}

TWheel MakeUntestedWheel()
{
  TWheel w;
  w.Version = "0";
  return w;
}

TTest MakeTest(quint32 Number, const QString& Customer)
{
  TTest t;
  t.Version = "2";
  t.TestNumber = Number;
  t.TestDate = "12/05/2026";
  t.TestTime = "10:15:00";
  t.ExaminerID = "EX-7";
  t.CustomerName = Customer;
  t.VehicleRegistration = "ABC 123";
  t.WheelsCount = 4;
  t.WheelPresent = {1, 1, 1, 1};
  t.ChassisType = "1";
  t.FrontAxleRating = "70";
  t.RearAxleRating = "80";
  t.CalcMethod = "1";
  const char* codes[] = {"0", "1", "2", "3"};
  for (int j = 0; j < 4; ++j)
    t.Wheels << MakeWheel(j, codes[j]);
  return t;
}

TDAMPRTEST MakeDataSet()
{
  TDAMPRTEST d;
  d.ProductName = "Ardelo";
  d.FirmwareVersion = "2.1";
  d.FirmwareVersionSuffix = "b";
  d.SerialNumber = "SN-4711";
  d.CalibrationDate = "01/02/2026";
  d.CalibrationDueDate = "01/02/2027";
  d.ImperialOrMetric = "M";
  d.TestsSinceCalibration = "12";
  d.DownloadDateTime = "13/05/2026 09:00:00";
  TTest second = MakeTest(18, "Ann Lee");
  // Both the presence flag and the wheel record are changed, so the third wheel of test 18 reads
  // as untested everywhere.
  second.WheelPresent[2] = 0;
  second.Wheels[2] = MakeUntestedWheel();
  d.Tests << MakeTest(17, "Jo Smith") << second;
  d.RecordCount = d.Tests.size();
  d.HasData = true;
  return d;
}
