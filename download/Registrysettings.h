#pragma once
// The download wizard's choices kept between runs: the communication method last used and, per
// method, the position selected in its port list. Reads never fail visibly: any error gives the
// default. Writes store nothing when they fail.
#include <QString>

// The stored integer Name, or Default when the store or the value is missing or unreadable.
// A missing value in an existing store is written with Default.
int ReadIntSetting(const QString& Name, int Default);
// The numbers of TCommMethod (CommMethod.h).
int ReadCommMethod();
void WriteCommMethod(int Method);
// A position in the port list of Method (3 the radio dongle's, 2 Bluetooth, 1 USB, any other
// serial), not a port number.
int ReadPortIndex(int Method);
void WritePortIndex(int Method, int Index);
// The port of Method as the user chose or typed it (its list text), beside its position: a typed
// device path is not in the list at all, and the list's order changes as devices come and go.
QString ReadPortText(int Method);
void WritePortText(int Method, const QString& Text);
// The serial number of the meter last reached over the radio link, as the user typed it; empty
// when none was stored.
QString ReadRadioSerialNo();
void WriteRadioSerialNo(const QString& SerialNo);
// Makes the settings file readable by its owner only (0600, folders made for it 0700), before
// anything is written to it: it names servers and users. False when that failed.
bool MakeSettingsPrivate();
