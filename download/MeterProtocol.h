#pragma once
// The meter's text protocol: the wake-up handshake, the test list and the download of selected
// tests, read line by line from any TCommStream into a data set. Runs on the UI thread; while it
// waits for bytes it sleeps in the UI's event loop, woken by the stream's incoming-data event or
// by the UI's own work, so Cancel and Back reach it through the request flags and a quiet line
// costs nothing.
#include "CommMethod.h"
#include "Damprtest.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>

class QSocketNotifier;
class QTimer;
class TCommStream;

// What ends an exchange, read between pumps. The download session is their one writer (its
// RequestStop), besides the protocol's own step of clearing AbortRequested when a reply starts.
// StopRequested is a stop that outlasts that step: only the start of an exchange resets it.
struct TMeterRequests {
  std::atomic<bool> AbortRequested{false};
  std::atomic<bool> CancelConnectRequested{false};
  std::atomic<bool> BackRequested{false};
  std::atomic<bool> StopRequested{false};
};

// The wizard's three status labels. TestOfCount is the Downloading label's "Downloading (n of m)
// ..." text, told apart so that a view can follow the tests without reading the words.
enum class TMeterLabel { Downloading, DownloadingHeader, Percent, TestOfCount };
enum class TMeterPage { TestSelection, Downloading };

// What the protocol shows and asks while it runs. The wizard form implements it with its
// controls; dampolog-cli and the tests implement it headless. Called on the UI thread only.
class TMeterView {
public:
  virtual ~TMeterView() = default;
  virtual void SetLabel(TMeterLabel Label, const QString& Text) = 0;
  // Minimum 0, position 0.
  virtual void SetProgressRange(int Maximum) = 0;
  virtual void SetProgressPosition(int Position) = 0;
  // Shows the page and refreshes the buttons.
  virtual void ShowPage(TMeterPage Page) = 0;
  // Back during the handshake: the port page of Method.
  virtual void ShowPortPage(TCommMethod Method) = 0;
  virtual void UpdateButtons() = 0;
  // Cancel during the handshake, or invalid data: the wizard closes.
  virtual void CloseWizard() = 0;
  // Empties the test list and unticks "Select All".
  virtual void ClearTestList() = 0;
  // Columns in order: No, Reg., Customer, Date, Examiner (see TestListRow).
  virtual void AddTestRow(const QStringList& Columns) = 0;
  virtual int TestRowCount() const = 0;
  virtual bool IsTestRowTicked(int Row) const = 0;
  virtual void ShowTestIdentity(const QString& ExaminerID, const QString& VehicleRegistration) = 0;
  // The invalid-data message, with the error icon.
  virtual void ShowInvalidData(const QString& Message) = 0;
  // Handles what the UI has waiting, without sleeping. The protocol also sleeps in the UI's
  // event loop while no byte is there and calls this after every wake-up.
  virtual void ProcessMessages() = 0;
};

// The five column texts of row Index (0-based) of the test list: each column shows the field
// its caption names.
QStringList TestListRow(int Index, const TTest& Test);
// The text of the invalid-data message box for Code and the received line (may be empty).
QString InvalidDataMessage(const QString& Code, const QString& Received);

class TMeterProtocol {
  Q_DECLARE_TR_FUNCTIONS(TMeterProtocol)

public:
  static constexpr int LineBufferSize = 16000;
  // Counts beyond these are not a meter's: they are refused as invalid data before anything is
  // sized by them. The meter's memory holds a few hundred tests of four wheels of 400 samples.
  static constexpr int MaxTestCount = 100000;
  static constexpr int MaxWheelsCount = WheelCountFixed;
  static constexpr int MaxSampleCount = 1000000;

  TMeterProtocol(TDAMPRTEST& Data, TMeterRequests& Requests, TMeterView& View);

  // The wizard's labels for test Index (from 0) of Count, and for a percentage arrived.
  static QString DownloadingHeaderText(int Index);
  static QString TestOfCountText(int Index, int Count);
  static QString PercentText(qint64 Percent);
  ~TMeterProtocol();

  // The stream every exchange uses; not owned. Null until the first successful open.
  void SetStream(TCommStream* Stream) { FStream = Stream; }
  TCommStream* Stream() const { return FStream; }

  // The meter is taken to run firmware older than 3.0 (no test selection). DownloadSelectedTests
  // sets it from the version the meter reports; it is kept for the life of the protocol object,
  // so the next exchange sends the mask that firmware expects.
  bool LegacyFirmware() const { return FLegacyFirmware; }
  void SetLegacyFirmware(bool Legacy) { FLegacyFirmware = Legacy; }

