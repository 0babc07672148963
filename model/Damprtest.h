#pragma once
// The data set of one download: the meter's identity and calibration texts and its tests, each
// with four wheel records. Meter values are held as the texts the meter sent (numbers in them
// always use a dot); ParseNumber is the one place that turns such a text into a number.
#include "Translations.h"

#include <QList>
#include <QString>
#include <array>
#include <string_view>

// One maxima or minima entry.
struct TPeak {
  double M = 0.0;
  qint32 Idx = 0;

  bool operator==(const TPeak&) const = default;
};

using TDoubleDynArray = QList<double>; // implicitly shared: assignment shares, writes detach

// Wheel indices: 0 front left, 1 front right, 2 rear right, 3 rear left.
inline constexpr int WheelCountFixed = 4;
inline constexpr int PeakCountMax = 6;

struct TWheel {
  QString Version; // "0" marks a wheel that was not tested
  QString RecordTag;
  QString TestDate;
  QString TestTime;
  QString WheelNumber;
  QString TestDuration;
  QString DampingEfficiency;
  QString FundamentalFreq;
  QString NoOfRebounds;
  QString ResultCode; // "0" Poor, "1" Soft, "2" Good, "3" Hard
  QString SamplingRate;
  std::array<qint32, 3> M{};
  std::array<qint32, 3> C{};
  QString InitMag;
  QString NoMx;
  QString NoMn;
  std::array<TPeak, PeakCountMax> Maxima{};
  std::array<TPeak, PeakCountMax> Minima{};
  QString SpareText1;
  QString SpareText2;
  QString MagMax;
  QString MagMin;
  qint32 SampleCount = 0;
  QString TestMode;
  QString RefRating;
  TDoubleDynArray X;
  TDoubleDynArray Y;
  TDoubleDynArray Z;
  TDoubleDynArray MAG;

  bool operator==(const TWheel&) const = default;
};

struct TTest {
  QString Version;
  quint32 TestNumber = 0;
  QString TestDate;
  QString TestTime;
  QString ExaminerID;
  QString CustomerName;
  QString VehicleRegistration;
  qint32 WheelsCount = 0;
  std::array<qint32, WheelCountFixed> WheelPresent{};
  QString ChassisType; // "0": no rating evaluation applies
  QString FrontAxleRating;
  QString RearAxleRating;
  QString CalcMethod;
  QList<TWheel> Wheels;

  bool operator==(const TTest&) const = default;
};

enum TLoadStatus {
  lsOK = 0,
  lsCannotOpen = 1,
  lsNoSignature = 2,
  lsLaterVersion = 3,
  lsInvalidData = 4
};

class TDAMPRTEST {
public:
  TDAMPRTEST();

  bool DecimalPointIsDot = true;
  bool DataLoaded = false;
  bool HasData = false;
  bool Saved = false;
  QString FileName;
  QString ProductName;
  QString FirmwareVersion;
  QString FirmwareVersionSuffix;
  QString SerialNumber;
  QString CalibrationDate;
  QString CalibrationDueDate;
  QString ImperialOrMetric;
  QString TestsSinceCalibration;
  QString DownloadDateTime;
  qint32 RecordCount = 0;
  QList<TTest> Tests;

  // Empties the eight identity texts, the tests, the flags and FileName; keeps DownloadDateTime.
  void Clear();
  // Stamps DownloadDateTime with the local date and time; HasData when RecordCount > 0.
  void MarkDownloaded();

  // A dot-decimal text to a number under the user's locale; false when it does not convert.
  bool ParseNumber(const QString& Text, double& Value) const;
  // The same on 8-bit text as it arrives from the meter.
  bool ParseNumberBytes(std::string_view Text, double& Value) const;
  double NumberOrZero(const QString& Text) const;

  // Writes the data file; on success Saved and FileName are set. A failure leaves the previous
  // file at Path intact and the data set unchanged.
  bool SaveToFile(const QString& Path);
  // Reads a data file; replaces the whole data set only on lsOK. Throws EConvertError when an
  // integer field holds something else (the data set is then unchanged too).
  TLoadStatus LoadFromFile(const QString& Path);
  // The same on bytes already in memory (Path is what FileName becomes); used by the fuzzer.
  TLoadStatus LoadFromBytes(const QByteArray& Bytes, const QString& Path);

  // "mm:ss.zzz" of sample Index at Rate samples per second.
  static QString FormatTimestamp(qint32 Index, qint32 Rate);

  // The note under the charts: failed and doubtful shock absorbers, axle differences over 15%.
  QString BuildSummaryNote(const TTest& Test, TWording Wording = TWording::Translated) const;

  bool operator==(const TDAMPRTEST&) const = default;
};

// The reader's and writer's messages, shared by the windows and dampolog-cli.
QString LoadStatusMessage(TLoadStatus Status, const QString& Path);
QString WriteFailureMessage(const QString& Path);
// The maker's web site, as named in the later-version message and the about box.
inline constexpr const char* VelkorWebSite = "https://www.velkor.example/";
// Wheel position names by index.
QString WheelPositionName(int Index, TWording Wording = TWording::Translated);
// The other wheel of the same axle: front left with front right, rear right with rear left.
constexpr int AxlePartnerWheel(int Index)
{
  return Index ^ 1;
}
