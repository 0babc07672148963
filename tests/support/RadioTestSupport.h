#pragma once
// Helpers for the radio layers' tests: the simulated dongle run as a program, the three dongle
// layers linked over a serial stream, an in-memory stream with faults, and a handler counter.
#include "ChildProcess.h"
#include "CommStream.h"
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "MACDongleStack.h"
#include "SerialCommStream.h"

#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// dampolog-radio-sim with --log as a child process; stopped when this goes. Its log is read all
// the time: a full pipe would stop the simulator in the middle of a test.
class TSimulatedDongle {
public:
  explicit TSimulatedDongle(const QStringList& Arguments);
  ~TSimulatedDongle();
  QString DevicePath() const { return FDevicePath; }
  // The sim's log lines that start with Prefix ("rx ", "air < "...), gathered until Count of
  // them came or TimeoutMs passed.
  QStringList Lines(const QString& Prefix, int Count, int TimeoutMs = 5000);

private:
  TChildProcess FProcess;
  QString FDevicePath;
  std::mutex FSeenLock;
  std::condition_variable FArrived;
  QStringList FSeen;
  std::atomic<bool> FStop{false};
  std::thread FLogReader;
};

// The dongle's layers linked on a device, as the radio tests call it.
using TDongleStack = TMACDongleStack;

// The text of the ECommStream (or other Exception) that Action throws; empty when none.
QString ThrownText(const std::function<void()>& Action);

// An in-memory stream: Feed makes bytes readable (and sets the data event); writes are recorded
// and refused after AcceptLimit bytes; a Read can be made to throw.
class TMemoryStream : public TBytewiseCommStream {
public:
  void Feed(const QByteArray& Bytes);
  QByteArray Written() const;

  int AcceptLimit = -1; // bytes accepted in all before writes are refused; -1: no limit
  std::atomic<bool> ThrowOnRead{false};

  void Connect() override { FConnected = true; }
  void Disconnect() override { FConnected = false; }
  bool IsConnected() override { return FConnected; }
  bool Read(unsigned char& Data) override;
  bool Write(unsigned char Data) override;
  bool Flush() override { return FConnected; }
  void PurgeRxBuffer() override;
  void PurgeTxBuffer() override {}
  int ReadData(void* const Buffer, const int Count) override;

private:
  std::atomic<bool> FConnected{false};
  mutable std::mutex FMutex;
  std::deque<unsigned char> FInput;
  QByteArray FWritten;
};

// A notify handler that counts its calls and notes whether every one ran on the UI thread.
struct THandlerCount {
  int Calls = 0;
  bool AllOnUi = true;
  QObject* LastSender = nullptr;
  std::function<void()> OnCall;
  TNotifyEvent Handler();
};

// A data frame's bytes as the sim logs them: upper-case hex.
QString Hex(const std::vector<unsigned char>& Bytes);
std::vector<unsigned char> Bytes(const QByteArray& Text);
