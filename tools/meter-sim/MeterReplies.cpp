/*
 * Turns a TDAMPRTEST data set into the meter's reply bytes. Every reply is built through a TLines,
 * which writes each value as one line ended by a carriage return. For values tagged with a code,
 * it sends BadText instead when that code equals BadValue and the call is armed. TestList writes
 * the identity block and a short summary per test. SelectedDownload writes the identity block,
 * then each chosen test through Test, which writes each present wheel through Wheel; arming is
 * passed down only for the first test written. FirmwareNumber decides whether the mask is ignored
 * and whether the extra fields appear.
 */
#include "MeterReplies.h"

#include <QLocale>

// Collects reply lines; a line named by the bad-value option goes out as the bad text instead.
class TMeterReplies::TLines {
public:
  explicit TLines(const TSimOptions& Options) : FOptions(Options) {}

  void Add(const QString& Text) { Add(Text.toLocal8Bit()); }
  void Add(const QByteArray& Text)
  {
    FBytes += Text;
    // Only a carriage return ends a line, never a line feed; an empty text still yields a line
    // holding just the carriage return.
    FBytes += '\r';
  }
  void Add(qint64 Value) { Add(QByteArray::number(Value)); }
  // A value that the bad-value option may replace when Armed (the first occurrence only).
  template <typename T> void Value(const T& Text, const char* Code, bool Armed)
  {
    // Both the armed flag and an exact match of the code are needed; the replacement still gets
    // its own carriage return, so the number of lines does not change.
    if (Armed && FOptions.BadValue == QLatin1String(Code))
      Add(FOptions.BadText);
    else
      Add(Text);
  }
  QByteArray& Bytes() { return FBytes; }

private:
  const TSimOptions& FOptions;
  QByteArray FBytes;
};

QByteArray NumberText(double Value)
{
  return QByteArray::number(Value, 'g', QLocale::FloatingPointShortest);
}

TMeterReplies::TMeterReplies(const TDAMPRTEST& Data, const TSimOptions& Options)
    : FData(Data), FOptions(Options)
{
}

QByteArray TMeterReplies::ReadyPrompt()
{
  return QByteArrayLiteral("Ready>\r");
}

QByteArray TMeterReplies::PromptNoise()
{
  return QByteArrayLiteral("xyR");
}

double TMeterReplies::FirmwareNumber() const
{
  bool ok = false;
  // The C locale keeps the dot as the decimal separator whatever the system locale is. Firmware
  // "3" and Suffix "10" give 3.1, and text that does not parse gives 0.0, which counts as legacy
  // and without extra fields.
  const double number = QLocale::c().toDouble(FOptions.Firmware + "." + FOptions.Suffix, &ok);
  return ok ? number : 0.0;
}

void TMeterReplies::Identity(TLines& Lines, int Count) const
{
  // Identity block: product name (a fixed name when the data has none), firmware, suffix, five
  // data fields, then the count of tests in this reply; the count line is armed on every call.
  Lines.Add(FData.ProductName.isEmpty() ? QStringLiteral("Ardelo Suspension Meter")
                                        : FData.ProductName);
  Lines.Add(FOptions.Firmware);
  Lines.Add(FOptions.Suffix);
  for (const QString* text :
       {&FData.SerialNumber, &FData.CalibrationDate, &FData.CalibrationDueDate,
        &FData.ImperialOrMetric, &FData.TestsSinceCalibration})
    Lines.Add(*text);
  Lines.Value(QByteArray::number(Count), "0x223", true);
}

QByteArray TMeterReplies::TestList() const
{
  TLines lines(FOptions);
  // An over-long first line: 16000 bytes and more without a carriage return.
  if (FOptions.LongLine)
    lines.Bytes() += QByteArray(16100, 'L');
  // When LongLine is set the filler has no carriage return of its own, so it and the product name
  // form one line.
  Identity(lines, FData.Tests.size());
  bool first = true;
  for (const TTest& test : FData.Tests) {
    lines.Add(test.Version);
    lines.Value(QByteArray::number(test.TestNumber), "0x253", first);
    for (const QString* text : {&test.TestDate, &test.TestTime, &test.ExaminerID,
                                &test.CustomerName, &test.VehicleRegistration})
      lines.Add(*text);
    // Ten further lines the desktop skips: the wheel summary as the meter lists it.
    lines.Add(qint64(test.WheelsCount));
    // Lists all WheelCountFixed presence flags whatever WheelsCount says, unlike Test, which
    // writes only as many as the clamped count.
    for (int w = 0; w < WheelCountFixed; ++w)
      lines.Add(qint64(test.WheelPresent[w]));
    for (const QString* text :
         {&test.ChassisType, &test.FrontAxleRating, &test.RearAxleRating, &test.CalcMethod})
      lines.Add(*text);
    lines.Add(QByteArrayLiteral("0"));
    first = false;
  }
  return lines.Bytes();
}

