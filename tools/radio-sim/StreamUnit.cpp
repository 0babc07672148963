/*
 * Implements the stream-data peer. Receive checks the protocol byte and hands each packet type to
 * its handler, and the handlers answer through Reply. Outgoing bytes wait in FUnsent and go out
 * stop-and-wait: SendNext builds one scrambled packet, Await starts a timer, and an
 * acknowledgement of that sequence commits the scrambler and sequence before the next packet.
 * Every timer carries a token compared with FTimer, so bumping FTimer cancels stale timers, and
 * FConnections ties a delayed close or reopen to one connection. TUnitSettingsReader turns
 * KEY=VALUE settings into TStreamUnitSettings and records each key it reads, so Finish can reject
 * unknown ones.
 */
#include "StreamUnit.h"

#include "DongleWire.h"

namespace {

// Every packet starts with the protocol byte; the second names its type.
constexpr char Protocol = 9;
enum TType {
  tConnectionRequest = 0,
  tConnectionResponse = 1,
  tStreamRequest = 2,
  tStreamResponse = 3,
  tStreamData = 4,
  tAcknowledgement = 5
};
// Sub-types of stream requests and responses, carried in byte 2.
enum TSub { sConnect = 0, sDisconnect = 1 };
// Acknowledgement status in byte 2; a received acknowledgement carries the sequence in byte 3.
enum TAckStatus { aReceived = 0, aOutOfSequence = 1, aNotConnected = 2 };
// Denial reasons, carried in byte 4 of a response whose status byte is 1.
enum TReason { rOtherDevice = 0, rBusy = 1, rPending = 2, rNotConnected = 3 };
// It lies outside the byte range, so it can never clash with a real reason; ConnectionRequest then
// sends a denial with no reason byte.
constexpr int NoReasonByte = 256;
constexpr int MaxPayload = 77;

} // namespace

// Marks Key as used even when it is absent, so Finish accepts it. An absent key quietly gives
// Default. A malformed or out-of-range value records an error and still gives Default, so reading
// goes on and Finish reports the first error.
qint64 TUnitSettingsReader::Number(const QString& Key, qint64 Default, qint64 Minimum,
                                   qint64 Maximum)
{
  FUsed << Key;
  if (!FDescription.Settings.contains(Key))
    return Default;
  quint64 number = 0;
  const bool ok = ParseNumber(FDescription.Settings.value(Key), number);
  const qint64 value = qint64(number);
  if (!ok || value < Minimum || value > Maximum) {
    Fail(QStringLiteral("%1 needs a number from %2 to %3").arg(Key).arg(Minimum).arg(Maximum));
    return Default;
  }
  return value;
}

QString TUnitSettingsReader::Text(const QString& Key, const QString& Default)
{
  FUsed << Key;
  return FDescription.Settings.value(Key, Default);
}

// An absent key gives an empty selection; a value Parse rejects records an error.
TSelection TUnitSettingsReader::Selection(const QString& Key)
{
  FUsed << Key;
  TSelection selection;
  if (FDescription.Settings.contains(Key) &&
      !TSelection::Parse(FDescription.Settings.value(Key), selection))
    Fail(QStringLiteral("%1 needs a list such as 3, 1+4-6, 5- or all").arg(Key));
  return selection;
}

TStreamUnitSettings TUnitSettingsReader::StreamSettings()
{
  TStreamUnitSettings s;
  s.Silent = int(Number("silent", 0, 0, 2));
  // Known kind names are matched first and only other text is read as a number, so deny=busy never
  // reaches Number; an empty or absent deny leaves DenyReason at -1, which means accept.
  const QString deny = Text("deny");
  if (deny == QLatin1String("other"))
    s.DenyReason = rOtherDevice;
  else if (deny == QLatin1String("busy"))
    s.DenyReason = rBusy;
  else if (deny == QLatin1String("none"))
    s.DenyReason = NoReasonByte;
  else if (!deny.isEmpty())
    s.DenyReason = int(Number("deny", -1, 0, 255));
  // When absent, -1 means every request is denied while DenyReason is set.
  s.DenyCount = Number("denials", -1, 0, 1 << 30);
  // The default is the struct's own OtherDevice, so other= only overrides it.
  s.OtherDevice = quint64(Number("other", qint64(s.OtherDevice), 0, 0x7FFFFFFFFFFFFFFF));
  s.Drop = Selection("drop");
  s.Refuse = Selection("refuse");
  s.Repeat = Selection("repeat");
  s.Reorder = Selection("reorder");
  s.TimeoutMs = int(Number("timeout", s.TimeoutMs, 1, 600000));
  s.Retries = int(Number("retries", s.Retries, 1, 1 << 20));
  s.CloseAfterMs = int(Number("close", -1, 0, 600000));
  s.ReconnectAfterMs = int(Number("reconnect", -1, 0, 600000));
  s.VanishAfter = Number("vanish", -1, 0, qint64(1) << 40);
  s.Out = Text("out");
  return s;
}

