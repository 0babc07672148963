#pragma once
// The printed report of a range of tests, drawn onto any paged device: the printer chosen in the
// print dialog, or a PDF writer. One section per test: device and test blocks, summary note, the
// four wheel graphs in a 2 x 2 grid with their rating words, and the wheel table.
#include "Damprtest.h"
#include "VehicleTrend.h"

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <array>

class QPagedPaintDevice;

// The page's margins and edges in device units, from the page's width, height and orientation.
struct TPageGeometry {
  int Width = 0;
  int Height = 0;
  bool Landscape = false;
  int Left = 0;   // left margin
  int Top = 0;    // top margin
  int Right = 0;  // right edge
  int Bottom = 0; // bottom edge
  int PrintableHeight() const { return Bottom - Top; }
};
TPageGeometry PageGeometry(int Width, int Height, bool Landscape);

// Rectangles below hold edges: left() + width() is the right edge, top() + height() the bottom.
// The graph area of a section whose graphs start at Top: from the left margin to the right edge
// and down to the bottom edge, in portrait no taller than half the printable height.
QRect SectionGraphArea(const TPageGeometry& Page, int Top);
// The four graphs' rectangles in Area, by wheel index (rear right lies bottom right), with a gap
// of half the left margin between them.
std::array<QRect, WheelCountFixed> GraphQuadrants(const TPageGeometry& Page, const QRect& Area);

// Tests First .. Last - 1 (0-based) from the 1-based, inclusive numbers of the range boxes:
// To is clipped to the number of tests, From below 1 is taken as 1; an empty range stays empty.
struct TPrintRange {
  int First = 0;
  int Last = 0;
};
TPrintRange PrintRange(int From, int To, int TestCount);

class TPrintedReport {
  Q_DECLARE_TR_FUNCTIONS(TPrintedReport)

public:
  explicit TPrintedReport(const TDAMPRTEST& DataSet) : FDataSet(DataSet) {}

  // Draws the range onto Device, whose page size and orientation are already chosen. False, with
  // Error set, when painting on the device cannot start; nothing is drawn then.
  bool Print(QPagedPaintDevice& Device, TPrintRange Range, QString& Error);
  // Pages of the last job.
  int PageCount() const { return FPageCount; }

  // Pages after the tests: a vehicle's trend over its archived tests, under its registration.
  struct THistoryPage {
    QString Registration;
    TVehicleTrend Trend;
  };
  void SetHistoryPages(QList<THistoryPage> Pages) { FHistoryPages = std::move(Pages); }

private:
  const TDAMPRTEST& FDataSet;
  int FPageCount = 0;
  QList<THistoryPage> FHistoryPages;
};
