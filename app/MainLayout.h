#pragma once
// The main window's resize arithmetic, kept apart from the widgets so it can be checked with plain
// numbers. Geometry is in pixels; Form is the form's outer size (client area plus frame).
#include <QRect>
#include <QSize>
#include <array>

// The frame the form was designed with: its outer size is the client area plus this. Using a fixed
// allowance keeps the margins the same whatever the window manager draws around the window.
inline constexpr QSize FormFrameAllowance{8, 32};

struct TMainGeometry {
  QSize Form;
  int Margin = 8;       // left edge of the device-info group
  int StatusHeight = 0; // the status line along the bottom edge
  QRect Note;           // stNote, in form coordinates
  bool NoteVisible = false;
  QRect Tests;    // groupTests, in form coordinates
  QRect TestList; // lvTests, inside groupTests
  // chartWheel1 to chartWheel4 (index n - 1), in form coordinates.
  std::array<QRect, 4> Charts;
  // leResultWheel1 to leResultWheel4, each inside the chart with the same number.
  std::array<QRect, 4> Results;
};

// Places the tests group at the bottom, the note above it and the four charts in a 2 x 2 grid
// filling the space above the note (or above the tests group when the note is hidden).
void ArrangeMainGeometry(TMainGeometry& G);

// Where a window goes on a screen: its client area as designed but no larger than fits the
// Available area together with the frame the window manager adds (Frame: title bar and borders),
// never below Minimum, and the frame centred (at Available's top left when it cannot fit, so the
// title bar stays reachable). The result is the frame's top left and the client size.
struct TWindowPlace {
  QPoint FrameTopLeft;
  QSize Client;
};
// What a window manager's title bar and borders usually take, for placing before it has drawn.
inline constexpr QSize TypicalWindowFrame{8, 40};
TWindowPlace PlaceWindow(const QRect& Available, QSize Designed, QSize Minimum, QSize Frame);
