#include "Damprtest.h"

#include "NumberText.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr const char* NoteContext = "TSummaryNote";

// Each count gets a whole sentence with its own plural; where both occur, the doubtful clause
// (a %n text of its own) fills the sentence of the failed ones. The English keeps the meter's
// "shock absorber(s)" for every count.
QString FailedAndDoubtfulNote(int Failed, int Doubtful, TWording Wording)
{
  if (Failed > 0 && Doubtful > 0) {
    //: The end of the sentence "There are %n shock absorber(s) failed and %1." where both occur
    const QString doubtful =
        Worded(NoteContext, QT_TRANSLATE_N_NOOP("TSummaryNote", "%n shock absorber(s) doubtful"),
               Wording, Doubtful);
    //: %1 is the clause "%n shock absorber(s) doubtful"; %n counts the failed ones
    return Worded(
               NoteContext,
               QT_TRANSLATE_N_NOOP("TSummaryNote", "There are %n shock absorber(s) failed and %1."),
               Wording, Failed)
        .arg(doubtful);
  }
  if (Failed > 0)
    return Worded(NoteContext,
                  QT_TRANSLATE_N_NOOP("TSummaryNote", "There are %n shock absorber(s) failed."),
                  Wording, Failed);
  if (Doubtful > 0)
    return Worded(NoteContext,
                  QT_TRANSLATE_N_NOOP("TSummaryNote", "There are %n shock absorber(s) doubtful."),
                  Wording, Doubtful);
  return QString();
}

} // namespace

TDAMPRTEST::TDAMPRTEST() : DecimalPointIsDot(LocaleParsesDot())
{
  Clear();
}

void TDAMPRTEST::Clear()
{
  ProductName.clear();
  FirmwareVersion.clear();
  FirmwareVersionSuffix.clear();
  SerialNumber.clear();
  CalibrationDate.clear();
  CalibrationDueDate.clear();
  ImperialOrMetric.clear();
  TestsSinceCalibration.clear();
  RecordCount = 0;
  Tests.clear();
  DataLoaded = HasData = Saved = false;
  FileName.clear();
}

void TDAMPRTEST::MarkDownloaded()
{
  const QLocale locale;
  const QDateTime now = QDateTime::currentDateTime();
  // The long time format without its time zone, as the examiner's clock shows it; the brackets
  // or comma that set the zone apart ("H:mm:ss (t)", "HH:mm:ss, t") go with it.
  static const QRegularExpression zone(QStringLiteral(R"([\s,]*\(?\bt+\b\)?)"));
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  timeFormat.remove(zone);
  DownloadDateTime = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                     locale.toString(now.time(), timeFormat.trimmed());
  if (RecordCount > 0)
    HasData = true;
}

bool TDAMPRTEST::ParseNumber(const QString& Text, double& Value) const
{
  return CurrentNumberParser(DecimalPointIsDot).Parse(Text, Value);
}

bool TDAMPRTEST::ParseNumberBytes(std::string_view Text, double& Value) const
{
  return CurrentNumberParser(DecimalPointIsDot).Parse(Text, Value);
}

double TDAMPRTEST::NumberOrZero(const QString& Text) const
{
  double value = 0.0;
  return ParseNumber(Text, value) ? value : 0.0;
}

QString TDAMPRTEST::FormatTimestamp(qint32 Index, qint32 Rate)
{
  char buffer[32];
  return QString::fromLatin1(buffer, FormatTimestampInto(buffer, Index, Rate));
}

QString TDAMPRTEST::BuildSummaryNote(const TTest& Test, TWording Wording) const
{
  if (Test.ChassisType == QLatin1String("0"))
    return QString();
  const auto present = [&Test](int j) {
    return Test.WheelPresent[size_t(j)] != 0 && j < Test.Wheels.size();
  };
  int failed = 0, doubtful = 0;
  for (int j = 0; j < WheelCountFixed; ++j) {
    if (!present(j))
      continue;
    const double v = NumberOrZero(Test.Wheels[j].ResultCode);
    if (v == 0.0)
      ++failed;
    else if (v == 1.0)
      ++doubtful;
  }
  QString note = FailedAndDoubtfulNote(failed, doubtful, Wording);
  // A rating value that is no number gives no difference for its axle.
  const auto exceeds = [&](int a, int b) {
    if (!present(a) || !present(b))
      return false;
    double ra = 0.0, rb = 0.0;
    if (!ParseNumber(Test.Wheels[a].RefRating, ra) || !ParseNumber(Test.Wheels[b].RefRating, rb))
      return false;
    return std::fabs(std::round(ra - rb)) > 15.0;
  };
  const auto append = [&note, Wording](const char* sentence) {
    if (!note.isEmpty())
      note += QLatin1Char(' ');
    note += Worded(NoteContext, sentence, Wording);
  };
  if (exceeds(0, AxlePartnerWheel(0)))
    append(
        QT_TRANSLATE_NOOP("TSummaryNote", "The rating difference of the front axle exceeds 15%."));
  if (exceeds(2, AxlePartnerWheel(2)))
    append(
        QT_TRANSLATE_NOOP("TSummaryNote", "The rating difference of the rear axle exceeds 15%."));
  return note;
}

QString LoadStatusMessage(TLoadStatus Status, const QString& Path)
{
  switch (Status) {
  case lsOK:
    return QString();
  case lsCannotOpen:
    //: %1 is the data file's path
    return QCoreApplication::translate("TDataFile",
                                       "Failed to read from file \"%1\", check that it is not "
                                       "already in use and you have read permission on the "
                                       "file/folder.")
        .arg(Path);
  case lsNoSignature:
    //: %1 is the data file's path; "Dampr" and "DPR" name the data file's format
    return QCoreApplication::translate("TDataFile",
                                       "The file \"%1\" does not contain a valid Dampr data file "
                                       "signature, it is either corrupted or not a valid DPR file.")
        .arg(Path);
  case lsLaterVersion:
    //: %1 is the data file's path, %2 the maker's web site
    return QCoreApplication::translate("TDataFile",
                                       "The DAMPR file \"%1\" is generated with a later version of "
                                       "this software, please download the latest version from %2 "
                                       "or contact Velkor to obtain the latest version.")
        .arg(Path, QLatin1String(VelkorWebSite));
  case lsInvalidData:
    break;
  }
  //: %1 is the data file's path
  return QCoreApplication::translate("TDataFile", "The file \"%1\" contains invalid data, it is "
                                                  "either corrupted or not a valid DPR file.")
      .arg(Path);
}

QString WriteFailureMessage(const QString& Path)
{
  //: %1 is the path of the file that could not be written
  return QCoreApplication::translate("TDataFile",
                                     "Failed to write to file \"%1\", check that it is not already "
                                     "in use and you have write permission on the file/folder.")
      .arg(Path);
}

QString WheelPositionName(int Index, TWording Wording)
{
  static const char* const names[WheelCountFixed] = {
      QT_TRANSLATE_NOOP("TWheelPosition", "Front Left"),
      QT_TRANSLATE_NOOP("TWheelPosition", "Front Right"),
      QT_TRANSLATE_NOOP("TWheelPosition", "Rear Right"),
      QT_TRANSLATE_NOOP("TWheelPosition", "Rear Left")};
  if (Index < 0 || Index >= WheelCountFixed)
    return QString();
  return Worded("TWheelPosition", names[Index], Wording);
}
