// The meter protocol end to end: the serial comm stream on the simulated meter's
// pseudo-terminal, port closed and re-opened between the list and the download as the wizard
// does it.
#include "GeneratedTests.h"
#include "MeterProtocol.h"
#include "MeterTestSupport.h"
#include "SerialCommStream.h"
#include "ShowException.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <utility>

namespace {

class SimulatedDownload {
public:
  explicit SimulatedDownload(const QStringList& Arguments) : Meter(Arguments)
  {
    Protocol.SetStream(&Stream);
    Stream.SetPortName(Meter.DevicePath());
  }
  ~SimulatedDownload() { Stream.Disconnect(); }

  bool List()
  {
    Stream.Connect();
    const bool ok = Protocol.DownloadTestList(TCommMethod::Serial);
    Stream.Disconnect();
    return ok;
  }
  bool Download(const QList<bool>& Ticks)
  {
    View.Ticked = Ticks;
    Stream.Connect();
    const bool ok = Protocol.DownloadSelectedTests(TCommMethod::Serial);
    if (!ok)
      Protocol.SendAbort();
    Stream.Disconnect();
    return ok;
  }

  TSimulatedMeter Meter;
  TDAMPRTEST Data;
  TMeterRequests Requests;
  TRecordingView View;
  TSerialCommStream Stream;
  TMeterProtocol Protocol{Data, Requests, View};
};

// The protocol on a terminal with nothing behind it: nothing written there is ever answered.
struct TSilentMeter {
  TSilentMeter()
  {
    if (Master < 0 || grantpt(Master) != 0 || unlockpt(Master) != 0)
      ADD_FAILURE() << "no pseudo-terminal";
    Protocol.SetStream(&Stream);
    Stream.SetPortName(QString::fromLocal8Bit(ptsname(Master)));
    Stream.Connect();
  }
  ~TSilentMeter()
  {
    Stream.Disconnect();
    close(Master);
  }
  const int Master = posix_openpt(O_RDWR | O_NOCTTY);
  TDAMPRTEST Data;
  TMeterRequests Requests;
  TRecordingView View;
  TSerialCommStream Stream;
  TMeterProtocol Protocol{Data, Requests, View};
};

TDAMPRTEST Generated(int Count)
{
  TDAMPRTEST data;
  GenerateTests(data, Count);
  return data;
}

} // namespace

TEST(MeterSimulator, ListThenSelectionDeliversExactlyTheTickedTests)
{
  SimulatedDownload run({"--generate", "4"});
  ASSERT_TRUE(run.List());
  ASSERT_EQ(run.View.Rows.size(), 4);
  EXPECT_EQ(run.View.Rows[2][1], "ABC-003");
  ASSERT_TRUE(run.Download({false, true, false, true}));
  const TDAMPRTEST expected = Generated(4);
  ASSERT_EQ(run.Data.RecordCount, 2);
  EXPECT_EQ(run.Data.Tests[0].TestNumber, 2u);
  EXPECT_EQ(run.Data.Tests[1].TestNumber, 4u);
  const TWheel& got = run.Data.Tests[1].Wheels[2];
  const TWheel& sent = expected.Tests[3].Wheels[2];
  EXPECT_EQ(got.MAG, sent.MAG);
  EXPECT_EQ(got.Maxima[3].M, sent.Maxima[3].M);
  EXPECT_EQ(got.MagMax, sent.MagMax);
  EXPECT_EQ(got.RefRating, sent.RefRating);
  EXPECT_TRUE(run.Data.HasData);
  EXPECT_TRUE(run.View.Messages.isEmpty());
}

