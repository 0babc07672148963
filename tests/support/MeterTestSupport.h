#pragma once
// Helpers for driving the meter protocol headless: a view that records what the protocol shows,
// an in-memory stream that answers commands like a scripted meter, and the simulated meter
// started as a separate program on a pseudo-terminal.
#include "ChildProcess.h"
#include "CommStream.h"
#include "MeterProtocol.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

class TRecordingView : public TMeterView {
public:
  void SetLabel(TMeterLabel Label, const QString& Text) override;
  void SetProgressRange(int Maximum) override { ProgressMaximum = Maximum; }
  void SetProgressPosition(int Position) override;
  void ShowPage(TMeterPage Page) override
  {
    Pages << (Page == TMeterPage::TestSelection ? "list" : "download");
  }
  void ShowPortPage(TCommMethod Method) override
  {
    Pages << QString("port%1").arg(CommMethodNumber(Method));
  }
  void UpdateButtons() override {}
  void CloseWizard() override { Closed = true; }
  void ClearTestList() override { Rows.clear(); }
  void AddTestRow(const QStringList& Columns) override { Rows << Columns; }
  int TestRowCount() const override { return int(Rows.size()); }
  bool IsTestRowTicked(int Row) const override { return Ticked.value(Row, false); }
  void ShowTestIdentity(const QString&, const QString&) override {}
  void ShowInvalidData(const QString& Message) override { Messages << Message; }
  void ProcessMessages() override;

  QList<QStringList> Rows;
  QList<bool> Ticked;
  QStringList Messages;
  QStringList Pages;
  QStringList PercentCaptions;
  QString Downloading;
  int ProgressMaximum = -1;
  int LastPosition = -1;
  bool PositionWentBack = false;
  bool Closed = false;
  int Pumps = 0;
  // Runs at every pump, e.g. to press Cancel part-way through.
  std::function<void(TRecordingView&)> OnPump;
};

// An in-memory meter: each time the bytes written end with a trigger, its next reply is queued
// for reading. Read hands out one byte at a time like a serial stream.
class TScriptStream : public TBytewiseCommStream {
public:
  void Answer(const QByteArray& Trigger, const QByteArray& Reply)
  {
    FReplies.push_back({Trigger, Reply});
  }
  QByteArray Written() const { return FWritten; }
  int Disconnects() const { return FDisconnects; }
  // At most this many bytes per ReadData (0: all that is waiting), as a driver hands them out.
  int ChunkLimit = 0;

  void Connect() override { FConnected = true; }
  void Disconnect() override;
  bool IsConnected() override { return FConnected; }
  bool Read(unsigned char& Data) override;
  bool Write(unsigned char Data) override;
  bool Flush() override { return FConnected; }
  void PurgeRxBuffer() override { FInput.clear(); }
  void PurgeTxBuffer() override {}
  int ReadData(void* const Buffer, const int Count) override;

private:
  bool FConnected = true;
  int FDisconnects = 0;
  QByteArray FWritten;
  std::deque<char> FInput;
  std::vector<std::pair<QByteArray, QByteArray>> FReplies;
};

// Reply lines, each ended by a carriage return.
QByteArray Lines(const QStringList& Texts);

// dampolog-meter-sim as a child process; stopped when this goes.
class TSimulatedMeter {
public:
  explicit TSimulatedMeter(const QStringList& Arguments);
  QString DevicePath() const { return FDevicePath; }
  bool Running() { return FProcess.Running(); }
  // With --log-commands: the next command the meter received, empty after TimeoutMs.
  QString ReadCommand(int TimeoutMs) { return FProcess.ReadLine(TimeoutMs); }

private:
  TChildProcess FProcess;
  QString FDevicePath;
};
