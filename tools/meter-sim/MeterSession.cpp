/*
 * Splits the program's bytes into command lines ended by a carriage return and drives a small
 * state machine. A wake-up command queues the ready prompt and waits for a command. A test-list or
 * selected-download command is honoured only in that waiting state, and the latter switches to
 * collecting the selection mask until its terminator. Replies are queued on TOutput with their
 * kind, which the output uses to pick faults.
 */
#include "MeterSession.h"

#include <cstdio>

namespace {

const QByteArray WakeUpCommand = QByteArrayLiteral("INIT_DAMPR+DATALOGGER");
const QByteArray TestListCommand = QByteArrayLiteral("TESTLIST");
const QByteArray SelectedDownloadCommand = QByteArrayLiteral("SELECTEDUPLOAD");
const QByteArray AbortCommand = QByteArrayLiteral("CANCEL_CALL");
// The length is given because the terminator holds a NUL byte.
const QByteArray MaskEnd = QByteArray("\r\r\0", 3);
// Nothing the program sends is longer; more is noise and is dropped.
constexpr int MaxCommandLine = 4096;
constexpr int MaxMask = 1 << 20;

} // namespace

bool TMeterSession::HangsUpDuring(const TSimOptions& Options, TReply Kind)
{
  if (Options.HangupAfter < 0)
    return false;
  return (Kind == rSelectedDownload && Options.HangupIn == QLatin1String("download")) ||
         (Kind == rTestList && Options.HangupIn == QLatin1String("list"));
}

TMeterSession::TMeterSession(const TDAMPRTEST& Data, const TSimOptions& Options, TOutput& Output)
    : FReplies(Data, Options), FOptions(Options), FOutput(Output)
{
}

void TMeterSession::Received(const char* Bytes, qsizetype Count)
{
  for (qsizetype i = 0; i < Count; ++i) {
    const char byte = Bytes[i];
    if (FState == sReadingMask) {
      // Checked before appending, so exactly HangupAfter mask bytes are taken; the rest of the
      // received buffer is dropped.
      if (FOptions.HangupIn == QLatin1String("mask") && FOptions.HangupAfter >= 0 &&
          FMask.size() >= FOptions.HangupAfter) {
        FOutput.HangUp();
        return;
      }
      FMask.append(byte);
      if (FMask.endsWith(MaskEnd)) {
        FMask.chop(MaskEnd.size());
        FState = sIdle;
        FOutput.Queue(FReplies.SelectedDownload(FMask, &FBreakAt), rSelectedDownload);
      } else if (FMask.size() > MaxMask) {
        FMask.clear();
        FState = sIdle;
      }
      continue;
    }
    if (byte != '\r') {
      // An over-long line is cut, not ended early, and since commands match by their end, a cut
      // line may lose its command.
      if (FLine.size() < MaxCommandLine)
        FLine.append(byte);
      continue;
    }
    const QByteArray line = FLine;
    FLine.clear();
    CommandLine(line);
  }
}

void TMeterSession::CommandLine(const QByteArray& Line)
{
  for (const QByteArray& command :
       {WakeUpCommand, AbortCommand, TestListCommand, SelectedDownloadCommand})
    if (FOptions.LogCommands && Line.endsWith(command)) {
      std::printf("%s\n", command.constData());
      std::fflush(stdout);
    }
  // Stray bytes before a command (a line feed, noise) do not hide it.
  if (Line.endsWith(WakeUpCommand)) {
    FOutput.DropOutput();
    QByteArray prompt = TMeterReplies::ReadyPrompt();
    if (FOptions.Noise && !FNoiseSent) {
      prompt.prepend(TMeterReplies::PromptNoise());
      FNoiseSent = true;
    }
    FOutput.Queue(prompt, rOther);
    FState = sAwaitCommand;
  } else if (Line.endsWith(AbortCommand)) {
    FOutput.DropOutput();
    FState = sIdle;
  } else if (FState == sAwaitCommand && Line.endsWith(TestListCommand)) {
    FOutput.Queue(FReplies.TestList(), rTestList);
    FState = sIdle;
  } else if (FState == sAwaitCommand && Line.endsWith(SelectedDownloadCommand)) {
    FMask.clear();
    FState = sReadingMask;
  }
}
