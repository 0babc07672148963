// dampolog-cli radio send, radio receive and download --radio against the simulated units: what
// arrives, what is written, and the exit status with its message.
#include "BuildTree.h"
#include "RadioTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

QByteArray RandomBytes(int Count)
{
  QByteArray bytes(Count, 0);
  for (char& byte : bytes)
    byte = char(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QByteArray FileBytes(const QString& Path)
{
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& Path, const QByteArray& Bytes)
{
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Bytes);
}

// The data file without its download time stamp, which differs from run to run.
QByteArray WithoutDownloadTime(QByteArray File)
{
  QList<QByteArray> lines = File.split('\n');
  lines.removeIf(
      [](const QByteArray& Line) { return Line.startsWith("Date and time of data download"); });
  return lines.join('\n');
}

struct TCliRun {
  int Status;
  QString Err;
};

TCliRun RunCli(const QStringList& Arguments, int TimeoutMs = 60000)
{
  TChildProcess cli(DAMPOLOG_CLI_PATH, Arguments);
  const int status = cli.Wait(TimeoutMs);
  return {status, cli.ErrorOutput()};
}

class CliRadioStream : public ::testing::Test {
protected:
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
  QTemporaryDir Dir;
};

} // namespace

TEST_F(CliRadioStream, SendSucceedsOnlyWhenEveryByteWasAcknowledged)
{
  const QByteArray data = RandomBytes(2000);
  WriteFile(Path("in"), data);
  WriteFile(Path("empty"), {});
  const struct {
    QString Unit;
    QString Input;
    QStringList Options;
    int Status;
    QString Message;
    QByteArray Received;
  } cases[] = {
      {"1234:sink:out=" + Path("a"), Path("in"), {}, 0, "", data},
      {"1234:sink:out=" + Path("b"), Path("empty"), {}, 0, "", {}},
      // Out-of-sequence answers, many more than the retries: the unit answers all along.
      {"1234:sink:refuse=1-40,out=" + Path("c"), Path("in"), {}, 0, "", data},
      {"1234:sink:deny=busy",
       Path("in"),
       {},
       33,
       "Stream Data Connection Request Denied: The unit is currently busy and cannot service the "
       "connection.",
       {}},
      {"99:sink",
       Path("in"),
       {"--connect-timeout", "500", "--request-timeout", "100"},
       33,
       "Timed out waiting for a valid Connection Response from Ardelo Quenta.",
       {}},
      // Gone part-way: the stream's own retries end it, not an endless wait.
      {"1234:sink:vanish=400",
       Path("in"),
       {"--request-timeout", "100"},
       33,
       "The unit did not acknowledge the data.",
       {}},
  };
  for (const auto& c : cases) {
    TSimulatedDongle sim({"--unit", c.Unit});
    const TCliRun run = RunCli(
        QStringList{"radio", "send", "--dongle", sim.DevicePath(), "--unit", "1234", c.Input} +
        c.Options);
    EXPECT_EQ(run.Status, c.Status) << c.Unit.toStdString() << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
    if (c.Status == 0) {
      EXPECT_TRUE(FileBytes(c.Unit.section("out=", 1)) == c.Received) << c.Unit.toStdString();
      // Closed with the handshake.
      EXPECT_FALSE(sim.Lines("unit 1234 disconnected", 1).isEmpty());
    }
  }
  EXPECT_EQ(RunCli({"radio", "send", "--dongle", "/nonexistent/dongle", "--unit", "1", Path("in")})
                .Status,
            32);
}

TEST_F(CliRadioStream, ReceiveWritesEverySessionInOrder)
{
  TSimulatedDongle sim({"--unit", "77:initiate:size=700,sessions=2,gap=100,start=100"});
  const TCliRun run = RunCli({"radio", "receive", "--dongle", sim.DevicePath(), "--out",
                              Path("received"), "--sessions", "2"});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  QByteArray session;
  for (int i = 0; i < 700; ++i)
    session.append(char(i % 251));
  EXPECT_TRUE(FileBytes(Path("received")) == session + session);
  EXPECT_EQ(RunCli({"radio", "receive", "--dongle", sim.DevicePath(), "--sessions", "0"}).Status,
            1);
}

