#pragma once
// A vehicle's trend out of the archive: every archived test of it, found by its registration
// exactly (the archive's search matches prefixes), case and surrounding blanks aside, read as
// values only.
#include "TestArchive.h"
#include "VehicleTrend.h"

class QWidget;

// Runs on the archive reader's thread. Throws EArchive.
TVehicleTrend ReadVehicleTrend(TTestArchive& Archive, const QString& Registration);

// The trends of Registrations, in that order, read on the archive reader's thread while the
// window answers; "Reading the archive..." shows with Cancel once the reading takes a moment.
// False when the examiner cancelled or the archive failed (that is told in a message box).
bool ReadVehicleTrendsWaiting(QWidget* Parent, const QStringList& Registrations,
                              QList<TVehicleTrend>& Trends);
