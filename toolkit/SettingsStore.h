#pragma once
// The per-user settings store that the wizard, the main window and the archive share: one name, so
// what one part writes the others read.
#include <QLatin1String>

inline constexpr QLatin1String SettingsOrganization("Velkor");
inline constexpr QLatin1String SettingsApplication("Ardelo Suspension Meter");
