#pragma once
// A unit that speaks the stream-data protocol: it answers both connection phases (or denies),
// keeps its own scramblers and sequence numbers, acknowledges what it receives, sends its own
// bytes stop-and-wait with retries, and closes with the handshake. Its faults are settings: drop,
// refuse, repeat or reorder chosen packets, stay silent, deny, vanish part-way.
// Received bytes go to the file named by out= (if any), then to the mode's Delivered.
#include "RadioSimOptions.h"
#include "SimUnit.h"
#include "UnitScrambler.h"

#include <QFile>
#include <random>

struct TStreamUnitSettings {
  // 1: no answer to a connection request; 2: none to a stream-data connection request.
  int Silent = 0;
  // The reason of every denial: -1 accept; 256 a denial without a reason byte.
  int DenyReason = -1;
  // How many connection requests are denied before one is accepted; -1: all.
  qint64 DenyCount = -1;
  // The device a reason-0 denial names.
  quint64 OtherDevice = 0x0000000300000063ull;
  // Incoming data packets, counted from 1: ignored, or answered as out of sequence.
  TSelection Drop;
  TSelection Refuse;
  // Outgoing data packets, counted from 1: sent twice, or sent after the packet that follows.
  TSelection Repeat;
  TSelection Reorder;
  int TimeoutMs = 300;
  int Retries = 20;
  // Milliseconds after a connection is made: close it, or (after the first connection only) ask
  // to connect again; -1: never.
  int CloseAfterMs = -1;
  int ReconnectAfterMs = -1;
  // The unit goes silent for good once this many payload bytes have passed either way; -1: never.
  qint64 VanishAfter = -1;
  QString Out;
};

// Reads a unit's KEY=VALUE settings, remembering which were used so that unknown ones are errors.
class TUnitSettingsReader {
public:
  TUnitSettingsReader(const TUnitDescription& Description, QString& Error)
      : FDescription(Description), FError(Error)
  {
  }
  qint64 Number(const QString& Key, qint64 Default, qint64 Minimum, qint64 Maximum);
  QString Text(const QString& Key, const QString& Default = {});
  TSelection Selection(const QString& Key);
  // Reads the stream settings every stream mode shares.
  TStreamUnitSettings StreamSettings();
  // False with the error set when a setting was malformed or not used.
  bool Finish();

private:
  bool Fail(const QString& Text);
  const TUnitDescription& FDescription;
  QString& FError;
  QStringList FUsed;
};

class TStreamUnit : public TSimUnit {
public:
  TStreamUnit(TSimUnitHost& Host, const TStreamUnitSettings& Settings, quint32 Seed);

  void LinkDown() override;
  void Receive(quint64 From, const QByteArray& Payload) override;
  QString Stats() const override;

protected:
  // Mode hooks: a connection was made (also again by the same peer), ended, bytes arrived, and
  // every byte written was acknowledged.
  virtual void Connected() {}
  virtual void Disconnected() {}
  virtual void Delivered(const QByteArray&) {}
  virtual void Drained() {}

  // Queues bytes for the peer; they go out as soon as the stream allows.
  void Write(const QByteArray& Bytes);
  // Drops the queued bytes that have not gone out in a packet yet.
  void DropUnsent();
  // Opens a stream to Station, retrying until answered (or the link goes down).
  void Open(quint64 Station);
  // Closes with the handshake once every queued byte was acknowledged.
  void Close();
  void Vanish();
  bool IsConnected() const { return FConnected; }
  bool IsBusy() const { return FPending != pNone || FConnected; }
  const TStreamUnitSettings& Settings() const { return FSettings; }

private:
  enum TPending { pNone, pAck, pOpen, pClose };
  struct TOutgoing {
    quint8 Sequence = 0;
    int Count = 0;
    QByteArray Packet;
    TUnitScrambler After;
  };

  void ConnectionRequest(quint64 From, const QByteArray& P);
  void DisconnectRequest(quint64 From);
  void Response(quint64 From, const QByteArray& P);
  void Data(quint64 From, const QByteArray& P);
  void Acknowledgement(quint64 From, const QByteArray& P);
  void Reply(quint64 To, std::initializer_list<int> Bytes, const QByteArray& Tail = {});
  void Reset(quint64 Peer, quint16 TransmitSeed, quint16 ReceiveSeed);
  void EndConnection(const char* Why);
  TOutgoing Build(quint8 Sequence, int Offset, int Count, TUnitScrambler Scrambler) const;
  void SendNext();
  void SendOpen();
  void SendClose();
  void Await(TPending Pending);
  void TimedOut(quint64 Token);
  void AfterConnecting();
  void Reopen();
  bool Passes(qint64 Bytes);

  TStreamUnitSettings FSettings;
  std::mt19937 FRandom;
  QFile FOut;
  bool FVanished = false;
  bool FConnected = false;
  quint64 FPeer = 0;
  quint8 FTransmitSequence = 0;
  quint8 FReceiveSequence = 0;
  TUnitScrambler FTransmitScrambler;
  TUnitScrambler FReceiveScrambler;
  QByteArray FUnsent;
  TOutgoing FOutgoing;
  TPending FPending = pNone;
  quint64 FTimer = 0;
  int FTries = 0;
  bool FCloseWhenIdle = false;
  bool FCloseAfterData = false;
  bool FReopenScheduled = false;
  quint64 FTarget = 0;
  quint16 FOpenSeeds[2] = {0, 0};
  qint64 FDenials = 0;

  qint64 FConnections = 0;
  qint64 FBytesIn = 0;
  qint64 FBytesOut = 0;
  qint64 FPacketsIn = 0;
  qint64 FPacketsOut = 0;
  qint64 FDropped = 0;
  qint64 FRefused = 0;
  qint64 FDuplicatesIn = 0;
  qint64 FResent = 0;
};
