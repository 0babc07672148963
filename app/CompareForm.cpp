#include "CompareForm.h"

#include "TestComparison.h"
#include "WheelChart.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QColor BeforeColor(0, 64, 128);
const QColor AfterColor(200, 80, 0);

QString TestCaption(const char* Label, const TDAMPRTEST& DataSet)
{
  const TTest& t = DataSet.Tests.constFirst();
  return QStringLiteral("%1: %2 %3   %4   %5   (S/N %6, test #%7)")
      .arg(QLatin1String(Label), t.TestDate, t.TestTime, t.VehicleRegistration, t.CustomerName,
           DataSet.SerialNumber, QString::number(t.TestNumber));
}

QLineSeries* Trace(QChart& Chart, const QString& Name, const QColor& Color,
                   const QList<QPointF>& Points)
{
  auto* series = new QLineSeries(&Chart);
  series->setName(Name);
  QPen pen(Color);
  pen.setWidthF(1.5);
  series->setPen(pen);
  series->replace(Points);
  Chart.addSeries(series);
  return series;
}

// Wheel Index of both tests on one chart, on shared axes, with a legend naming the dates.
QChartView* OverlaidChart(const TDAMPRTEST& Before, const TDAMPRTEST& After, int Index,
                          QWidget* Parent)
{
  auto* chart = new QChart;
  chart->setTitle(WheelPositionName(Index));
  const QList<QPointF> before = WheelTracePoints(Before, Before.Tests.constFirst(), Index);
  const QList<QPointF> after = WheelTracePoints(After, After.Tests.constFirst(), Index);
  const auto name = [](const char* Label, const TDAMPRTEST& d) {
    const TTest& t = d.Tests.constFirst();
    return QStringLiteral("%1 %2").arg(QLatin1String(Label), t.TestDate);
  };
  QLineSeries* series[] = {Trace(*chart, name("Before", Before), BeforeColor, before),
                           Trace(*chart, name("After", After), AfterColor, after)};
  double low = 0, high = 1, right = 1;
  bool first = true;
  for (const QList<QPointF>* points : {&before, &after})
    for (const QPointF& p : *points) {
      low = first ? p.y() : qMin(low, p.y());
      high = first ? p.y() : qMax(high, p.y());
      right = qMax(right, p.x());
      first = false;
    }
  if (!(high > low))
    low -= 1, high += 1;
  auto* x = new QValueAxis(chart);
  auto* y = new QValueAxis(chart);
  x->setRange(0, right);
  y->setRange(low, high);
  x->setVisible(false);
  y->setVisible(false);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QLineSeries* s : series) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* view = new QChartView(chart, Parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(300, 190);
  view->setObjectName(QStringLiteral("chartCompare%1").arg(Index + 1));
  view->setAccessibleName(WheelPositionName(Index) + QStringLiteral(" traces"));
  return view;
}

QTableWidgetItem* Cell(const QString& Text, QRgb Color = qRgb(0, 0, 0))
{
  auto* item = new QTableWidgetItem(Text);
  item->setForeground(QColor::fromRgb(Color));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

} // namespace

TCompare::TCompare(const TDAMPRTEST& Before, const TDAMPRTEST& After, QWidget* Parent)
    : QDialog(Parent)
{
  setObjectName(QStringLiteral("Compare"));
  setWindowTitle(QStringLiteral("Compare Tests"));
  resize(900, 720);

  auto* layout = new QVBoxLayout(this);
  for (const auto& [label, dataSet, color] :
       {std::tuple{"Before", &Before, BeforeColor}, std::tuple{"After", &After, AfterColor}}) {
    auto* caption = new QLabel(TestCaption(label, *dataSet), this);
    caption->setObjectName(QStringLiteral("st%1").arg(QLatin1String(label)));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, color);
    caption->setPalette(palette);
    caption->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(caption);
  }

  auto* charts = new QGridLayout;
  for (int j = 0; j < WheelCountFixed; ++j)
    charts->addWidget(OverlaidChart(Before, After, j, this), j / 2, j % 2);
  layout->addLayout(charts, 1);

  const auto wheels = CompareTests(Before, After);
  twWheels = new QTableWidget(WheelCountFixed, 9, this);
  twWheels->setObjectName(QStringLiteral("twWheels"));
  twWheels->setAccessibleName(QStringLiteral("Wheel by wheel"));
  twWheels->setHorizontalHeaderLabels({"Position", "Rating before", "Rating after",
                                       "Damping ratio before", "after", "change",
                                       "Rating value before", "after", "change"});
  twWheels->verticalHeader()->hide();
  twWheels->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int j = 0; j < WheelCountFixed; ++j) {
    const TComparedWheel& w = wheels[size_t(j)];
    const auto value = [](const TComparedSide& s) {
      return s.RatingValueOffered ? s.RatingValueText : QStringLiteral("-");
    };
    const QList<QTableWidgetItem*> cells{Cell(w.Position),
                                         Cell(w.Before.Rating.Text, w.Before.Rating.Color),
                                         Cell(w.After.Rating.Text, w.After.Rating.Color),
                                         Cell(w.Before.DampingRatioText),
                                         Cell(w.After.DampingRatioText),
                                         Cell(w.DampingRatioChange),
                                         Cell(value(w.Before)),
                                         Cell(value(w.After)),
                                         Cell(w.RatingValueChange)};
    for (int c = 0; c < cells.size(); ++c)
      twWheels->setItem(j, c, cells[c]);
  }
  twWheels->resizeColumnsToContents();
  twWheels->horizontalHeader()->setStretchLastSection(true);
  twWheels->setFixedHeight(twWheels->horizontalHeader()->height() +
                           WheelCountFixed * twWheels->rowHeight(0) + 2 * twWheels->frameWidth());
  layout->addWidget(twWheels);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  twWheels->setFocus();
}
