/*
 * Reads a data file line by line into a data set. Read checks the signature and version and picks
 * the optional line groups from the version. It then reads the header, each test, each tested
 * wheel and its samples in the file's fixed order. A missing line, a wrong label or a malformed
 * field throws TInvalidData, which Read turns into lsInvalidData. The target is filled as reading
 * goes, so on failure it holds a partial data set.
 */
#include "DataFileReader.h"

#include "TextDecoding.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using datafile::Trimmed;

// Splits Text at tabs into exactly Count fields; false when there are more or fewer.
template <size_t Count>
bool SplitTabs(std::string_view Text, std::array<std::string_view, Count>& Fields)
{
  for (size_t i = 0; i < Count; ++i) {
    const size_t tab = Text.find('\t');
    // A tab must follow every field but the last, and the last must have none: with Count 2,
    // "a\tb" gives "a" and "b", while "a\tb\tc" fails on its second field.
    if ((tab == std::string_view::npos) != (i + 1 == Count))
      return false;
    Fields[i] = Trimmed(Text.substr(0, tab));
    if (tab != std::string_view::npos)
      Text.remove_prefix(tab + 1);
  }
  return true;
}

// Sample lines are at least "00:00.000\t0\t0\t0\t0".
constexpr qint64 ShortestSampleLine = 17;

} // namespace

TDataFileReader::TDataFileReader(TLineReader& Lines, TDAMPRTEST& Target)
    : FLines(Lines), FTarget(Target), FParser(Target.DecimalPointIsDot)
{
}

// A text that does not parse counts as 0, indistinguishable from a real zero.
double TDataFileReader::NumberOrZero(const QString& Text) const
{
  double value = 0.0;
  return FParser.Parse(Text, value) ? value : 0.0;
}

std::string_view TDataFileReader::Expect(std::string_view Label)
{
  std::string_view line;
  // The label is matched as a prefix; the trimmed rest of the line is the value.
  if (!FLines.Next(line) || !line.starts_with(Label))
    throw TInvalidData();
  return Trimmed(line.substr(Label.size()));
}

QString TDataFileReader::ExpectText(std::string_view Label)
{
  return DecodeFileText(Expect(Label));
}

qint32 TDataFileReader::ExpectCount(std::string_view Label)
{
  // Read catches only TInvalidData, so anything else StrToInt throws leaves Read; negative counts
  // are rejected here.
  const qint32 count = StrToInt(Expect(Label));
  if (count < 0)
    throw TInvalidData();
  return count;
}

TLoadStatus TDataFileReader::Read()
{
  std::string_view line;
  if (!FLines.Next(line))
    return lsNoSignature;
  // A UTF-8 byte order mark before the signature is skipped.
  if (line.starts_with("\xEF\xBB\xBF"))
    line.remove_prefix(3);
  if (!line.starts_with(datafile::Signature))
    return lsNoSignature;
  const std::string_view versionText = Trimmed(line.substr(datafile::Signature.size()));
  // A version text that does not parse becomes 0, which passes the readable limit and selects the
  // oldest format, with no optional line groups.
  const double version = NumberOrZero(DecodeFileText(versionText));
  if (version > datafile::LatestReadableVersion)
    return lsLaterVersion;
  FFormat = datafile::TFormat::ForVersion(
      version, QByteArray(versionText.data(), qsizetype(versionText.size())));

  try {
    TDAMPRTEST& d = FTarget;
    d.ProductName = ExpectText("Product Name\t");
    d.FirmwareVersion = ExpectText("Firmware version\t");
    d.FirmwareVersionSuffix = ExpectText("Firmware version suffix\t");
    d.SerialNumber = ExpectText("Serial number\t");
    d.CalibrationDate = ExpectText("Calibration date\t");
    d.CalibrationDueDate = ExpectText("Calibration due date\t");
    d.ImperialOrMetric = ExpectText("Imperial or metric\t");
    d.TestsSinceCalibration = ExpectText("Tests performed since last calibration\t");
    d.DownloadDateTime = ExpectText("Date and time of data download\t");
    const qint32 count = ExpectCount("Number of records in file\t");
    for (qint32 i = 0; i < count; ++i) {
      d.Tests.emplace_back();
      ReadTest(d.Tests.back());
    }
    // The count and the loaded flags are set only after every test was read.
    d.RecordCount = count;
    d.DataLoaded = d.HasData = d.Saved = true;
    return lsOK;
  } catch (const TInvalidData&) {
    return lsInvalidData;
  }
}

