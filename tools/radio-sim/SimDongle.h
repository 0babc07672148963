#pragma once
// The dongle's logic, free of the terminal: bytes from the program in, framed replies out through
// Output. It answers the set-up conversation (identity, MAC address, settings, link), turns data
// requests into frames on the air with a confirm, and indicates the frames it hears.
#include "DongleWire.h"
#include "RadioSimOptions.h"
#include "SimAir.h"
#include "SimScheduler.h"

#include <QMap>
#include <functional>

struct TDongleStats {
  qint64 Received = 0;
  qint64 Rejected = 0;
  qint64 Sent = 0;
  qint64 DataRequests = 0;
  qint64 Confirms = 0;
  qint64 Indications = 0;
  QMap<QByteArray, qint64> Commands;
};

class TSimDongle {
public:
  // MacAddress is this dongle's own: several may share one air.
  TSimDongle(const TRadioSimOptions& Options, quint64 MacAddress, TSimScheduler& Scheduler,
             TSimAir& Air, std::function<void(const QByteArray&)> Output);

  // Bytes the program wrote to the line.
  void Received(const char* Bytes, qsizetype Count);
  // A frame heard on the air.
  void Heard(const TAirFrame& Frame);

  const TDongleStats& Stats() const { return FStats; }
  quint16 PanId() const { return FPanId; }
  quint8 Channel() const { return FChannel; }
  bool LinkIsUp() const { return FLinkUp; }

private:
  void Handle(const TDongleMessage& Message);
  void Setting(const QByteArray& Data);
  void DataRequest(const QByteArray& Data);
  void Confirm(const QByteArray& Request, quint8 Status, quint8 Handle);
  void Indicate(const QByteArray& Data);
  void Send(const TDongleMessage& Message);
  void SendGarbage();

  const TRadioSimOptions& FOptions;
  const quint64 FMacAddress;
  TSimScheduler& FScheduler;
  TSimAir& FAir;
  int FAirIndex = 0;
  std::function<void(const QByteArray&)> FOutput;
  TDongleFramer FFramer;
  TDongleStats FStats;
  qint64 FIdentityRequests = 0;
  int FGarbageTurn = 0;
  quint16 FPanId = 0xFFFF;
  quint8 FChannel = 11;
  bool FPromiscuous = false;
  quint8 FDataSequence = 0;
  bool FLinkUp = false;
};
