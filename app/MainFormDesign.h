#pragma once
// The main window's designed geometry and the helpers its two source files share.
#include <QColor>
#include <QSize>
#include <QString>

class QWidget;

namespace MainFormDesign {

inline constexpr QSize ClientSize{943, 765}; // eight buttons and the logo side by side
// The row of buttons and the logo need the designed width; the height leaves each chart
// room for its title lines and a curve below them.
inline constexpr QSize MinimumClientSize{943, 640};
inline constexpr int Margin = 8;
inline constexpr int ButtonWidth = 97;
inline constexpr int ButtonHeight = 41;
inline constexpr int ButtonGap = 4;
inline constexpr QSize LogoSize{120, 45};
inline constexpr int GroupTop = 56;
inline constexpr int GroupHeight = 150;
inline constexpr int ChartTop = GroupTop + GroupHeight + Margin;
inline constexpr int TestsHeight = 150;
inline constexpr int NoteHeight = 20;
inline constexpr int StatusLineHeight = 24;
// Below this a graph has no room for the rating word under its curve.
inline constexpr int SmallChartHeight = 160;
inline constexpr QRgb Maroon = 0xff800000;

// A graph's frame: thin, or a broad mark in the highlight colour while it has the focus.
QString ChartFrameStyle(bool Focused);

// Sets the colour of the widget's text, for edits and labels alike.
void SetTextColor(QWidget* Widget, QRgb Color);

} // namespace MainFormDesign
