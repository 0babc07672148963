#include "MeterProtocol.h"

#include "CommStream.h"
#include "NumberText.h"
#include "TextDecoding.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>
#include <utility>

namespace {

const char* const WakeUpCommand = "INIT_DAMPR+DATALOGGER\r";
const char ReadyPrompt[] = "Ready>\r";
constexpr int ReadyPromptLength = sizeof ReadyPrompt - 1;
const char* const TestListCommand = "TESTLIST\r";
const char* const SelectedDownloadCommand = "SELECTEDUPLOAD\r";
const char* const AbortCommand = "CANCEL_CALL\r";
const char* const RawDataMarker = "WITH_RAWDATA";

// The mask a meter of unknown generation gets: older firmware reads a fixed-size mask.
constexpr int LegacyMaskLength = 110;
// While bytes stream in, the UI is still pumped after this many of them.
constexpr int BytesPerPump = 256;
// Samples a wheel normally has; the percent caption is counted against this.
constexpr int NominalSamplesPerWheel = 400;
// The progress bar's steps: each wheel of each test counts the same, whatever its samples.
constexpr int ProgressPerWheel = 10;
constexpr int ProgressPerTest = WheelCountFixed * ProgressPerWheel;

} // namespace

QStringList TestListRow(int Index, const TTest& Test)
{
  return {QString::asprintf("%i", Index + 1), Test.VehicleRegistration, Test.CustomerName,
          Test.TestDate + " " + Test.TestTime, Test.ExaminerID};
}

QString InvalidDataMessage(const QString& Code, const QString& Received)
{
  // The message's lines end as the meter's own do; the received line is shown as it came.
  const auto lines = [](QString Text) { return Text.replace(u'\n', QStringLiteral("\r\n")); };
  //: %1 is a code such as 0x223 that tells the developers where the data went wrong.
  QString text = lines(TMeterProtocol::tr("Invalid data received from the Suspension Tester "
                                          "device.\nThis is possibly the result of serial "
                                          "communication transfer error, please check the cable "
                                          "and try again.\nError Code: %1"))
                     .arg(Code);
  if (!Received.isEmpty())
    //: %1 is the line the meter sent, as it sent it.
    text += lines(TMeterProtocol::tr("\nData Received: %1")).arg(Received);
  return text;
}

TMeterProtocol::TMeterProtocol(TDAMPRTEST& Data, TMeterRequests& Requests, TMeterView& View)
    : FData(Data), FRequests(Requests), FView(View)
{
  FLine.reserve(LineBufferSize);
}

QString TMeterProtocol::DownloadingHeaderText(int Index)
{
  //: %1 is the number of the test in the meter's list.
  return tr("Downloading Test #%1:").arg(Index + 1);
}

QString TMeterProtocol::TestOfCountText(int Index, int Count)
{
  //: %1 is the number of the test being downloaded, %2 how many are downloaded.
  return tr("Downloading (%1 of %2) ...").arg(Index + 1).arg(Count);
}

QString TMeterProtocol::PercentText(qint64 Percent)
{
  //: How much of the download has arrived; %1 is a number from 0 to 100.
  return tr("%1%").arg(QLocale().toString(Percent));
}

TMeterProtocol::~TMeterProtocol() = default;

bool TMeterProtocol::InputEnded()
{
  if (FStream->LineLost()) {
    FLineLost = true;
    return true;
  }
  return false;
}

// While an exchange runs, the UI's event loop watches the stream's incoming-data event; the
// watch ends with the exchange, so the loop never looks at a stream that is closed or gone.
class TMeterProtocol::TWatchScope {
public:
  explicit TWatchScope(TMeterProtocol& Protocol) : FProtocol(Protocol) { ++FProtocol.FWatchDepth; }
  ~TWatchScope()
  {
    if (--FProtocol.FWatchDepth == 0)
      FProtocol.UnwatchInput();
  }

private:
  TMeterProtocol& FProtocol;
};

