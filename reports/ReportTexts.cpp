#include "ReportTexts.h"

#include "Evaluation.h"

TReportTexts ReportTexts(const TDAMPRTEST& DataSet, const TTest& Test)
{
  TReportTexts texts;
  texts.SerialNo = DataSet.SerialNumber;
  texts.DownloadDate = DataSet.DownloadDateTime;
  texts.Firmware = DataSet.FirmwareVersion + "." + DataSet.FirmwareVersionSuffix;
  texts.CalDate = DataSet.CalibrationDate;
  texts.CalDue = DataSet.CalibrationDueDate.trimmed().isEmpty() ? QStringLiteral("N/A")
                                                                : DataSet.CalibrationDueDate;
  texts.TestDateTime = Test.TestDate + " " + Test.TestTime;
  texts.ExaminerID = Test.ExaminerID;
  texts.CustomerName = Test.CustomerName;
  texts.VehicleRegistration = Test.VehicleRegistration;
  for (int j = 0; j < WheelCountFixed; ++j)
    texts.Performance[j] =
        j < Test.Wheels.size() ? WheelRatingBox(DataSet, Test, j).Text : QStringLiteral("N/A");
  return texts;
}

bool WheelTested(const TTest& Test, int Index)
{
  return Index >= 0 && Index < WheelCountFixed && Test.WheelPresent[Index] == 1;
}

TWheel ReportWheel(const TTest& Test, int Index)
{
  if (Index >= 0 && Index < Test.Wheels.size())
    return Test.Wheels[Index];
  TWheel wheel;
  wheel.Version = "0";
  wheel.WheelNumber = QString::number(Index);
  return wheel;
}
