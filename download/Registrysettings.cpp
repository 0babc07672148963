/*
 * Keeps the download wizard's choices in the QSettings store named by SettingsOrganization and
 * SettingsApplication. Every write first asks MakeSettingsPrivate to make the file owner-only, and
 * stores nothing if that fails. Reads fall back to a default or an empty string on any error.
 * Integer reads also write the default into an existing store that lacks the value. Per-method
 * settings are named from PortValueName.
 */
#include "Registrysettings.h"

#include "PrivateFile.h"
#include "SettingsStore.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {

// Serial, and any value the switch does not name, falls through to "SerialPort".
QString PortValueName(TCommMethod Method)
{
  switch (Method) {
  case TCommMethod::Radio:
    return QStringLiteral("RadioPort");
  case TCommMethod::Bluetooth:
    return QStringLiteral("BluetoothPort");
  case TCommMethod::USB:
    return QStringLiteral("USBPort");
  case TCommMethod::Serial:
    break;
  }
  return QStringLiteral("SerialPort");
}

// The store counts as present once anything was written to it (the program makes it empty and
// private at start); reading must not create it.
bool StoreExists(const QSettings& Settings)
{
  // An empty file that has no keys counts as absent, so a store only made private at start is not
  // yet a store.
  return QFileInfo(Settings.fileName()).size() > 0 || !Settings.allKeys().isEmpty();
}

// A failure stores nothing and never reaches the wizard; QSettings itself does not throw.
void WriteSetting(const QString& Name, const QVariant& Value)
{
  // Privacy is checked on every write, before this QSettings is opened, so no value goes into a
  // file that others can read.
  if (!MakeSettingsPrivate().isEmpty())
    return;
  QSettings settings(SettingsOrganization, SettingsApplication);
  if (settings.status() != QSettings::NoError)
    return;
  settings.setValue(Name, Value);
  settings.sync();
}

const char* const RadioSerialNoName = "RadioSerialNo";

} // namespace

QString MakeSettingsPrivate()
{
  const QSettings settings(SettingsOrganization, SettingsApplication);
  QString error;
  if (MakePrivateFile(settings.fileName(), error))
    return QString();
  // The reason reads as "<settings file>: <system error>".
  return QStringLiteral("%1: %2").arg(settings.fileName(), error);
}

QString SettingsNotPrivateText(const QString& Reason)
{
  //: %1 is the file and the system's reason.
  return QCoreApplication::translate("TRegistrySettings",
                                     "The settings file cannot be made readable by you alone, so "
                                     "no port, server or user name is kept in it until this is "
                                     "put right.\n\n%1")
      .arg(Reason);
}

int ReadIntSetting(const QString& Name, int Default)
{
  QSettings settings(SettingsOrganization, SettingsApplication);
  // When the store is missing, the default is returned without writing, so a read never creates
  // the file.
  if (settings.status() != QSettings::NoError || !StoreExists(settings))
    return Default;
  if (!settings.contains(Name)) {
    // An existing store lacking Name gets Default stored, so the value is present at the next
    // read.
    settings.setValue(Name, Default);
    settings.sync();
    return Default;
  }
  const QVariant value = settings.value(Name);
  // Only a whole decimal number counts; a text or a fraction stored by hand reads as the default.
  bool ok = false;
  // For example, " 3 " reads as 3, while "3.5" or "0x3" fails and gives Default.
  const int result = value.toString().trimmed().toInt(&ok, 10);
  return ok ? result : Default;
}

TCommMethod ReadCommMethod()
{
  return CommMethodFromNumber(
      ReadIntSetting(QStringLiteral("CommMethod"), CommMethodNumber(TCommMethod::Serial)));
}

void WriteCommMethod(TCommMethod Method)
{
  WriteSetting(QStringLiteral("CommMethod"), CommMethodNumber(Method));
}

int ReadPortIndex(TCommMethod Method)
{
  return ReadIntSetting(PortValueName(Method), 0);
}

void WritePortIndex(TCommMethod Method, int Index)
{
  WriteSetting(PortValueName(Method), Index);
}

namespace {

QString ReadText(const QString& Name)
{
  QSettings settings(SettingsOrganization, SettingsApplication);
  if (settings.status() != QSettings::NoError)
    return QString();
  // A missing value gives an empty string; unlike ReadIntSetting, this never writes.
  return settings.value(Name).toString().trimmed();
}

} // namespace

QString ReadPortText(TCommMethod Method)
{
  // The text sits beside the index under the same name plus "Name", for example "USBPortName".
  return ReadText(PortValueName(Method) + QStringLiteral("Name"));
}

void WritePortText(TCommMethod Method, const QString& Text)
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

QString ReadLanguage()
{
  const QString code = ReadText(QStringLiteral("Language"));
  // Only a code found in LanguageChoices is returned; anything else gives the empty string.
  for (const TLanguageChoice& choice : LanguageChoices())
    if (choice.Code == code)
      return code;
  return QString();
}

void WriteLanguage(const QString& Code)
{
  WriteSetting(QStringLiteral("Language"), Code);
}
