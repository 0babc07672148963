#pragma once
// Shared by the model tests: a locale switch that restores itself and a small hand-built data set.
#include "Damprtest.h"
#include "LanguageScope.h"

#include <QLocale>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QString& Text, std::ostream* Out)
{
  *Out << '"' << Text.toStdString() << '"';
}

class TLocaleScope {
public:
  explicit TLocaleScope(const QLocale& Locale) : FPrevious(QLocale())
  {
    QLocale::setDefault(Locale);
  }
  ~TLocaleScope() { QLocale::setDefault(FPrevious); }

private:
  QLocale FPrevious;
};

inline QLocale GermanLocale()
{
  return QLocale(QLocale::German, QLocale::Germany);
}

// One test, only the front right wheel tested, two samples at 300 per second.
inline TDAMPRTEST SmallDataSet()
{
  TDAMPRTEST d;
  d.ProductName = "Ardelo";
  d.FirmwareVersion = "3";
  d.FirmwareVersionSuffix = "05";
  d.SerialNumber = "S1";
  d.CalibrationDate = "01/01/26";
  d.CalibrationDueDate = "01/01/27";
  d.ImperialOrMetric = "M";
  d.TestsSinceCalibration = "12";
  d.DownloadDateTime = "7/12/26 9:00:00 AM";
  TTest t;
  t.Version = "2";
  t.TestNumber = 42;
  t.TestDate = "06/12/26";
  t.TestTime = "14:05";
  t.ExaminerID = "E7";
  t.CustomerName = "Smith";
  t.VehicleRegistration = "XY 123";
  t.WheelsCount = 4;
  t.WheelPresent = {0, 1, 0, 0};
  t.ChassisType = "2";
  t.FrontAxleRating = "1";
  t.RearAxleRating = "0";
  t.CalcMethod = "3";
  t.Wheels.resize(4);
  for (TWheel& w : t.Wheels)
    w.Version = "0";
  TWheel& w = t.Wheels[1];
  w.Version = "5";
  w.WheelNumber = "1";
  w.TestDate = "06/12/26";
  w.TestTime = "14:06";
  w.TestDuration = "7.5";
  w.DampingEfficiency = "45.67";
  w.FundamentalFreq = "1.8";
  w.NoOfRebounds = "3";
  w.ResultCode = "2";
  w.SamplingRate = "300";
  w.M = {1, -2, 3};
  w.C = {4, 5, 6};
  w.TestMode = "1";
  w.RefRating = "61.5";
  w.InitMag = "950.5";
  w.NoMx = "2";
  w.NoMn = "1";
  w.Maxima[0] = {10.5, 3};
  w.Maxima[1] = {-0.25, 7};
  w.Minima[0] = {-12.125, 9};
  w.SampleCount = 2;
  w.X = {1.0, -2.5};
  w.Y = {0.1, 0.2};
  w.Z = {100.0, 3.0};
  w.MAG = {12.5, -7.25};
  w.MagMax = "12.5";
  w.MagMin = "-7.25";
  d.Tests.append(t);
  d.RecordCount = 1;
  return d;
}

// What a read gives back for a data set written from memory: the values that are not stored are
// empty, the hash-line wheel number and the untested wheels' version are the file's.
inline TDAMPRTEST ExpectedAfterRead(TDAMPRTEST d, const QString& Path)
{
  d.DataLoaded = d.HasData = d.Saved = true;
  d.FileName = Path;
  d.RecordCount = int(d.Tests.size());
  for (TTest& t : d.Tests)
    for (int j = 0; j < t.Wheels.size(); ++j) {
      TWheel& w = t.Wheels[j];
      w.RecordTag.clear();
      w.SpareText1.clear();
      w.SpareText2.clear();
      if (t.WheelPresent[size_t(j)] == 0)
        w = TWheel(), w.Version = "0";
      else
        w.WheelNumber = QString::number(j);
    }
  return d;
}
