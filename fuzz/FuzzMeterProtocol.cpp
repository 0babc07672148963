// The meter protocol reading a meter's whole reply stream: the test list, the selected download,
// or the wizard's whole conversation (list, then download of the ticked rows), with the reply
// handed out in chunks of any size. Besides crashes and leaks it checks that the data set agrees
// with itself after a successful exchange, that a refused reply is reported and closes the
// wizard, and that a downloaded data set saves to a file that reads back to the same text.
//
// Input: a mode byte, a chunk byte (0: everything waiting at once), then the meter's bytes.
// Mode bits 0-1: 0 or 3 the whole conversation, 1 the test list, 2 the selected download;
// bit 2: the meter was taken for older firmware; bits 3-7: which rows are ticked (0: all).
#include "CommStream.h"
#include "DataFileWriter.h"
#include "FuzzCheck.h"
#include "MeterProtocol.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_meter_protocol", What);
}

// The meter's side of the line: hands out the input, takes whatever is written, and reports the
// line lost once everything was read, so every wait ends.
class TReplayStream : public TBytewiseCommStream {
public:
  TReplayStream(const uint8_t* Data, size_t Size, int Chunk)
      : FData(Data), FSize(Size), FChunk(Chunk)
  {
  }
  void Connect() override { FConnected = true; }
  void Disconnect() override { FConnected = false; }
  bool IsConnected() override { return FConnected; }
  bool LineLost() override { return FPos == FSize; }
  bool Read(unsigned char& Byte) override
  {
    if (FPos == FSize)
      return false;
    Byte = FData[FPos++];
    return true;
  }
  bool Write(unsigned char) override { return true; }
  bool Flush() override { return true; }
  void PurgeRxBuffer() override {}
  void PurgeTxBuffer() override {}
  int ReadData(void* const Buffer, const int Count) override
  {
    size_t take = std::min(FSize - FPos, size_t(Count));
    if (FChunk > 0)
      take = std::min(take, size_t(FChunk));
    std::memcpy(Buffer, FData + FPos, take);
    FPos += take;
    return int(take);
  }

private:
  const uint8_t* FData;
  size_t FSize;
  size_t FPos = 0;
  int FChunk;
  bool FConnected = true;
};

class TFuzzView : public TMeterView {
public:
  explicit TFuzzView(int TickPattern) : FTickPattern(TickPattern) {}
  void SetLabel(TMeterLabel, const QString&) override {}
  void SetProgressRange(int) override {}
  void SetProgressPosition(int) override {}
  void ShowPage(TMeterPage) override {}
  void ShowPortPage(TCommMethod) override {}
  void UpdateButtons() override {}
  void CloseWizard() override { Closed = true; }
  void ClearTestList() override { Rows = 0; }
  void AddTestRow(const QStringList& Columns) override
  {
    if (Columns.size() != 5)
      Fail("a test list row without its five columns");
    ++Rows;
  }
  int TestRowCount() const override { return Rows; }
  bool IsTestRowTicked(int Row) const override
  {
    return FTickPattern == 0 || (Row + 1) % (FTickPattern + 1) != 0;
  }
  void ShowTestIdentity(const QString&, const QString&) override {}
  void ShowInvalidData(const QString&) override { ++InvalidData; }
  void ProcessMessages() override {}

  int Rows = 0;
  int InvalidData = 0;
  bool Closed = false;

private:
  int FTickPattern;
};

// A refused reply is named by its code, shown once and closes the wizard; any other failure is
// silent.
void CheckOutcome(const TMeterProtocol& Protocol, TFuzzView& View)
{
  const bool refused = !Protocol.LastErrorCode().isEmpty();
  if (refused != (View.InvalidData > 0) || View.InvalidData > 1 || refused != View.Closed)
    Fail("a refused reply was not reported exactly once, with the wizard closed");
  View.InvalidData = 0;
  View.Closed = false;
}

void CheckList(const TDAMPRTEST& Data, const TFuzzView& View)
{
  if (Data.RecordCount != View.Rows || Data.Tests.size() != Data.RecordCount)
    Fail("the test list, the rows and the record count disagree");
}

void CheckDownload(const TDAMPRTEST& Data)
{
  if (Data.Tests.size() != Data.RecordCount)
    Fail("the download's record count and its tests disagree");
  for (const TTest& test : Data.Tests) {
    if (test.Wheels.size() != WheelCountFixed || test.WheelsCount > WheelCountFixed)
      Fail("a downloaded test without its four wheels");
    for (int w = 0; w < test.WheelsCount; ++w) {
      const TWheel& wheel = test.Wheels[w];
      const qsizetype n = test.WheelPresent[w] ? wheel.SampleCount : 0;
      if (wheel.MAG.size() != n || wheel.X.size() != n || wheel.Y.size() != n ||
          wheel.Z.size() != n)
        Fail("a wheel's series do not hold its sample count");
    }
  }
  // What was downloaded is saved as a data file and must read back as written.
  const QByteArray written = DataFileBytes(Data);
  TDAMPRTEST again;
  TLoadStatus status = lsInvalidData;
  try {
    status = again.LoadFromBytes(written, "fuzz.dpr");
  } catch (const std::exception&) {
    Fail("a downloaded data set saves to a file that does not read back");
  }
  if (status != lsOK)
    Fail("a downloaded data set saves to a file that does not read back");
  if (DataFileBytes(again) != written)
    Fail("a downloaded data set reads back from its file changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  if (Size < 2)
    return 0;
  const int mode = Data[0] & 3;
  const bool legacy = Data[0] & 4;
  const int tickPattern = Data[0] >> 3;
  TReplayStream stream(Data + 2, Size - 2, Data[1]);
  TDAMPRTEST data;
  TMeterRequests requests;
  TFuzzView view(tickPattern);
  TMeterProtocol protocol(data, requests, view);
  protocol.SetStream(&stream);
  protocol.SetLegacyFirmware(legacy);
  protocol.SetMaskBytePause(std::chrono::milliseconds(0));

  bool listed = true;
  if (mode != 2) {
    listed = protocol.DownloadTestList(TCommMethod::Serial);
    CheckOutcome(protocol, view);
    if (listed)
      CheckList(data, view);
  }
  if (mode != 1 && listed) {
    stream.Connect();
    if (protocol.DownloadSelectedTests(TCommMethod::Serial))
      CheckDownload(data);
    CheckOutcome(protocol, view);
  }
  return 0;
}
