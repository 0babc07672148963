#include "SerialCommStream.h"

#include "CriticalSection.h"
#include "FIFOByteBuffer.h"
#include "ShowException.h"
#include "Thread.h"
#include "WakeEvent.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <shared_mutex>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// What a port thread does at a hang-up: it marks the line lost (and wakes a waiter on the data
// event) before it ends with the message. The direction that finds the loss first reports it;
// the other one ends quietly, so the user hears of a lost line once.
class TLineWatch {
public:
  TLineWatch(std::atomic<bool>& LineLost, QString Path)
      : FLineLost(LineLost), FPath(std::move(Path))
  {
  }

  [[noreturn]] void HangUp(TEvent* DataEvent = nullptr)
  {
    if (FLineLost.exchange(true))
      FQuiet.store(true);
    if (DataEvent)
      DataEvent->SetEvent();
    throw ECommStream(QStringLiteral("The connection on %1 was lost: the device hung up or was "
                                     "unplugged.")
                          .arg(FPath));
  }

  // The thread's on-terminate step: its captured exception shown, unless it ended quietly.
  void ShowOnTerminate(TThread& Thread)
  {
    Thread.SetOnTerminate([this, &Thread] {
      if (auto captured = Thread.CapturedException(); captured && !FQuiet.load())
        ApplicationShowException(*captured);
    });
  }

private:
  std::atomic<bool>& FLineLost;
  const QString FPath;
  std::atomic<bool> FQuiet{false};
};

bool IsHangUpError(int Error)
{
  return Error == EIO || Error == ENXIO || Error == ENODEV || Error == EPIPE;
}

// Sleeps until Fd has Events or Wake is set; true when Wake was set (and is now taken).
bool PollDeviceOrWake(int Fd, short Events, TWakeEvent& Wake, short& Revents)
{
  pollfd fds[2] = {{Fd, Events, 0}, {Wake.Fd(), POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, -1) >= 0)
      break;
    if (errno != EINTR)
      RaiseLastOSError();
  }
  Revents = fds[0].revents;
  return (fds[1].revents & POLLIN) && Wake.Take();
}

} // namespace

// ---------------------------------------------------------------------------------------------

class TSerialCommStream::TReaderThread : public TThread {
public:
  TReaderThread(TSerialCommStream* Stream, TEvent& DataEvent, TIncDataNotifyEvent Handler,
                int Handle, QString Path)
      : FStream(Stream), FLineWatch(Stream->FLineLost, Path), FHandle(Handle),
        FPath(std::move(Path)), FHandler(std::move(Handler)), FDataEvent(DataEvent),
        FBuffer(TransferChunkSize)
  {
    FLineWatch.ShowOnTerminate(*this);
    Start();
  }

  ~TReaderThread() override
  {
    TerminateAndWake();
    WaitFor();
    if (QueuedCallCount() > 0)
      RemoveQueuedCalls();
  }

  virtual void TerminateAndWake()
  {
    Terminate();
    FWake.SetEvent();
  }

  void SetHandler(TIncDataNotifyEvent Handler)
  {
    std::unique_lock lock(FHandlerLock);
    FHandler = std::move(Handler);
  }

  TFIFOByteBuffer& ReceiveQueue() { return FReceiveQueue; }

protected:
  void Execute() override
  {
    while (!Terminated()) {
      short revents = 0;
      if (PollDeviceOrWake(FHandle, POLLIN, FWake, revents))
        continue; // the loop test sees the terminated flag
      if (revents & POLLNVAL)
        throw EOSError(EBADF, FPath);
      if (revents & (POLLIN | POLLHUP | POLLERR))
        ReadBurst(revents);
    }
  }

private:
  // Reads until the driver holds nothing more; the closing empty read is announced as well.
  void ReadBurst(short Revents)
  {
    bool first = true;
    int count;
    do {
      const ssize_t n = read(FHandle, FBuffer.data(), FBuffer.size());
      if (n > 0) {
        count = static_cast<int>(n);
      } else if (n == 0) {
        HangUp(); // a tty in raw mode reads 0 bytes only after a hang-up
      } else if (errno == EAGAIN || errno == EINTR) {
        // Hung up with nothing to read: poll would report it again at once, forever.
        if (first && (Revents & (POLLHUP | POLLERR)))
          HangUp();
        count = 0;
      } else if (IsHangUpError(errno)) {
        HangUp();
      } else {
        RaiseLastOSError(FPath);
      }
      first = false;
      FReceiveQueue.Append(FBuffer.data(), count);
      Notify(count);
    } while (count != 0 && !Terminated());
  }

