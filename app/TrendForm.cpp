/*
 * Builds the trend dialog: a caption counting the archived tests, a grid with one chart view per
 * wheel filled from that wheel's trend, and a Close button. The window's size is capped to the
 * primary screen.
 */
#include "TrendForm.h"

#include "AccessibleRoles.h"
#include "WheelChart.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

TTrend::TTrend(const QString& Registration, const TVehicleTrend& Trend, QWidget* Parent)
    : QDialog(Parent)
{
  setObjectName(QStringLiteral("Trend"));
  //: %1 is the vehicle's registration.
  setWindowTitle(tr("Trend of %1").arg(Registration.trimmed()));
  // The count is the longest wheel trend. For example, wheels with 3, 5, 5 and 4 entries give 5,
  // which selects the plural form through %n.
  int tests = 0;
  for (const TWheelTrend& wheel : Trend)
    tests = qMax(tests, int(wheel.size()));
  auto* caption = new QLabel(
      //: %1 is the vehicle's registration.
      tr("%1: damping ratio (solid) and rating value (dashed) of each wheel over %n archived "
         "test(s); each test is shaded in the colour of its rating.",
         nullptr, tests)
          .arg(Registration.trimmed().toHtmlEscaped()),
      this);
  caption->setObjectName(QStringLiteral("stTrendCaption"));
  caption->setWordWrap(true);

  auto* grid = new QGridLayout;
  // Maps each wheel index to a grid row and column: 0 to top left, 1 to top right, 2 to bottom
  // right, 3 to bottom left. With four cells, WheelCountFixed must not exceed four.
  static constexpr std::pair<int, int> cells[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int j = 0; j < WheelCountFixed; ++j) {
    // Created without a parent; the QChartView built below takes ownership of it.
    auto* chart = new QChart;
    TrimWheelChart(*chart);
    //: %1 is a wheel position such as Front Left.
    const QString wheel = tr("%1 Wheel").arg(WheelPositionName(j));
    FillTrendChart(*chart, Trend[size_t(j)], wheel);
    auto* view = new QChartView(chart, this);
    view->setObjectName(QStringLiteral("chartTrend%1").arg(j + 1));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(280, 180);
    // NoFocus keeps the charts out of the tab order.
    view->setFocusPolicy(Qt::NoFocus);
    //: %1 is a wheel position such as Front Left.
    view->setAccessibleName(tr("%1 Wheel trend").arg(WheelPositionName(j)));
    SetAccessibleRole(view, QAccessible::Graphic);
    grid->addWidget(view, cells[j].first, cells[j].second);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption);
  layout->addLayout(grid, 1);
  layout->addWidget(buttons);
  QSize size(960, 660);
  // primaryScreen can be null; the default size is then kept. Otherwise a 1280x680 available area
  // bounds 960x660 to 960x632 after the 16x48 margin.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  resize(size);
}
