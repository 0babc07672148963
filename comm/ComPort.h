#pragma once
// A self-contained serial port component, apart from the comm stream family. OpenPort opens the
// device exclusively and starts a reader, which moves incoming bytes into a receive ring and
// sets the incoming-data event after every read, and a writer, which sends what the transmit
// ring holds. Read and write calls only touch the rings and never wait; a full ring loses its
// oldest bytes. Open and configuration failures come back as errno values (0 is success); a
// worker that fails records its errno, ends, and leaves the port open until ClosePort.
// Thread rules: one thread (the one that opens and closes the port) makes every call; the
// workers meet it only in the rings' locks, and the incoming-data event may be waited on anywhere.
#include "CriticalSection.h"
#include "SerialLine.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class TEvent;

using TComPort_ParityType = TParityType;
using TComPort_DataBitsType = TDataBitsType;
using TComPort_StopBitsType = TStopBitsType;
using TComPort_FlowControlType = TFlowControlType;

class TComPort : public QObject {
  Q_OBJECT
public:
  // A ring of fixed capacity with its own lock. Writing into a full ring overwrites the oldest
  // unread bytes, so it always holds the newest ones, oldest first.
  class TFIFOBuffer {
  public:
    explicit TFIFOBuffer(unsigned Capacity); // at least one byte
    TFIFOBuffer(const TFIFOBuffer&) = delete;
    TFIFOBuffer& operator=(const TFIFOBuffer&) = delete;

    void Write(const void* Source, unsigned Count);
    void WriteByte(unsigned char Byte);
    // Moves up to Count of the oldest bytes to Destination; returns how many.
    unsigned Read(void* Destination, unsigned Count);
    // False (Byte untouched) when empty.
    bool ReadByte(unsigned char& Byte);
    unsigned Capacity() const { return FCapacity; }

  private:
    mutable TCriticalSection FLock;
    const unsigned FCapacity;
    std::vector<unsigned char> FStorage;
    bool FEmpty = true;
    unsigned FReadIndex = 0;
    unsigned FWriteIndex = 0;
  };

  explicit TComPort(QObject* Owner = nullptr);
  ~TComPort() override;

  // Property values take effect at the next OpenPort.
  quint32 ComPortNo() const { return FComPortNo; }
  void SetComPortNo(quint32 Value) { FComPortNo = Value; }
  QString PortName() const { return FPortName; }
  void SetPortName(const QString& Value) { FPortName = Value; }
  quint32 BaudRate() const { return FLine.BaudRate; }
  void SetBaudRate(quint32 Value) { FLine.BaudRate = Value; }
  TComPort_ParityType Parity() const { return FLine.Parity; }
  void SetParity(TComPort_ParityType Value) { FLine.Parity = Value; }
  TComPort_DataBitsType DataBits() const { return FLine.DataBits; }
  void SetDataBits(TComPort_DataBitsType Value) { FLine.DataBits = Value; }
  TComPort_StopBitsType StopBits() const { return FLine.StopBits; }
  void SetStopBits(TComPort_StopBitsType Value) { FLine.StopBits = Value; }
  TComPort_FlowControlType FlowControl() const { return FLine.FlowControl; }
  void SetFlowControl(TComPort_FlowControlType Value) { FLine.FlowControl = Value; }
  // The kernel sizes its tty buffers itself: the input size only sets the reader's block.
  quint32 DeviceDriverInputBufferSize() const { return FDeviceDriverInputBufferSize; }
  void SetDeviceDriverInputBufferSize(quint32 Value) { FDeviceDriverInputBufferSize = Value; }
  quint32 DeviceDriverOutputBufferSize() const { return FDeviceDriverOutputBufferSize; }
  void SetDeviceDriverOutputBufferSize(quint32 Value) { FDeviceDriverOutputBufferSize = Value; }
  // Capacities of the receive and transmit rings.
  quint32 InputBufferSize() const { return FInputBufferSize; }
  void SetInputBufferSize(quint32 Value) { FInputBufferSize = Value; }
  quint32 OutputBufferSize() const { return FOutputBufferSize; }
  void SetOutputBufferSize(quint32 Value) { FOutputBufferSize = Value; }

  // The device OpenPort opens: PortName when set, else /dev/ttyS(ComPortNo-1).
  QString DevicePath() const;
  // Most bytes the reader takes from the device, and the writer from its ring, at a time.
  unsigned ReadBlockSize() const;
  unsigned WriteBlockSize() const;

  // Closes the port, then opens and configures it and starts the workers. Returns 0, or the
  // errno of what failed; the port is then closed.
  unsigned OpenPort();
  // Stops the reader, then lets the writer send what its ring still holds (while the device
  // keeps taking bytes), then closes the device. Harmless when closed.
  void ClosePort();
  // Applies the line settings to the open port: 0 or the errno.
  unsigned ConfigureComPort();
  bool IsPortOpen() const { return FHandle >= 0; }

  // Take from the receive ring; 0 / false when closed or nothing is there. Never wait.
  unsigned Read(void* Destination, unsigned Count);
  bool ReadChar(char& C);
  // Queue for sending and wake the writer; nothing happens when the port is closed.
  void Write(const void* Source, unsigned Count);
  void WriteChar(char C);
  void WriteString(const QByteArray& Text);

  // Set after every read from the device; not owned, null for none. An open port's reader
  // takes a change at once. Any thread may wait on it.
  void SetIncomingDataEvent(TEvent* Event);
  // The errno that ended a worker, 0 while it runs or when the port is closed.
  unsigned GetReaderLastError() const;
  unsigned GetWriterLastError() const;
  QString GetVersion() const { return QStringLiteral("1.00"); }

private:
  class TComPortThread;
  class TComPortReadThread;
  class TComPortWriteThread;

  quint32 FComPortNo = 1;
  QString FPortName;
  TSerialLineSettings FLine;
  quint32 FDeviceDriverInputBufferSize = 2048;
  quint32 FDeviceDriverOutputBufferSize = 2048;
  quint32 FInputBufferSize = 16384;
  quint32 FOutputBufferSize = 16384;

  int FHandle = -1;
  TSerialPortClaim FClaim;
  std::unique_ptr<TComPortReadThread> FReadThread;
  std::unique_ptr<TComPortWriteThread> FWriteThread;
  TEvent* FIncomingDataEvent = nullptr;
};
