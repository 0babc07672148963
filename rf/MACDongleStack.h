#pragma once
// The dongle's layers on its serial port, named and linked bottom to top: serial stream,
// packetiser, messenger, controller. For the command line, tests and benchmarks; the download
// wizard keeps its components unlinked. Destroyed top layer first, so the controller's closing
// command still goes out.
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "SerialCommStream.h"

struct TMACDongleStack {
  explicit TMACDongleStack(const QString& Device);

  TSerialCommStream Stream;
  TMACDonglePacketiser Packetiser;
  TMACDongleMessenger Messenger;
  TMACDongleController Controller;
};
