// The download wizard's own cost while a download runs at 9600 baud, byte-paced, against the
// protocol with a view that shows nothing (what the command line pays), measured in one run.
//
// BM_Headless960BytesPerSecond: the reference, the protocol alone; counter cpu_share.
// BM_Wizard960BytesPerSecond: the shown wizard, from Next on its port page; counter cpu_share over
//   the same stretch of the download, and vs_headless, its ratio to the reference above.
// Run it under a real X server (QT_QPA_PLATFORM=xcb) for what a desktop pays; without a
// platform named it runs offscreen.
#include "DownloadWizardForm.h"
#include "HeadlessMeterView.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int MeasuredSeconds = 8;
// The handshake and the mask are over well before this.
constexpr int SettleMs = 1500;
double HeadlessShare = 0;

// Message boxes answered at once: a broken download's notice must not stop the run.
class TQuietDialogs : public TUserDialogs {
public:
  TMsgResult MessageBox(QWidget*, const QString&, const QString&, TMsgIcon, TMsgButtons) override
  {
    return TMsgResult::OK;
  }
  bool OpenFile(QWidget*, TFileDialogOptions&, QString&) override { return false; }
  bool SaveFile(QWidget*, TFileDialogOptions&, QString&) override { return false; }
  void ShowException(QWidget*, const QString&) override {}
};

void BM_Headless960BytesPerSecond(benchmark::State& State)
{
  TSimProcess sim(METER_SIM_PATH, Sim960Arguments());
  for (auto _ : State) {
    const TCpuShare share = HeadlessCpuShare(sim.Path, MeasuredSeconds);
    HeadlessShare = share.Share;
    State.counters["cpu_share"] = share.Share;
    State.SetIterationTime(share.Seconds);
  }
}

void BM_Wizard960BytesPerSecond(benchmark::State& State)
{
  // The wizard's settings and the tests it keeps after the break stay out of the user's own.
  QTemporaryDir scratch;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  qputenv("DAMPOLOG_ARCHIVE", ("sqlite:" + scratch.filePath("archive.sqlite")).toLocal8Bit());
  TQuietDialogs dialogs;
  SetUserDialogs(&dialogs);
  TSimProcess sim(METER_SIM_PATH, Sim960Arguments());
  qputenv("DAMPOLOG_EXTRA_PORTS", sim.Path.toLocal8Bit());
  for (auto _ : State) {
    TDAMPRTEST target;
    TDownloadWizard wizard(target);
    wizard.show();
    wizard.findChild<QRadioButton*>("rbSerialConnection")->setChecked(true);
    auto* next = wizard.findChild<QPushButton*>("bbNext");
    next->click();
    wizard.findChild<QComboBox*>("cbSerialPort")->setCurrentText(sim.Path);
    wizard.Protocol().SetLegacyFirmware(true);
    double cpuStart = 0, cpuEnd = 0;
    std::chrono::steady_clock::time_point start, end;
    QTimer::singleShot(SettleMs, Qt::PreciseTimer, [&] {
      start = std::chrono::steady_clock::now();
      cpuStart = ProcessCpuSeconds();
    });
    QTimer::singleShot(SettleMs + MeasuredSeconds * 1000, Qt::PreciseTimer, [&] {
      end = std::chrono::steady_clock::now();
      cpuEnd = ProcessCpuSeconds();
      wizard.findChild<QPushButton*>("bbCancel")->click();
    });
    next->click(); // returns once the download has stopped
    const double seconds = std::chrono::duration<double>(end - start).count();
    if (seconds <= 0) {
      State.SkipWithError("the download ended before the measurement did");
      break;
    }
    const double share = (cpuEnd - cpuStart) / seconds;
    State.counters["cpu_share"] = share;
    if (HeadlessShare > 0)
      State.counters["vs_headless"] = share / HeadlessShare;
    State.SetIterationTime(seconds);
    wizard.WaitForArchive();
  }
  SetUserDialogs(nullptr);
}

} // namespace

BENCHMARK(BM_Headless960BytesPerSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wizard960BytesPerSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
