/*
 * Runs the simulated dongle as a child whose log a background thread gathers into a list under a
 * mutex, waking waiters in Lines; also a memory stream whose input and output share one mutex, a
 * handler counter and hex helpers.
 */
#include "RadioTestSupport.h"

#include "BuildTree.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

TSimulatedDongle::TSimulatedDongle(const QStringList& Arguments)
    : FProcess(QString::fromLocal8Bit(RADIO_SIM_PATH), QStringList{"--log"} + Arguments)
{
  // The simulator's first output line names the device; an empty one is reported as a test
  // failure, but construction goes on.
  FDevicePath = FProcess.ReadLine(5000);
  if (FDevicePath.isEmpty())
    ADD_FAILURE() << "the simulated dongle named no device: "
                  << FProcess.ErrorOutput().toStdString();
  FLogReader = std::thread([this] {
    // FStop is rechecked after every ReadLine call, and empty results are skipped without waking
    // anyone.
    while (!FStop.load()) {
      const QString line = FProcess.ReadLine(50);
      if (line.isEmpty())
        continue;
      {
        std::lock_guard lock(FSeenLock);
        FSeen << line;
      }
      FArrived.notify_all();
    }
  });
}

TSimulatedDongle::~TSimulatedDongle()
{
  // The thread must be joined here, before FSeen, the lock and FProcess that it uses are
  // destroyed.
  FStop.store(true);
  FLogReader.join();
}

QStringList TSimulatedDongle::Lines(const QString& Prefix, int Count, int TimeoutMs)
{
  const auto matching = [&] {
    QStringList lines;
    for (const QString& line : FSeen)
      if (line.startsWith(Prefix))
        lines << line.mid(Prefix.size());
    return lines;
  };
  std::unique_lock lock(FSeenLock);
  // On timeout it returns whatever matched; with Prefix "rx ", the log lines "rx 01" and "tx 02"
  // give just "01".
  FArrived.wait_for(lock, std::chrono::milliseconds(TimeoutMs),
                    [&] { return matching().size() >= Count; });
  return matching();
}

QString ThrownText(const std::function<void()>& Action)
{
  try {
    Action();
  } catch (const Exception& E) {
    return E.Message();
  }
  return QString();
}

void TMemoryStream::Feed(const QByteArray& Bytes)
{
  {
    std::lock_guard lock(FMutex);
    FInput.insert(FInput.end(), Bytes.begin(), Bytes.end());
  }
  GetIncDataEvent().SetEvent();
}

QByteArray TMemoryStream::Written() const
{
  std::lock_guard lock(FMutex);
  return FWritten;
}

bool TMemoryStream::Read(unsigned char& Data)
{
  if (ThrowOnRead)
    throw ECommStream("The memory stream broke.");
  std::lock_guard lock(FMutex);
  if (!FConnected || FInput.empty())
    return false;
  Data = FInput.front();
  FInput.pop_front();
  return true;
}

bool TMemoryStream::Write(unsigned char Data)
{
  std::lock_guard lock(FMutex);
  // With AcceptLimit 3, the fourth byte and every later one are refused.
  if (!FConnected || (AcceptLimit >= 0 && FWritten.size() >= AcceptLimit))
    return false;
  FWritten.append(static_cast<char>(Data));
  return true;
}

void TMemoryStream::PurgeRxBuffer()
{
  std::lock_guard lock(FMutex);
  FInput.clear();
}

int TMemoryStream::ReadData(void* const Buffer, const int Count)
{
  int n = 0;
  // Stops at the first byte Read refuses, so the count can be short; a throwing Read ends it
  // mid-buffer.
  while (n < Count && Read(static_cast<unsigned char*>(Buffer)[n]))
    ++n;
  return n;
}

TNotifyEvent THandlerCount::Handler()
{
  // The handler captures this, so the counter must outlive it.
  return [this](QObject* Sender) {
    // Once any call runs off the UI thread, AllOnUi stays false.
    AllOnUi = AllOnUi && QThread::currentThread() == qApp->thread();
    LastSender = Sender;
    ++Calls;
    if (OnCall)
      OnCall();
  };
}

QString Hex(const std::vector<unsigned char>& Bytes)
{
  return QByteArray(reinterpret_cast<const char*>(Bytes.data()), qsizetype(Bytes.size()))
      .toHex()
      .toUpper();
}

std::vector<unsigned char> Bytes(const QByteArray& Text)
{
  return std::vector<unsigned char>(Text.begin(), Text.end());
}
