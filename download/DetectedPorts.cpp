#include "DetectedPorts.h"

#include "MeterPorts.h"

#include <QSerialPortInfo>

QStringList DetectSerialPorts()
{
  QStringList ports = ExtraPortsFromEnvironment();
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    const QString path = info.systemLocation();
    if (!path.isEmpty() && !ports.contains(path))
      ports << path;
  }
  return ports;
}
