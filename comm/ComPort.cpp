#include "ComPort.h"

#include "Event.h"
#include "SerialTransfer.h"
#include "Thread.h"
#include "WakeEvent.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

namespace {

// While the port closes, a device that takes no byte for this long (flow stopped, a far end that
// does not read) is given up on, so closing never hangs on a stalled line.
constexpr int CloseDrainLimitMs = 3000;

// Runs Step; 0, or the errno of the failure it threw.
template <typename TStep> unsigned ErrnoOf(TStep&& Step)
{
  try {
    Step();
    return 0;
  } catch (const EOSError& E) {
    return static_cast<unsigned>(E.ErrorCode());
  } catch (const std::bad_alloc&) {
    return ENOMEM;
  } catch (const std::system_error& E) {
    return static_cast<unsigned>(E.code().value());
  }
}

} // namespace

// ---------------------------------------------------------------------------------------------

TComPort::TFIFOBuffer::TFIFOBuffer(unsigned Capacity)
    : FCapacity(std::max(1u, Capacity)), FStorage(FCapacity)
{
}

void TComPort::TFIFOBuffer::Write(const void* Source, unsigned Count)
{
  const auto* source = static_cast<const unsigned char*>(Source);
  std::lock_guard lock(FLock);
  // In pieces that end at the end of the storage at the latest. A piece that runs over unread
  // bytes leaves the ring full, its oldest byte where the writing goes on.
  while (Count > 0) {
    const bool wasFull = !FEmpty && FWriteIndex == FReadIndex;
    const bool wasBehind = FWriteIndex < FReadIndex;
    const unsigned piece = std::min(Count, FCapacity - FWriteIndex);
    std::memcpy(FStorage.data() + FWriteIndex, source, piece);
    source += piece;
    Count -= piece;
    FWriteIndex += piece;
    if (wasFull || (wasBehind && FWriteIndex > FReadIndex))
      FReadIndex = FWriteIndex;
    if (FWriteIndex == FCapacity)
      FWriteIndex = 0;
    if (FReadIndex == FCapacity)
      FReadIndex = 0;
    FEmpty = false;
  }
}

void TComPort::TFIFOBuffer::WriteByte(unsigned char Byte)
{
  std::lock_guard lock(FLock);
  const bool wasFull = !FEmpty && FWriteIndex == FReadIndex;
  FStorage[FWriteIndex] = Byte;
  FWriteIndex = FWriteIndex + 1 == FCapacity ? 0 : FWriteIndex + 1;
  if (wasFull)
    FReadIndex = FWriteIndex;
  FEmpty = false;
}

unsigned TComPort::TFIFOBuffer::Read(void* Destination, unsigned Count)
{
  auto* destination = static_cast<unsigned char*>(Destination);
  std::lock_guard lock(FLock);
  unsigned done = 0;
  while (done < Count && !FEmpty) {
    // The unread bytes run up to the write index, or to the end of the storage when they wrap.
    const unsigned end = FWriteIndex > FReadIndex ? FWriteIndex : FCapacity;
    const unsigned run = std::min(Count - done, end - FReadIndex);
    std::memcpy(destination + done, FStorage.data() + FReadIndex, run);
    done += run;
    FReadIndex += run;
    if (FReadIndex == FCapacity)
      FReadIndex = 0;
    FEmpty = FReadIndex == FWriteIndex;
  }
  return done;
}

bool TComPort::TFIFOBuffer::ReadByte(unsigned char& Byte)
{
  return Read(&Byte, 1) == 1;
}

// ---------------------------------------------------------------------------------------------

// What both workers have: the device, a ring, a block for moving bytes, a wake event that also
// stops them, and the errno that ended them. Derived destructors call Stop: Execute uses their
// members.
class TComPort::TComPortThread : public TThread {
public:
  TComPortThread(int Handle, unsigned BlockSize, unsigned BufferSize)
      : FHandle(Handle), FBlock(BlockSize), FBuffer(BufferSize)
  {
  }

  TFIFOBuffer& Buffer() { return FBuffer; }
  void Wake() { FWake.SetEvent(); }
  unsigned LastError() const { return FLastError.load(); }

protected:
  void Stop()
  {
    Terminate();
    Wake();
    WaitFor();
  }

  void Execute() override
  {
    if (const unsigned error = ErrnoOf([this] { Run(); }))
      FLastError.store(error);
  }

  virtual void Run() = 0;

  const int FHandle;
  std::vector<unsigned char> FBlock;
  TFIFOBuffer FBuffer;
  TWakeEvent FWake;

private:
  std::atomic<unsigned> FLastError{0};
};

class TComPort::TComPortReadThread : public TComPortThread {
public:
  TComPortReadThread(int Handle, unsigned BlockSize, unsigned BufferSize, TEvent* DataEvent)
      : TComPortThread(Handle, BlockSize, BufferSize), FDataEvent(DataEvent)
  {
    Start();
  }

  ~TComPortReadThread() override { Stop(); }

