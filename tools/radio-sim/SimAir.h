#pragma once
// The air between the dongle and the units: frames go out after the configured delay, may be
// lost or duplicated by a seeded generator (so a run with the same seed loses the same frames),
// and reach the unit whose address they carry, or the dongle.
#include "RadioSimOptions.h"
#include "SimScheduler.h"
#include "SimUnit.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <random>

struct TAirFrame {
  quint8 Channel = 12;
  quint16 PanId = 0;
  quint64 Source = 0;
  quint64 Destination = 0;
  quint8 Sequence = 0;
  QByteArray Payload;
};

struct TAirStats {
  qint64 Sent = 0;
  qint64 Lost = 0;
  qint64 Duplicated = 0;
};

class TSimAir {
public:
  TSimAir(const TRadioSimOptions& Options, TSimScheduler& Scheduler);
  ~TSimAir();

  // Where frames for the dongle go, and the dongle's address and channel.
  void SetDongle(std::function<void(const TAirFrame&)> Receiver);
  void SetDongleAddress(quint64 Address) { FDongleAddress = Address; }
  void SetDongleChannel(quint8 Channel) { FDongleChannel = Channel; }
  // False when a unit with this serial number exists already.
  bool AddUnit(quint32 SerialNo, const TUnitFactory& Make);
  // A frame the dongle transmits.
  void FromDongle(const TAirFrame& Frame);
  void LinkUp();
  void LinkDown();

  const TAirStats& Down() const { return FDown; }
  const TAirStats& Up() const { return FUp; }
  QStringList UnitStats() const;
  // Decides the fate of one transmission: how many copies arrive (0, 1 or 2).
  int Copies(TAirStats& Stats);

private:
  class TSlot;
  friend class TSlot;
  void FromUnit(TSlot& Slot, quint64 To, const QByteArray& Payload);
  // "air > UNIT PAYLOAD" for frames to a unit, "air < UNIT PAYLOAD" for frames from one.
  void LogFrame(char Direction, quint64 Unit, const QByteArray& Payload, int Copies) const;
  void Log(const QString& Text) const;

  const TRadioSimOptions& FOptions;
  TSimScheduler& FScheduler;
  std::function<void(const TAirFrame&)> FDongle;
  quint64 FDongleAddress = 0;
  quint8 FDongleChannel = 12;
  std::map<quint64, std::unique_ptr<TSlot>> FUnits;
  std::mt19937 FRandom;
  TAirStats FDown;
  TAirStats FUp;
};
