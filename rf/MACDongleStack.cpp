/*
 * Assembles the radio layers. The constructors name each layer, Link points each one at the layer
 * below it (packetiser on serial stream, messenger on packetiser, controller on messenger), and
 * Apply passes on the optional controller settings. TRadioUnitLink does the same for its dongle
 * and then sets up the unit stream on that dongle's controller.
 */
#include "MACDongleStack.h"

TMACDongleStack::TMACDongleStack(QObject* Owner)
    : Stream(Owner), Packetiser(Owner), Messenger(Owner), Controller(Owner)
{
  Stream.setObjectName(QStringLiteral("SerialCommStream"));
  Packetiser.setObjectName(QStringLiteral("MACDonglePacketiser"));
  Messenger.setObjectName(QStringLiteral("MACDongleMessenger"));
  Controller.setObjectName(QStringLiteral("MACDongleController"));
}

TMACDongleStack::TMACDongleStack(const QString& Device)
    : TMACDongleStack(static_cast<QObject*>(nullptr))
{
  Stream.SetPortName(Device);
  Link();
}

void TMACDongleStack::Link()
{
  Packetiser.SetCommStream(&Stream);
  Messenger.SetCommStreamPacketiser(&Packetiser);
  Controller.SetMACDongleMessenger(&Messenger);
}

void TMACDongleStack::Apply(const TRadioLinkSettings& Settings)
{
  if (Settings.PANID)
    Controller.SetPANID(*Settings.PANID);
  if (Settings.Channel)
    Controller.SetChannel(*Settings.Channel);
  if (Settings.DongleTimeOut)
    Controller.SetTimeOut(*Settings.DongleTimeOut);
}

TRadioUnitLink::TRadioUnitLink(QObject* Owner) : Dongle(Owner), Stream(Owner)
{
  Stream.setObjectName(QStringLiteral("QuentaRFSDCommStream"));
}

void TRadioUnitLink::Link(quint32 SerialNo, const TRadioLinkSettings& Settings)
{
  Dongle.Link();
  Dongle.Apply(Settings);
  Stream.SetMACDongleController(&Dongle.Controller);
  Stream.SetDestSerialNo(SerialNo);
  // The connect time-out is always set (30000 ms unless the caller chose otherwise); the optional
  // values below, when unset, leave the stream's own defaults.
  Stream.SetConnectTimeOut(Settings.ConnectTimeOut);
  if (Settings.RequestTimeOut)
    Stream.SetRequestTimeOut(*Settings.RequestTimeOut);
  if (Settings.RequestRetries)
    Stream.SetRequestRetries(*Settings.RequestRetries);
  if (Settings.DisconnectRetries)
    Stream.SetDisconnectRetries(*Settings.DisconnectRetries);
}
