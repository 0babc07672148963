#pragma once
// Two tests of a vehicle side by side, wheel by wheel: the rating, damping ratio and rating value
// of each as the main window shows them, and the change from the earlier to the later one.
#include "Damprtest.h"
#include "Evaluation.h"

#include <array>

struct TComparedSide {
  TRatingBox Rating;
  QString DampingRatioText;
  QString RatingValueText; // empty when the test's chassis type offers no rating value
  bool RatingValueOffered = false;
};

struct TComparedWheel {
  QString Position;
  TComparedSide Before;
  TComparedSide After;
  QString RatingChange;       // "GOOD -> POOR", or empty when the rating stayed
  QString DampingRatioChange; // "+5.2%", "-3.0%", "0.0%", or empty when either is N/A
  QString RatingValueChange;  // the same for the rating value
};

// Before and After each hold the one test compared (with its meter block). Wording: the shown
// language, or English for machine-readable output.
std::array<TComparedWheel, WheelCountFixed> CompareTests(const TDAMPRTEST& Before,
                                                         const TDAMPRTEST& After,
                                                         TWording Wording = TWording::Translated);
