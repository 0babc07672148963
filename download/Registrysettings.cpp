#include "Registrysettings.h"

#include "PrivateFile.h"
#include "SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <exception>

namespace {

QString PortValueName(int Method)
{
  switch (Method) {
  case 3:
    return QStringLiteral("RadioPort");
  case 2:
    return QStringLiteral("BluetoothPort");
  case 1:
    return QStringLiteral("USBPort");
  default:
    return QStringLiteral("SerialPort");
  }
}

// The store counts as present once anything was written to it (the program makes it empty and
// private at start); reading must not create it.
bool StoreExists(const QSettings& Settings)
{
  return QFileInfo(Settings.fileName()).size() > 0 || !Settings.allKeys().isEmpty();
}

void WriteSetting(const QString& Name, const QVariant& Value)
{
  try {
    if (!MakeSettingsPrivate())
      return;
    QSettings settings(SettingsOrganization, SettingsApplication);
    if (settings.status() != QSettings::NoError)
      return;
    settings.setValue(Name, Value);
    settings.sync();
  } catch (const std::exception&) {
    // A settings failure must never reach the wizard.
  }
}

const char* const RadioSerialNoName = "RadioSerialNo";

} // namespace

bool MakeSettingsPrivate()
{
  const QSettings settings(SettingsOrganization, SettingsApplication);
  QString error;
  return MakePrivateFile(settings.fileName(), error);
}

int ReadIntSetting(const QString& Name, int Default)
{
  try {
    QSettings settings(SettingsOrganization, SettingsApplication);
    if (settings.status() != QSettings::NoError || !StoreExists(settings))
      return Default;
    if (!settings.contains(Name)) {
      settings.setValue(Name, Default);
      settings.sync();
      return Default;
    }
    const QVariant value = settings.value(Name);
    // Only a whole decimal number counts; a text or a fraction stored by hand reads as the default.
    bool ok = false;
    const int result = value.toString().trimmed().toInt(&ok, 10);
    return ok ? result : Default;
  } catch (const std::exception&) {
    return Default;
  }
}

int ReadCommMethod()
{
  return ReadIntSetting(QStringLiteral("CommMethod"), 0);
}

void WriteCommMethod(int Method)
{
  WriteSetting(QStringLiteral("CommMethod"), Method);
}

int ReadPortIndex(int Method)
{
  return ReadIntSetting(PortValueName(Method), 0);
}

void WritePortIndex(int Method, int Index)
{
  WriteSetting(PortValueName(Method), Index);
}

namespace {

QString ReadText(const QString& Name)
{
  try {
    QSettings settings(SettingsOrganization, SettingsApplication);
    if (settings.status() != QSettings::NoError)
      return QString();
    return settings.value(Name).toString().trimmed();
  } catch (const std::exception&) {
    return QString();
  }
}

} // namespace

QString ReadPortText(int Method)
{
  return ReadText(PortValueName(Method) + QStringLiteral("Name"));
}

void WritePortText(int Method, const QString& Text)
{
  WriteSetting(PortValueName(Method) + QStringLiteral("Name"), Text);
}

QString ReadRadioSerialNo()
{
  return ReadText(QLatin1String(RadioSerialNoName));
}

void WriteRadioSerialNo(const QString& SerialNo)
{
  WriteSetting(QLatin1String(RadioSerialNoName), SerialNo);
}
