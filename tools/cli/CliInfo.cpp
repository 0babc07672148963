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
  // Labels in the reader's language; the values are the data file's, as they are.
  const auto line = [&Out](const QString& label, const QString& value) {
    //: A label of the info command and its value
    Out << TCli::tr("%1: %2").arg(label, value) << '\n';
  };
  line(TCli::tr("Product name"), d.ProductName);
  line(TCli::tr("Firmware version"), d.FirmwareVersionSuffix.isEmpty()
                                         ? d.FirmwareVersion
                                         : d.FirmwareVersion + '.' + d.FirmwareVersionSuffix);
  line(TCli::tr("Serial number"), d.SerialNumber);
  line(TCli::tr("Calibration date"), d.CalibrationDate);
  line(TCli::tr("Calibration due date"), d.CalibrationDueDate);
  line(TCli::tr("Imperial or metric"), d.ImperialOrMetric);
  line(TCli::tr("Tests since calibration"), d.TestsSinceCalibration);
  //: When the data file was downloaded from the meter
  line(TCli::tr("Downloaded"), d.DownloadDateTime);
  //: The number of tests in the data file
  line(TCli::tr("Tests"), QString::number(d.RecordCount));
  const QString indent = QStringLiteral("  ");
  for (const TTest& t : d.Tests) {
    //: %1 is the meter's test number
    Out << '\n' << TCli::tr("Test #%1").arg(t.TestNumber) << '\n';
    line(indent + TCli::tr("Date"), t.TestDate + ' ' + t.TestTime);
    line(indent + TCli::tr("Examiner ID"), t.ExaminerID);
    line(indent + TCli::tr("Customer name"), t.CustomerName);
    line(indent + TCli::tr("Vehicle registration"), t.VehicleRegistration);
    line(indent + TCli::tr("Chassis type"), t.ChassisType);
    for (int j = 0; j < WheelCountFixed; ++j) {
      static const TWheel untested;
      const TWheel& w = j < t.Wheels.size() ? t.Wheels[j] : untested;
      //: A wheel position as a label, such as "Front Left:"
      Out << "  " << cli::Column(TCli::tr("%1:").arg(WheelPositionName(j)), 13)
          << cli::Column(WheelRatingBox(d, t, j).Text, 8)
          //: %1 is the damping ratio, a percentage or N/A
          << TCli::tr("Damping Ratio: %1").arg(DampingRatioText(d, w), -8);
      if (RatingValueOffered(t))
        //: %1 is the rating value, a percentage or N/A
        Out << TCli::tr("Rating Value: %1").arg(RatingValueText(d, w));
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
      //: The summary note of a test
      line(indent + TCli::tr("Note"), note);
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
      return cli::UsageError(InfoCommand, TCli::tr("info takes one file"));
  }
  if (file.isEmpty())
    return cli::UsageError(InfoCommand, TCli::tr("info needs a file"));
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