QByteArray TMeterReplies::SelectedDownload(const QByteArray& Mask, qint64* BreakAt) const
{
  if (BreakAt)
    *BreakAt = -1;
  QList<const TTest*> tests;
  // Legacy firmware takes every test; otherwise test i is taken only when mask byte i is '1', so a
  // short mask leaves later tests out and extra bytes are ignored. Example: mask "101" with four
  // tests selects the first and third.
  for (int i = 0; i < FData.Tests.size(); ++i)
    if (IsLegacy() || (i < Mask.size() && Mask[i] == '1'))
      tests << &FData.Tests[i];
  TLines lines(FOptions);
  Identity(lines, tests.size());
  bool first = true;
  for (qsizetype k = 0; k < tests.size(); ++k) {
    const qsizetype start = lines.Bytes().size();
    Test(lines, *tests[k], first);
    first = false;
    // BreakInTest counts selected tests from 1, hence k + 1; 0 never matches.
    if (k + 1 == FOptions.BreakInTest) {
      // Example: a test spanning offsets 1000 to 1400 searches from 1200 for a carriage return and
      // breaks at the byte after it, the start of a line inside the test.
      QByteArray& bytes = lines.Bytes();
      // The line that starts after the test's middle: inside the test, never its last line.
      const qsizetype at = bytes.indexOf('\r', start + (bytes.size() - start) / 2) + 1;
      if (BreakAt)
        *BreakAt = at;
      // Spoil swaps that line's text for BadText in place, keeping its carriage return; the other
      // break kinds are left to the sender through BreakAt.
      if (FOptions.BreakKind == QLatin1String("spoil"))
        bytes.replace(at, bytes.indexOf('\r', at) - at, FOptions.BadText.toLocal8Bit());
    }
  }
  return lines.Bytes();
}

void TMeterReplies::Test(TLines& Lines, const TTest& Test, bool First) const
{
  Lines.Add(Test.Version);
  Lines.Value(QByteArray::number(Test.TestNumber), "0x253", First);
  for (const QString* text : {&Test.TestDate, &Test.TestTime, &Test.ExaminerID, &Test.CustomerName,
                              &Test.VehicleRegistration})
    Lines.Add(*text);
  const int wheels = std::min<int>(Test.WheelsCount, WheelCountFixed);
  Lines.Value(QByteArray::number(wheels), "0x266", First);
  for (int w = 0; w < wheels; ++w)
    Lines.Value(QByteArray::number(Test.WheelPresent[w]), "0x278", First && w == 0);
  if (HasExtraFields())
    for (const QString* text :
         {&Test.ChassisType, &Test.FrontAxleRating, &Test.RearAxleRating, &Test.CalcMethod})
      Lines.Add(*text);
  bool firstWheel = First;
  // Also bounded by the number of wheel records, so missing records end the loop instead of
  // indexing past the list; a flag other than 1 skips the wheel without passing on the arming.
  for (int w = 0; w < wheels && w < Test.Wheels.size(); ++w) {
    if (Test.WheelPresent[w] != 1)
      continue;
    Wheel(Lines, Test.Wheels[w], firstWheel);
    firstWheel = false;
  }
}

void TMeterReplies::Wheel(TLines& Lines, const TWheel& Wheel, bool First) const
{
  Lines.Add(Wheel.Version);
  Lines.Add(Wheel.RecordTag);
  for (const QString* text : {&Wheel.TestDate, &Wheel.TestTime, &Wheel.WheelNumber,
                              &Wheel.TestDuration, &Wheel.DampingEfficiency, &Wheel.FundamentalFreq,
                              &Wheel.NoOfRebounds, &Wheel.ResultCode, &Wheel.SamplingRate})
    Lines.Add(*text);
  static const char* const MCodes[3] = {"0x314", "0x321", "0x328"};
  static const char* const CCodes[3] = {"0x338", "0x345", "0x352"};
  for (int k = 0; k < 3; ++k)
    Lines.Value(QByteArray::number(Wheel.M[k]), MCodes[k], First);
  for (int k = 0; k < 3; ++k)
    Lines.Value(QByteArray::number(Wheel.C[k]), CCodes[k], First);
  Lines.Add(Wheel.InitMag);
  Lines.Add(Wheel.NoMx);
  Lines.Add(Wheel.NoMn);
  // Every peak of the first wheel is armed, so a peak code replaces all its maxima or minima, not
  // just one.
  for (const TPeak& peak : Wheel.Maxima) {
    Lines.Value(NumberText(peak.M), "0x366", First);
    Lines.Value(QByteArray::number(peak.Idx), "0x372", First);
  }
  for (const TPeak& peak : Wheel.Minima) {
    Lines.Value(NumberText(peak.M), "0x383", First);
    Lines.Value(QByteArray::number(peak.Idx), "0x389", First);
  }
  Lines.Add(Wheel.SpareText1);
  Lines.Add(Wheel.SpareText2);
  Lines.Add(Wheel.MagMax);
  Lines.Add(Wheel.MagMin);
  const int count = std::min<int>(Wheel.SampleCount, Wheel.MAG.size());
  Lines.Value(QByteArray::number(count), "0x403", First);
  if (HasExtraFields()) {
    Lines.Add(Wheel.TestMode);
    Lines.Add(Wheel.RefRating);
  }
  // Asking for a bad X, Y or Z value turns raw output on for the first wheel, so that value exists
  // to be replaced.
  const bool rawCode = FOptions.BadValue == QLatin1String("0x1133") ||
                       FOptions.BadValue == QLatin1String("0x1140") ||
                       FOptions.BadValue == QLatin1String("0x1147");
  const bool raw = FOptions.Raw || (First && rawCode);
  if (raw && count > 0)
    Lines.Add(QByteArrayLiteral("WITH_RAWDATA"));
  // An X, Y or Z series shorter than the count reads as 0.0 past its end.
  auto series = [](const TDoubleDynArray& Values, int Index) {
    return Index < Values.size() ? Values[Index] : 0.0;
  };
  for (int s = 0; s < count; ++s) {
    const bool armed = First && s == 0;
    if (raw) {
      Lines.Value(NumberText(series(Wheel.X, s)), "0x1133", armed);
      Lines.Value(NumberText(series(Wheel.Y, s)), "0x1140", armed);
      Lines.Value(NumberText(series(Wheel.Z, s)), "0x1147", armed);
    }
    Lines.Value(NumberText(Wheel.MAG[s]), "0x471", armed);
  }
  // The closing line of a wheel.
  Lines.Add(QByteArrayLiteral("END"));
}
