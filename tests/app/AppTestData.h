#pragma once
// Data sets for the window tests, written to files with the program's own writer.
#include "Damprtest.h"

// A wheel with SampleCount samples of a damped oscillation and the given result code.
TWheel MakeWheel(int Index, const QString& ResultCode, int SampleCount = 60);
// A wheel that was not tested.
TWheel MakeUntestedWheel();
// A test with four tested wheels rated Poor, Soft, Good, Hard.
TTest MakeTest(quint32 Number, const QString& Customer);
// Two tests: 17 for "Jo Smith" and 18 for "Ann Lee" with wheel 2 of test 18 not tested.
TDAMPRTEST MakeDataSet();