  [[noreturn]] void HangUp() { FLineWatch.HangUp(&FDataEvent); }

  void Notify(int Count)
  {
    FDataEvent.SetEvent();
    std::shared_lock handlerLock(FHandlerLock);
    if (!FHandler)
      return;
    {
      std::unique_lock callLock(FCallListLock);
      FCallList.push_back({FHandler, Count});
    }
    Queue([this] { Deliver(); });
  }

  // UI thread. Nothing of this object is touched after the handler: it may disconnect.
  void Deliver()
  {
    FIncDataNotifyEvent_CallList_Item item;
    {
      std::unique_lock callLock(FCallListLock);
      if (FCallList.empty())
        return;
      item = std::move(FCallList.front());
      FCallList.pop_front();
    }
    item.Handler(FStream, item.NumberOfBytes);
  }

  TSerialCommStream* const FStream;
  TLineWatch FLineWatch;
  const int FHandle;
  const QString FPath;
  TWakeEvent FWake;
  TFIFOByteBuffer FReceiveQueue;
  TMultiReadExclusiveWriteSynchronizer FHandlerLock;
  TIncDataNotifyEvent FHandler;
  TMultiReadExclusiveWriteSynchronizer FCallListLock;
  std::deque<FIncDataNotifyEvent_CallList_Item> FCallList;
  TEvent& FDataEvent;
  std::vector<unsigned char> FBuffer;
};

// ---------------------------------------------------------------------------------------------

class TSerialCommStream::TWriterThread : public TThread {
public:
  TWriterThread(int Handle, QString Path, std::atomic<bool>& LineLost)
      : FLineWatch(LineLost, Path), FHandle(Handle), FPath(std::move(Path)),
        FBuffer(TransferChunkSize)
  {
    FLineWatch.ShowOnTerminate(*this);
    Start();
  }

  ~TWriterThread() override
  {
    TerminateAndWake();
    WaitFor();
  }

  virtual void TerminateAndWake()
  {
    Terminate();
    FWake.SetEvent();
  }

  void Wake() { FWake.SetEvent(); }
  TFIFOByteBuffer& TransmitQueue() { return FTransmitQueue; }

protected:
  void Execute() override
  {
    while (!Terminated()) {
      FWake.Wait();
      for (;;) {
        const int n = FTransmitQueue.Take(FBuffer.data(), static_cast<int>(FBuffer.size()));
        if (n == 0 || Terminated())
          break;
        WriteAll(n);
      }
    }
  }

private:
  void WriteAll(int Count)
  {
    int offset = 0;
    while (Count > 0 && !Terminated()) {
      const ssize_t n = write(FHandle, FBuffer.data() + offset, static_cast<size_t>(Count));
      if (n > 0) {
        offset += static_cast<int>(n);
        Count -= static_cast<int>(n);
      } else if (n == 0 || errno == EAGAIN) {
        // The driver is full: sleep until it takes more or we are woken (new bytes queued, which
        // the outer loop picks up anyway, or a stop).
        short revents = 0;
        PollDeviceOrWake(FHandle, POLLOUT, FWake, revents);
        if (revents & POLLNVAL)
          throw EOSError(EBADF, FPath);
        if ((revents & (POLLHUP | POLLERR)) && !(revents & POLLOUT))
          FLineWatch.HangUp();
      } else if (errno == EINTR) {
        continue;
      } else if (IsHangUpError(errno)) {
        FLineWatch.HangUp();
      } else {
        RaiseLastOSError(FPath);
      }
    }
  }

  TLineWatch FLineWatch;
  const int FHandle;
  const QString FPath;
  TWakeEvent FWake;
  TFIFOByteBuffer FTransmitQueue;
  std::vector<unsigned char> FBuffer;
};

// ---------------------------------------------------------------------------------------------

TSerialCommStream::TSerialCommStream(QObject* Owner) : TCommStream(Owner) {}

TSerialCommStream::~TSerialCommStream()
{
  Disconnect();
}

QString TSerialCommStream::DevicePath() const
{
  if (!FPortName.isEmpty())
    return FPortName;
  if (FComPortNo == 0)
    return QString(); // no such port; opening it fails with the system's text
  return QStringLiteral("/dev/ttyS%1").arg(FComPortNo - 1);
}

