#pragma once
// A plausible data set made up from a seed, of any size: for tests, benchmarks and the data file
// fuzzer's current data set.
#include "Damprtest.h"

struct TSampleShape {
  int Tests = 1;
  int SamplesPerWheel = 400;
  std::array<bool, WheelCountFixed> Present{true, true, true, true};

  TSampleShape(int TestCount, int Samples,
               std::array<bool, WheelCountFixed> PresentWheels = {true, true, true, true})
      : Tests(TestCount), SamplesPerWheel(Samples), Present(PresentWheels)
  {
  }
};

TDAMPRTEST MakeSampleDataSet(const TSampleShape& Shape, quint32 Seed = 1);
