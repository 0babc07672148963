// dampolog-cli info: the data set of a file, as a readable summary or as JSON.
#include "CliDataFile.h"
#include "CliJson.h"
#include "Evaluation.h"
#include "NumberText.h"

namespace {

int RunInfo(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(InfoCommand, "info", "info FILE [--json] [--samples]", RunInfo)

QString Fixed6(double Value)
{
  return QString::number(Value, 'f', 6); // as the data file writes samples
}

void WriteJson(QTextStream& Out, const TDAMPRTEST& d, bool Samples)
{
  cli::TJsonWriter json(Out);
  json.BeginObject();
  json.Field("ProductName", d.ProductName);
  cli::NumberField(json, d, "FirmwareVersion", d.FirmwareVersion);
  json.Field("FirmwareVersionSuffix", d.FirmwareVersionSuffix);
  json.Field("SerialNumber", d.SerialNumber);
  cli::DateField(json, "CalibrationDate", d.CalibrationDate);
  cli::DateField(json, "CalibrationDueDate", d.CalibrationDueDate);
  json.Field("ImperialOrMetric", d.ImperialOrMetric);
  cli::NumberField(json, d, "TestsSinceCalibration", d.TestsSinceCalibration);
  cli::DateTimeField(json, "DownloadDateTime", d.DownloadDateTime);
  json.Field("RecordCount", d.RecordCount);
  json.Key("Tests");
  json.BeginArray();
  for (const TTest& t : d.Tests)
    cli::WriteTestJson(json, d, t, Samples);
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
    else if (arg.startsWith("-") && arg != "-")
      return cli::UsageError(InfoCommand, cli::UnknownOptionText(arg));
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
