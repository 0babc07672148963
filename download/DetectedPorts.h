#pragma once
#include <QStringList>

// The serial ports found on this machine, the extra ports of the environment first, without
// duplicates: each as "description - device path" where the system describes it, by its
// /dev/serial/by-id name where it has one.
QStringList DetectSerialPorts();
