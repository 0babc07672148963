#pragma once
// The meter's side of one conversation, free of the line that carries it: command bytes in, replies
// out through TOutput. The pseudo-terminal meter and the radio simulator's meter unit both drive
// it.
#include "MeterReplies.h"

#include <QByteArray>

class TMeterSession {
public:
  enum TReply { rOther, rTestList, rSelectedDownload };

  // Whether the hang-up fault cuts a reply of this kind short (after HangupAfter bytes).
  static bool HangsUpDuring(const TSimOptions& Options, TReply Kind);

  class TOutput {
  public:
    // A reply to send after whatever is still going out; its kind says which faults act on it.
    virtual void Queue(const QByteArray& Reply, TReply Kind) = 0;
    // Drops what has not been sent yet: a new handshake or the abort command cuts a reply short.
    virtual void DropOutput() = 0;
    // The meter goes away, as the hang-up fault asks while the program sends the mask.
    virtual void HangUp() = 0;

  protected:
    ~TOutput() = default;
  };

  TMeterSession(const TDAMPRTEST& Data, const TSimOptions& Options, TOutput& Output);

  // Bytes the program sent.
  void Received(const char* Bytes, qsizetype Count);
  // Where the break-in-test fault acts in the last selected download queued; -1 nowhere.
  qint64 BreakAt() const { return FBreakAt; }

private:
  enum TState { sIdle, sAwaitCommand, sReadingMask };
  void CommandLine(const QByteArray& Line);

  TMeterReplies FReplies;
  const TSimOptions& FOptions;
  TOutput& FOutput;
  TState FState = sIdle;
  QByteArray FLine;
  QByteArray FMask;
  bool FNoiseSent = false;
  qint64 FBreakAt = -1;
};
