/*
 * Gathers the report's text fields for one test from the data set and that test. It also answers
 * whether a wheel was tested and returns a wheel, or a placeholder for a missing one.
 */
#include "ReportTexts.h"

#include "Evaluation.h"

#include <QCoreApplication>

TReportTexts ReportTexts(const TDAMPRTEST& DataSet, const TTest& Test)
{
  TReportTexts texts;
  texts.SerialNo = DataSet.SerialNumber;
  texts.DownloadDate = DataSet.DownloadDateTime;
  // The version and its suffix are joined with a dot, so "2" and "07" give "2.07".
  texts.Firmware = DataSet.FirmwareVersion + "." + DataSet.FirmwareVersionSuffix;
  texts.CalDate = DataSet.CalibrationDate;
  //: No calibration due date in the data.
  const QString none = QCoreApplication::translate("TReportTexts", "N/A");
  // A blank or whitespace-only due date prints as N/A.
  texts.CalDue = DataSet.CalibrationDueDate.trimmed().isEmpty() ? none : DataSet.CalibrationDueDate;
  texts.TestDateTime = Test.TestDate + " " + Test.TestTime;
  texts.ExaminerID = Test.ExaminerID;
  texts.CustomerName = Test.CustomerName;
  texts.VehicleRegistration = Test.VehicleRegistration;
  for (int j = 0; j < WheelCountFixed; ++j)
    texts.Performance[j] = j < Test.Wheels.size() ? WheelRatingBox(DataSet, Test, j).Text : none;
  return texts;
}

bool WheelTested(const TTest& Test, int Index)
{
  // Only a present flag of exactly 1 counts as tested.
  return Index >= 0 && Index < WheelCountFixed && Test.WheelPresent[Index] == 1;
}

TWheel ReportWheel(const TTest& Test, int Index)
{
  if (Index >= 0 && Index < Test.Wheels.size())
    return Test.Wheels[Index];
  // A missing wheel gets version "0" and its index as its number.
  TWheel wheel;
  wheel.Version = "0";
  wheel.WheelNumber = QString::number(Index);
  return wheel;
}
