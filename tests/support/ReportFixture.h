#pragma once
// Data sets for the report tests and benchmarks: tests with four measured wheels carrying a
// damped suspension trace, which individual tests then change.
#include "Damprtest.h"

// A wheel measured at Index with a damped oscillation of Samples points.
TWheel MeasuredWheel(int Index, const QString& ResultCode, const QString& Damping,
                     const QString& RefRating, int Samples = 600);
// A wheel that was not tested.
TWheel UntestedWheel(int Index);
// Test Number with all four wheels measured (codes 2, 1, 0, 3) and chassis type "1".
TTest MeasuredTest(quint32 Number);
// A data set of Count measured tests.
TDAMPRTEST ReportDataSet(int Count);
// Marks wheel Index of Test as not tested.
void SetUntested(TTest& Test, int Index);
