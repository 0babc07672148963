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

// The meter behind a stream: every connection is a new conversation with the simulated meter.
// The selected download's stall and hang-up faults cut the reply short; after a hang-up the unit
// goes silent once the bytes before it were acknowledged.
class TMeterUnit : public TStreamUnit, private TMeterSession::TOutput {
public:
  TMeterUnit(TSimUnitHost& Host, const TStreamUnitSettings& Settings, quint32 Seed,
             const TDAMPRTEST& Data, const TSimOptions& Options)
      : TStreamUnit(Host, Settings, Seed), FData(Data), FOptions(Options)
  {
  }

protected:
  void Connected() override
  {
    FSession = std::make_unique<TMeterSession>(FData, FOptions, static_cast<TOutput&>(*this));
    FHangUpWhenDrained = false;
  }
  void Delivered(const QByteArray& Bytes) override
  {
    if (FSession)
      FSession->Received(Bytes.constData(), Bytes.size());
  }
  void Drained() override
  {
    if (FHangUpWhenDrained)
      Vanish();
  }

private:
  void Queue(const QByteArray& Reply, bool SelectedDownload) override
  {
    if (SelectedDownload && FOptions.HangupAfter >= 0) {
      FHangUpWhenDrained = true;
      Write(Reply.left(FOptions.HangupAfter));
    } else if (SelectedDownload && FOptions.Stall) {
      Write(Reply.left(FOptions.StallAfter));
    } else {
      Write(Reply);
    }
  }
  void DropOutput() override { DropUnsent(); }

  const TDAMPRTEST& FData;
  const TSimOptions& FOptions;
  std::unique_ptr<TMeterSession> FSession;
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

TUnitFactory UnitFactory(const TUnitSpec& Spec, const TUnitContext& Context, QString& Error)
{
  TUnitSettingsReader settings(Spec, Error);
  const QString& mode = Spec.Mode;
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
  Error = QStringLiteral("unit %1: unknown mode %2").arg(Spec.SerialNo).arg(mode);
  return {};
}