TEST_F(CliRadioStream, DownloadOverTheRadioGivesTheSameDataFileAsOverACable)
{
  TChildProcess meter(METER_SIM_PATH, {"--generate", "3"});
  const QString meterPort = meter.ReadLine(5000);
  const TCliRun cable =
      RunCli({"download", "--port", meterPort, "--all", "--out", Path("cable.dpr")});
  ASSERT_EQ(cable.Status, 0) << cable.Err.toStdString();

  TChildProcess radioSim(RADIO_SIM_PATH, {"--unit", "555:meter", "--generate", "3", "--loss", "5"});
  const QString dongle = radioSim.ReadLine(5000);
  const TCliRun radio = RunCli({"download", "--radio", dongle, "--unit", "555", "--all", "--out",
                                Path("radio.dpr"), "--retries", "20", "--request-timeout", "100"});
  ASSERT_EQ(radio.Status, 0) << radio.Err.toStdString();
  EXPECT_FALSE(FileBytes(Path("radio.dpr")).isEmpty());
  EXPECT_TRUE(WithoutDownloadTime(FileBytes(Path("radio.dpr"))) ==
              WithoutDownloadTime(FileBytes(Path("cable.dpr"))));
}

TEST_F(CliRadioStream, AMeterThatVanishesMidDownloadIsNamedAsOverACableAndNothingIsWritten)
{
  TChildProcess radioSim(RADIO_SIM_PATH,
                         {"--unit", "555:meter:vanish=3000", "--generate", "5", "--delay", "5"});
  const QString dongle = radioSim.ReadLine(5000);
  const TCliRun radio = RunCli({"download", "--radio", dongle, "--unit", "555", "--all", "--out",
                                Path("radio.dpr"), "--timeout", "2"});
  EXPECT_EQ(radio.Status, 31) << radio.Err.toStdString();
  EXPECT_TRUE(radio.Err.contains("the meter stopped answering (no data for 2 s)"))
      << radio.Err.toStdString();
  EXPECT_FALSE(radio.Err.contains("did not acknowledge")) << radio.Err.toStdString();
  EXPECT_FALSE(QFile::exists(Path("radio.dpr")));
}

// Ctrl+C after the unit went out of range: the abort and the goodbye go unanswered, and the
// download ends as aborted, not as a unit that stopped acknowledging.
TEST_F(CliRadioStream, CtrlCAfterTheUnitVanishedEndsTheDownloadAsAborted)
{
  TChildProcess radioSim(RADIO_SIM_PATH,
                         {"--unit", "555:meter:vanish=3000", "--generate", "5", "--delay", "5"});
  TChildProcess cli(DAMPOLOG_CLI_PATH,
                    {"download", "--radio", radioSim.ReadLine(5000), "--unit", "555", "--all",
                     "--out", Path("radio.dpr"), "--timeout", "600", "--no-archive"});
  cli.Wait(5000); // the unit has vanished; the meter's silence limit is far off
  cli.Signal(SIGINT);
  EXPECT_EQ(cli.Wait(60000), 31);
  EXPECT_TRUE(cli.ErrorOutput().contains("download aborted; nothing was written"))
      << cli.ErrorOutput().toStdString();
  EXPECT_FALSE(cli.ErrorOutput().contains("did not acknowledge"))
      << cli.ErrorOutput().toStdString();
  EXPECT_FALSE(QFile::exists(Path("radio.dpr")));
}

// The unit keeps answering through a lossy air with duplicates: the default options never give
// up on it, whatever it answers out of turn.
TEST_F(CliRadioStream, DefaultOptionsCarryASendThroughALossyAir)
{
  const QByteArray data = RandomBytes(2500);
  WriteFile(Path("in"), data);
  const struct {
    const char* Seed;
    const char* Loss;
  } cases[] = {{"115", "10"}, {"7", "30"}, {"21", "30"}, {"33", "30"}};
  for (const auto& c : cases) {
    const QString out = Path(QStringLiteral("out%1").arg(c.Seed));
    TChildProcess sim(RADIO_SIM_PATH, {"--seed", c.Seed, "--loss", c.Loss, "--duplicate", "10",
                                       "--delay", "18", "--unit", "200:sink:out=" + out});
    const QString dongle = sim.ReadLine(5000);
    const TCliRun run = RunCli({"radio", "send", "--dongle", dongle, "--unit", "200", Path("in")});
    EXPECT_EQ(run.Status, 0) << c.Seed << " " << run.Err.toStdString();
    EXPECT_TRUE(FileBytes(out) == data) << c.Seed;
  }
}

