#pragma once
// The per-user settings store that the wizard, the main window and the archive share: one name, so
// what one part writes the others read.
inline constexpr const char* SettingsOrganization = "Velkor";
inline constexpr const char* SettingsApplication = "Ardelo Suspension Meter";
