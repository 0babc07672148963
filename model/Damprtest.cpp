#include "Damprtest.h"

#include "NumberText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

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

QString TDAMPRTEST::BuildSummaryNote(const TTest& Test) const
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
  QString note;
  if (failed > 0)
    note = QStringLiteral("There are %1 shock absorber(s) failed").arg(failed);
  if (doubtful > 0) {
    note += failed > 0 ? QStringLiteral(" and ") : QStringLiteral("There are ");
    note += QStringLiteral("%1 shock absorber(s) doubtful.").arg(doubtful);
  } else if (failed > 0) {
    note += QLatin1Char('.');
  }
  // A rating value that is no number gives no difference for its axle.
  const auto exceeds = [&](int a, int b) {
    if (!present(a) || !present(b))
      return false;
    double ra = 0.0, rb = 0.0;
    if (!ParseNumber(Test.Wheels[a].RefRating, ra) || !ParseNumber(Test.Wheels[b].RefRating, rb))
      return false;
    return std::fabs(std::round(ra - rb)) > 15.0;
  };
  const auto append = [&note](const char* sentence) {
    if (!note.isEmpty())
      note += QLatin1Char(' ');
    note += QLatin1String(sentence);
  };
  if (exceeds(0, AxlePartnerWheel(0)))
    append("The rating difference of the front axle exceeds 15%.");
  if (exceeds(2, AxlePartnerWheel(2)))
    append("The rating difference of the rear axle exceeds 15%.");
  return note;
}

QString LoadStatusMessage(TLoadStatus Status, const QString& Path)
{
  const QString quoted = QLatin1Char('"') + Path + QLatin1Char('"');
  switch (Status) {
  case lsOK:
    return QString();
  case lsCannotOpen:
    return QStringLiteral("Failed to read from file ") + quoted +
           QStringLiteral(", check that it is not already in use and you have read permission on "
                          "the file/folder.");
  case lsNoSignature:
    return QStringLiteral("The file ") + quoted +
           QStringLiteral(" does not contain a valid Dampr data file signature, it is either "
                          "corrupted or not a valid DPR file.");
  case lsLaterVersion:
    return QStringLiteral("The DAMPR file ") + quoted +
           QStringLiteral(" is generated with a later version of this software, please download "
                          "the latest version from ") +
           QLatin1String(VelkorWebSite) +
           QStringLiteral(" or contact Velkor to obtain the latest version.");
  case lsInvalidData:
    break;
  }
  return QStringLiteral("The file ") + quoted +
         QStringLiteral(" contains invalid data, it is either corrupted or not a valid DPR file.");
}

QString WriteFailureMessage(const QString& Path)
{
  return QStringLiteral("Failed to write to file \"") + Path +
         QStringLiteral("\", check that it is not already in use and you have write permission on "
                        "the file/folder.");
}

QString WheelPositionName(int Index)
{
  static const char* const names[WheelCountFixed] = {"Front Left", "Front Right", "Rear Right",
                                                     "Rear Left"};
  if (Index < 0 || Index >= WheelCountFixed)
    return QString();
  return QLatin1String(names[Index]);
}