// Ctrl+C ends a command whatever it waits for, keeping what the unit acknowledged or sent; a
// receive whose unit falls silent ends by itself after --timeout.
TEST_F(CliRadioStream, CtrlCAndSilenceEndEveryRadioCommandWithWhatItKept)
{
  WriteFile(Path("in"), QByteArray(60000, 's'));
  const struct {
    QString Unit;
    QStringList Command;
    QString Flowing;
    bool CtrlC;
    QString Message;
    qint64 InFlight;
  } cases[] = {
      // A vanished unit, and time-outs that would otherwise wait for ever.
      {"1234:sink:vanish=2000,out=" + Path("sink1"),
       {"send", "--unit", "1234", "--request-timeout", "600000", "--retries", "20", Path("in")},
       Path("sink1"),
       true,
       "sending interrupted; the unit acknowledged ",
       77},
      // A unit that still has data refuses the close as pending.
      {"77:initiate:size=60000,start=100",
       {"receive", "--out", Path("r1")},
       Path("r1"),
       true,
       "receiving interrupted; ",
       0},
      {"77:initiate:size=20000,vanish=5000,start=100",
       {"receive", "--out", Path("r2"), "--timeout", "1"},
       Path("r2"),
       false,
       "the unit stopped sending (no data for 1 s); ",
       0},
  };
  for (const auto& c : cases) {
    TChildProcess sim(RADIO_SIM_PATH, {"--unit", c.Unit, "--delay", "5"});
    const QString dongle = sim.ReadLine(5000);
    TChildProcess cli(DAMPOLOG_CLI_PATH,
                      QStringList{"radio", c.Command[0], "--dongle", dongle} + c.Command.mid(1));
    QElapsedTimer timer;
    timer.start();
    while (FileBytes(c.Flowing).size() < 1000 && timer.elapsed() < 30000)
      QThread::msleep(20);
    if (c.CtrlC)
      cli.Signal(SIGINT);
    EXPECT_EQ(cli.Wait(30000), 31) << c.Message.toStdString();
    const QString err = cli.ErrorOutput();
    EXPECT_TRUE(err.contains(c.Message)) << err.toStdString();
    // What was said to be kept is what the file holds; the unit may also hold the packet whose
    // acknowledgement the interrupt did not wait for.
    const qint64 kept = FileBytes(c.Flowing).size();
    EXPECT_GE(kept, 1000);
    const qint64 said = QRegularExpression("(\\d+) bytes").match(err).captured(1).toLongLong();
    EXPECT_LE(said, kept) << err.toStdString();
    EXPECT_GE(said, kept - c.InFlight) << err.toStdString();
  }
}

TEST_F(CliRadioStream, AUnitSerialIsDigitsOnly)
{
  WriteFile(Path("in"), "x");
  for (const char* unit : {" 12", "+12", "12 ", "-0", "0x12", "", "4294967296"})
    EXPECT_EQ(
        RunCli({"radio", "send", "--dongle", "/nonexistent/dongle", "--unit", unit, Path("in")})
            .Status,
        1)
        << unit;
}

TEST_F(CliRadioStream, APulledDongleEndsSendAndReceiveWithTheLineLostText)
{
  QByteArray data(60000, 'd');
  WriteFile(Path("in"), data);
  const struct {
    QString Unit;
    QStringList Command;
  } cases[] = {
      {"1234:sink:out=" + Path("sink"), {"send", "--unit", "1234", Path("in")}},
      {"77:initiate:size=60000,start=100", {"receive", "--out", Path("received")}},
  };
  for (const auto& c : cases) {
    TChildProcess sim(RADIO_SIM_PATH, {"--unit", c.Unit, "--delay", "5"});
    const QString dongle = sim.ReadLine(5000);
    TChildProcess cli(DAMPOLOG_CLI_PATH,
                      QStringList{"radio", c.Command[0], "--dongle", dongle} + c.Command.mid(1));
    // Pulled once the bytes flow.
    const QString flowing = c.Command[0] == "send" ? Path("sink") : Path("received");
    QElapsedTimer timer;
    timer.start();
    while (FileBytes(flowing).size() < 1000 && timer.elapsed() < 30000)
      QThread::msleep(20);
    sim.Signal(SIGKILL);
    EXPECT_EQ(cli.Wait(30000), 33) << c.Command[0].toStdString();
    const QString err = cli.ErrorOutput();
    EXPECT_TRUE(err.contains("was lost")) << err.toStdString();
    EXPECT_FALSE(err.contains("did not acknowledge")) << err.toStdString();
  }
}

