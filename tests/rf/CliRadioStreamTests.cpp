// dampolog-cli radio send, radio receive and download --radio against the simulated units: what
// arrives, what is written, and the exit status with its message.
#include "RadioTestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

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
  QByteArray data(2000, 0);
  for (char& byte : data)
    byte = char(QRandomGenerator::global()->bounded(256));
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

TEST_F(CliRadioStream, AMeterThatVanishesMidDownloadEndsItAndNothingIsWritten)
{
  TChildProcess radioSim(RADIO_SIM_PATH, {"--unit", "555:meter:vanish=6000", "--generate", "3"});
  const QString dongle = radioSim.ReadLine(5000);
  const TCliRun radio = RunCli({"download", "--radio", dongle, "--unit", "555", "--all", "--out",
                                Path("radio.dpr"), "--request-timeout", "100", "--timeout", "2"});
  EXPECT_EQ(radio.Status, 33) << radio.Err.toStdString();
  EXPECT_TRUE(radio.Err.contains("The unit did not acknowledge the data."));
  EXPECT_FALSE(QFile::exists(Path("radio.dpr")));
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
