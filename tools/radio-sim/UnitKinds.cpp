#include "UnitKinds.h"

#include "MeterSession.h"
#include "StreamUnit.h"

namespace {

// Sends every byte it receives back to the peer.
class TEchoUnit : public TStreamUnit {
public:
  using TStreamUnit::TStreamUnit;

protected:
  void Delivered(const QByteArray& Bytes) override { Write(Bytes); }
};

// Opens a stream to the program itself once the dongle listens, sends its data, closes; as many
// sessions as asked for, a gap apart.
class TInitiateUnit : public TStreamUnit {
public:
  TInitiateUnit(TSimUnitHost& Host, const TStreamUnitSettings& Settings, quint32 Seed,
                QByteArray Data, int StartMs, int Sessions, int GapMs)
      : TStreamUnit(Host, Settings, Seed), FData(std::move(Data)), FStartMs(StartMs),
        FSessions(Sessions), FGapMs(GapMs)
  {
  }

  void LinkUp() override { Start(FStartMs); }

protected:
  void Connected() override
  {
    Write(FData);
    Close();
  }
  void Disconnected() override
  {
    if (--FSessions > 0)
      Start(FGapMs);
  }

private:
  void Start(int Ms)
  {
    const quint64 turn = ++FTurn;
    Host().After(Ms, [this, turn] {
      if (turn == FTurn && FSessions > 0 && !IsBusy())
        Open(Host().DongleAddress());
    });
  }

  QByteArray FData;
  int FStartMs;
  int FSessions;
  int FGapMs;
  quint64 FTurn = 0;
};

// The meter behind a stream. One conversation runs for the unit's life, as the meter simulator's
// runs for the terminal's: a new connection is like the port opened again, and a reply cut short
// by the end of a connection is not sent on the next one. The selected download's stall and
// hang-up faults cut the reply short; after a hang-up the unit goes silent once the bytes before
// it were acknowledged.
class TMeterUnit : public TStreamUnit, private TMeterSession::TOutput {
public:
  TMeterUnit(TSimUnitHost& Host, const TStreamUnitSettings& Settings, quint32 Seed,
             const TDAMPRTEST& Data, const TSimOptions& Options)
      : TStreamUnit(Host, Settings, Seed), FOptions(Options),
        FSession(Data, Options, static_cast<TOutput&>(*this))
  {
  }

protected:
  void Delivered(const QByteArray& Bytes) override
  {
    FSession.Received(Bytes.constData(), Bytes.size());
  }
  void Drained() override
  {
    if (FHangUpWhenDrained)
      Vanish();
  }

private:
  void Queue(const QByteArray& Reply, TMeterSession::TReply Kind) override
  {
    if (TMeterSession::HangsUpDuring(FOptions, Kind)) {
      FHangUpWhenDrained = true;
      Write(Reply.left(FOptions.HangupAfter));
    } else if (Kind == TMeterSession::rSelectedDownload && FOptions.Stall) {
      Write(Reply.left(FOptions.StallAfter));
    } else {
      Write(Reply);
    }
  }
  void DropOutput() override { DropUnsent(); }
  void HangUp() override { Vanish(); }

  const TSimOptions& FOptions;
  TMeterSession FSession;
  bool FHangUpWhenDrained = false;
};

// The bytes an initiating unit sends: a file, or Size bytes where byte i is i mod 251 (a prime,
// so the pattern never lines up with packet boundaries).
bool InitiateData(const QString& File, qint64 Size, QByteArray& Data, QString& Error)
{
  if (!File.isEmpty()) {
    QFile file(File);
    if (!file.open(QIODevice::ReadOnly)) {
      Error = QStringLiteral("cannot read %1").arg(File);
      return false;
    }
    Data = file.readAll();
    return true;
  }
  Data.resize(Size);
  for (qint64 i = 0; i < Size; ++i)
    Data[i] = char(i % 251);
  return true;
}

} // namespace