TEST(MeterSimulator, EveryFirmwareGenerationDownloadsAllItsTests)
{
  struct TCase {
    const char* Firmware;
    const char* Suffix;
    bool Legacy;
    bool Extra;
  } cases[] = {{"3", "10", false, true},
               {"2", "50", true, true},
               {"1", "13", true, false},
               {"1", "14", true, true},
               {"v3", "x", true, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Firmware) + "." + c.Suffix);
    SimulatedDownload run({"--generate", "3", "--firmware", c.Firmware, "--suffix", c.Suffix});
    ASSERT_TRUE(run.List());
    ASSERT_TRUE(run.Download({true, true, true}));
    // A version that is no number counts as the oldest firmware.
    EXPECT_EQ(run.Protocol.LegacyFirmware(), c.Legacy);
    ASSERT_EQ(run.Data.RecordCount, 3);
    // The third generated test has its rear left wheel untested.
    EXPECT_EQ(run.Data.Tests[2].WheelPresent, (std::array<qint32, 4>{1, 1, 1, 0}));
    EXPECT_EQ(run.Data.Tests[2].Wheels[3].SampleCount, 0);
    EXPECT_EQ(run.Data.Tests[0].Wheels[0].SampleCount, 400);
    EXPECT_EQ(run.Data.Tests[0].ChassisType, c.Extra ? "1" : "0");
    EXPECT_EQ(run.Data.Tests[0].Wheels[1].TestMode, c.Extra ? "1" : "0");
  }
}

TEST(MeterSimulator, OlderMeterGetsFixedMaskAndNewerMeterThenNeedsItsList)
{
  {
    SimulatedDownload run({"--generate", "2", "--firmware", "2", "--suffix", "0"});
    run.Protocol.SetLegacyFirmware(true);
    ASSERT_TRUE(run.Download({}));
    EXPECT_EQ(run.Data.RecordCount, 2);
    EXPECT_TRUE(run.Protocol.LegacyFirmware());
  }
  SimulatedDownload run({"--generate", "2"});
  run.Protocol.SetLegacyFirmware(true);
  ASSERT_TRUE(run.Download({}));
  EXPECT_EQ(run.Data.RecordCount, 0);
  EXPECT_FALSE(run.Protocol.LegacyFirmware());
}

TEST(MeterSimulator, RawSamplesCarryAllFourSeries)
{
  SimulatedDownload run({"--generate", "1", "--raw"});
  ASSERT_TRUE(run.List());
  ASSERT_TRUE(run.Download({true}));
  const TWheel& got = run.Data.Tests[0].Wheels[1];
  const TDAMPRTEST generated = Generated(1);
  const TWheel& sent = generated.Tests[0].Wheels[1];
  EXPECT_EQ(got.X, sent.X);
  EXPECT_EQ(got.Y, sent.Y);
  EXPECT_EQ(got.Z, sent.Z);
  EXPECT_EQ(got.MAG, sent.MAG);
}

TEST(MeterSimulator, MeterWithoutTestsFinishesWithNothing)
{
  SimulatedDownload run({"--generate", "0"});
  ASSERT_TRUE(run.List());
  EXPECT_TRUE(run.View.Rows.isEmpty());
  ASSERT_TRUE(run.Download({}));
  EXPECT_EQ(run.Data.RecordCount, 0);
  EXPECT_FALSE(run.Data.HasData);
}

TEST(MeterSimulator, NoisyFirstPromptIsOvercomeByTheRepeatedWakeUp)
{
  SimulatedDownload run({"--generate", "1", "--noise"});
  run.Protocol.SetResendInterval(std::chrono::milliseconds(300));
  ASSERT_TRUE(run.List());
  EXPECT_EQ(run.View.Rows.size(), 1);
}

TEST(MeterSimulator, BadValuesAreReportedWithTheirCodeAndText)
{
  const char* codes[] = {"0x223", "0x253",  "0x266",  "0x278",  "0x314", "0x321", "0x328",
                         "0x338", "0x345",  "0x352",  "0x366",  "0x372", "0x383", "0x389",
                         "0x403", "0x1133", "0x1140", "0x1147", "0x471"};
  for (const char* code : codes) {
    SCOPED_TRACE(code);
    SimulatedDownload run({"--generate", "2", "--bad-value", code, "--bad-text", "1x"});
    const bool listed = run.List();
    const bool ok = listed && run.Download({true, false});
    EXPECT_FALSE(ok);
    ASSERT_EQ(run.View.Messages.size(), 1);
    EXPECT_TRUE(
        run.View.Messages[0].endsWith(QString("Error Code: ") + code + "\r\nData Received: 1x"))
        << run.View.Messages[0].toStdString();
    EXPECT_FALSE(run.Data.HasData);
  }
}