  // The wake-up command is repeated while no prompt arrives; at least this long between repeats.
  void SetResendInterval(std::chrono::milliseconds Interval) { FResendInterval = Interval; }
  // The pause after each byte of the selection mask, which the meter takes one at a time.
  void SetMaskBytePause(std::chrono::milliseconds Pause) { FMaskBytePause = Pause; }

  // One reply line, without its carriage return; false when aborted or the line overflowed.
  bool ReadLine(QString& Target);
  // Sends the wake-up command until the ready prompt arrives; false after Cancel or Back, which
  // also close the stream and move the view.
  bool WaitForReady(TCommMethod Method);
  // The meter identity and its list of tests into the data set and the view's test list.
  bool DownloadTestList(TCommMethod Method);
  // The ticked tests (or, for older firmware, all tests) into the data set.
  bool DownloadSelectedTests(TCommMethod Method);
  // Closes the stream, shows the invalid-data message and closes the wizard.
  void ReportInvalidData(const QString& Code, const QString& Received);
  // Tells the meter to stop sending, then gives it time to notice; nothing on a lost line.
  void SendAbort();

  // How many tests of the last selected download arrived whole, through their last wheel's
  // closing line; they are the first ones of the data set.
  int WholeTests() const { return FWholeTests; }

  // The error code of the last invalid-data report, empty when the last exchange had none.
  const QString& LastErrorCode() const { return FLastErrorCode; }
  // The last exchange ended because the stream lost its line (the stream reports the loss
  // itself, through its worker's exception display).
  bool LineLost() const { return FLineLost; }

private:
  using TClock = std::chrono::steady_clock;

  class TWatchScope;

  // Takes the next bytes from the stream once the last ones are used up; false when none came.
  bool Refill();
  bool TakeByte(unsigned char& Byte);
  // Nothing to read: true when the exchange must end because the line is gone.
  bool InputEnded();
  void Idle(TClock::time_point WakeAt = TClock::time_point::max());
  void WatchInput();
  void UnwatchInput();
  bool Aborted() const { return FRequests.AbortRequested || FRequests.StopRequested; }
  void PumpWhenDue(int Bytes);
  // One reply line as bytes (up to a zero byte), valid until the next read.
  bool ReadLineBytes(std::string_view& Line);
  bool ParseSample(std::string_view Line, double& Value, const char* Code);
  bool ReadInteger(qint32& Value, const char* Code);
  bool ReadCount(qint32& Value, qint32 Maximum, const char* Code);
  bool ReadIntegerWithin(qint32& Value, qint32 Minimum, qint32 Maximum, const char* Code);
  bool ReadNumber(double& Value, const char* Code);
  bool ReadLines(std::initializer_list<QString*> Targets);
  bool ReadTestHeader(TTest& Test);
  bool ReadSelectedTest(TTest& Test, int Index, bool ExtraFields);
  bool ReadWheel(TWheel& Wheel, bool ExtraFields, int TestIndex, int WheelIndex);
  bool ReadSamples(TWheel& Wheel, int TestIndex, int WheelIndex);
  void ShowTestLabels(int Index, int Count);
  void SetPercent(qint64 Percent);
  void SetPosition(int Position);
  void SendSelectionMask();

  TDAMPRTEST& FData;
  TMeterRequests& FRequests;
  TMeterView& FView;
  TCommStream* FStream = nullptr;
  bool FLegacyFirmware = false;
  std::chrono::milliseconds FResendInterval{3000};
  std::chrono::milliseconds FMaskBytePause{1};
  QByteArray FLine;
  // Bytes taken from the stream in one go and handed out one at a time.
  std::array<unsigned char, 4096> FInput{};
  int FInputPos = 0;
  int FInputLength = 0;
  int FBytesSincePump = 0;
  QString FLastErrorCode;
  bool FLineLost = false;
  int FWholeTests = 0;
  // Wake the UI's event loop while the protocol sleeps in it: bytes arrived, or a deadline.
  std::unique_ptr<QSocketNotifier> FInputNotifier;
  int FWatchedDescriptor = -1;
  int FWatchDepth = 0;
  // The notifier took the stream's event: bytes came since the last look.
  bool FInputPending = false;
  std::unique_ptr<QTimer> FWakeTimer;
  // Progress state of the running selected download.
  qint64 FSamplesReceived = 0;
  qint64 FSampleTotal = 0;
  int FProgressMaximum = 0;
  int FShownPosition = -1;
  qint64 FShownPercent = -1;
};
