#include "Damprtest.h"

#include "DataFileReader.h"
#include "DataFileWriter.h"
#include "NumberText.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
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

// Where a rename cannot put the file in place, it is written there directly: the target is no
// regular file (/dev/stdout, a pipe, a device), so there is nothing to replace atomically.
static bool WriteInPlace(const QString& Path, const TDAMPRTEST& DataSet)
{
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && TDataFileWriter(file, DataSet).Write() && file.flush();
}

bool TDAMPRTEST::SaveToFile(const QString& Path)
{
  const QFileInfo target(Path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    if (!WriteInPlace(Path, *this))
      return false;
  } else {
    // The previous file is replaced only once the whole text is on disk. In a folder the user
    // cannot write no temporary file can be made beside it; a file the user may write there is
    // then written in place, as the only way to save it at all.
    QSaveFile file(Path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
      return false;
    if (!TDataFileWriter(file, *this).Write() || !file.commit())
      return false;
  }
  Saved = true;
  FileName = Path;
  return true;
}

static TLoadStatus LoadFromLines(TDAMPRTEST& Current, TLineReader& Lines, const QString& Path)
{
  TDAMPRTEST loaded;
  const TLoadStatus status = TDataFileReader(Lines, loaded).Read();
  if (status == lsOK) {
    loaded.FileName = Path;
    Current = std::move(loaded);
  }
  return status;
}

TLoadStatus TDAMPRTEST::LoadFromFile(const QString& Path)
{
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    return lsCannotOpen;
  TLineReader lines(file);
  return LoadFromLines(*this, lines, Path);
}

TLoadStatus TDAMPRTEST::LoadFromBytes(const QByteArray& Bytes, const QString& Path)
{
  TLineReader lines(std::string_view(Bytes.constData(), size_t(Bytes.size())));
  return LoadFromLines(*this, lines, Path);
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
  if (exceeds(0, 1))
    append("The rating difference of the front axle exceeds 15%.");
  if (exceeds(2, 3))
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
