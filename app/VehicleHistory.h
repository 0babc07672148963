#pragma once
// Every archived test of one vehicle, for its trend: found by its registration exactly (the
// archive's search matches prefixes), case and surrounding blanks aside.
#include "Damprtest.h"

// False with Error set when the archive cannot be read; an unknown vehicle gives no tests.
bool LoadVehicleTests(const QString& Registration, TDAMPRTEST& Tests, QString& Error);
