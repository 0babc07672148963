// dampolog-cli: the radio link to a unit.
#include "CliRadioLink.h"

namespace cli {

TRadioLink::TRadioLink(const QString& Device, const TRadioOptions& Options, quint32 SerialNo)
{
  Dongle.Stream.SetPortName(Device);
  Link(SerialNo, LinkSettings(Options));
}

} // namespace cli
