#include "SerialCommStream.h"

#include "FIFOByteBuffer.h"
#include "LogCategories.h"
#include "QueuedNotifier.h"
#include "ScopeGuard.h"
#include "SerialTransfer.h"
#include "ShowException.h"
#include "Thread.h"
#include "WakeEvent.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// What a port thread does when a transfer fails. At a hang-up it marks the line lost (and wakes a
// waiter on the data event) before it ends with the message. The direction that finds the loss
// first reports it; the other one ends quietly, so the user hears of a lost line once.
// The reader (the one given the data event) also records a failure of its own that is no
// hang-up: nothing more arrives after it either.
class TLineWatch {
public:
  TLineWatch(TSerialLineState& State, QString Path) : FState(State), FPath(std::move(Path)) {}

  [[noreturn]] void RaiseTransferError(const EOSError& E, TEvent* DataEvent = nullptr)
  {
    if (!IsHangUpError(E.ErrorCode())) {
      EOSError failure(E.ErrorCode(), FPath);
      if (DataEvent) {
        FState.Record(std::make_shared<EOSError>(failure));
        DataEvent->SetEvent();
      }
      throw failure;
    }
    //: %1 is the serial port's device path
    ECommStream lost(QCoreApplication::translate("TSerialCommStream",
                                                 "The connection on %1 was lost: the device hung "
                                                 "up or was unplugged.")
                         .arg(FPath));
    if (FState.Lost.exchange(true))
      FQuiet.store(true);
    else
      FState.Record(std::make_shared<ECommStream>(lost));
    if (DataEvent)
      DataEvent->SetEvent();
    throw lost;
  }

  // The reader's queue is full: the device outruns whoever reads it. The line is closed as
  // lost, so memory stays bounded and the reader's user ends as at a hang-up.
  [[noreturn]] void RaiseOverflow(TEvent& DataEvent)
  {
    //: %1 is the serial port's device path
    ECommStream overflow(QCoreApplication::translate("TSerialCommStream",
                                                     "The device on %1 sends more than can be "
                                                     "read: the connection was closed.")
                             .arg(FPath));
    if (!FState.Lost.exchange(true))
      FState.Record(std::make_shared<ECommStream>(overflow));
    DataEvent.SetEvent();
    throw overflow;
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
  TSerialLineState& FState;
  const QString FPath;
  std::atomic<bool> FQuiet{false};
};

} // namespace

// ---------------------------------------------------------------------------------------------

class TSerialCommStream::TReaderThread : public TThread {
public:
  TReaderThread(TSerialCommStream* Stream, TEvent& DataEvent, TIncDataNotifyEvent Handler,
                int Handle, QString Path)
      : FStream(Stream), FLineWatch(Stream->FLineState, Path), FHandle(Handle),
        FGatherMs(int(std::min<quint32>(Stream->FReadGatherMs, 1000))), FPath(std::move(Path)),
        FHandler(std::move(Handler)), FDataEvent(DataEvent), FBuffer(TransferChunkSize)
  {
    FLineWatch.ShowOnTerminate(*this);
    Start();
  }

  ~TReaderThread() override
  {
    TerminateAndWake();
    WaitFor();
  }

  virtual void TerminateAndWake()
  {
    Terminate();
    FWake.SetEvent();
  }

  void SetHandler(TIncDataNotifyEvent Handler) { FHandler.Set(std::move(Handler)); }

