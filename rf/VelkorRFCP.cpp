/*
 * Packs a manufacturer, device type and serial number into one 64-bit station address, rejecting
 * out-of-range fields.
 */
#include "VelkorRFCP.h"

uint64_t TVelkorRFCP::TAddressScheme::FormAddress(int Manufacturer, int DeviceType, int SerialNo)
{
  if (Manufacturer < 0 || Manufacturer > 0xFFFF)
    throw EVelkorRFCP(QStringLiteral("TVelkorRFCP::TAddressScheme::FormAddress: Manufacturer "
                                     "must be an unsigned 16-bit integer."));
  if (DeviceType < 0 || DeviceType > 0xFFFF)
    throw EVelkorRFCP(QStringLiteral("TVelkorRFCP::TAddressScheme::FormAddress: DeviceType "
                                     "must be an unsigned 16-bit integer."));
  // The serial goes through uint32_t, so a negative SerialNo such as -1 becomes 0xFFFFFFFF and
  // never sign-extends into the upper fields.
  return (static_cast<uint64_t>(Manufacturer) << 48) | (static_cast<uint64_t>(DeviceType) << 32) |
         static_cast<uint32_t>(SerialNo);
}