TEST(MeterSimulator, OverLongLineEndsTheListWithItsCode)
{
  SimulatedDownload run({"--generate", "1", "--long-line"});
  EXPECT_FALSE(run.List());
  ASSERT_EQ(run.View.Messages.size(), 1);
  EXPECT_TRUE(run.View.Messages[0].endsWith("Error Code: 0x076"));
}

TEST(MeterSimulator, AbsurdTestCountIsRefused)
{
  SimulatedDownload run({"--generate", "1", "--bad-value", "0x223", "--bad-text", "2147483647"});
  EXPECT_FALSE(run.List());
  ASSERT_EQ(run.View.Messages.size(), 1);
  EXPECT_TRUE(run.View.Messages[0].contains("Error Code: 0x223"));
  EXPECT_TRUE(run.Data.Tests.isEmpty());
}

TEST(MeterSimulator, CancelWhileTheListArrivesAndDuringTheDownload)
{
  SimulatedDownload run({"--generate", "8", "--bytes-per-second", "4000"});
  run.View.OnPump = [&run](TRecordingView& V) {
    if (V.Rows.size() == 2)
      run.Requests.AbortRequested = true;
  };
  EXPECT_FALSE(run.List());
  EXPECT_EQ(run.View.Rows.size(), 2);

  // The meter is told to stop, and the next handshake on the same meter still works.
  QList<bool> all(2, true);
  run.View.OnPump = [&run](TRecordingView& V) {
    if (V.LastPosition > 5)
      run.Requests.AbortRequested = true;
  };
  EXPECT_FALSE(run.Download(all));
  EXPECT_FALSE(run.Data.HasData);
  EXPECT_TRUE(run.View.Messages.isEmpty());

  run.View.OnPump = nullptr;
  run.View.Rows.clear();
  run.Stream.Connect();
  EXPECT_TRUE(run.Protocol.WaitForReady(TCommMethod::Serial));
}

TEST(MeterSimulator, CancelDuringHandshakeWithASilentMeter)
{
  TSilentMeter run;
  auto& [master, data, requests, view, stream, protocol] = run;
  protocol.SetResendInterval(std::chrono::milliseconds(20));
  const auto start = std::chrono::steady_clock::now();
  view.OnPump = [&](TRecordingView&) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(150))
      run.Requests.CancelConnectRequested = true; // clang 14 cannot capture a structured binding
  };
  EXPECT_FALSE(protocol.WaitForReady(TCommMethod::Serial));
  EXPECT_TRUE(view.Closed);
  EXPECT_FALSE(stream.IsConnected());
  EXPECT_TRUE(view.Messages.isEmpty());
  // The wake-up command went out again and again meanwhile.
  QByteArray sent(4096, 0);
  const ssize_t n = read(master, sent.data(), sent.size());
  ASSERT_GT(n, 0);
  EXPECT_GE(QByteArray(sent.constData(), n).count("INIT_DAMPR+DATALOGGER\r"), 2);
}

TEST(MeterSimulator, HangUpMidTransferLeavesTheDownloadUnfinished)
{
  SimulatedDownload run({"--generate", "3", "--hangup-after", "5000"});
  ASSERT_TRUE(run.List());
  // Nothing more arrives after the hang-up; the user's Cancel is the way out.
  run.View.OnPump = [&run](TRecordingView& V) {
    if (!run.Meter.Running() && V.Pages.contains("download"))
      run.Requests.AbortRequested = true;
  };
  EXPECT_FALSE(run.Download({true, true, true}));
  EXPECT_FALSE(run.Data.HasData);
  EXPECT_TRUE(run.View.Messages.isEmpty());
}