  void SetDataEvent(TEvent* Event)
  {
    std::lock_guard lock(FDataEventLock);
    FDataEvent = Event;
  }

protected:
  void Run() override
  {
    // Every read, the closing empty one too, sets the incoming-data event. A hung-up line fails
    // in the read and so ends the reader.
    ReadUntilStopped(
        FHandle, FWake, FBlock, [this] { return Terminated(); },
        [this](const unsigned char* Data, size_t Count) {
          FBuffer.Write(Data, static_cast<unsigned>(Count));
          std::lock_guard lock(FDataEventLock);
          if (FDataEvent)
            FDataEvent->SetEvent();
        });
  }

private:
  TCriticalSection FDataEventLock;
  TEvent* FDataEvent;
};

class TComPort::TComPortWriteThread : public TComPortThread {
public:
  TComPortWriteThread(int Handle, unsigned BlockSize, unsigned BufferSize)
      : TComPortThread(Handle, BlockSize, BufferSize)
  {
    Start();
  }

  ~TComPortWriteThread() override { Stop(); }

protected:
  // Sleeps until woken by new bytes or the stop; a stop sends what the ring holds first.
  void Run() override
  {
    for (;;) {
      const bool stopping = Terminated();
      while (const unsigned n = FBuffer.Read(FBlock.data(), static_cast<unsigned>(FBlock.size())))
        if (WriteToTty(FHandle, FBlock.data(), n, FWake,
                       [this] { return Terminated() ? CloseDrainLimitMs : -1; }) < n)
          return; // a closing port whose device stalled: the rest is dropped
      if (stopping)
        return;
      // A stop that came while the device was full woke that sleep instead; the flag tells.
      if (!Terminated())
        FWake.Wait();
    }
  }
};

// ---------------------------------------------------------------------------------------------

TComPort::TComPort(QObject* Owner) : QObject(Owner) {}

TComPort::~TComPort()
{
  ClosePort();
}

QString TComPort::DevicePath() const
{
  return SerialDevicePath(FComPortNo, FPortName);
}

unsigned TComPort::ReadBlockSize() const
{
  return std::max(1u, FDeviceDriverInputBufferSize / 2);
}

unsigned TComPort::WriteBlockSize() const
{
  return std::max(1u, FOutputBufferSize / 2);
}

unsigned TComPort::OpenPort()
{
  ClosePort();
  unsigned error = ErrnoOf([this] { FHandle = OpenSerialPort(DevicePath(), FClaim); });
  if (error == 0)
    error = ConfigureComPort();
  if (error == 0)
    error = ErrnoOf([this] {
      FReadThread = std::make_unique<TComPortReadThread>(FHandle, ReadBlockSize(), FInputBufferSize,
                                                         FIncomingDataEvent);
      FWriteThread =
          std::make_unique<TComPortWriteThread>(FHandle, WriteBlockSize(), FOutputBufferSize);
    });
  if (error != 0)
    ClosePort();
  return error;
}

void TComPort::ClosePort()
{
  FReadThread.reset();
  FWriteThread.reset();
  if (FHandle < 0)
    return;
  CloseSerialPort(FHandle, FClaim, TPendingOutput::Send);
  FHandle = -1;
}

unsigned TComPort::ConfigureComPort()
{
  // Driver queue sizes: the kernel sizes its tty buffers itself. Time-outs: the non-blocking
  // descriptor makes a read return at once with what has arrived, and writes never time out.
  if (FHandle < 0)
    return EBADF;
  // Hardware flow control on this port means the RTS/CTS handshake; Linux has no DSR output
  // handshake, so DSR is not watched.
  return ErrnoOf([this] { ApplySerialLineSettings(FHandle, FLine, true); });
}

unsigned TComPort::Read(void* Destination, unsigned Count)
{
  return FReadThread ? FReadThread->Buffer().Read(Destination, Count) : 0;
}

bool TComPort::ReadChar(char& C)
{
  unsigned char byte;
  if (!FReadThread || !FReadThread->Buffer().ReadByte(byte))
    return false;
  C = static_cast<char>(byte);
  return true;
}

void TComPort::Write(const void* Source, unsigned Count)
{
  if (!FWriteThread || Count == 0)
    return;
  FWriteThread->Buffer().Write(Source, Count);
  FWriteThread->Wake();
}

void TComPort::WriteChar(char C)
{
  if (!FWriteThread)
    return;
  FWriteThread->Buffer().WriteByte(static_cast<unsigned char>(C));
  FWriteThread->Wake();
}

void TComPort::WriteString(const QByteArray& Text)
{
  Write(Text.constData(), static_cast<unsigned>(Text.size()));
}

void TComPort::SetIncomingDataEvent(TEvent* Event)
{
  FIncomingDataEvent = Event;
  if (FReadThread)
    FReadThread->SetDataEvent(Event);
}

unsigned TComPort::GetReaderLastError() const
{
  return FReadThread ? FReadThread->LastError() : 0;
}

unsigned TComPort::GetWriterLastError() const
{
  return FWriteThread ? FWriteThread->LastError() : 0;
}
