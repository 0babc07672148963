#pragma once
// The comm stream of a serial port (an RS232 port, a USB or Bluetooth virtual serial port, or any
// tty given by path). Connect opens the device exclusively and starts a reader, which moves
// incoming bytes into the receive queue and announces them, and a writer, which drains the
// transmit queue into the port. Callers only touch the two queues and never block on the port.
#include "CommStream.h"
#include "SerialLine.h"

#include <atomic>
#include <memory>
#include <mutex>

// What the port's threads found wrong with the line: hung up (Lost), and the first failure that
// ended the reader or the line.
struct TSerialLineState {
  std::atomic<bool> Lost{false};
  std::mutex Lock;
  std::shared_ptr<const Exception> Failure;

  void Record(std::shared_ptr<const Exception> What);
  void Reset();
};

class TSerialCommStream : public TCommStream {
  Q_OBJECT
public:
  explicit TSerialCommStream(QObject* Owner = nullptr);
  ~TSerialCommStream() override;

  // Property values take effect at the next Connect.
  unsigned ComPortNo() const { return FComPortNo; }
  void SetComPortNo(unsigned Value) { FComPortNo = Value; }
  QString PortName() const { return FPortName; }
  void SetPortName(const QString& Value) { FPortName = Value; }
  quint32 BaudRate() const { return FLine.BaudRate; }
  void SetBaudRate(quint32 Value) { FLine.BaudRate = Value; }
  TParityType Parity() const { return FLine.Parity; }
  void SetParity(TParityType Value) { FLine.Parity = Value; }
  TDataBitsType DataBits() const { return FLine.DataBits; }
  void SetDataBits(TDataBitsType Value) { FLine.DataBits = Value; }
  TStopBitsType StopBits() const { return FLine.StopBits; }
  void SetStopBits(TStopBitsType Value) { FLine.StopBits = Value; }
  TFlowControlType FlowControl() const { return FLine.FlowControl; }
  void SetFlowControl(TFlowControlType Value) { FLine.FlowControl = Value; }
  // Kept for the settings' sake: the kernel sizes its tty buffers itself.
  quint32 DeviceDriverInputBufferSize() const { return FInputBufferSize; }
  void SetDeviceDriverInputBufferSize(quint32 Value) { FInputBufferSize = Value; }
  quint32 DeviceDriverOutputBufferSize() const { return FOutputBufferSize; }
  void SetDeviceDriverOutputBufferSize(quint32 Value) { FOutputBufferSize = Value; }
  // The reader's rest after each burst (0: none), for a user that answers messages whose round
  // trip matters more than the wake-ups.
  quint32 ReadGatherMs() const { return FReadGatherMs; }
  void SetReadGatherMs(quint32 Value) { FReadGatherMs = Value; }

  // The device Connect opens: PortName when set, else /dev/ttyS(ComPortNo-1).
  QString DevicePath() const;

  void SetOnIncData(TIncDataNotifyEvent Handler) override;
  // Throws EOSError with the system's text (and is then disconnected).
  void Connect() override;
  void Disconnect() override;
  // Stays true after a hang-up until Disconnect; the reader then reports the loss.
  bool IsConnected() override;
  // Set by the reader or the writer at a hang-up, which also sets the incoming-data event so a
  // waiter sees it at once; cleared by Connect.
  bool LineLost() override;
  // The hang-up's message, or the system's text of a read error that stopped the reader.
  std::shared_ptr<const Exception> LineFailure() override;
  bool Read(unsigned char& Data) override;
  bool Write(unsigned char Data) override;
  // True while connected; it does not wait for the transmit queue to drain.
  bool Flush() override;
  // Only the queues; what the kernel holds is untouched.
  void PurgeRxBuffer() override;
  void PurgeTxBuffer() override;
  int ReadData(void* const Buffer, const int Count) override;
  int WriteString(const char* Text) override;
  // Converted to the system's 8-bit encoding.
  int WriteString(const QString& Text) override;
  int WriteString(const QByteArray& Text) override;
  int WriteData(const void* const Data, const int Count) override;

  // Received bytes held for the user at most: a device that outruns its reader by more loses
  // the line (LineLost, with its own message) instead of taking the memory.
  static constexpr int ReceiveQueueLimit = 4 * 1024 * 1024;
  // Bytes moved per system call by the reader and the writer.
  static constexpr int TransferChunkSize = 25600;
  // The reader's default rest after each burst: a meter that sends its bytes one at a time (960
  // a second) is then read, and its user woken, some forty bytes (five or six lines) at a time
  // rather than one. A reply's tail waits at most this long: far below any reply time-out.
  static constexpr quint32 DefaultReadGatherMs = 40;

private:
  class TReaderThread;
  class TWriterThread;

  void ConfigureSerialPort();
  template <typename TText> int AppendForWriter(const TText& Text);

  unsigned FComPortNo = 1;
  QString FPortName;
  TSerialLineSettings FLine;
  quint32 FInputBufferSize = 16384;
  quint32 FOutputBufferSize = 16384;
  quint32 FReadGatherMs = DefaultReadGatherMs;

  std::unique_ptr<TReaderThread> FReaderThread;
  std::unique_ptr<TWriterThread> FWriterThread;
  std::atomic<int> FHandle{-1};
  TSerialPortClaim FClaim;
  TSerialLineState FLineState;
};

// One line of advice for a port the system refused to open, or an empty text: a port refused
// for want of permission is usually one the user's group may not use yet.
QString SerialOpenAdvice(const Exception& Error);