  TFIFOByteBuffer& ReceiveQueue() { return FReceiveQueue; }

protected:
  void Execute() override
  {
    // A dead descriptor fails the burst's first read; the closing empty read is announced too.
    // Whatever a failed burst had read is announced before the failure.
    const TScopeExit announce([this] {
      if (FUnannounced)
        FDataEvent.SetEvent();
      FNotifier.Flush();
    });
    try {
      ReadUntilStopped(
          FHandle, FWake, FBuffer, [this] { return Terminated(); },
          [this](const unsigned char* Data, size_t Count) {
            if (size_t(FReceiveQueue.Size()) + Count > size_t(ReceiveQueueLimit)) {
              FNotifier.Flush();
              FLineWatch.RaiseOverflow(FDataEvent);
            }
            FReceiveQueue.Append(Data, static_cast<int>(Count));
            Notify(static_cast<int>(Count));
          },
          FGatherMs);
    } catch (const EOSError& E) {
      FLineWatch.RaiseTransferError(E, &FDataEvent);
    }
  }

private:
  // The data event and the UI thread hear of a burst once, at its closing read (or when a read
  // filled the buffer: a long burst does not keep its bytes from the consumer).
  void Notify(int Count)
  {
    if (TIncDataNotifyEvent handler = FHandler.Get())
      FNotifier.Record([item = FIncDataNotifyEvent_CallList_Item{std::move(handler), Count},
                        stream = FStream] { item.Handler(stream, item.NumberOfBytes); });
    FUnannounced = FUnannounced || Count > 0;
    // A burst of many small reads wakes the user now and then, not only at its end.
    if (Count > 0 && size_t(Count) < FBuffer.size() &&
        FNotifier.PendingCount() < MaxCallsPerDelivery)
      return;
    if (std::exchange(FUnannounced, false))
      FDataEvent.SetEvent();
    FNotifier.Flush();
  }

  TSerialCommStream* const FStream;
  TLineWatch FLineWatch;
  const int FHandle;
  const int FGatherMs;
  const QString FPath;
  TWakeEvent FWake;
  TFIFOByteBuffer FReceiveQueue;
  TSharedHandler<TIncDataNotifyEvent> FHandler;
  TEvent& FDataEvent;
  std::vector<unsigned char> FBuffer;
  bool FUnannounced = false; // reader thread only
  static constexpr int MaxCallsPerDelivery = 256;
  // Last, so it goes first: no queued call runs once the rest is gone.
  TQueuedNotifier FNotifier;
};

// ---------------------------------------------------------------------------------------------

class TSerialCommStream::TWriterThread : public TThread {
public:
  TWriterThread(int Handle, QString Path, TSerialLineState& LineState)
      : FLineWatch(LineState, Path), FHandle(Handle), FPath(std::move(Path)),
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
        // Being woken while the driver is full (new bytes queued, which this loop picks up
        // anyway, or a stop) only ends the sleep.
        try {
          WriteToTty(FHandle, FBuffer.data(), static_cast<size_t>(n), FWake,
                     [this] { return Terminated() ? StopWriting : -1; });
        } catch (const EOSError& E) {
          FLineWatch.RaiseTransferError(E);
        }
      }
    }
  }

private:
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
  return SerialDevicePath(FComPortNo, FPortName);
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
  const int fd = OpenSerialPort(path, FClaim);
  FHandle.store(fd);
  FLineState.Reset();
  try {
    ConfigureSerialPort();
    FReaderThread =
        std::make_unique<TReaderThread>(this, GetIncDataEvent(), GetOnIncData(), fd, path);
    FWriterThread = std::make_unique<TWriterThread>(fd, path, FLineState);
  } catch (...) {
    Disconnect();
    throw;
  }
  qCDebug(lcComm) << "opened" << path << "at" << FLine.BaudRate << "baud";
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
  if (fd >= 0) {
    qCDebug(lcComm) << "closing" << DevicePath() << (FLineState.Lost.load() ? "(line lost)" : "");
    CloseSerialPort(fd, FClaim, TPendingOutput::Discard);
  }
}

bool TSerialCommStream::IsConnected()
{
  return FHandle.load() >= 0;
}

bool TSerialCommStream::LineLost()
{
  return FLineState.Lost.load();
}

std::shared_ptr<const Exception> TSerialCommStream::LineFailure()
{
  std::lock_guard lock(FLineState.Lock);
  return FLineState.Failure;
}

void TSerialLineState::Record(std::shared_ptr<const Exception> What)
{
  std::lock_guard lock(Lock);
  if (!Failure)
    Failure = std::move(What);
}

void TSerialLineState::Reset()
{
  std::lock_guard lock(Lock);
  Failure.reset();
  Lost.store(false);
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

QString SerialOpenAdvice(const Exception& Error)
{
  const auto* os = dynamic_cast<const EOSError*>(&Error);
  if (!os || (os->ErrorCode() != EACCES && os->ErrorCode() != EPERM))
    return QString();
  //: "dialout" and the command stay as they are
  return QCoreApplication::translate("TSerialCommStream",
                                     "To use serial ports, join the \"dialout\" group (sudo "
                                     "usermod -aG dialout $USER) and log in again.");
}
