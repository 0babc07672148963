#pragma once
// Axis ticks as a plot tool places them: on round numbers (1, 2 or 5 times a power of ten), as
// many as fit, labelled with no more decimals than the step needs. The rule is a plain function;
// ApplyRoundTicks keeps a chart axis on it while the axis is zoomed and panned.
class QValueAxis;

struct TAxisTicks {
  double First = 0; // the lowest tick at or above the range's low end
  double Step = 1;
  int Decimals = 0;
};

// The round ticks for Low to High with at most MaxTicks of them inside the range (at least 2).
TAxisTicks RoundTicks(double Low, double High, int MaxTicks);

// Puts Axis on round ticks for its range now and whenever the range changes.
void ApplyRoundTicks(QValueAxis& Axis, int MaxTicks);
