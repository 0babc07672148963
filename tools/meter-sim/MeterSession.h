#pragma once
// The meter's side of one conversation, free of the line that carries it: command bytes in, replies
// out through TOutput. The pseudo-terminal meter and the radio simulator's meter unit both drive
// it.
#include "MeterReplies.h"

#include <QByteArray>

class TMeterSession {
public:
  class TOutput {
  public:
    // A reply to send after whatever is still going out; SelectedDownload marks the reply that the
    // stall and hang-up faults act on.
    virtual void Queue(const QByteArray& Reply, bool SelectedDownload) = 0;
    // Drops what has not been sent yet: a new handshake or the abort command cuts a reply short.
    virtual void DropOutput() = 0;

  protected:
    ~TOutput() = default;
  };

  TMeterSession(const TDAMPRTEST& Data, const TSimOptions& Options, TOutput& Output);

  // Bytes the program sent.
  void Received(const char* Bytes, qsizetype Count);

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
};