// The first setting the reader never asked for ends the check. Reads record keys even for absent
// settings, so Finish must run after every read the mode makes.
bool TUnitSettingsReader::Finish()
{
  for (auto it = FDescription.Settings.begin(); it != FDescription.Settings.end(); ++it)
    if (!FUsed.contains(it.key()))
      return Fail(QStringLiteral("unknown setting %1").arg(it.key()));
  return FError.isEmpty();
}

// Keeps only the first error, prefixed with the unit's serial and mode, and always returns false
// so that callers can return its result.
bool TUnitSettingsReader::Fail(const QString& Text)
{
  if (FError.isEmpty())
    FError =
        QStringLiteral("unit %1 (%2): %3").arg(FDescription.SerialNo).arg(FDescription.Mode, Text);
  return false;
}

// Mixing the shared seed with the unit's address gives units with the same seed different open
// seeds.
TStreamUnit::TStreamUnit(TSimUnitHost& Host, const TStreamUnitSettings& Settings, quint32 Seed)
    : TSimUnit(Host), FSettings(Settings), FRandom(Seed ^ quint32(Host.Address()))
{
  if (!FSettings.Out.isEmpty()) {
    FOut.setFileName(FSettings.Out);
    // If the file cannot be opened, the failure is only logged; Data then skips writing because
    // FOut is not open.
    if (!FOut.open(QIODevice::WriteOnly | QIODevice::Truncate))
      Host.Log(QStringLiteral("cannot write %1").arg(FSettings.Out));
  }
}

void TStreamUnit::Receive(quint64 From, const QByteArray& P)
{
  // A vanished unit ignores everything, which is how it goes silent for good; packets shorter than
  // two bytes or of another protocol get no answer.
  if (FVanished || P.size() < 2 || P[0] != Protocol)
    return;
  switch (P[1]) {
  case tConnectionRequest:
    // silent=1 withholds this first-phase answer; silent=2 lets it through, and ConnectionRequest
    // then stays quiet.
    if (FSettings.Silent != 1)
      Reply(From, {Protocol, tConnectionResponse});
    break;
  case tStreamRequest:
    // A connect request needs 7 bytes: the header and sub-type, then two 16-bit seeds at offsets 3
    // and 5.
    if (P.size() >= 7 && P[2] == sConnect)
      ConnectionRequest(From, P);
    else if (P.size() >= 3 && P[2] == sDisconnect)
      DisconnectRequest(From);
    break;
  case tStreamResponse:
    Response(From, P);
    break;
  case tStreamData:
    Data(From, P);
    break;
  case tAcknowledgement:
    Acknowledgement(From, P);
    break;
  default:
    break;
  }
}

void TStreamUnit::ConnectionRequest(quint64 From, const QByteArray& P)
{
  if (FSettings.Silent != 0)
    return;
  // Each denial counts against DenyCount. With denials=2, FDenials goes 0 to 1 and 1 to 2 on two
  // denials, then 2 < 2 fails and the third request is accepted.
  if (FSettings.DenyReason >= 0 && (FSettings.DenyCount < 0 || FDenials < FSettings.DenyCount)) {
    ++FDenials;
    if (FSettings.DenyReason == NoReasonByte) {
      Reply(From, {Protocol, tStreamResponse, sConnect, 1});
      return;
    }
    QByteArray other;
    // Only reason 0 is followed by an 8-byte little-endian address.
    if (FSettings.DenyReason == rOtherDevice)
      AppendLittleEndian(other, FSettings.OtherDevice, 8);
    Reply(From, {Protocol, tStreamResponse, sConnect, 1, FSettings.DenyReason}, other);
    return;
  }
  // Another requester is denied with the current peer's address; the same peer asking again falls
  // through and restarts the connection.
  if (FConnected && From != FPeer) {
    QByteArray peer;
    AppendLittleEndian(peer, FPeer, 8);
    Reply(From, {Protocol, tStreamResponse, sConnect, 1, rOtherDevice}, peer);
    return;
  }
  // The requester's first seed drives its sending and so this unit's receiving.
  Reset(From, quint16(LittleEndianAt(P, 5, 2)), quint16(LittleEndianAt(P, 3, 2)));
  Reply(From, {Protocol, tStreamResponse, sConnect, 0});
  // The acceptance is sent first, so it goes out before any bytes the Connected hook writes.
  AfterConnecting();
}