void TDataFileReader::ReadTest(TTest& Test)
{
  Expect(datafile::TestSeparatorLabel);
  Test.TestNumber = StrToUInt(Expect("Test #"));
  Test.Version = ExpectText("Version\t");
  Test.TestDate = ExpectText("Test date\t");
  Test.TestTime = ExpectText("Test time\t");
  Test.ExaminerID = ExpectText("Examiner ID\t");
  Test.CustomerName = ExpectText("Customer name\t");
  Test.VehicleRegistration = ExpectText("Vehicle registration\t");
  // A meter may test fewer than four wheels; the test still carries four wheel records and
  // those from the count up are untested.
  Test.WheelsCount = StrToInt(Expect("Wheels Count\t"));
  if (Test.WheelsCount < 0 || Test.WheelsCount > WheelCountFixed)
    throw TInvalidData();
  Test.Wheels.resize(WheelCountFixed);
  static constexpr std::string_view samplesLabels[] = {"Wheel1 Samples\t", "Wheel2 Samples\t",
                                                       "Wheel3 Samples\t", "Wheel4 Samples\t"};
  for (int j = 0; j < WheelCountFixed; ++j)
    Test.Wheels[j].SampleCount = ExpectCount(samplesLabels[j]);
  if (FFormat.AxleLines) {
    Test.CalcMethod = ExpectText("Calc Method\t");
    Test.ChassisType = ExpectText("Chassis Type\t");
    Test.FrontAxleRating = ExpectText("Front Axle Rating\t");
    Test.RearAxleRating = ExpectText("Rear Axle Rating\t");
  } else {
    // Files before 1.2 get "0" here, for which BuildSummaryNote gives no note.
    Test.CalcMethod = Test.ChassisType = Test.FrontAxleRating = Test.RearAxleRating =
        QStringLiteral("0");
  }
  for (int j = 0; j < WheelCountFixed; ++j) {
    TWheel& wheel = Test.Wheels[j];
    wheel.Version = QStringLiteral("0");
    // With WheelsCount 3, wheel index 3 is untested and its samples line must say 0; its
    // WheelPresent entry is left as it was.
    if (j >= Test.WheelsCount) {
      if (wheel.SampleCount != 0)
        throw TInvalidData();
      continue;
    }
    // A tested wheel that recorded no samples still has its block.
    const bool present = wheel.SampleCount != 0 || NextIsWheelBlock(j);
    Test.WheelPresent[size_t(j)] = present ? 1 : 0;
    if (present)
      ReadWheel(wheel, j);
  }
}

bool TDataFileReader::NextIsWheelBlock(int Index)
{
  std::string_view line;
  if (!FLines.Next(line))
    return false;
  // The peeked line is pushed back so the next Expect reads it again, whether or not it starts a
  // wheel block.
  FLines.PushBack();
  if (!line.starts_with(datafile::WheelSeparatorLabel))
    return false;
  // A test separator also starts with the wheel separator's hashes, so only the WHEEL# number
  // tells a block of this wheel apart.
  const size_t at = line.find("WHEEL#");
  if (at == std::string_view::npos)
    return false;
  std::string_view digits = line.substr(at + 6);
  digits = digits.substr(0, std::min(digits.find_first_not_of("0123456789"), digits.size()));
  qint32 number = -1;
  return ParseInt32(digits, number) && number == Index;
}

void TDataFileReader::ReadIntegers(std::string_view Label, std::array<qint32, 3>& Values)
{
  std::array<std::string_view, 3> fields;
  if (!SplitTabs(Expect(Label), fields))
    throw TInvalidData();
  for (size_t i = 0; i < 3; ++i)
    if (!ParseInt32(fields[i], Values[i]))
      throw TInvalidData();
}

QString TDataFileReader::ReadPeaks(std::string_view Label, std::array<TPeak, PeakCountMax>& Peaks)
{
  const qint32 count = ExpectCount(Label);
  Expect(datafile::PeakHeader);
  // The list holds six entries; the writer never writes more rows than that.
  const int rows = std::min(count, PeakCountMax);
  for (int i = 0; i < rows; ++i) {
    char label[16];
    // The row label is the index and a tab, such as "3\t"; one byte is kept free for that tab.
    const auto end = std::to_chars(label, label + sizeof label - 1, i).ptr;
    *end = '\t';
    std::array<std::string_view, 2> fields;
    if (!SplitTabs(Expect(std::string_view(label, size_t(end - label + 1))), fields) ||
        !FParser.Parse(fields[0], Peaks[size_t(i)].M))
      throw TInvalidData();
    Peaks[size_t(i)].Idx = StrToInt(fields[1]);
  }
  return QString::number(count);
}

