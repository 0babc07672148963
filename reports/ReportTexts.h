#pragma once
// What the main window shows for a test, as both reports repeat it.
#include "Damprtest.h"

#include <QString>
#include <array>

struct TReportTexts {
  QString SerialNo;
  QString DownloadDate;
  QString Firmware; // FirmwareVersion "." FirmwareVersionSuffix
  QString CalDate;
  QString CalDue;       // CalibrationDueDate, or "N/A" when the data holds none
  QString TestDateTime; // TestDate " " TestTime
  QString ExaminerID;
  QString CustomerName;
  QString VehicleRegistration;
  // The rating word of each wheel (upper case) or "N/A", by wheel index.
  std::array<QString, WheelCountFixed> Performance;
};

TReportTexts ReportTexts(const TDAMPRTEST& DataSet, const TTest& Test);

// Whether wheel Index counts as tested for a report cell: its WheelPresent entry is 1.
bool WheelTested(const TTest& Test, int Index);

// The wheel of Test at Index, or an untested wheel when the test carries fewer than four.
TWheel ReportWheel(const TTest& Test, int Index);