// Both sequences go to 0, both scramblers are reseeded and queued bytes are dropped. Bumping
// FTimer ignores any earlier wait's timer, and bumping FConnections cancels delayed actions of the
// previous connection.
void TStreamUnit::Reset(quint64 Peer, quint16 TransmitSeed, quint16 ReceiveSeed)
{
  FPeer = Peer;
  FConnected = true;
  FTransmitSequence = 0;
  FReceiveSequence = 0;
  FTransmitScrambler.Init(TransmitSeed);
  FReceiveScrambler.Init(ReceiveSeed);
  FUnsent.clear();
  FPending = pNone;
  ++FTimer;
  FCloseWhenIdle = false;
  ++FConnections;
  Host().Log(QStringLiteral("connected to %1").arg(AddressText(Peer)));
}

void TStreamUnit::AfterConnecting()
{
  // A delayed close or reopen acts only if this same connection is still up when it fires; a new
  // connection or an end in between voids it.
  const qint64 connection = FConnections;
  auto later = [this, connection](int Ms, void (TStreamUnit::*Action)()) {
    // A negative delay means the action is not configured.
    if (Ms >= 0)
      Host().After(Ms, [this, connection, Action] {
        if (!FVanished && FConnected && FConnections == connection)
          (this->*Action)();
      });
  };
  later(FSettings.CloseAfterMs, &TStreamUnit::Close);
  // Once in the unit's life: the new connection it makes must not ask again.
  if (!FReopenScheduled) {
    FReopenScheduled = true;
    later(FSettings.ReconnectAfterMs, &TStreamUnit::Reopen);
  }
  Connected();
}

void TStreamUnit::Reopen()
{
  // Asks the connected peer to start the connection afresh, as soon as no packet is outstanding.
  if (FPending != pNone) {
    // While any packet, open or close is outstanding, it checks again every TimeoutMs instead of
    // disturbing that exchange.
    Host().After(FSettings.TimeoutMs, [this] {
      if (!FVanished && FConnected)
        Reopen();
    });
    return;
  }
  // Open draws fresh seeds, and the peer's acceptance then resets the sequences and scramblers on
  // both ends.
  Open(FPeer);
}

void TStreamUnit::DisconnectRequest(quint64 From)
{
  // A request from anyone but the current peer is answered as not connected.
  if (!FConnected || From != FPeer) {
    Reply(From, {Protocol, tStreamResponse, sDisconnect, 1, rNotConnected});
    return;
  }
  // Refuses while bytes are queued or a packet awaits its acknowledgement; the requester then
  // waits for that data before asking again.
  if (!FUnsent.isEmpty() || FPending == pAck) {
    Reply(From, {Protocol, tStreamResponse, sDisconnect, 1, rPending});
    return;
  }
  Reply(From, {Protocol, tStreamResponse, sDisconnect, 0});
  EndConnection("closed by the peer");
}

