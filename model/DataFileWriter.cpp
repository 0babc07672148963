/*
 * Turns a data set into data file text, collecting it in a byte buffer that goes to the device
 * whenever it passes FlushSize and once more at End. Write is Begin with the test count, then Add
 * for each test, then End. The wheel, sample and peak counts come from the same static helpers
 * that decide which blocks and rows follow, so each count matches the lines after it. Once a
 * device write fails, FFailed stays set, nothing more reaches the device and every call returns
 * false.
 */
#include "DataFileWriter.h"

#include <QBuffer>
#include <algorithm>

namespace {
constexpr qsizetype FlushSize = 1 << 16;
}

TDataFileWriter::TDataFileWriter(QIODevice& Device, const TDAMPRTEST& DataSet,
                                 datafile::TFormat Format)
    : FDevice(Device), FDataSet(DataSet), FFormat(std::move(Format)),
      FParser(DataSet.DecimalPointIsDot)
{
  // The room past FlushSize takes what is appended after the threshold is passed and before the
  // next flush check.
  FBuffer.reserve(FlushSize + 4096);
}

qint32 TDataFileWriter::WrittenWheelsCount(const TTest& Test)
{
  // A count of 7 is written as WheelCountFixed, and -1 is written as 0.
  return std::clamp(Test.WheelsCount, 0, WheelCountFixed);
}

bool TDataFileWriter::WrittenAsTested(const TTest& Test, int Index)
{
  // The range checks come before the Wheels and WheelPresent lookups, and Wheels.size() covers a
  // test holding fewer wheel records than its count.
  return Index >= 0 && Index < WrittenWheelsCount(Test) && Index < Test.Wheels.size() &&
         Test.WheelPresent[size_t(Index)] == 1;
}

qint32 TDataFileWriter::WrittenSampleCount(const TTest& Test, int Index)
{
  if (!WrittenAsTested(Test, Index))
    return 0;
  const TWheel& wheel = Test.Wheels[Index];
  // The shortest column bounds the count, so each sample line can read all four columns. A
  // SampleCount of 500 with X holding 300 values writes 300 lines, and a negative SampleCount
  // writes none.
  const qsizetype held =
      std::min({wheel.X.size(), wheel.Y.size(), wheel.Z.size(), wheel.MAG.size()});
  return qint32(std::clamp<qsizetype>(wheel.SampleCount, 0, held));
}

int TDataFileWriter::PeakRowCount(const QString& CountText)
{
  qint32 count = 0;
  // Text that is no integer gives no rows, and "9" gives PeakCountMax rows.
  if (!ParseInt32(CountText.trimmed(), count))
    return 0;
  return std::clamp(count, 0, PeakCountMax);
}

void TDataFileWriter::Text(const QString& Value)
{
  // Written as the reader will give it back: a line break inside a value would split its line.
  const QByteArray bytes = Value.toUtf8();
  const std::string_view text =
      datafile::Trimmed(std::string_view(bytes.data(), size_t(bytes.size())));
  // The line breaks are replaced in the copy appended from start on, not in Value.
  const qsizetype start = FBuffer.size();
  FBuffer.append(text.data(), qsizetype(text.size()));
  char* written = FBuffer.data() + start;
  std::replace(written, written + text.size(), '\n', ' ');
  std::replace(written, written + text.size(), '\r', ' ');
}

void TDataFileWriter::EndLine()
{
  FBuffer.append("\r\n", 2);
}

void TDataFileWriter::TextLine(std::string_view LabelText, const QString& Value)
{
  Label(LabelText);
  Text(Value);
  EndLine();
}

bool TDataFileWriter::FlushIfFull()
{
  // Below the threshold nothing is written; after a failure the buffer is left alone and false is
  // returned.
  if (FBuffer.size() < FlushSize || FFailed)
    return !FFailed;
  // A short write counts as a failure, and the buffer is emptied either way.
  if (FDevice.write(FBuffer) != FBuffer.size())
    FFailed = true;
  FBuffer.clear();
  return !FFailed;
}

bool TDataFileWriter::Write()
{
  // The record count is the number of tests Add will be given, as Begin requires.
  if (!Begin(FDataSet.Tests.size()))
    return false;
  for (const TTest& test : FDataSet.Tests)
    if (!Add(test))
      return false;
  return End();
}

