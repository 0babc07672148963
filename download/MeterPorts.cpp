#include "MeterPorts.h"

#include "CommStream.h"
#include "Exceptions.h"
#include "SerialCommStream.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <new>

TPortChoice ParsePortText(const QString& Text)
{
  TPortChoice choice;
  if (Text.startsWith(u'/')) {
    choice.Valid = true;
    choice.DevicePath = Text;
    return choice;
  }
  // A detected port with what the system says of it: "FT232R USB UART - /dev/ttyUSB0".
  if (const qsizetype at = Text.lastIndexOf(QLatin1String(" - /")); at > 0) {
    choice.Valid = true;
    choice.DevicePath = Text.mid(at + 3);
    return choice;
  }
  if (Text.size() <= 3 || Text.left(3).toUpper() != QLatin1String("COM"))
    return choice;
  const QString digits = Text.mid(3);
  if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
    return choice;
  bool ok = false;
  const unsigned number = digits.toUInt(&ok, 10);
  if (!ok || number < 1)
    return choice;
  choice.Valid = true;
  choice.ComPortNo = number;
  return choice;
}

QStringList BuildPortList(const QStringList& Detected)
{
  //: A heading in the port list, above the ports found on this computer.
  QStringList list{QCoreApplication::translate("TMeterPorts", " - DETECTED PORTS - ")};
  if (Detected.isEmpty())
    list << QCoreApplication::translate("TMeterPorts", "No ports detected");
  else
    list << Detected;
  //: A heading in the port list, above every port name the program knows.
  list << QCoreApplication::translate("TMeterPorts", " - ALL PORTS - ");
  for (int n = 1; n <= MaxListedComPort; ++n)
    list << QStringLiteral("COM%1").arg(n);
  return list;
}

QStringList ExtraPortsFromEnvironment()
{
  return qEnvironmentVariable("DAMPOLOG_EXTRA_PORTS").split(u':', Qt::SkipEmptyParts);
}

int ClampPortIndex(int Index, int Count)
{
  if (Count <= 0 || Index < 0)
    return 0;
  return std::min(Index, Count - 1);
}

QString ConnectPort(TCommStream& Stream, QString* Advice)
{
  if (Advice)
    Advice->clear();
  try {
    Stream.Connect();
    return QString();
  } catch (const std::bad_alloc&) {
    return QCoreApplication::translate("TMeterPorts", "Out of memory");
  } catch (const std::exception&) {
    const std::shared_ptr<const Exception> failure = CurrentException();
    if (Advice)
      *Advice = SerialOpenAdvice(*failure);
    return failure->Message();
  } catch (...) {
    return QCoreApplication::translate("TMeterPorts", "Unknown failure");
  }
}

QString OpenFailedMessage(const QString& PortText)
{
  //: %1 is the port as chosen in the list, such as COM1 or /dev/ttyUSB0.
  return QCoreApplication::translate("TMeterPorts",
                                     "Failed to open serial port \"%1\". The specified serial port "
                                     "is either invalid, or it is already in use by another "
                                     "application.")
      .arg(PortText);
}
