#pragma once
// What the radio commands that talk to a unit share: the stream-data comm stream on the dongle's
// layers, set from the radio options.
#include "CliRadio.h"
#include "QuentaRFSDCommStream.h"

namespace cli {

// Data the unit did not acknowledge, after the stream's own retries.
inline const char* const NotAcknowledgedText = UnitNotAcknowledgedText;

// The dongle's layers on Device with the stream-data comm stream on top, for the unit SerialNo.
struct TRadioLink : TRadioUnitLink {
  TRadioLink(const QString& Device, const TRadioOptions& Options, quint32 SerialNo);
};

} // namespace cli
