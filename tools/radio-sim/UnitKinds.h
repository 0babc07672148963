#pragma once
// The kinds of unit a --unit argument may name, and how each is made from its settings.
#include "SimUnit.h"

#include <QString>

// The factory for Spec's mode, or an empty one with Error set for an unknown mode or setting.
TUnitFactory UnitFactory(const TUnitSpec& Spec, QString& Error);