void TDataFileReader::ReadWheel(TWheel& Wheel, int Index)
{
  Expect(datafile::WheelSeparatorLabel);
  // The block must name the wheel it is read for, so blocks out of order are rejected.
  if (StrToInt(Expect("WHEEL#")) != Index)
    throw TInvalidData();
  Wheel.WheelNumber = QString::number(Index);
  Wheel.Version = ExpectText("Version\t");
  Wheel.TestDate = ExpectText("Test date\t");
  Wheel.TestTime = ExpectText("Test time\t");
  Wheel.DampingEfficiency = ExpectText("Damping efficiency\t");
  Wheel.FundamentalFreq = ExpectText("Fundamental Freq.\t");
  Wheel.NoOfRebounds = ExpectText("No Of Rebounds\t");
  Wheel.ResultCode = ExpectText("Shock Result\t");
  Wheel.TestDuration = ExpectText("Test duration\t");
  Wheel.SamplingRate = ExpectText("Sampling Rate\t");
  // Without m and c lines the three-value arrays keep what they held.
  if (FFormat.MCLines) {
    ReadIntegers("m\t", Wheel.M);
    ReadIntegers("c\t", Wheel.C);
  }
  if (FFormat.RatingLines) {
    Wheel.TestMode = ExpectText("Test Mode\t");
    Wheel.RefRating = ExpectText("Ref Rating\t");
  } else {
    Wheel.TestMode = Wheel.RefRating = QStringLiteral("0");
  }
  if (FFormat.PeakLines) {
    Wheel.InitMag = ExpectText("Init Mag\t");
    Wheel.NoMx = ReadPeaks("NoMx\t", Wheel.Maxima);
    Wheel.NoMn = ReadPeaks("NoMn\t", Wheel.Minima);
  } else {
    Wheel.InitMag = Wheel.NoMx = Wheel.NoMn = QStringLiteral("0");
  }
  // The block's own sample count replaces the one from the test's header and decides how many
  // sample lines are read.
  Wheel.SampleCount = ExpectCount("Number of samples\t");
  Expect(datafile::SampleHeader);
  ReadSamples(Wheel);
}

void TDataFileReader::ReadSamples(TWheel& Wheel)
{
  const qint32 count = Wheel.SampleCount;
  const qint32 rate = TruncatedRate(NumberOrZero(Wheel.SamplingRate));
  // Room for as many samples as the rest of the data can hold, never more than claimed.
  const qint64 room = std::min<qint64>(count, FLines.RemainingBytes() / ShortestSampleLine + 1);
  for (TDoubleDynArray* series : {&Wheel.X, &Wheel.Y, &Wheel.Z, &Wheel.MAG})
    series->reserve(qsizetype(room));
  double highest = -15000.0;
  double lowest = 15000.0;
  char stamp[40];
  std::array<std::string_view, 4> fields;
  for (qint32 k = 0; k < count; ++k) {
    std::string_view line;
    if (!FLines.Next(line))
      throw TInvalidData();
    // Each line must begin with the timestamp FormatTimestampInto gives sample k at the file's
    // rate, then a tab, so a line out of sequence fails.
    const int length = FormatTimestampInto(stamp, k, rate);
    stamp[length] = '\t';
    if (!line.starts_with(std::string_view(stamp, size_t(length + 1))) ||
        !SplitTabs(Trimmed(line.substr(size_t(length + 1))), fields))
      throw TInvalidData();
    double v[4];
    for (size_t i = 0; i < 4; ++i)
      if (!FParser.Parse(fields[i], v[i]))
        throw TInvalidData();
    Wheel.X.append(v[0]);
    Wheel.Y.append(v[1]);
    Wheel.Z.append(v[2]);
    Wheel.MAG.append(v[3]);
    if (v[3] > highest)
      highest = v[3];
    if (v[3] < lowest)
      lowest = v[3];
  }
  if (count > 0) {
    Wheel.MagMax = GeneralNumberText(highest);
    Wheel.MagMin = GeneralNumberText(lowest);
  }
}
