#pragma once
// The meter protocol on a serial stream with a view that shows nothing: what the benchmarks of
// the protocol drive, and the reference the download wizard's cost is measured against.
#include "BenchSupport.h"
#include "MeterProtocol.h"
#include "SerialCommStream.h"

#include <QCoreApplication>
#include <chrono>

class THeadlessView : public TMeterView {
public:
  void SetLabel(TMeterLabel Label, const QString&) override
  {
    if (Label == TMeterLabel::DownloadingHeader && !Started) {
      Started = true;
      FirstTest = std::chrono::steady_clock::now();
      CpuAtFirstTest = ProcessCpuSeconds();
    }
  }
  void SetProgressRange(int) override {}
  void SetProgressPosition(int) override {}
  void ShowPage(TMeterPage) override {}
  void ShowPortPage(TCommMethod) override {}
  void UpdateButtons() override {}
  void CloseWizard() override {}
  void ClearTestList() override { Rows = 0; }
  void AddTestRow(const QStringList&) override { ++Rows; }
  int TestRowCount() const override { return Rows; }
  bool IsTestRowTicked(int) const override { return true; }
  void ShowTestIdentity(const QString&, const QString&) override {}
  void ShowInvalidData(const QString&) override { Invalid = true; }
  void ProcessMessages() override
  {
    QCoreApplication::processEvents();
    if (Deadline && std::chrono::steady_clock::now() > *Deadline)
      Requests->AbortRequested = true;
  }
  int Rows = 0;
  bool Invalid = false;
  bool Started = false;
  std::chrono::steady_clock::time_point FirstTest;
  double CpuAtFirstTest = 0;
  TMeterRequests* Requests = nullptr;
  const std::chrono::steady_clock::time_point* Deadline = nullptr;
};

// One protocol on the serial stream of the device at Path.
struct TBenchDownload {
  explicit TBenchDownload(const QString& Path)
  {
    Stream.SetPortName(Path);
    Protocol.SetStream(&Stream);
  }
  TDAMPRTEST Data;
  TMeterRequests Requests;
  THeadlessView View;
  TMeterProtocol Protocol{Data, Requests, View};
  TSerialCommStream Stream;
};

// The simulated meter at 9600 baud, one byte at a time (a UART without a receive FIFO), with
// firmware that sends every test at once, so no list is needed first.
inline QStringList Sim960Arguments()
{
  return {"--generate", "50", "--bytes-per-second", "960", "--uart-burst", "1",
          "--firmware", "2",  "--suffix",           "50"};
}

struct TCpuShare {
  double Share = 0;   // this process's CPU time (all threads) over the wall time
  double Seconds = 0; // the wall time measured
};

// Downloads from the meter at Path for Seconds, measured from the first test record: the
// handshake and the mask's 1 ms per byte are not waiting.
inline TCpuShare HeadlessCpuShare(const QString& Path, int Seconds)
{
  TBenchDownload run(Path);
  auto& [data, requests, view, protocol, stream] = run;
  protocol.SetLegacyFirmware(true);
  stream.Connect();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Seconds);
  view.Requests = &requests;
  view.Deadline = &deadline;
  protocol.DownloadSelectedTests(TCommMethod::Serial);
  TCpuShare share;
  share.Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - view.FirstTest).count();
  share.Share = (ProcessCpuSeconds() - view.CpuAtFirstTest) / share.Seconds;
  protocol.SendAbort();
  stream.Disconnect();
  return share;
}