TEST_F(CliRadioStream, AFailedWriteEndsReceiveWithAFailureStatus)
{
  TSimulatedDongle sim({"--unit", "77:initiate:size=5000,start=100"});
  const TCliRun run =
      RunCli({"radio", "receive", "--dongle", sim.DevicePath(), "--out", "/dev/full"});
  EXPECT_EQ(run.Status, 20) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("/dev/full")) << run.Err.toStdString();
}

namespace {

// Two PCs on one air: while one sends to the unit, the other is told the unit is taken, and the
// first one's bytes arrive untouched by the intruder's requests.
TEST_F(CliRadioStream, ASecondPCIsDeniedTheUnitThatTheFirstHolds)
{
  const QByteArray data = RandomBytes(30000);
  WriteFile(Path("in"), data);
  TChildProcess sim(RADIO_SIM_PATH, {"--unit", "1234:sink:out=" + Path("sink"), "--delay", "5",
                                     "--second-dongle", Path("dongle2")});
  const QString dongle = sim.ReadLine(5000);
  TChildProcess first(DAMPOLOG_CLI_PATH,
                      {"radio", "send", "--dongle", dongle, "--unit", "1234", Path("in")});
  QElapsedTimer timer;
  timer.start();
  while (FileBytes(Path("sink")).size() < 1000 && timer.elapsed() < 30000)
    QThread::msleep(20);
  const TCliRun second =
      RunCli({"radio", "send", "--dongle", Path("dongle2"), "--unit", "1234", Path("in")});
  EXPECT_EQ(second.Status, 33) << second.Err.toStdString();
  EXPECT_TRUE(second.Err.contains("The unit is already connected with another device."))
      << second.Err.toStdString();
  EXPECT_EQ(first.Wait(60000), 0) << first.ErrorOutput().toStdString();
  EXPECT_TRUE(FileBytes(Path("sink")) == data);
}

// The other way round: a unit that asks for the PC's dongle while the PC sends to another unit is
// denied, and the send goes on untouched.
TEST_F(CliRadioStream, AUnitAskingForTheDongleMidSendIsDeniedAndTheSendGoesOn)
{
  const QByteArray data = RandomBytes(6000);
  WriteFile(Path("in"), data);
  // The air's log stays under a pipe's size, so the simulator never waits for this test to read.
  TChildProcess sim(RADIO_SIM_PATH, {"--unit", "1234:sink:out=" + Path("sink"), "--unit",
                                     "77:initiate:size=2000,start=100", "--delay", "5", "--log"});
  const QString dongle = sim.ReadLine(5000);
  const TCliRun run = RunCli({"radio", "send", "--dongle", dongle, "--unit", "1234", Path("in")});
  EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
  EXPECT_TRUE(FileBytes(Path("sink")) == data);
  bool denied = false;
  for (QString line = sim.ReadLine(5000); !line.isEmpty() && !denied; line = sim.ReadLine(5000))
    denied = line.startsWith("unit 77 denied");
  EXPECT_TRUE(denied) << "the intruding unit never asked, or was let in";
}

// A unit that connects afresh has dropped what it had not acknowledged: the send ends, saying
// so and how much the unit acknowledged, which is what it kept.
TEST_F(CliRadioStream, AUnitThatConnectsAgainMidSendEndsItSayingSo)
{
  WriteFile(Path("in"), RandomBytes(30000));
  TChildProcess sim(RADIO_SIM_PATH,
                    {"--unit", "1234:sink:reconnect=500,out=" + Path("sink"), "--delay", "5"});
  const QString dongle = sim.ReadLine(5000);
  const TCliRun run = RunCli({"radio", "send", "--dongle", dongle, "--unit", "1234", Path("in")});
  EXPECT_EQ(run.Status, 33) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("the unit connected again during the send"))
      << run.Err.toStdString();
  EXPECT_FALSE(run.Err.contains("did not acknowledge")) << run.Err.toStdString();
}

} // namespace
