#pragma once
// The air between the dongles and the units: frames go out after the configured delay, may be
// lost or duplicated by a seeded generator (so a run with the same seed loses the same frames),
// and reach the unit whose address they carry, or every other dongle on the frame's channel (a
// dongle keeps what is addressed to it, or everything when promiscuous).
#include "RadioSimOptions.h"
#include "SimScheduler.h"
#include "SimUnit.h"

#include <QByteArray>
#include <map>
#include <memory>
#include <random>
#include <vector>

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

  // A dongle on the air: where the frames it hears go; its index for the calls below. The first
  // dongle's address is the one the units open their own streams to.
  int AddDongle(quint64 Address, std::function<void(const TAirFrame&)> Receiver);
  void SetDongleChannel(int Dongle, quint8 Channel);
  // False when a unit with this serial number exists already.
  bool AddUnit(quint32 SerialNo, const TUnitFactory& Make);
  // A frame a dongle transmits.
  void FromDongle(int Dongle, const TAirFrame& Frame);
  // A dongle's link went up or down: the units see the air as up while any dongle's link is.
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
  struct TDongle {
    quint64 Address = 0;
    quint8 Channel = 12;
    std::function<void(const TAirFrame&)> Receiver;
  };
  void FromUnit(TSlot& Slot, quint64 To, const QByteArray& Payload);
  // Copies of Frame to every dongle but Except on Channel, after the air's delay.
  void ToDongles(const TAirFrame& Frame, int Copies, int Except);
  // "air > UNIT PAYLOAD" for frames to a unit, "air < UNIT PAYLOAD" for frames from one.
  void LogFrame(char Direction, quint64 Unit, const QByteArray& Payload, int Copies) const;
  void Log(const QString& Text) const;

  const TRadioSimOptions& FOptions;
  TSimScheduler& FScheduler;
  std::vector<TDongle> FDongles;
  int FLinksUp = 0;
  std::map<quint64, std::unique_ptr<TSlot>> FUnits;
  std::mt19937 FRandom;
  TAirStats FDown;
  TAirStats FUp;
};
