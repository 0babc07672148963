/*
 * Writes one test and its wheels as JSON for scripts, placing beside each held text a parsed value
 * or null. Parsing tries fixed date, time and stamp formats in order and takes the first valid
 * result, so an unreadable text becomes JSON null rather than an error. WriteTestJson drives the
 * output: it writes the test's fields, then one object per wheel position through WriteWheelJson.
 * The public field helpers always write the text first and then its "Value" or joined key, so the
 * key order stays fixed.
 */
#include "CliJson.h"

#include "Evaluation.h"

#include <QDateTime>
#include <QLocale>
#include <string>

namespace cli {

namespace {

QString ColorText(QRgb Color)
{
  // Alpha is dropped: qRgb(255, 128, 0) gives "#ff8000".
  return QString::asprintf("#%02x%02x%02x", qRed(Color), qGreen(Color), qBlue(Color));
}

// The date texts a meter or a data file holds: day first, as the meter writes it, or ISO.
QDate ParseDate(const QString& Text)
{
  // The first format giving a valid date wins, so "1/2/2024" is read day first as 1 February 2024,
  // and "2024-3-5" falls through to the ISO form.
  for (const char* format : {"d/M/yyyy", "d.M.yyyy", "d-M-yyyy", "yyyy-M-d"})
    if (const QDate date = QDate::fromString(Text.trimmed(), QLatin1String(format)); date.isValid())
      return date;
  return {};
}

QTime ParseTime(const QString& Text)
{
  // Seconds are optional: "9:05" gives 09:05:00.
  for (const char* format : {"H:m:s", "H:m"})
    if (const QTime time = QTime::fromString(Text.trimmed(), QLatin1String(format)); time.isValid())
      return time;
  return {};
}

// The download stamp is written in the examiner's locale; the usual forms are tried, then that.
QDateTime ParseStamp(const QString& Text)
{
  const QString text = Text.trimmed().simplified();
  const QLocale c = QLocale::c();
  // The C locale reads month names such as "Mar" in English whatever the system locale is;
  // simplified() first collapses doubled spaces, so "5  Mar 2024 9:07:01" still matches.
  for (const char* format : {"d MMM yyyy H:mm:ss", "d/M/yyyy H:mm:ss", "yyyy-MM-dd H:mm:ss"})
    if (const QDateTime stamp = c.toDateTime(text, QLatin1String(format)); stamp.isValid())
      return stamp;
  const qsizetype space = text.indexOf(u' ');
  const QDate date = ParseDate(text.left(space));
  const QTime time = ParseTime(text.mid(space + 1));
  // With no space, indexOf gives -1 and both halves would be the whole text; space > 0 rejects
  // that and a leading space.
  if (space > 0 && date.isValid() && time.isValid())
    return QDateTime(date, time);
  // The last try may also fail, and the caller then writes null.
  return QLocale::system().toDateTime(text, QLocale::ShortFormat);
}

void IsoOrNull(TJsonWriter& Json, const QString& Iso)
{
  if (Iso.isEmpty())
    Json.Null();
  else
    Json.String(Iso);
}

void WritePeaks(TJsonWriter& Json, const char* Name, const QString& Count,
                const std::array<TPeak, PeakCountMax>& Peaks)
{
  bool ok = false;
  // An unreadable count leaves ok false and writes an empty array; a count of 99 writes at most
  // PeakCountMax peaks, and a negative one writes none.
  const int valid = std::clamp(Count.trimmed().toInt(&ok), 0, PeakCountMax);
  Json.Key(Name);
  Json.BeginArray();
  for (int i = 0; ok && i < valid; ++i) {
    Json.BeginObject();
    Json.Key("M");
    Json.Number(Peaks[size_t(i)].M);
    Json.Field("Idx", Peaks[size_t(i)].Idx);
    Json.EndObject();
  }
  Json.EndArray();
}

void WriteWheelJson(TJsonWriter& Json, const TDAMPRTEST& DataSet, const TTest& Test, int Index,
                    bool Samples)
{
  static const TWheel untested;
  // Positions beyond the held wheels use a default wheel, so each test writes an object for every
  // position.
  const TWheel& w = Index < Test.Wheels.size() ? Test.Wheels[Index] : untested;
  Json.BeginObject();
  const auto number = [&](const char* Name, const QString& Text) {
    NumberField(Json, DataSet, Name, Text);
  };
  Json.Field("Version", w.Version);
  number("WheelNumber", w.WheelNumber);
  TestDateTimeFields(Json, w.TestDate, w.TestTime);
  number("TestDuration", w.TestDuration);
  number("DampingEfficiency", w.DampingEfficiency);
  number("FundamentalFreq", w.FundamentalFreq);
  number("NoOfRebounds", w.NoOfRebounds);
  number("ResultCode", w.ResultCode);
  number("SamplingRate", w.SamplingRate);
  Json.IntegerArray("M", w.M);
  Json.IntegerArray("C", w.C);
  number("InitMag", w.InitMag);
  number("NoMx", w.NoMx);
  number("NoMn", w.NoMn);
  WritePeaks(Json, "Maxima", w.NoMx, w.Maxima);
  WritePeaks(Json, "Minima", w.NoMn, w.Minima);
  number("MagMax", w.MagMax);
  number("MagMin", w.MagMin);
  Json.Field("SampleCount", w.SampleCount);
  number("TestMode", w.TestMode);
  number("RefRating", w.RefRating);
  // JSON is read by scripts: its texts are the program's English in every language.
  const TRatingBox box = WheelRatingBox(DataSet, Test, Index, TWording::English);
  Json.Field("Rating", box.Text);
  Json.Field("RatingColor", ColorText(box.Color));
  Json.Field("DampingRatioText", DampingRatioText(DataSet, w, TWording::English));
  Json.Key("RatingValueText");
  // The key is always written, null when the test offers no rating value, so every wheel object
  // has the same keys.
  if (RatingValueOffered(Test))
    Json.String(RatingValueText(DataSet, w, TWording::English));
  else
    Json.Null();
  // Without Samples the four series keys are left out entirely, not written empty.
  if (Samples) {
    Json.NumberArray("X", w.X);
    Json.NumberArray("Y", w.Y);
    Json.NumberArray("Z", w.Z);
    Json.NumberArray("MAG", w.MAG);
  }
  Json.EndObject();
}

} // namespace

void NumberField(TJsonWriter& Json, const TDAMPRTEST& DataSet, const char* Name,
                 const QString& Text)
{
  Json.Field(Name, Text);
  // "FirmwareVersion" gets "FirmwareVersionValue" beside it.
  Json.Key((std::string(Name) + "Value").c_str());
  double value = 0;
  // A blank text is null without parsing; otherwise the data set's own ParseNumber decides, and a
  // failed parse is also null.
  if (!Text.trimmed().isEmpty() && DataSet.ParseNumber(Text, value))
    Json.Number(value);
  else
    Json.Null();
}

void DateField(TJsonWriter& Json, const char* Name, const QString& Text)
{
  Json.Field(Name, Text);
  Json.Key((std::string(Name) + "Value").c_str());
  const QDate date = ParseDate(Text);
  // "5/3/2024" gives "2024-03-05".
  IsoOrNull(Json, date.isValid() ? date.toString(Qt::ISODate) : QString());
}

void DateTimeField(TJsonWriter& Json, const char* Name, const QString& Text)
{
  Json.Field(Name, Text);
  Json.Key((std::string(Name) + "Value").c_str());
  const QDateTime stamp = ParseStamp(Text);
  IsoOrNull(Json, stamp.isValid() ? stamp.toString(Qt::ISODate) : QString());
}

void TestDateTimeFields(TJsonWriter& Json, const QString& Date, const QString& Time)
{
  Json.Field("TestDate", Date);
  Json.Field("TestTime", Time);
  Json.Key("TestDateTime");
  const QDate date = ParseDate(Date);
  const QTime time = ParseTime(Time);
  // Both halves must parse; a valid date with an unreadable time gives null.
  IsoOrNull(Json, date.isValid() && time.isValid() ? QDateTime(date, time).toString(Qt::ISODate)
                                                   : QString());
}

void WriteTestJson(TJsonWriter& Json, const TDAMPRTEST& d, const TTest& t, bool Samples)
{
  Json.BeginObject();
  Json.Field("Version", t.Version);
  Json.Field("TestNumber", t.TestNumber);
  TestDateTimeFields(Json, t.TestDate, t.TestTime);
  Json.Field("ExaminerID", t.ExaminerID);
  Json.Field("CustomerName", t.CustomerName);
  Json.Field("VehicleRegistration", t.VehicleRegistration);
  Json.Field("WheelsCount", t.WheelsCount);
  Json.IntegerArray("WheelPresent", t.WheelPresent);
  NumberField(Json, d, "ChassisType", t.ChassisType);
  NumberField(Json, d, "FrontAxleRating", t.FrontAxleRating);
  NumberField(Json, d, "RearAxleRating", t.RearAxleRating);
  NumberField(Json, d, "CalcMethod", t.CalcMethod);
  Json.Field("SummaryNote", d.BuildSummaryNote(t, TWording::English));
  Json.Key("Wheels");
  Json.BeginArray();
  // WheelCountFixed entries are written whatever WheelsCount or WheelPresent hold.
  for (int j = 0; j < WheelCountFixed; ++j)
    WriteWheelJson(Json, d, t, j, Samples);
  Json.EndArray();
  Json.EndObject();
}

} // namespace cli
