#include "DetectedPorts.h"

#include "MeterPorts.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace {

// The name under /dev/serial/by-id that leads to Path: it stays the same whichever order devices
// are plugged in. Path itself where there is none.
QString StableName(const QString& Path)
{
  const QString device = QFileInfo(Path).canonicalFilePath();
  const QDir byId(QStringLiteral("/dev/serial/by-id"));
  for (const QFileInfo& link :
       byId.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
    if (!device.isEmpty() && link.canonicalFilePath() == device)
      return link.absoluteFilePath();
  return Path;
}

} // namespace

QStringList DetectSerialPorts()
{
  QStringList ports = ExtraPortsFromEnvironment();
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    if (info.systemLocation().isEmpty())
      continue;
    const QString path = StableName(info.systemLocation());
    const QString entry = info.description().isEmpty() ? path : info.description() + " - " + path;
    if (!ports.contains(entry) && !ports.contains(path))
      ports << entry;
  }
  return ports;
}
