#pragma once
// Two archived tests of a vehicle compared: per wheel both traces on one chart, and the ratings,
// damping ratios and rating values side by side with the change. The comparison itself is the
// archive's (CompareTests); this form shows it.
#include "Damprtest.h"

#include <QDialog>

class QTableWidget;

class TCompare : public QDialog {
  Q_OBJECT
public:
  // Before and After each hold the one test compared.
  TCompare(const TDAMPRTEST& Before, const TDAMPRTEST& After, QWidget* Parent = nullptr);

private:
  QTableWidget* twWheels;
};