void TStreamUnit::Response(quint64 From, const QByteArray& P)
{
  // Only answers from the station this unit is opening or closing with are heeded.
  if (P.size() < 4 || From != FTarget)
    return;
  const int status = quint8(P[3]);
  // A response counts only while the matching request is outstanding, so a late duplicate after
  // the wait has ended does nothing.
  if (P[2] == sConnect && FPending == pOpen) {
    if (status == 0) {
      // The seeds sent in the request become this unit's transmit and receive seeds; SendNext then
      // starts on anything already queued.
      Reset(From, FOpenSeeds[0], FOpenSeeds[1]);
      AfterConnecting();
      SendNext();
    } else {
      // A denial ends the open without retry, and bumping FTimer cancels the retry timer; -1 is
      // logged when no reason byte came.
      FPending = pNone;
      ++FTimer;
      Host().Log(QStringLiteral("denied, reason %1").arg(P.size() > 4 ? quint8(P[4]) : -1));
    }
  } else if (P[2] == sDisconnect && FPending == pClose) {
    // Refused for pending data: the peer sends it now, and the unit asks again once it came
    // (or when the timer runs out).
    if (status == 0 || (P.size() > 4 && P[4] == rNotConnected))
      EndConnection("closed");
    else if (P.size() > 4 && P[4] == rPending)
      FCloseAfterData = true;
  }
}

void TStreamUnit::Data(quint64 From, const QByteArray& P)
{
  // Only the header and sequence byte are required, so a packet with no payload is still accepted.
  if (P.size() < 3)
    return;
  // The sender of data that does not belong here gets a not-connected acknowledgement, which makes
  // a stream unit end its connection.
  if (!FConnected || From != FPeer) {
    Reply(From, {Protocol, tAcknowledgement, aNotConnected});
    return;
  }
  // Incoming packets are numbered from 1 over the unit's whole life, repeats included; drop=3
  // ignores the third data packet received.
  const qint64 number = ++FPacketsIn;
  if (FSettings.Drop.Contains(number)) {
    ++FDropped;
    return;
  }
  if (FSettings.Refuse.Contains(number)) {
    ++FRefused;
    Reply(From, {Protocol, tAcknowledgement, aOutOfSequence});
    return;
  }
  const quint8 sequence = quint8(P[2]);
  // A repeat of the last accepted packet is acknowledged again but not delivered, because the
  // earlier acknowledgement may have been lost. The subtraction wraps in 8 bits: before sequence 0
  // comes 255.
  if (sequence == quint8(FReceiveSequence - 1)) {
    ++FDuplicatesIn;
    Reply(From, {Protocol, tAcknowledgement, aReceived, sequence});
    return;
  }
  // A gap or a packet that came early gets no sequence in its answer; the sender resends it on its
  // timer.
  if (sequence != FReceiveSequence) {
    Reply(From, {Protocol, tAcknowledgement, aOutOfSequence});
    return;
  }
  // Checked before descrambling, so a packet that crosses the vanish limit is neither acknowledged
  // nor delivered.
  if (!Passes(P.size() - 3))
    return;
  // Each byte is chained to the previous coded byte, so bytes must be handled in order. NextPacket
  // then moves to the next packet's seed, in step with the sender's move after its
  // acknowledgement.
  QByteArray bytes;
  for (qsizetype i = 3; i < P.size(); ++i)
    bytes.append(char(FReceiveScrambler.Descramble(quint8(P[i]))));
  FReceiveScrambler.NextPacket();
  ++FReceiveSequence;
  FBytesIn += bytes.size();
  Reply(From, {Protocol, tAcknowledgement, aReceived, sequence});
  // Flushed after each packet so the file holds every byte delivered so far.
  if (FOut.isOpen()) {
    FOut.write(bytes);
    FOut.flush();
  }
  Delivered(bytes);
  // When the peer put off this unit's close because of pending data, the close is sent again as
  // soon as a data packet arrives.
  if (FPending == pClose && FCloseAfterData)
    SendClose();
}

void TStreamUnit::Acknowledgement(quint64 From, const QByteArray& P)
{
  if (!FConnected || From != FPeer || P.size() < 3)
    return;
  // A not-connected answer ends this side's connection at once, whatever is pending.
  if (P[2] == aNotConnected) {
    EndConnection("the peer is not connected");
    return;
  }
  if (FPending != pAck || P[2] != aReceived || P.size() < 4 || quint8(P[3]) != FOutgoing.Sequence)
    return; // out of sequence or stale: the timer sends the packet again
  // Only now do the bytes leave FUnsent; until then a resend reuses the same coded packet.
  FBytesOut += FOutgoing.Count;
  FUnsent.remove(0, FOutgoing.Count);
  // Commits the scrambler state after the packet's bytes and steps it to the next packet, in step
  // with the receiver's NextPacket.
  FTransmitScrambler = FOutgoing.After;
  FTransmitScrambler.NextPacket();
  ++FTransmitSequence;
  FPending = pNone;
  // Bumping FTimer cancels the resend timer for the acknowledged packet.
  ++FTimer;
  SendNext();
}

