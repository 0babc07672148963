// dampolog-cli info: the data set of a file, as a readable summary or as JSON.
#include "CliDataFile.h"
#include "Evaluation.h"
#include "NumberText.h"

#include <charconv>
#include <cmath>

namespace {

int RunInfo(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(InfoCommand, "info", "info FILE [--json] [--samples]", RunInfo)

// A small JSON writer that keeps the data set's field order.
class TJsonWriter {
public:
  explicit TJsonWriter(QTextStream& Out) : FOut(Out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(const char* Name)
  {
    Separate();
    FOut << '"' << Name << "\": ";
    FAfterKey = true;
  }
  void String(const QString& Text)
  {
    Separate();
    FOut << '"';
    for (const QChar c : Text) {
      switch (c.unicode()) {
      case '"':
        FOut << "\\\"";
        break;
      case '\\':
        FOut << "\\\\";
        break;
      case '\n':
        FOut << "\\n";
        break;
      case '\r':
        FOut << "\\r";
        break;
      case '\t':
        FOut << "\\t";
        break;
      default:
        if (c.unicode() < 0x20)
          FOut << QString::asprintf("\\u%04x", c.unicode());
        else
          FOut << c;
      }
    }
    FOut << '"';
  }
  void Null()
  {
    Separate();
    FOut << "null";
  }
  void Integer(qint64 Value)
  {
    Separate();
    FOut << Value;
  }
  // The shortest text that reads back to the same double; JSON has no NaN or infinity.
  void Number(double Value)
  {
    Separate();
    if (!std::isfinite(Value)) {
      FOut << "null";
      return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, Value).ptr;
    FOut << QLatin1String(buffer, end - buffer);
  }
  void Field(const char* Name, const QString& Text) { Key(Name), String(Text); }
  void Field(const char* Name, qint64 Value) { Key(Name), Integer(Value); }
  template <typename T> void IntegerArray(const char* Name, const T& Values)
  {
    Key(Name);
    BeginInline('[');
    for (const auto v : Values)
      Integer(v);
    EndInline(']');
  }
  void NumberArray(const char* Name, const TDoubleDynArray& Values)
  {
    Key(Name);
    BeginInline('[');
    for (const double v : Values)
      Number(v);
    EndInline(']');
  }

private:
  void Separate()
  {
    if (FAfterKey) {
      FAfterKey = false;
      return;
    }
    if (!FFirst)
      FOut << (FInline ? ", " : ",");
    FFirst = false;
    if (!FInline && FDepth > 0)
      FOut << '\n' << QString(2 * FDepth, ' ');
  }
  void Open(char Bracket)
  {
    Separate();
    FOut << Bracket;
    ++FDepth;
    FFirst = true;
  }
  void Close(char Bracket)
  {
    --FDepth;
    if (!FFirst)
      FOut << '\n' << QString(2 * FDepth, ' ');
    FOut << Bracket;
    FFirst = false;
  }
  void BeginInline(char Bracket)
  {
    Separate();
    FOut << Bracket;
    FInline = true;
    FFirst = true;
  }
  void EndInline(char Bracket)
  {
    FOut << Bracket;
    FInline = false;
    FFirst = false;
  }

  QTextStream& FOut;
  int FDepth = 0;
  bool FFirst = true;
  bool FAfterKey = false;
  bool FInline = false;
};

QString Fixed6(double Value)
{
  return QString::number(Value, 'f', 6); // as the data file writes samples
}

QString ColorText(QRgb Color)
{
  return QString::asprintf("#%02x%02x%02x", qRed(Color), qGreen(Color), qBlue(Color));
}

void WritePeaks(TJsonWriter& Json, const char* Name, const QString& Count,
                const std::array<TPeak, PeakCountMax>& Peaks)
{
  bool ok = false;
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
  const TWheel& w = Index < Test.Wheels.size() ? Test.Wheels[Index] : untested;
  Json.BeginObject();
  Json.Field("Version", w.Version);
  Json.Field("WheelNumber", w.WheelNumber);
  Json.Field("TestDate", w.TestDate);
  Json.Field("TestTime", w.TestTime);
  Json.Field("TestDuration", w.TestDuration);
  Json.Field("DampingEfficiency", w.DampingEfficiency);
  Json.Field("FundamentalFreq", w.FundamentalFreq);
  Json.Field("NoOfRebounds", w.NoOfRebounds);
  Json.Field("ResultCode", w.ResultCode);
  Json.Field("SamplingRate", w.SamplingRate);
  Json.IntegerArray("M", w.M);
  Json.IntegerArray("C", w.C);
  Json.Field("InitMag", w.InitMag);
  Json.Field("NoMx", w.NoMx);
  Json.Field("NoMn", w.NoMn);
  WritePeaks(Json, "Maxima", w.NoMx, w.Maxima);
  WritePeaks(Json, "Minima", w.NoMn, w.Minima);
  Json.Field("MagMax", w.MagMax);
  Json.Field("MagMin", w.MagMin);
  Json.Field("SampleCount", w.SampleCount);
  Json.Field("TestMode", w.TestMode);
  Json.Field("RefRating", w.RefRating);
  const TRatingBox box = WheelRatingBox(DataSet, Test, Index);
  Json.Field("Rating", box.Text);
  Json.Field("RatingColor", ColorText(box.Color));
  Json.Field("DampingRatioText", DampingRatioText(DataSet, w));
  Json.Key("RatingValueText");
  if (RatingValueOffered(Test))
    Json.String(RatingValueText(DataSet, w));
  else
    Json.Null();
  if (Samples) {
    Json.NumberArray("X", w.X);
    Json.NumberArray("Y", w.Y);
    Json.NumberArray("Z", w.Z);
    Json.NumberArray("MAG", w.MAG);
  }
  Json.EndObject();
}

void WriteJson(QTextStream& Out, const TDAMPRTEST& d, bool Samples)
{
  TJsonWriter json(Out);
  json.BeginObject();
  json.Field("ProductName", d.ProductName);
  json.Field("FirmwareVersion", d.FirmwareVersion);
  json.Field("FirmwareVersionSuffix", d.FirmwareVersionSuffix);
  json.Field("SerialNumber", d.SerialNumber);
  json.Field("CalibrationDate", d.CalibrationDate);
  json.Field("CalibrationDueDate", d.CalibrationDueDate);
  json.Field("ImperialOrMetric", d.ImperialOrMetric);
  json.Field("TestsSinceCalibration", d.TestsSinceCalibration);
  json.Field("DownloadDateTime", d.DownloadDateTime);
  json.Field("RecordCount", d.RecordCount);
  json.Key("Tests");
  json.BeginArray();
  for (const TTest& t : d.Tests) {
    json.BeginObject();
    json.Field("Version", t.Version);
    json.Field("TestNumber", t.TestNumber);
    json.Field("TestDate", t.TestDate);
    json.Field("TestTime", t.TestTime);
    json.Field("ExaminerID", t.ExaminerID);
    json.Field("CustomerName", t.CustomerName);
    json.Field("VehicleRegistration", t.VehicleRegistration);
    json.Field("WheelsCount", t.WheelsCount);
    json.IntegerArray("WheelPresent", t.WheelPresent);
    json.Field("ChassisType", t.ChassisType);
    json.Field("FrontAxleRating", t.FrontAxleRating);
    json.Field("RearAxleRating", t.RearAxleRating);
    json.Field("CalcMethod", t.CalcMethod);
    json.Field("SummaryNote", d.BuildSummaryNote(t));
    json.Key("Wheels");
    json.BeginArray();
    for (int j = 0; j < WheelCountFixed; ++j)
      WriteWheelJson(json, d, t, j, Samples);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  Out << Qt::endl;
}

void WriteText(QTextStream& Out, const TDAMPRTEST& d, bool Samples)
{
  const auto line = [&Out](const char* label, const QString& value) {
    Out << label << ": " << value << '\n';
  };
  line("Product name", d.ProductName);
  line("Firmware version", d.FirmwareVersionSuffix.isEmpty()
                               ? d.FirmwareVersion
                               : d.FirmwareVersion + '.' + d.FirmwareVersionSuffix);
  line("Serial number", d.SerialNumber);
  line("Calibration date", d.CalibrationDate);
  line("Calibration due date", d.CalibrationDueDate);
  line("Imperial or metric", d.ImperialOrMetric);
  line("Tests since calibration", d.TestsSinceCalibration);
  line("Downloaded", d.DownloadDateTime);
  line("Tests", QString::number(d.RecordCount));
  for (const TTest& t : d.Tests) {
    Out << "\nTest #" << t.TestNumber << '\n';
    line("  Date", t.TestDate + ' ' + t.TestTime);
    line("  Examiner ID", t.ExaminerID);
    line("  Customer name", t.CustomerName);
    line("  Vehicle registration", t.VehicleRegistration);
    line("  Chassis type", t.ChassisType);
    for (int j = 0; j < WheelCountFixed; ++j) {
      static const TWheel untested;
      const TWheel& w = j < t.Wheels.size() ? t.Wheels[j] : untested;
      Out << "  " << QStringLiteral("%1").arg(WheelPositionName(j) + ':', -13)
          << QStringLiteral("%1").arg(WheelRatingBox(d, t, j).Text, -8)
          << "Damping Ratio: " << QStringLiteral("%1").arg(DampingRatioText(d, w), -8);
      if (RatingValueOffered(t))
        Out << "Rating Value: " << RatingValueText(d, w);
      Out << '\n';
      if (Samples && t.WheelPresent[size_t(j)] != 0) {
        const qint32 rate = TruncatedRate(d.NumberOrZero(w.SamplingRate));
        const qsizetype n = std::min({w.X.size(), w.Y.size(), w.Z.size(), w.MAG.size()});
        Out << "    Timestamp\tX\tY\tZ\tMAG\n";
        for (qsizetype k = 0; k < n; ++k)
          Out << "    " << TDAMPRTEST::FormatTimestamp(qint32(k), rate) << '\t' << Fixed6(w.X[k])
              << '\t' << Fixed6(w.Y[k]) << '\t' << Fixed6(w.Z[k]) << '\t' << Fixed6(w.MAG[k])
              << '\n';
      }
    }
    const QString note = d.BuildSummaryNote(t);
    if (!note.isEmpty())
      line("  Note", note);
  }
  Out.flush();
}

int RunInfo(const QStringList& Arguments)
{
  bool json = false, samples = false;
  QString file;
  for (const QString& arg : Arguments) {
    if (arg == "--json")
      json = true;
    else if (arg == "--samples")
      samples = true;
    else if (arg.startsWith("--"))
      return cli::UsageError(InfoCommand, "unknown option \"" + arg + "\"");
    else if (file.isEmpty())
      file = arg;
    else
      return cli::UsageError(InfoCommand, "info takes one file");
  }
  if (file.isEmpty())
    return cli::UsageError(InfoCommand, "info needs a file");
  TDAMPRTEST dataSet;
  if (const int status = cli::ReadDataFile(file, dataSet); status != cli::esSuccess)
    return status;
  if (json)
    WriteJson(cli::Out(), dataSet, samples);
  else
    WriteText(cli::Out(), dataSet, samples);
  return cli::esSuccess;
}

} // namespace
