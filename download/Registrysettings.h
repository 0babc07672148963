#pragma once
// The download wizard's choices kept between runs: the communication method last used and, per
// method, the position selected in its port list. Reads never fail visibly: any error gives the
// default. Writes store nothing when they fail.
#include "CommMethod.h"

#include <QString>

// The stored integer Name, or Default when the store or the value is missing or unreadable.
// A missing value in an existing store is written with Default.
int ReadIntSetting(const QString& Name, int Default);
// The method last used; an unknown stored number is the serial cable.
TCommMethod ReadCommMethod();
void WriteCommMethod(TCommMethod Method);
// A position in the port list of Method, not a port number.
int ReadPortIndex(TCommMethod Method);
void WritePortIndex(TCommMethod Method, int Index);
// The port of Method as the user chose or typed it (its list text), beside its position: a typed
// device path is not in the list at all, and the list's order changes as devices come and go.
QString ReadPortText(TCommMethod Method);
void WritePortText(TCommMethod Method, const QString& Text);
// The serial number of the meter last reached over the radio link, as the user typed it; empty
// when none was stored.
QString ReadRadioSerialNo();
void WriteRadioSerialNo(const QString& SerialNo);

// The language chosen in the program ("" follows the desktop; an unknown stored code too); it
// takes effect at the next start.
QString ReadLanguage();
void WriteLanguage(const QString& Code);

// Makes the settings file readable by its owner only (0600, folders made for it 0700), before
// anything is written to it: it names servers and users. Empty when that worked, else the
// system's reason with the file's name.
QString MakeSettingsPrivate();
// What the user is told when the settings cannot be made private (Reason as above).
QString SettingsNotPrivateText(const QString& Reason);