void TSerialCommStream::SetOnIncData(TIncDataNotifyEvent Handler)
{
  TCommStream::SetOnIncData(Handler);
  if (FReaderThread)
    FReaderThread->SetHandler(std::move(Handler));
}

void TSerialCommStream::Connect()
{
  Disconnect();
  const QString path = DevicePath();
  const QByteArray nativePath = path.toLocal8Bit();
  const int fd = open(nativePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    RaiseLastOSError();
  FHandle.store(fd);
  FLineLost.store(false);
  try {
    // Exclusive: the lock turns away any other stream (also a superuser's), and the kernel
    // refuses other opens of the tty except a superuser's.
    if (flock(fd, LOCK_EX | LOCK_NB) < 0)
      throw EOSError(errno == EWOULDBLOCK ? EBUSY : errno);
    FOwnsPort = true;
    if (ioctl(fd, TIOCEXCL) == 0)
      FExclusiveSet = true;
    else if (errno != ENOTTY)
      RaiseLastOSError();
    ConfigureSerialPort();
    FReaderThread =
        std::make_unique<TReaderThread>(this, GetIncDataEvent(), GetOnIncData(), fd, path);
    FWriterThread = std::make_unique<TWriterThread>(fd, path, FLineLost);
  } catch (...) {
    Disconnect();
    throw;
  }
}

void TSerialCommStream::ConfigureSerialPort()
{
  // Driver buffer sizes: Linux sizes its tty buffers itself; the properties stay for the
  // settings that store them. Time-outs: the non-blocking descriptor already makes a read
  // return at once with whatever the driver holds, and writes never time out.
  ApplySerialLineSettings(FHandle.load(), FLine);
}

void TSerialCommStream::Disconnect()
{
  FReaderThread.reset();
  FWriterThread.reset();
  const int fd = FHandle.exchange(-1);
  if (fd < 0)
    return;
  // Only the owner of the port touches the tty: a refused Connect must neither flush the
  // owner's bytes nor open the owner's port to others.
  if (FOwnsPort)
    tcflush(fd, TCIOFLUSH);
  // Left set, the exclusive flag outlives this descriptor while the far end of a
  // pseudo-terminal is open, and our own next Connect would be refused.
  if (FExclusiveSet)
    ioctl(fd, TIOCNXCL);
  FOwnsPort = false;
  FExclusiveSet = false;
  close(fd);
}

bool TSerialCommStream::IsConnected()
{
  return FHandle.load() >= 0;
}

bool TSerialCommStream::LineLost()
{
  return FLineLost.load();
}

bool TSerialCommStream::Read(unsigned char& Data)
{
  return FReaderThread && FReaderThread->ReceiveQueue().Pop(Data);
}

bool TSerialCommStream::Write(unsigned char Data)
{
  if (!FWriterThread)
    return false;
  FWriterThread->TransmitQueue().Push(Data);
  FWriterThread->Wake();
  return true;
}

bool TSerialCommStream::Flush()
{
  return FWriterThread != nullptr;
}

void TSerialCommStream::PurgeRxBuffer()
{
  if (FReaderThread)
    FReaderThread->ReceiveQueue().Clear();
}

void TSerialCommStream::PurgeTxBuffer()
{
  if (FWriterThread)
    FWriterThread->TransmitQueue().Clear();
}

int TSerialCommStream::ReadData(void* const Buffer, const int Count)
{
  return FReaderThread ? FReaderThread->ReceiveQueue().Take(Buffer, Count) : 0;
}

template <typename TText> int TSerialCommStream::AppendForWriter(const TText& Text)
{
  if (!FWriterThread)
    return 0;
  const int n = FWriterThread->TransmitQueue().Append(Text);
  if (n > 0)
    FWriterThread->Wake();
  return n;
}

int TSerialCommStream::WriteString(const char* Text)
{
  return AppendForWriter(Text);
}

int TSerialCommStream::WriteString(const QString& Text)
{
  return AppendForWriter(Text);
}

int TSerialCommStream::WriteString(const QByteArray& Text)
{
  return AppendForWriter(Text);
}

int TSerialCommStream::WriteData(const void* const Data, const int Count)
{
  if (!FWriterThread)
    return 0;
  const int n = FWriterThread->TransmitQueue().Append(Data, Count);
  if (n > 0)
    FWriterThread->Wake();
  return n;
}
