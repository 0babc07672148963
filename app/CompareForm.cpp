#include "CompareForm.h"

#include "RatingTrend.h"
#include "TestComparison.h"
#include "WheelChart.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Before and After differ in colour and in line style, so that they part on a grey print too.
const QColor BeforeColor(0, 64, 128);
const QColor AfterColor(200, 80, 0);
constexpr QSize DesignedSize{900, 660};
// The window frame and a desktop panel that the screen's available area may not account for.
constexpr QSize FrameAllowance{16, 48};

const TTest& OnlyTest(const TDAMPRTEST& DataSet)
{
  return DataSet.Tests.constFirst();
}

QString TestCaption(const char* Label, const char* Line, const TDAMPRTEST& DataSet)
{
  const TTest& t = OnlyTest(DataSet);
  return QStringLiteral("%1 (%2 line): %3 %4   %5   %6   (S/N %7, test #%8)")
      .arg(QLatin1String(Label), QLatin1String(Line), t.TestDate, t.TestTime, t.VehicleRegistration,
           t.CustomerName, DataSet.SerialNumber, QString::number(t.TestNumber));
}

bool SameVehicle(const TDAMPRTEST& Before, const TDAMPRTEST& After)
{
  return OnlyTest(Before).VehicleRegistration.trimmed().compare(
             OnlyTest(After).VehicleRegistration.trimmed(), Qt::CaseInsensitive) == 0;
}

QLineSeries* Trace(QChart& Chart, const QString& Name, const QColor& Color, Qt::PenStyle Style,
                   qreal Width, const QList<QPointF>& Points)
{
  auto* series = new QLineSeries(&Chart);
  series->setName(Name);
  QPen pen(Color);
  pen.setWidthF(Width);
  pen.setStyle(Style);
  series->setPen(pen);
  series->replace(Points);
  Chart.addSeries(series);
  return series;
}

QValueAxis* Axis(QChart& Chart, const QString& Title, Qt::Alignment Side, double Low, double High)
{
  auto* axis = new QValueAxis(&Chart);
  QFont font = axis->labelsFont();
  font.setPointSizeF(7.5);
  axis->setLabelsFont(font);
  axis->setTitleFont(font);
  axis->setTitleText(Title);
  axis->setRange(Low, High);
  axis->setTickCount(5);
  Chart.addAxis(axis, Side);
  return axis;
}

