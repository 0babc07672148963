#pragma once
// The radio stack in one place: the dongle's layers on its serial port (serial stream,
// packetiser, messenger, controller) and, for talking to one unit, the stream-data comm stream
// on top. Destroyed top layer first, so the closing commands still go out.
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "QuentaRFSDCommStream.h"
#include "SerialCommStream.h"

#include <cstdint>
#include <optional>

// How long a connection to a unit may take unless the user chose otherwise: an absent unit
// ends the attempt instead of keeping it waiting for ever.
inline constexpr quint32 DefaultRadioConnectTimeOutMs = 30000;
// A write or flush the unit did not acknowledge after the stream's own retries.
// Translated where shown, in the context "TRadioLink".
inline const char* const UnitNotAcknowledgedText =
    QT_TRANSLATE_NOOP("TRadioLink", "The unit did not acknowledge the data.");

// Settings of the radio components; each unset one leaves the component's own default.
struct TRadioLinkSettings {
  std::optional<uint16_t> PANID;
  std::optional<uint8_t> Channel;
  std::optional<uint32_t> DongleTimeOut;
  uint32_t ConnectTimeOut = DefaultRadioConnectTimeOutMs;
  std::optional<uint32_t> RequestTimeOut;
  std::optional<uint32_t> RequestRetries;
  std::optional<uint32_t> DisconnectRetries;
};

struct TMACDongleStack {
  // Linked at once on Device.
  explicit TMACDongleStack(const QString& Device);
  // Unlinked (no layer points at another), owned by Owner until Link: a window keeps them as
  // its children and links them only when the radio is chosen.
  explicit TMACDongleStack(QObject* Owner);

  void Link();
  // The controller's settings (PAN ID, channel, reply time-out).
  void Apply(const TRadioLinkSettings& Settings);

  TSerialCommStream Stream;
  TMACDonglePacketiser Packetiser;
  TMACDongleMessenger Messenger;
  TMACDongleController Controller;
};

// The dongle's layers with the stream-data comm stream to one unit on top.
struct TRadioUnitLink {
  explicit TRadioUnitLink(QObject* Owner = nullptr);

  // Links every layer on the dongle's port as it is set on Dongle.Stream, for unit SerialNo.
  void Link(quint32 SerialNo, const TRadioLinkSettings& Settings);

  TMACDongleStack Dongle;
  TQuentaRFSDCommStream Stream;
};
