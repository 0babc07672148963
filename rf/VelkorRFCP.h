#pragma once
// Station addresses of the radio link: a 64-bit extended address made of a 16-bit manufacturer
// (bits 48 to 63), a 16-bit device type (bits 32 to 47) and a 32-bit serial number (bits 0 to 31).
#include "Exceptions.h"

#include <cstdint>

// A station address that cannot be formed.
DAMPOLOG_EXCEPTION_CLASS(EVelkorRFCP)

struct TVelkorRFCP {
  struct TAddressScheme {
    // Throws EVelkorRFCP when Manufacturer or DeviceType (tested in that order) is outside
    // 0..65535. SerialNo is taken as an unsigned 32-bit value.
    static uint64_t FormAddress(int Manufacturer, int DeviceType, int SerialNo);
  };
};