// Wheel Index of both tests on one chart, on shared axes with units, with a legend naming dates.
QChartView* OverlaidChart(const TDAMPRTEST& Before, const TDAMPRTEST& After, int Index,
                          QWidget* Parent)
{
  auto* chart = new QChart;
  TrimWheelChart(*chart);
  TWheelTrace before = WheelTrace(Before, OnlyTest(Before), Index);
  TWheelTrace after = WheelTrace(After, OnlyTest(After), Index);
  // One time axis for both: seconds only when both rates are known.
  const bool seconds =
      (before.InSeconds || before.Points.isEmpty()) && (after.InSeconds || after.Points.isEmpty());
  if (!seconds) {
    before.Points = WheelTracePoints(Before, OnlyTest(Before), Index);
    after.Points = WheelTracePoints(After, OnlyTest(After), Index);
  }
  const auto name = [](const char* Label, const TDAMPRTEST& d) {
    return QStringLiteral("%1 %2").arg(QLatin1String(Label), OnlyTest(d).TestDate);
  };
  QLineSeries* series[] = {
      Trace(*chart, name("Before", Before), BeforeColor, Qt::DashLine, 1.3, before.Points),
      Trace(*chart, name("After", After), AfterColor, Qt::SolidLine, 2.0, after.Points)};
  // The axis ends where the longer trace does.
  const TTraceRange range = SharedTraceRange({&before.Points, &after.Points});
  QValueAxis* x = Axis(*chart, seconds ? QStringLiteral("Time (s)") : QStringLiteral("Sample"),
                       Qt::AlignBottom, 0, range.Right);
  QValueAxis* y = Axis(*chart, MovementAxisTitle, Qt::AlignLeft, range.Low, range.High);
  x->applyNiceNumbers();
  y->applyNiceNumbers();
  for (QLineSeries* s : series) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  chart->legend()->setAlignment(Qt::AlignTop);
  QFont legendFont = chart->legend()->font();
  legendFont.setPointSizeF(8);
  chart->legend()->setFont(legendFont);
  auto* view = new QChartView(chart, Parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(260, 150);
  view->setFocusPolicy(Qt::NoFocus);
  view->setObjectName(QStringLiteral("chartCompare%1").arg(Index + 1));
  view->setAccessibleName(WheelPositionName(Index) + QStringLiteral(" traces"));
  return view;
}

QString SideText(const char* Label, const TComparedSide& Side)
{
  QString text = QStringLiteral("%1: <b><font color=\"%2\">%3</font></b>, damping %4")
                     .arg(QLatin1String(Label), QColor::fromRgb(Side.Rating.Color).name(),
                          Side.Rating.Text.toHtmlEscaped(), Side.DampingRatioText.toHtmlEscaped());
  if (Side.RatingValueOffered)
    text += QStringLiteral(", value ") + Side.RatingValueText.toHtmlEscaped();
  return text;
}

QString TrendMark(TRatingTrend Trend)
{
  const QString text = RatingTrendText(Trend);
  switch (Trend) {
  case TRatingTrend::Better:
    return QStringLiteral("<b><font color=\"#008000\">&#9650; %1</font></b>").arg(text);
  case TRatingTrend::Worse:
    return QStringLiteral("<b><font color=\"#d00000\">&#9660; %1</font></b>").arg(text);
  default:
    return text.isEmpty() ? QString() : QStringLiteral("<b>%1</b>").arg(text);
  }
}

QTableWidgetItem* Cell(const QString& Text, QRgb Color = qRgb(0, 0, 0))
{
  auto* item = new QTableWidgetItem(Text);
  item->setForeground(QColor::fromRgb(Color));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// Where the main window shows wheel Index: front left and right on top, rear left below front
// left, rear right below front right.
std::pair<int, int> GridCell(int Index)
{
  static constexpr std::pair<int, int> cells[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  return cells[Index];
}

} // namespace

TCompare::TCompare(const TDAMPRTEST& Before, const TDAMPRTEST& After, QWidget* Parent)
    : QDialog(Parent)
{
  setObjectName(QStringLiteral("Compare"));
  setWindowTitle(QStringLiteral("Compare Tests"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  setLayout(layout);
  AddCaptions(Before, After);

  const auto wheels = CompareTests(Before, After);
  auto* charts = new QGridLayout;
  charts->setSpacing(6);
  for (int j = 0; j < WheelCountFixed; ++j) {
    const auto [row, column] = GridCell(j);
    charts->addWidget(WheelCard(Before, After, wheels[size_t(j)], j), row, column);
  }
  layout->addLayout(charts, 1);
  FillTable(wheels);
  layout->addWidget(twWheels);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  twWheels->setFocus();
  FitScreen();
}

void TCompare::AddCaptions(const TDAMPRTEST& Before, const TDAMPRTEST& After)
{
  for (const auto& [label, line, dataSet, color] :
       {std::tuple{"Before", "dashed", &Before, BeforeColor},
        std::tuple{"After", "solid", &After, AfterColor}}) {
    auto* caption = new QLabel(TestCaption(label, line, *dataSet), this);
    caption->setObjectName(QStringLiteral("st%1").arg(QLatin1String(label)));
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, color);
    caption->setPalette(palette);
    caption->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout()->addWidget(caption);
  }
  // Two vehicles compared by mistake must not pass for a worn or mended one.
  stVehicles = new QLabel(this);
  stVehicles->setObjectName(QStringLiteral("stVehicles"));
  stVehicles->setWordWrap(true);
  stVehicles->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
  if (!SameVehicle(Before, After))
    stVehicles->setText(QStringLiteral("These are two different vehicles: %1 before, %2 after. "
                                       "The changes below compare different shock absorbers.")
                            .arg(OnlyTest(Before).VehicleRegistration.trimmed(),
                                 OnlyTest(After).VehicleRegistration.trimmed()));
  stVehicles->setVisible(!stVehicles->text().isEmpty());
  layout()->addWidget(stVehicles);
}

QWidget* TCompare::WheelCard(const TDAMPRTEST& Before, const TDAMPRTEST& After,
                             const TComparedWheel& Wheel, int Index)
{
  auto* card = new QGroupBox(Wheel.Position + QStringLiteral(" Wheel"), this);
  card->setObjectName(QStringLiteral("gbCompare%1").arg(Index + 1));
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(4, 2, 4, 4);
  column->setSpacing(2);
  column->addWidget(OverlaidChart(Before, After, Index, card), 1);
  auto* ratings = new QLabel(card);
  ratings->setObjectName(QStringLiteral("stRatings%1").arg(Index + 1));
  ratings->setWordWrap(true);
  const TRatingTrend trend = RatingTrend(Wheel.Before.Rating.Text, Wheel.After.Rating.Text);
  QString text =
      SideText("Before", Wheel.Before) + QStringLiteral("<br>") + SideText("After", Wheel.After);
  const QString mark = TrendMark(trend);
  if (!mark.isEmpty())
    text += QStringLiteral("&nbsp;&nbsp;") + mark;
  ratings->setText(text);
  ratings->setAccessibleName(Wheel.Position + QStringLiteral(" ratings"));
  column->addWidget(ratings);
  return card;
}

void TCompare::FillTable(const std::array<TComparedWheel, WheelCountFixed>& Wheels)
{
  twWheels = new QTableWidget(WheelCountFixed, 10, this);
  twWheels->setObjectName(QStringLiteral("twWheels"));
  twWheels->setAccessibleName(QStringLiteral("Wheel by wheel"));
  twWheels->setHorizontalHeaderLabels({"Position", "Rating before", "Rating after",
                                       "Damping ratio before", "after", "change",
                                       "Rating value before", "after", "change", "Verdict"});
  twWheels->verticalHeader()->hide();
  twWheels->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int j = 0; j < WheelCountFixed; ++j) {
    const TComparedWheel& w = Wheels[size_t(j)];
    const auto value = [](const TComparedSide& s) {
      return s.RatingValueOffered ? s.RatingValueText : QStringLiteral("-");
    };
    const TRatingTrend trend = RatingTrend(w.Before.Rating.Text, w.After.Rating.Text);
    const QRgb trendColor = trend == TRatingTrend::Better  ? qRgb(0, 128, 0)
                            : trend == TRatingTrend::Worse ? qRgb(208, 0, 0)
                                                           : qRgb(0, 0, 0);
    const QList<QTableWidgetItem*> cells{Cell(w.Position),
                                         Cell(w.Before.Rating.Text, w.Before.Rating.Color),
                                         Cell(w.After.Rating.Text, w.After.Rating.Color),
                                         Cell(w.Before.DampingRatioText),
                                         Cell(w.After.DampingRatioText),
                                         Cell(w.DampingRatioChange),
                                         Cell(value(w.Before)),
                                         Cell(value(w.After)),
                                         Cell(w.RatingValueChange),
                                         Cell(RatingTrendText(trend), trendColor)};
    for (int c = 0; c < cells.size(); ++c)
      twWheels->setItem(j, c, cells[c]);
  }
  twWheels->resizeColumnsToContents();
  twWheels->horizontalHeader()->setStretchLastSection(true);
  twWheels->setFixedHeight(twWheels->horizontalHeader()->sizeHint().height() +
                           WheelCountFixed * twWheels->rowHeight(0) + 2 * twWheels->frameWidth());
}

void TCompare::FitScreen()
{
  QSize size = DesignedSize;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - FrameAllowance);
  resize(size.expandedTo(minimumSizeHint()));
}
