#include "MACDongleStack.h"

TMACDongleStack::TMACDongleStack(const QString& Device)
{
  Stream.setObjectName(QStringLiteral("SerialCommStream"));
  Packetiser.setObjectName(QStringLiteral("MACDonglePacketiser"));
  Messenger.setObjectName(QStringLiteral("MACDongleMessenger"));
  Controller.setObjectName(QStringLiteral("MACDongleController"));
  Stream.SetPortName(Device);
  Packetiser.SetCommStream(&Stream);
  Messenger.SetCommStreamPacketiser(&Packetiser);
  Controller.SetMACDongleMessenger(&Messenger);
}