bool TDataFileWriter::Begin(qsizetype Records)
{
  Label(datafile::Signature);
  FBuffer.append(FFormat.VersionText);
  EndLine();
  TextLine("Product Name\t", FDataSet.ProductName);
  TextLine("Firmware version\t", FDataSet.FirmwareVersion);
  TextLine("Firmware version suffix\t", FDataSet.FirmwareVersionSuffix);
  TextLine("Serial number\t", FDataSet.SerialNumber);
  TextLine("Calibration date\t", FDataSet.CalibrationDate);
  TextLine("Calibration due date\t", FDataSet.CalibrationDueDate);
  TextLine("Imperial or metric\t", FDataSet.ImperialOrMetric);
  TextLine("Tests performed since last calibration\t", FDataSet.TestsSinceCalibration);
  TextLine("Date and time of data download\t", FDataSet.DownloadDateTime);
  Label("Number of records in file\t");
  AppendInt(FBuffer, Records);
  EndLine();
  return FlushIfFull();
}

bool TDataFileWriter::Add(const TTest& Test)
{
  WriteTest(Test);
  return FlushIfFull();
}

bool TDataFileWriter::End()
{
  // Writes the remainder below FlushSize, unless a write already failed or nothing is left.
  if (!FFailed && !FBuffer.isEmpty() && FDevice.write(FBuffer) != FBuffer.size())
    FFailed = true;
  FBuffer.clear();
  return !FFailed;
}

void TDataFileWriter::WriteTest(const TTest& Test)
{
  FBuffer.append(datafile::SeparatorLength, '#');
  EndLine();
  Label("Test #");
  AppendInt(FBuffer, Test.TestNumber);
  EndLine();
  TextLine("Version\t", Test.Version);
  TextLine("Test date\t", Test.TestDate);
  TextLine("Test time\t", Test.TestTime);
  TextLine("Examiner ID\t", Test.ExaminerID);
  TextLine("Customer name\t", Test.CustomerName);
  TextLine("Vehicle registration\t", Test.VehicleRegistration);
  Label("Wheels Count\t");
  AppendInt(FBuffer, WrittenWheelsCount(Test));
  EndLine();
  // There is one sample count line for each of the WheelCountFixed wheels, with 0 for a wheel
  // without a block, so this header always has the same number of lines.
  for (int j = 0; j < WheelCountFixed; ++j) {
    FBuffer.append("Wheel");
    AppendInt(FBuffer, j + 1);
    FBuffer.append(" Samples\t");
    AppendInt(FBuffer, WrittenSampleCount(Test, j));
    EndLine();
  }
  if (FFormat.AxleLines) {
    TextLine("Calc Method\t", Test.CalcMethod);
    TextLine("Chassis Type\t", Test.ChassisType);
    TextLine("Front Axle Rating\t", Test.FrontAxleRating);
    TextLine("Rear Axle Rating\t", Test.RearAxleRating);
  }
  // Flushing after each wheel block keeps the buffer near FlushSize. After a failure the remaining
  // wheels are skipped, and Add's own flush check returns false.
  for (int j = 0; j < WheelCountFixed; ++j)
    if (WrittenAsTested(Test, j)) {
      WriteWheel(Test, j);
      if (!FlushIfFull())
        return;
    }
}

void TDataFileWriter::WritePeaks(const char* Label, const QString& CountText,
                                 const std::array<TPeak, PeakCountMax>& Peaks)
{
  // The rows follow the clamped count, while the count line keeps a stored non-negative integer as
  // it stands. "9" is written as 9 followed by PeakCountMax rows, and "-3" is written as 0.
  const int rows = PeakRowCount(CountText);
  FBuffer.append(Label);
  qint32 count = 0;
  // A count that is no integer would not read back; the rows written are what it stands for.
  if (ParseInt32(CountText.trimmed(), count) && count >= 0)
    Text(CountText);
  else
    AppendInt(FBuffer, rows);
  EndLine();
  // this-> reaches the member Label, which the parameter of the same name hides.
  this->Label(datafile::PeakHeader);
  EndLine();
  for (int i = 0; i < rows; ++i) {
    AppendInt(FBuffer, i);
    FBuffer.append('\t');
    AppendFixed6(FBuffer, Peaks[size_t(i)].M);
    FBuffer.append('\t');
    AppendInt(FBuffer, Peaks[size_t(i)].Idx);
    EndLine();
  }
}

