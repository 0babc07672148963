#pragma once
// A vehicle's history at a glance: for each wheel, laid out as in the main window, its damping
// ratio and rating value over all its archived tests, each test shaded in its rating's colour.
#include "VehicleTrend.h"

#include <QDialog>

class TTrend : public QDialog {
  Q_OBJECT
public:
  TTrend(const QString& Registration, const TVehicleTrend& Trend, QWidget* Parent = nullptr);
};