void TMeterProtocol::WatchInput()
{
  const int descriptor = FStream->GetIncDataEvent().Descriptor();
  if (!FInputNotifier || FWatchedDescriptor != descriptor) {
    FInputNotifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    FWatchedDescriptor = descriptor;
    // The notifier takes the event, so a nested loop (a message box) cannot spin on it; the
    // protocol learns of the bytes from the pending flag.
    QObject::connect(
        FInputNotifier.get(), &QSocketNotifier::activated, FInputNotifier.get(), [this] {
          if (FStream && FStream->GetIncDataEvent().WaitFor(0) == TWaitResult::wrSignaled)
            FInputPending = true;
        });
  }
  FInputNotifier->setEnabled(true);
}

void TMeterProtocol::UnwatchInput()
{
  if (FInputNotifier)
    FInputNotifier->setEnabled(false);
  FInputPending = false;
}

// Sleeps in the UI's event loop until bytes arrive, WakeAt passes or the UI has something to do,
// then lets the UI run. Returns at once when bytes came since the last look: the event is taken
// before the sleep, so bytes appended after the last read always wake it.
void TMeterProtocol::Idle(TClock::time_point WakeAt)
{
  if (std::exchange(FInputPending, false) ||
      FStream->GetIncDataEvent().WaitFor(0) == TWaitResult::wrSignaled)
    return;
  if (FWatchDepth > 0)
    WatchInput();
  if (!FWakeTimer) {
    FWakeTimer = std::make_unique<QTimer>();
    FWakeTimer->setSingleShot(true);
    FWakeTimer->setTimerType(Qt::PreciseTimer);
  }
  if (WakeAt != TClock::time_point::max()) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(WakeAt - TClock::now());
    if (ms.count() <= 0) {
      FBytesSincePump = 0;
      FView.ProcessMessages();
      return;
    }
    FWakeTimer->start(ms);
  }
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  FWakeTimer->stop();
  // Woken by bytes: the loop has just run, and the bytes are pumped for as they are read. Woken
  // by the UI or the deadline: the view's turn.
  if (!FInputPending) {
    FBytesSincePump = 0;
    FView.ProcessMessages();
  }
}

bool TMeterProtocol::Refill()
{
  if (FInputPos < FInputLength)
    return true;
  FInputPos = 0;
  FInputLength = std::max(0, FStream->ReadData(FInput.data(), int(FInput.size())));
  return FInputLength > 0;
}

bool TMeterProtocol::TakeByte(unsigned char& Byte)
{
  if (!Refill())
    return false;
  Byte = FInput[FInputPos++];
  return true;
}

// While bytes keep coming the UI is still pumped now and then, so a fast meter cannot freeze the
// window.
void TMeterProtocol::PumpWhenDue(int Bytes)
{
  FBytesSincePump += Bytes;
  if (FBytesSincePump >= BytesPerPump) {
    FBytesSincePump = 0;
    FView.ProcessMessages();
  }
}

// Takes whole runs of bytes up to the carriage return at once; the outcome is that of reading
// them one by one: at most LineBufferSize - 1 bytes before the carriage return, a line feed is an
// ordinary byte, an abort ends the line.
bool TMeterProtocol::ReadLineBytes(std::string_view& Line)
{
  FLine.clear();
  if (!FStream)
    return false;
  // Every line looks at the abort request, also when its bytes are already here: a Cancel
  // pressed during a pump must not wait for the input to run dry.
  if (Aborted())
    return false;
  for (;;) {
    if (!Refill()) {
      if (InputEnded())
        return false;
      Idle();
      if (Aborted())
        return false;
      continue;
    }
    const unsigned char* begin = FInput.data() + FInputPos;
    const auto room = qsizetype(LineBufferSize) - FLine.size();
    const auto scan = std::min<qsizetype>(FInputLength - FInputPos, room);
    const auto* cr = static_cast<const unsigned char*>(std::memchr(begin, '\r', size_t(scan)));
    const auto take = cr ? qsizetype(cr - begin) : scan;
    FLine.append(reinterpret_cast<const char*>(begin), take);
    FInputPos += int(take) + (cr ? 1 : 0);
    PumpWhenDue(int(take) + (cr ? 1 : 0));
    if (cr) {
      // A zero byte ends the text early, as it would in the meter's own strings.
      Line = std::string_view(FLine.constData(), qstrnlen(FLine.constData(), size_t(FLine.size())));
      return true;
    }
    if (FLine.size() >= LineBufferSize) {
      ReportInvalidData(QStringLiteral("0x076"), QString());
      return false;
    }
    if (Aborted())
      return false;
  }
}