void TDataFileWriter::WriteWheel(const TTest& Test, int Index)
{
  const TWheel& wheel = Test.Wheels[Index];
  const auto integers = [this](const char* label, const std::array<qint32, 3>& values) {
    FBuffer.append(label);
    for (const qint32 v : values) {
      FBuffer.append('\t');
      AppendInt(FBuffer, v);
    }
    EndLine();
  };
  FBuffer.append("###############   TEST#");
  AppendInt(FBuffer, Test.TestNumber);
  FBuffer.append("      WHEEL#");
  // The wheel block numbers wheels from 0, while the header's Wheel Samples lines count from 1.
  AppendInt(FBuffer, Index);
  FBuffer.append("   #######################");
  EndLine();
  FBuffer.append("WHEEL#");
  AppendInt(FBuffer, Index);
  EndLine();
  TextLine("Version\t", wheel.Version);
  TextLine("Test date\t", wheel.TestDate);
  TextLine("Test time\t", wheel.TestTime);
  TextLine("Damping efficiency\t", wheel.DampingEfficiency);
  TextLine("Fundamental Freq.\t", wheel.FundamentalFreq);
  TextLine("No Of Rebounds\t", wheel.NoOfRebounds);
  TextLine("Shock Result\t", wheel.ResultCode);
  TextLine("Test duration\t", wheel.TestDuration);
  TextLine("Sampling Rate\t", wheel.SamplingRate);
  if (FFormat.MCLines) {
    integers("m", wheel.M);
    integers("c", wheel.C);
  }
  if (FFormat.RatingLines) {
    TextLine("Test Mode\t", wheel.TestMode);
    TextLine("Ref Rating\t", wheel.RefRating);
  }
  if (FFormat.PeakLines) {
    TextLine("Init Mag\t", wheel.InitMag);
    WritePeaks("NoMx\t", wheel.NoMx, wheel.Maxima);
    WritePeaks("NoMn\t", wheel.NoMn, wheel.Minima);
  }
  // This is the same count as the header line for this wheel and is within every column's size, so
  // x, y, z and mag stay in range.
  const qint32 samples = WrittenSampleCount(Test, Index);
  Label("Number of samples\t");
  AppendInt(FBuffer, samples);
  EndLine();
  Label(datafile::SampleHeader);
  EndLine();
  // The stamps follow the rate as the reader will see it.
  double rate = 0.0;
  // The rate is parsed from the trimmed text with the data set's decimal point setting; text that
  // does not parse gives 0, and every stamp is then 00:00.000. "100.7" truncates to 100, a 10 ms
  // interval, so sample 6001 is stamped 01:00.010.
  const QByteArray rateText = wheel.SamplingRate.toUtf8();
  if (!FParser.Parse(QString::fromUtf8(datafile::Trimmed(
                         std::string_view(rateText.data(), size_t(rateText.size())))),
                     rate))
    rate = 0.0;
  const qint32 intRate = TruncatedRate(rate);
  const double* x = wheel.X.constData();
  const double* y = wheel.Y.constData();
  const double* z = wheel.Z.constData();
  const double* mag = wheel.MAG.constData();
  // FormatTimestampInto writes the minutes within the first 24 bytes and seven characters after
  // them, which fits in 32.
  char stamp[32];
  for (qint32 k = 0; k < samples; ++k) {
    FBuffer.append(stamp, FormatTimestampInto(stamp, k, intRate));
    FBuffer.append('\t');
    AppendFixed6(FBuffer, x[k]);
    FBuffer.append('\t');
    AppendFixed6(FBuffer, y[k]);
    FBuffer.append('\t');
    AppendFixed6(FBuffer, z[k]);
    FBuffer.append('\t');
    AppendFixed6(FBuffer, mag[k]);
    EndLine();
    // Checking at every 1024th sample keeps a long wheel from growing the buffer far past
    // FlushSize; after a failure the remaining samples are dropped.
    if ((k & 1023) == 1023 && !FlushIfFull())
      return;
  }
}

QByteArray DataFileBytes(const TDAMPRTEST& DataSet, const datafile::TFormat& Format)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The result of Write is not checked, and the bytes are returned as far as they were written.
  TDataFileWriter(buffer, DataSet, Format).Write();
  return bytes;
}
