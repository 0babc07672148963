#pragma once
#include <QStringList>

// Device paths of the serial ports found on this machine, the extra ports of the environment
// first, without duplicates.
QStringList DetectSerialPorts();