TEST(MeterSimulator, LostLineEndsTheExchangeByItselfAndIsReportedOnce)
{
  const struct {
    const char* Where;
    const char* After;
  } cases[] = {
      {"list", "100"},      // part-way through the test list
      {"download", "5000"}, // in the middle of a wheel's samples
      {"mask", "2"},        // while the selection mask goes out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Where);
    QStringList shown;
    SetApplicationShowException([&](const Exception& E) { shown << E.Message(); });
    SimulatedDownload run({"--generate", "3", "--hangup-in", c.Where, "--hangup-after", c.After});
    // Only a safety net: the loss itself must end the exchange.
    QTimer net;
    net.setSingleShot(true);
    QObject::connect(&net, &QTimer::timeout, [&run] { run.Requests.AbortRequested = true; });
    net.start(20000);
    if (QLatin1String(c.Where) == QLatin1String("list")) {
      EXPECT_FALSE(run.List());
    } else {
      ASSERT_TRUE(run.List());
      EXPECT_FALSE(run.Download({true, true, true}));
    }
    EXPECT_TRUE(net.isActive());
    EXPECT_TRUE(run.Protocol.LineLost());
    EXPECT_FALSE(run.Data.HasData);
    EXPECT_TRUE(run.View.Messages.isEmpty());
    ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_TRUE(shown[0].contains("was lost"));
    SetApplicationShowException(nullptr);
  }
}

// A meter that says nothing costs nothing: the protocol sleeps until a byte or the UI wakes it.
TEST(MeterSimulator, QuietLineDoesNotWakeTheProtocol)
{
  TSilentMeter run;
  auto& [master, data, requests, view, stream, protocol] = run;
  QTimer::singleShot(500, [&run] { run.Requests.AbortRequested = true; });
  QString line;
  EXPECT_FALSE(protocol.ReadLine(line));
  EXPECT_LE(view.Pumps, 3);
  // A line that then comes still wakes it.
  requests.AbortRequested = false;
  ASSERT_EQ(write(master, "late\r", 5), 5);
  EXPECT_TRUE(protocol.ReadLine(line));
  EXPECT_EQ(line, "late");
}

TEST(MeterSimulator, StalledMeterCanBeCancelled)
{
  SimulatedDownload run({"--generate", "2", "--stall", "--stall-after", "300"});
  ASSERT_TRUE(run.List());
  // A quiet line wakes nobody: the user's Cancel arrives as a UI event of its own.
  bool armed = false;
  run.View.OnPump = [&](TRecordingView& V) {
    if (V.Pages.contains("download") && !std::exchange(armed, true))
      QTimer::singleShot(300, [&run] { run.Requests.AbortRequested = true; });
  };
  EXPECT_FALSE(run.Download({true, true}));
  EXPECT_FALSE(run.Data.HasData);
  EXPECT_LT(run.View.LastPosition, run.View.ProgressMaximum);
}

TEST(MeterSimulator, ServesTheTestsOfADataFile)
{
  TDAMPRTEST original = Generated(2);
  const QString path = QDir::temp().filePath(QString("meter-sim-%1.dpr").arg(getpid()));
  ASSERT_TRUE(original.SaveToFile(path));
  {
    SimulatedDownload run({"--file", path});
    ASSERT_TRUE(run.List());
    ASSERT_TRUE(run.Download({true, true}));
    ASSERT_EQ(run.Data.RecordCount, 2);
    EXPECT_EQ(run.Data.Tests[1].VehicleRegistration, original.Tests[1].VehicleRegistration);
    EXPECT_EQ(run.Data.Tests[1].Wheels[0].MAG, original.Tests[1].Wheels[0].MAG);
  }
  QFile::remove(path);
}