// The scrambler is taken by value, so building never changes the live transmit scrambler; After
// returns the state after the bytes for Acknowledgement to commit.
TStreamUnit::TOutgoing TStreamUnit::Build(quint8 Sequence, int Offset, int Count,
                                          TUnitScrambler Scrambler) const
{
  TOutgoing packet;
  packet.Sequence = Sequence;
  packet.Count = Count;
  packet.Packet.append(Protocol);
  packet.Packet.append(char(tStreamData));
  packet.Packet.append(char(Sequence));
  for (int i = 0; i < Count; ++i)
    packet.Packet.append(char(Scrambler.Scramble(quint8(FUnsent[Offset + i]))));
  packet.After = Scrambler;
  return packet;
}

void TStreamUnit::SendNext()
{
  // Only one packet is ever outstanding: nothing new goes out while any wait is pending.
  if (FVanished || !FConnected || FPending != pNone)
    return;
  // With nothing queued, a Close that was put off runs now; otherwise the mode's Drained hook
  // learns every byte was acknowledged.
  if (FUnsent.isEmpty()) {
    if (FCloseWhenIdle) {
      FCloseWhenIdle = false;
      Close();
    } else {
      Drained();
    }
    return;
  }
  // For example, 200 queued bytes go out as packets of 77, 77 and 46.
  const int count = int(std::min<qsizetype>(MaxPayload, FUnsent.size()));
  if (!Passes(count))
    return;
  FOutgoing = Build(FTransmitSequence, 0, count, FTransmitScrambler);
  // Only new packets are counted here; resends from TimedOut are not.
  const qint64 number = ++FPacketsOut;
  // For example, with 123 bytes still queued and this packet picked, bytes 77 to 122 go out first
  // as the next sequence, then bytes 0 to 76. The extra packet is built from copies, so no state
  // is committed.
  if (FSettings.Reorder.Contains(number) && FUnsent.size() > count) {
    // The packet after this one goes first; the peer must refuse it as out of sequence.
    TUnitScrambler next = FOutgoing.After;
    next.NextPacket();
    const int nextCount = int(std::min<qsizetype>(MaxPayload, FUnsent.size() - count));
    Host().Send(FPeer, Build(quint8(FTransmitSequence + 1), count, nextCount, next).Packet);
  }
  Host().Send(FPeer, FOutgoing.Packet);
  if (FSettings.Repeat.Contains(number))
    Host().Send(FPeer, FOutgoing.Packet);
  Await(pAck);
}

void TStreamUnit::Write(const QByteArray& Bytes)
{
  // If a packet is outstanding, the bytes wait until its acknowledgement calls SendNext.
  FUnsent += Bytes;
  SendNext();
}

// The outstanding packet's bytes sit at the front of FUnsent, so truncating to its Count keeps
// exactly them.
void TStreamUnit::DropUnsent()
{
  // The outstanding packet's bytes stay until it is acknowledged or given up.
  FUnsent.truncate(FPending == pAck ? FOutgoing.Count : 0);
}

void TStreamUnit::Open(quint64 Station)
{
  FTarget = Station;
  // The attempt count starts afresh for each opening.
  FTries = 0;
  // The first seed drives this unit's sending, the second its receiving. They stay the same for
  // every attempt of this opening: a late answer to an earlier attempt then still matches.
  FOpenSeeds[0] = quint16(FRandom());
  FOpenSeeds[1] = quint16(FRandom());
  SendOpen();
}

void TStreamUnit::SendOpen()
{
  // Every attempt sends the same seeds from FOpenSeeds.
  QByteArray seeds;
  AppendLittleEndian(seeds, FOpenSeeds[0], 2);
  AppendLittleEndian(seeds, FOpenSeeds[1], 2);
  Reply(FTarget, {Protocol, tStreamRequest, sConnect}, seeds);
  Await(pOpen);
}

void TStreamUnit::Close()
{
  // A close requested while bytes are queued or any wait is pending is put off; SendNext runs it
  // once the queue is empty.
  if (FVanished || !FConnected)
    return;
  if (FPending != pNone || !FUnsent.isEmpty()) {
    FCloseWhenIdle = true;
    return;
  }
  // FTarget becomes the peer so Response heeds its answer to the disconnect.
  FTarget = FPeer;
  FTries = 0;
  SendClose();
}

