/*
 * Builds report fixtures from fixed values: each measured wheel carries a decaying sine trace
 * sampled 200 times per second, MeasuredTest puts four such wheels into a test, and ReportDataSet
 * numbers its tests from 101.
 */
#include "ReportFixture.h"

#include <cmath>

TWheel MeasuredWheel(int Index, const QString& ResultCode, const QString& Damping,
                     const QString& RefRating, int Samples)
{
  TWheel wheel;
  wheel.Version = "3";
  wheel.TestDate = "12/03/2026";
  wheel.TestTime = QStringLiteral("10:%1:00").arg(10 + Index);
  wheel.WheelNumber = QString::number(Index);
  wheel.DampingEfficiency = Damping;
  wheel.ResultCode = ResultCode;
  wheel.RefRating = RefRating;
  wheel.SamplingRate = "200";
  wheel.SampleCount = Samples;
  // Starts below any sample, so the first sample sets the peak.
  double top = -1e300;
  for (int i = 0; i < Samples; ++i) {
    const double t = i / 200.0;
    // Wheel Index oscillates at 1.2 plus 0.1 per index cycles per second, so wheel 3 runs at 1.5;
    // sample 0 is always 500.
    const double value =
        500 + 300 * std::exp(-1.5 * t) * std::sin(2 * M_PI * (1.2 + Index * 0.1) * t);
    wheel.MAG.append(value);
    top = std::max(top, value);
  }
  // With no samples the peak never moved from its start, so "0" is written instead.
  wheel.MagMax = Samples > 0 ? QString::number(top, 'f', 3) : QString("0");
  return wheel;
}

TWheel UntestedWheel(int Index)
{
  TWheel wheel;
  wheel.Version = "0";
  wheel.WheelNumber = QString::number(Index);
  wheel.ResultCode = "0";
  return wheel;
}

TTest MeasuredTest(quint32 Number)
{
  TTest test;
  test.Version = "3";
  test.TestNumber = Number;
  test.TestDate = "12/03/2026";
  test.TestTime = "10:15:00";
  test.ExaminerID = "EX-7";
  test.CustomerName = QStringLiteral("Customer %1").arg(Number);
  test.VehicleRegistration = QStringLiteral("AB-%1-CD").arg(Number);
  test.WheelsCount = WheelCountFixed;
  test.WheelPresent = {1, 1, 1, 1};
  test.ChassisType = "1";
  test.CalcMethod = "1";
  // Each wheel uses the default 600 samples, three seconds at the rate of 200.
  test.Wheels = {MeasuredWheel(0, "2", "45.678", "52.4"), MeasuredWheel(1, "1", "38.26", "47.0"),
                 MeasuredWheel(2, "0", "12.5", "20.0"), MeasuredWheel(3, "3", "71.04", "80.96")};
  return test;
}

TDAMPRTEST ReportDataSet(int Count)
{
  TDAMPRTEST dataSet;
  dataSet.ProductName = "Ardelo Suspension Meter";
  dataSet.FirmwareVersion = "2";
  dataSet.FirmwareVersionSuffix = "14";
  dataSet.SerialNumber = "SN-004711";
  dataSet.CalibrationDate = "01/02/2026";
  dataSet.CalibrationDueDate = "01/02/2027";
  dataSet.ImperialOrMetric = "M";
  dataSet.TestsSinceCalibration = "42";
  dataSet.DownloadDateTime = "12/03/2026 11:00:00";
  for (int n = 0; n < Count; ++n)
    dataSet.Tests.append(MeasuredTest(quint32(101 + n)));
  dataSet.RecordCount = Count;
  dataSet.HasData = Count > 0;
  return dataSet;
}

void SetUntested(TTest& Test, int Index)
{
  // Index must be 0 to 3, the four wheels that MeasuredTest fills.
  Test.WheelPresent[Index] = 0;
  Test.Wheels[Index] = UntestedWheel(Index);
}