bool TMeterProtocol::ReadLine(QString& Target)
{
  TWatchScope watch(*this);
  std::string_view line;
  if (!ReadLineBytes(line))
    return false;
  // The meter's 8-bit texts read as the data file's do, so a byte above 0x7F is not lost.
  Target = DecodeFileText(line);
  return true;
}

bool TMeterProtocol::WaitForReady(TCommMethod Method)
{
  TWatchScope watch(*this);
  FView.SetLabel(TMeterLabel::Downloading, tr("Status: Connecting..."));
  // Whatever was taken from an earlier connection is gone with it.
  FInputPos = FInputLength = 0;
  FLineLost = false;
  int matched = 0;
  bool send = true;
  auto lastSend = TClock::now();
  while (FStream && !FRequests.CancelConnectRequested && !FRequests.BackRequested) {
    unsigned char byte;
    const bool got = TakeByte(byte);
    if (got) {
      // A mismatching byte restarts the match without being compared with the prompt's start.
      if (byte == static_cast<unsigned char>(ReadyPrompt[matched])) {
        if (++matched == ReadyPromptLength)
          return true;
      } else {
        matched = 0;
      }
    } else if (InputEnded()) {
      // A dead line ends the handshake; the caller closes the port.
      return false;
    }
    if (send) {
      FStream->WriteString(WakeUpCommand);
      FStream->Flush();
      send = false;
      lastSend = TClock::now();
    }
    // Counted in time rather than polling cycles, so sleeping on the event cannot shorten it.
    if (TClock::now() - lastSend >= FResendInterval)
      send = true;
    if (got)
      PumpWhenDue(1);
    else
      Idle(lastSend + FResendInterval);
  }
  if (FStream)
    FStream->Disconnect();
  if (FRequests.CancelConnectRequested)
    FView.CloseWizard();
  if (FRequests.BackRequested)
    FView.ShowPortPage(Method);
  FView.UpdateButtons();
  return false;
}

void TMeterProtocol::ReportInvalidData(const QString& Code, const QString& Received)
{
  FLastErrorCode = Code;
  if (FStream)
    FStream->Disconnect();
  FView.ShowInvalidData(InvalidDataMessage(Code, Received));
  FView.CloseWizard();
}