void TStreamUnit::SendClose()
{
  // Clearing the flag means a later rPending answer must set it again before incoming data resends
  // the close.
  FCloseAfterData = false;
  Reply(FPeer, {Protocol, tStreamRequest, sDisconnect});
  Await(pClose);
}

void TStreamUnit::Await(TPending Pending)
{
  // A different kind of wait restarts the attempt count; a resend of the same kind keeps it, so
  // Retries limits all attempts of one packet or close. The new timer captures the bumped FTimer,
  // so only the latest timer acts.
  if (FPending != Pending)
    FTries = 0;
  FPending = Pending;
  const quint64 token = ++FTimer;
  Host().After(FSettings.TimeoutMs, [this, token] { TimedOut(token); });
}

void TStreamUnit::TimedOut(quint64 Token)
{
  // A stale token means the wait was completed, replaced or cancelled after this timer was set.
  if (FVanished || Token != FTimer)
    return;
  // Opening a stream goes on while the link is up: the program may start listening late.
  if (FPending != pOpen && ++FTries >= FSettings.Retries) {
    Host().Log(QStringLiteral("gave up after %1 attempts").arg(FSettings.Retries));
    EndConnection("gave up");
    return;
  }
  ++FResent;
  switch (FPending) {
  case pAck:
    // The packet is resent unchanged, with the same sequence and the same coded bytes.
    Host().Send(FPeer, FOutgoing.Packet);
    Await(pAck);
    break;
  case pOpen:
    SendOpen();
    break;
  case pClose:
    SendClose();
    break;
  case pNone:
    break;
  }
}

void TStreamUnit::EndConnection(const char* Why)
{
  // Every call clears the state and cancels the timer, so it also ends an open or close attempt.
  // The log line and the Disconnected hook follow only when a connection existed.
  const bool wasConnected = FConnected;
  FConnected = false;
  FPending = pNone;
  ++FTimer;
  FUnsent.clear();
  FCloseWhenIdle = false;
  if (wasConnected) {
    Host().Log(QStringLiteral("disconnected: %1").arg(QLatin1String(Why)));
    Disconnected();
  }
}

void TStreamUnit::LinkDown()
{
  // Only a pending open is abandoned, since TimedOut never gives up on one; an established
  // connection's waits run out on their own.
  if (FPending == pOpen) {
    FPending = pNone;
    ++FTimer;
  }
}

bool TStreamUnit::Passes(qint64 Bytes)
{
  // Payload bytes in both directions count. With vanish=100 after 60 bytes in and 30 out, a
  // 10-byte packet reaches 100 and passes, while a 20-byte one reaches 110 and makes the unit
  // vanish.
  if (FSettings.VanishAfter < 0 || FBytesIn + FBytesOut + Bytes <= FSettings.VanishAfter)
    return true;
  Vanish();
  return false;
}

void TStreamUnit::Vanish()
{
  // Nothing clears FVanished, and Receive, SendNext and the timers all check it; bumping FTimer
  // stops the pending retry.
  FVanished = true;
  ++FTimer;
  Host().Log(QStringLiteral("vanished after %1 bytes").arg(FBytesIn + FBytesOut));
}

void TStreamUnit::Reply(quint64 To, std::initializer_list<int> Bytes, const QByteArray& Tail)
{
  QByteArray packet;
  // Each int is cut to one byte; Tail is appended unchanged.
  for (const int byte : Bytes)
    packet.append(char(byte));
  Host().Send(To, packet + Tail);
}

QString TStreamUnit::Stats() const
{
  // All counters are totals over the unit's life; a new connection never resets them.
  return QStringLiteral("%1 connections, %2 denied; in %3 bytes in %4 packets (%5 dropped, %6 "
                        "refused, %7 repeats); out %8 bytes (%9 resent)%10")
      .arg(FConnections)
      .arg(FDenials)
      .arg(FBytesIn)
      .arg(FPacketsIn)
      .arg(FDropped)
      .arg(FRefused)
      .arg(FDuplicatesIn)
      .arg(FBytesOut)
      .arg(FResent)
      .arg(FVanished ? QStringLiteral("; vanished") : QString());
}
