#pragma once
// Two archived tests of a vehicle compared: per wheel both traces on one chart with the ratings
// of both tests and whether the wheel got better or worse, laid out as the main window lays out
// its wheels, and the ratings, damping ratios and rating values side by side with the change. The
// comparison itself is the archive's (CompareTests); this form shows it.
#include "Damprtest.h"
#include "RatingTrend.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QTableWidget;
struct TComparedWheel;

class TCompare : public QDialog {
  Q_OBJECT
public:
  // Before and After each hold the one test compared.
  TCompare(const TDAMPRTEST& Before, const TDAMPRTEST& After, QWidget* Parent = nullptr);

private:
  void AddCaptions(const TDAMPRTEST& Before, const TDAMPRTEST& After);
  QWidget* WheelCard(const TDAMPRTEST& Before, const TDAMPRTEST& After, const TComparedWheel& Wheel,
                     int Index);
  void FillTable(const std::array<TComparedWheel, WheelCountFixed>& Wheels);
  void FitScreen();
  // The wheel's verdict, keeping the changes it rests on for the table.
  TWheelVerdict Judge(const TDAMPRTEST& Before, const TDAMPRTEST& After,
                      const TComparedWheel& Wheel, int Index);

  std::array<TWheelVerdict, WheelCountFixed> FVerdicts;
  std::array<std::optional<double>, WheelCountFixed> FDamping;
  std::array<std::optional<double>, WheelCountFixed> FRatingValue;
  QLabel* stVehicles;
  QTableWidget* twWheels;
};
