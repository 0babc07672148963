#pragma once
// The kinds of unit a --unit SERIAL[:MODE[:KEY=VALUE,...]] argument may name, and how each is made
// from its settings; UnitHelp describes them for --help-units.
#include "SimUnit.h"

#include <QString>

class TDAMPRTEST;
struct TSimOptions;

// What the units share: the meter unit's data and faults, and the seed of their random choices.
struct TUnitContext {
  const TDAMPRTEST* MeterData = nullptr;
  const TSimOptions* MeterOptions = nullptr;
  quint32 Seed = 1;
};

QString UnitHelp();

// The factory for Description's mode, or an empty one with Error set for an unknown mode or
// setting. Context must outlive the units.
TUnitFactory UnitFactory(const TUnitDescription& Description, const TUnitContext& Context,
                         QString& Error);
