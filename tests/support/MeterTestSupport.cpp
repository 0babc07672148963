/*
 * Implements the recording view, the scripted stream and the simulated meter. The stream answers
 * only to writes: each written byte is appended to a log, and a reply is queued for reading when
 * the log ends with a pending trigger.
 */
#include "MeterTestSupport.h"

#include "BuildTree.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

void TRecordingView::SetLabel(TMeterLabel Label, const QString& Text)
{
  // Percent captions pile up in order; the download and test-count labels share one field that
  // keeps the latest text.
  if (Label == TMeterLabel::Percent)
    PercentCaptions << Text;
  else if (Label == TMeterLabel::Downloading || Label == TMeterLabel::TestOfCount)
    Downloading = Text;
}

void TRecordingView::SetProgressPosition(int Position)
{
  // Any move backwards is remembered for good, even if later positions rise again.
  if (Position < LastPosition)
    PositionWentBack = true;
  LastPosition = Position;
}

void TRecordingView::ProcessMessages()
{
  ++Pumps;
  QCoreApplication::processEvents();
  if (OnPump)
    OnPump(*this);
}

void TScriptStream::Disconnect()
{
  FConnected = false;
  ++FDisconnects;
}

bool TScriptStream::Read(unsigned char& Data)
{
  if (!FConnected || FInput.empty())
    return false;
  Data = static_cast<unsigned char>(FInput.front());
  FInput.pop_front();
  return true;
}

bool TScriptStream::Write(unsigned char Data)
{
  if (!FConnected)
    return false;
  FWritten.append(char(Data));
  // Triggers are checked in the order added and each fires once: after Answer("ID\r", reply),
  // writing I, D and \r queues the reply on the third byte.
  for (auto it = FReplies.begin(); it != FReplies.end(); ++it) {
    if (FWritten.endsWith(it->first)) {
      FInput.insert(FInput.end(), it->second.begin(), it->second.end());
      GetIncDataEvent().SetEvent();
      FReplies.erase(it);
      break;
    }
  }
  return true;
}

int TScriptStream::ReadData(void* const Buffer, const int Count)
{
  int n = 0;
  auto* bytes = static_cast<unsigned char*>(Buffer);
  // With ChunkLimit 3 and Count 10, at most 3 bytes are handed out; with ChunkLimit 0, up to 10.
  const int limit = ChunkLimit > 0 ? std::min(ChunkLimit, Count) : Count;
  while (n < limit && Read(bytes[n]))
    ++n;
  return n;
}

QByteArray Lines(const QStringList& Texts)
{
  QByteArray bytes;
  for (const QString& text : Texts)
    bytes += text.toLatin1() + '\r';
  return bytes;
}

TSimulatedMeter::TSimulatedMeter(const QStringList& Arguments)
    : FProcess(QString::fromLocal8Bit(METER_SIM_PATH), Arguments)
{
  // The simulator's first line of standard output names its device; it gets 5 s to print it.
  FDevicePath = FProcess.ReadLine(5000);
  if (FDevicePath.isEmpty())
    ADD_FAILURE() << "the simulated meter named no device: "
                  << FProcess.ErrorOutput().toStdString();
}
