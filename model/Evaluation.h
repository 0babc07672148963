#pragma once
// How a stored judgement of the meter is read back and presented: a wheel's rating word and
// colour, its chart image, and the damping-ratio and rating-value percentage texts.
#include "Damprtest.h"

#include <QRgb>

enum class TRatingImage { Poor, Soft, Good, Hard, NotAvailable };

struct TRatingBox {
  QString Text; // "POOR", "SOFT", "GOOD", "HARD", "N/A", or the text for an unknown code
  QRgb Color = 0xff000000;
};

// ResultCode through ParseNumber (5.0 when it does not convert), truncated toward zero.
int RatingCode(const TDAMPRTEST& DataSet, const TWheel& Wheel);
// "Poor", "Soft", "Good", "Hard" for 0 to 3; the unknown-code text otherwise.
// Wording chooses the shown language or the program's English (for machine-readable output).
QString RatingWord(int Code, TWording Wording = TWording::Translated);
// "N/A" as the rating boxes and percentage texts show it; compare shown texts with this.
QString NotAvailableText(TWording Wording = TWording::Translated);
// The rating box of wheel Index of Test: "N/A" in black when not present.
TRatingBox WheelRatingBox(const TDAMPRTEST& DataSet, const TTest& Test, int Index,
                          TWording Wording = TWording::Translated);
// Chosen by SampleCount and RatingCode.
TRatingImage WheelChartImage(const TDAMPRTEST& DataSet, const TWheel& Wheel);
// Fixed format, 3 significant digits, one decimal, the locale's separator, then "%".
QString PercentText(double Value);
// "45.7%" or "N/A" by the damping-efficiency display condition.
QString DampingRatioText(const TDAMPRTEST& DataSet, const TWheel& Wheel,
                         TWording Wording = TWording::Translated);
// Only meaningful when the test's ChassisType is not "0": "xx.x%" of RefRating or "N/A".
QString RatingValueText(const TDAMPRTEST& DataSet, const TWheel& Wheel,
                        TWording Wording = TWording::Translated);
bool RatingValueOffered(const TTest& Test);
