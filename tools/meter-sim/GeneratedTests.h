#pragma once
#include "Damprtest.h"

// Count plausible tests with four wheels of 400 samples each. The third test has its rear left
// wheel untested, so a generated set also exercises wheels without samples.
void GenerateTests(TDAMPRTEST& Data, int Count);