QString UnitHelp()
{
  return QStringLiteral(
      "--unit SERIAL[:MODE[:KEY=VALUE,...]]: a unit at the station address of manufacturer 0,\n"
      "device type 3 and SERIAL. Modes:\n"
      "  mirror    sends every frame back to its sender (no protocol)\n"
      "  sink      a stream-data peer that only receives\n"
      "  echo      a stream-data peer that sends back every byte it receives\n"
      "  initiate  once the dongle's link is up, opens a stream to the dongle's station itself,\n"
      "            sends its data and closes: file=PATH or size=N (byte i is i mod 251, default\n"
      "            1000), start=MS (200), sessions=N (1), gap=MS (200)\n"
      "  meter     the simulated meter over the stream, serving the data chosen by --file or\n"
      "            --generate with the meter faults\n"
      "Every stream mode also takes:\n"
      "  out=FILE            write received bytes to FILE\n"
      "  deny=KIND           deny connections: busy, other (names other=ADDR), none (no reason\n"
      "                      byte) or a reason number; denials=N denies only the first N\n"
      "  silent=1|2          no answer in the first or the second connection phase\n"
      "  drop=LIST           ignore these incoming data packets\n"
      "  refuse=LIST         answer these incoming data packets as out of sequence\n"
      "  repeat=LIST         send these own data packets twice\n"
      "  reorder=LIST        send the packet after each of these first\n"
      "  timeout=MS          wait for acknowledgements and answers (300)\n"
      "  retries=N           attempts per packet and per close (20)\n"
      "  close=MS            ask to disconnect MS after a connection is made\n"
      "  reconnect=MS        ask to connect again MS after a connection is made\n"
      "  vanish=N            go silent for good after N payload bytes either way\n"
      "A LIST counts packets from 1, with + between parts: 3, 2+7-9, 5- (five onwards), all.\n");
}

TUnitFactory UnitFactory(const TUnitDescription& Description, const TUnitContext& Context,
                         QString& Error)
{
  TUnitSettingsReader settings(Description, Error);
  const QString& mode = Description.Mode;
  if (mode == QLatin1String("mirror")) {
    if (!settings.Finish())
      return {};
    return [](TSimUnitHost& Host) { return std::make_unique<TMirrorUnit>(Host); };
  }
  const TStreamUnitSettings stream = settings.StreamSettings();
  const quint32 seed = Context.Seed;
  if (mode == QLatin1String("sink") || mode == QLatin1String("echo")) {
    if (!settings.Finish())
      return {};
    const bool echo = mode == QLatin1String("echo");
    return [stream, seed, echo](TSimUnitHost& Host) -> std::unique_ptr<TSimUnit> {
      if (echo)
        return std::make_unique<TEchoUnit>(Host, stream, seed);
      return std::make_unique<TStreamUnit>(Host, stream, seed);
    };
  }
  if (mode == QLatin1String("initiate")) {
    const QString file = settings.Text("file");
    const qint64 size = settings.Number("size", 1000, 0, 1 << 30);
    const int start = int(settings.Number("start", 200, 0, 600000));
    const int sessions = int(settings.Number("sessions", 1, 1, 1 << 20));
    const int gap = int(settings.Number("gap", 200, 0, 600000));
    QByteArray data;
    if (!settings.Finish() || !InitiateData(file, size, data, Error))
      return {};
    return [=](TSimUnitHost& Host) {
      return std::make_unique<TInitiateUnit>(Host, stream, seed, data, start, sessions, gap);
    };
  }
  if (mode == QLatin1String("meter")) {
    if (!settings.Finish())
      return {};
    const TDAMPRTEST* data = Context.MeterData;
    const TSimOptions* options = Context.MeterOptions;
    return [=](TSimUnitHost& Host) {
      return std::make_unique<TMeterUnit>(Host, stream, seed, *data, *options);
    };
  }
  Error = QStringLiteral("unit %1: unknown mode %2").arg(Description.SerialNo).arg(mode);
  return {};
}