void TMeterProtocol::SendAbort()
{
  // Nobody is listening on a dead line, and the writer would only report the loss again.
  if (!FStream || FStream->LineLost())
    return;
  FStream->WriteString(AbortCommand);
  FStream->Flush();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool TMeterProtocol::ReadLines(std::initializer_list<QString*> Targets)
{
  for (QString* target : Targets)
    if (!ReadLine(*target))
      return false;
  return true;
}

bool TMeterProtocol::ReadInteger(qint32& Value, const char* Code)
{
  return ReadIntegerWithin(Value, std::numeric_limits<qint32>::min(),
                           std::numeric_limits<qint32>::max(), Code);
}

// A count sizes what follows: a negative or absurd one is invalid data like a non-number.
bool TMeterProtocol::ReadCount(qint32& Value, qint32 Maximum, const char* Code)
{
  return ReadIntegerWithin(Value, 0, Maximum, Code);
}

// The meter's integers: an optional sign and decimal digits, nothing else (no blanks, no line
// feed).
bool TMeterProtocol::ReadIntegerWithin(qint32& Value, qint32 Minimum, qint32 Maximum,
                                       const char* Code)
{
  QString line;
  if (!ReadLine(line))
    return false;
  if (!ParseInt32(line, Value) || Value < Minimum || Value > Maximum) {
    ReportInvalidData(QLatin1String(Code), line);
    return false;
  }
  return true;
}

bool TMeterProtocol::ReadNumber(double& Value, const char* Code)
{
  QString line;
  if (!ReadLine(line))
    return false;
  if (!FData.ParseNumber(line, Value)) {
    ReportInvalidData(QLatin1String(Code), line);
    return false;
  }
  return true;
}

// Samples are the bulk of a download: parsed from the line's bytes, the same conversion as
// ParseNumber, with the text made only for an error report.
bool TMeterProtocol::ParseSample(std::string_view Line, double& Value, const char* Code)
{
  if (FData.ParseNumberBytes(Line, Value))
    return true;
  ReportInvalidData(QLatin1String(Code), DecodeFileText(Line));
  return false;
}

bool TMeterProtocol::ReadTestHeader(TTest& Test)
{
  if (!ReadLine(Test.Version))
    return false;
  qint32 number = 0;
  if (!ReadInteger(number, "0x253"))
    return false;
  Test.TestNumber = static_cast<quint32>(number);
  return ReadLines({&Test.TestDate, &Test.TestTime, &Test.ExaminerID, &Test.CustomerName,
                    &Test.VehicleRegistration});
}

bool TMeterProtocol::DownloadTestList(TCommMethod Method)
{
  TWatchScope watch(*this);
  FLastErrorCode.clear();
  if (!WaitForReady(Method))
    return false;
  FStream->WriteString(TestListCommand);
  FStream->Flush();

  FRequests.AbortRequested = false;
  FView.ShowPage(TMeterPage::TestSelection);
  FView.ProcessMessages();
  FData.DataLoaded = true;

  if (!ReadLines({&FData.ProductName, &FData.FirmwareVersion, &FData.FirmwareVersionSuffix,
                  &FData.SerialNumber, &FData.CalibrationDate, &FData.CalibrationDueDate,
                  &FData.ImperialOrMetric, &FData.TestsSinceCalibration}))
    return false;
  qint32 count = 0;
  if (!ReadCount(count, MaxTestCount, "0x223"))
    return false;

  FData.RecordCount = count;
  FView.SetProgressRange(count * ProgressPerTest);
  FView.ClearTestList();
  // Entries grow as tests arrive, so a count that is never delivered allocates nothing.
  if (FData.Tests.size() > count)
    FData.Tests.resize(count);
  FView.SetLabel(TMeterLabel::Percent, PercentText(0));

  for (int i = 0; i < count; ++i) {
    if (Aborted())
      return false;
    ShowTestLabels(i, count);
    TTest test = i < FData.Tests.size() ? FData.Tests[i] : TTest();
    if (!ReadTestHeader(test))
      return false;
    QString ignored;
    for (int k = 0; k < 10; ++k)
      if (!ReadLine(ignored))
        return false;
    if (i < FData.Tests.size())
      FData.Tests[i] = test;
    else
      FData.Tests.append(test);
    FView.AddTestRow(TestListRow(i, test));
  }
  FView.SetLabel(TMeterLabel::Percent, PercentText(100));
  return true;
}

void TMeterProtocol::SendSelectionMask()
{
  QByteArray mask;
  if (FLegacyFirmware) {
    mask.fill('0', LegacyMaskLength);
  } else {
    // Sized to the list, however long it is.
    const int rows = FView.TestRowCount();
    mask.reserve(rows + 3);
    for (int row = 0; row < rows; ++row)
      mask.append(FView.IsTestRowTicked(row) ? '1' : '0');
  }
  mask.append('\r');
  mask.append('\r');
  mask.append('\0');
  // The meter takes the mask one byte at a time.
  for (const char byte : std::as_const(mask)) {
    FStream->Write(static_cast<unsigned char>(byte));
    FStream->Flush();
    std::this_thread::sleep_for(FMaskBytePause);
  }
}

void TMeterProtocol::ShowTestLabels(int Index, int Count)
{
  FView.SetLabel(TMeterLabel::DownloadingHeader, DownloadingHeaderText(Index));
  FView.SetLabel(TMeterLabel::TestOfCount, TestOfCountText(Index, Count));
}

void TMeterProtocol::SetPercent(qint64 Percent)
{
  if (Percent == FShownPercent)
    return;
  FShownPercent = Percent;
  FView.SetLabel(TMeterLabel::Percent, PercentText(Percent));
}

void TMeterProtocol::SetPosition(int Position)
{
  if (Position == FShownPosition)
    return;
  FShownPosition = Position;
  FView.SetProgressPosition(Position);
}

bool TMeterProtocol::DownloadSelectedTests(TCommMethod Method)
{
  TWatchScope watch(*this);
  FLastErrorCode.clear();
  FWholeTests = 0;
  const bool maskWasLegacy = FLegacyFirmware;
  if (!WaitForReady(Method))
    return false;
  FStream->WriteString(SelectedDownloadCommand);
  FStream->Flush();
  int selected = 0;
  if (!FLegacyFirmware)
    for (int row = 0; row < FView.TestRowCount(); ++row)
      selected += FView.IsTestRowTicked(row) ? 1 : 0;
  SendSelectionMask();

  FRequests.AbortRequested = false;
  FView.ShowPage(TMeterPage::Downloading);
  FView.ProcessMessages();
  FData.DataLoaded = true;

  if (!ReadLines({&FData.ProductName, &FData.FirmwareVersion, &FData.FirmwareVersionSuffix}))
    return false;
  // A version that is no number is taken as the oldest firmware: no selection, no extra fields.
  double firmware = 0.0;
  if (!FData.ParseNumber(FData.FirmwareVersion + "." + FData.FirmwareVersionSuffix, firmware))
    firmware = 0.0;
  FLegacyFirmware = firmware < 3.0;
  const bool extraFields = firmware > 1.13;
  if (FLegacyFirmware == maskWasLegacy) {
    FRequests.AbortRequested = false;
    FView.ShowPage(TMeterPage::Downloading);
    FView.ProcessMessages();
  }

  FView.SetLabel(TMeterLabel::Downloading, tr("Status: Downloading..."));
  if (!ReadLines({&FData.SerialNumber, &FData.CalibrationDate, &FData.CalibrationDueDate,
                  &FData.ImperialOrMetric, &FData.TestsSinceCalibration}))
    return false;
  qint32 count = 0;
  if (!ReadCount(count, MaxTestCount, "0x223"))
    return false;

  FData.RecordCount = FLegacyFirmware ? count : selected;
  const int records = FData.RecordCount;
  FProgressMaximum = records * ProgressPerTest;
  FView.SetProgressRange(FProgressMaximum);
  FShownPosition = 0;
  FShownPercent = -1;
  if (FData.Tests.size() > records)
    FData.Tests.resize(records);
  FSamplesReceived = 0;
  FSampleTotal = qint64(records) * WheelCountFixed * NominalSamplesPerWheel;
  SetPercent(0);

  for (int i = 0; i < records; ++i) {
    if (Aborted())
      return false;
    ShowTestLabels(i, records);
    TTest test;
    if (!ReadSelectedTest(test, i, extraFields))
      return false;
    if (i < FData.Tests.size())
      FData.Tests[i] = std::move(test);
    else
      FData.Tests.append(std::move(test));
    FWholeTests = i + 1;
  }
  SetPercent(100);
  SetPosition(FProgressMaximum);
  FView.SetLabel(TMeterLabel::Downloading, tr("Download Completed. Disconnecting now..."));
  FData.MarkDownloaded();
  return true;
}

// One test of the selected download, through its last wheel's closing line.
bool TMeterProtocol::ReadSelectedTest(TTest& Test, int Index, bool ExtraFields)
{
  if (!ReadTestHeader(Test) || !ReadCount(Test.WheelsCount, MaxWheelsCount, "0x266"))
    return false;
  FView.ShowTestIdentity(Test.ExaminerID, Test.VehicleRegistration);
  Test.WheelPresent.fill(0);
  for (int w = 0; w < Test.WheelsCount; ++w) {
    qint32 flag = 0;
    if (!ReadInteger(flag, "0x278"))
      return false;
    Test.WheelPresent[w] = flag == 1 ? 1 : 0;
  }
  if (ExtraFields) {
    if (!ReadLines(
            {&Test.ChassisType, &Test.FrontAxleRating, &Test.RearAxleRating, &Test.CalcMethod}))
      return false;
  } else {
    Test.ChassisType = Test.FrontAxleRating = Test.RearAxleRating = Test.CalcMethod = "0";
  }
  // Every reader of a test looks at four wheels; those the meter did not send are untested.
  Test.Wheels.resize(WheelCountFixed);
  for (TWheel& wheel : Test.Wheels)
    wheel.Version = "0";
  for (int j = 0; j < Test.WheelsCount; ++j) {
    if (Aborted())
      return false;
    SetPosition(Index * ProgressPerTest + j * ProgressPerWheel);
    TWheel& wheel = Test.Wheels[j];
    if (Test.WheelPresent[j] == 0) {
      FSamplesReceived += NominalSamplesPerWheel;
      continue;
    }
    if (!ReadWheel(wheel, ExtraFields, Index, j))
      return false;
  }
  return true;
}

bool TMeterProtocol::ReadWheel(TWheel& Wheel, bool ExtraFields, int TestIndex, int WheelIndex)
{
  if (!ReadLines({&Wheel.Version, &Wheel.RecordTag, &Wheel.TestDate, &Wheel.TestTime,
                  &Wheel.WheelNumber, &Wheel.TestDuration, &Wheel.DampingEfficiency,
                  &Wheel.FundamentalFreq, &Wheel.NoOfRebounds, &Wheel.ResultCode,
                  &Wheel.SamplingRate}))
    return false;
  static const char* const MCodes[3] = {"0x314", "0x321", "0x328"};
  static const char* const CCodes[3] = {"0x338", "0x345", "0x352"};
  for (int k = 0; k < 3; ++k)
    if (!ReadInteger(Wheel.M[k], MCodes[k]))
      return false;
  for (int k = 0; k < 3; ++k)
    if (!ReadInteger(Wheel.C[k], CCodes[k]))
      return false;
  if (!ReadLines({&Wheel.InitMag, &Wheel.NoMx, &Wheel.NoMn}))
    return false;
  for (TPeak& peak : Wheel.Maxima)
    if (!ReadNumber(peak.M, "0x366") || !ReadInteger(peak.Idx, "0x372"))
      return false;
  for (TPeak& peak : Wheel.Minima)
    if (!ReadNumber(peak.M, "0x383") || !ReadInteger(peak.Idx, "0x389"))
      return false;
  if (!ReadLines({&Wheel.SpareText1, &Wheel.SpareText2, &Wheel.MagMax, &Wheel.MagMin}) ||
      !ReadCount(Wheel.SampleCount, MaxSampleCount, "0x403"))
    return false;
  if (ExtraFields) {
    if (!ReadLines({&Wheel.TestMode, &Wheel.RefRating}))
      return false;
  } else {
    Wheel.TestMode = Wheel.RefRating = "0";
  }
  if (!ReadSamples(Wheel, TestIndex, WheelIndex))
    return false;
  QString closing;
  return ReadLine(closing);
}

bool TMeterProtocol::ReadSamples(TWheel& Wheel, int TestIndex, int WheelIndex)
{
  const int count = Wheel.SampleCount;
  // Reserved up to a normal wheel's size only; a larger count grows as the samples arrive.
  const int reserve = std::min(count, 4 * NominalSamplesPerWheel);
  for (TDoubleDynArray* series : {&Wheel.X, &Wheel.Y, &Wheel.Z, &Wheel.MAG}) {
    series->clear();
    series->reserve(reserve);
  }
  bool raw = false;
  for (int s = 0; s < count; ++s) {
    SetPosition(TestIndex * ProgressPerTest + WheelIndex * ProgressPerWheel +
                int(qint64(s) * ProgressPerWheel / count));
    std::string_view line;
    if (!ReadLineBytes(line))
      return false;
    // Each wheel says for itself whether its samples carry the X, Y and Z values too.
    if (s == 0) {
      raw = line == RawDataMarker;
      if (raw && !ReadLineBytes(line))
        return false;
    }
    double x = 0, y = 0, z = 0, mag = 0;
    if (raw) {
      if (!ParseSample(line, x, "0x1133") || !ReadLineBytes(line) ||
          !ParseSample(line, y, "0x1140") || !ReadLineBytes(line) ||
          !ParseSample(line, z, "0x1147") || !ReadLineBytes(line) ||
          !ParseSample(line, mag, "0x471"))
        return false;
    } else if (!ParseSample(line, mag, "0x471")) {
      return false;
    }
    Wheel.X.append(x);
    Wheel.Y.append(y);
    Wheel.Z.append(z);
    Wheel.MAG.append(mag);
    ++FSamplesReceived;
    // A wheel with more samples than usual must not push the caption past 100%.
    SetPercent(std::min<qint64>(100, FSamplesReceived * 100 / FSampleTotal));
  }
  return true;
}
