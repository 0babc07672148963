#include "CompareForm.h"

#include "AxisTicks.h"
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
#include <QLocale>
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

QString TestCaption(bool IsBefore, const TDAMPRTEST& DataSet)
{
  const TTest& t = OnlyTest(DataSet);
  //: %1 %2 the test's date and time, %3 the registration, %4 the customer, %5 the meter's serial
  //: number, %6 the test's number.
  const QString text = IsBefore ? TCompare::tr("Before (dashed line): %1 %2   %3   %4   (S/N %5, "
                                               "test #%6)")
                                : TCompare::tr("After (solid line): %1 %2   %3   %4   (S/N %5, "
                                               "test #%6)");
  return text.arg(t.TestDate, t.TestTime, t.VehicleRegistration, t.CustomerName,
                  DataSet.SerialNumber, QString::number(t.TestNumber));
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

QValueAxis* Axis(QChart& Chart, const QString& Title, Qt::Alignment Side, double Low, double High,
                 int Ticks)
{
  auto* axis = new QValueAxis(&Chart);
  QFont font = axis->labelsFont();
  font.setPointSizeF(7.5);
  axis->setLabelsFont(font);
  axis->setTitleFont(font);
  axis->setTitleText(Title);
  axis->setRange(Low, High);
  ApplyRoundTicks(*axis, Ticks);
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
  //: A legend entry; %1 is the test's date.
  const QString beforeName = TCompare::tr("Before %1").arg(OnlyTest(Before).TestDate);
  //: A legend entry; %1 is the test's date.
  const QString afterName = TCompare::tr("After %1").arg(OnlyTest(After).TestDate);
  QLineSeries* series[] = {Trace(*chart, beforeName, BeforeColor, Qt::DashLine, 1.3, before.Points),
                           Trace(*chart, afterName, AfterColor, Qt::SolidLine, 2.0, after.Points)};
  // The axis ends where the longer trace does.
  const TTraceRange range = SharedTraceRange({&before.Points, &after.Points});
  QValueAxis* x = Axis(*chart, seconds ? TCompare::tr("Time (s)") : TCompare::tr("Sample"),
                       Qt::AlignBottom, 0, range.Right, 7);
  // The short title fits the card's height; the unit is the meter's own.
  QValueAxis* y = Axis(*chart, TCompare::tr("Movement"), Qt::AlignLeft, range.Low, range.High, 5);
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
  //: %1 is a wheel position such as Front Left.
  view->setAccessibleName(TCompare::tr("%1 traces").arg(WheelPositionName(Index)));
  return view;
}

// One test's side of a wheel card, as rich text.
QString SideText(bool IsBefore, const TComparedSide& Side)
{
  const QString color = QColor::fromRgb(Side.Rating.Color).name();
  const QString rating = Side.Rating.Text.toHtmlEscaped();
  const QString damping = Side.DampingRatioText.toHtmlEscaped();
  //: %1 is a colour, %2 the rating word, %3 the damping ratio, %4 the rating value.
  if (Side.RatingValueOffered)
    return (IsBefore ? TCompare::tr("Before: <b><font color=\"%1\">%2</font></b>, damping %3, "
                                    "value %4")
                     : TCompare::tr("After: <b><font color=\"%1\">%2</font></b>, damping %3, "
                                    "value %4"))
        .arg(color, rating, damping, Side.RatingValueText.toHtmlEscaped());
  //: %1 is a colour, %2 the rating word, %3 the damping ratio.
  return (IsBefore ? TCompare::tr("Before: <b><font color=\"%1\">%2</font></b>, damping %3")
                   : TCompare::tr("After: <b><font color=\"%1\">%2</font></b>, damping %3"))
      .arg(color, rating, damping);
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

// A figure the window shows as a number, or none where it shows "N/A" or nothing.
std::optional<double> Figure(const TDAMPRTEST& DataSet, const QString& Shown, const QString& Text)
{
  if (Shown.isEmpty() || Shown == NotAvailableText())
    return std::nullopt;
  return DataSet.NumberOrZero(Text);
}

std::optional<double> Change(std::optional<double> Before, std::optional<double> After)
{
  if (!Before || !After)
    return std::nullopt;
  return *After - *Before;
}

QRgb TrendColor(TRatingTrend Trend)
{
  return Trend == TRatingTrend::Better  ? qRgb(0, 128, 0)
         : Trend == TRatingTrend::Worse ? qRgb(208, 0, 0)
                                        : qRgb(0, 0, 0);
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

// The wheels in the order the cards are read: front left, front right, rear left, rear right.
constexpr int ReadingOrder[WheelCountFixed] = {0, 1, 3, 2};

} // namespace

TCompare::TCompare(const TDAMPRTEST& Before, const TDAMPRTEST& After, QWidget* Parent)
    : QDialog(Parent)
{
  setObjectName(QStringLiteral("Compare"));
  setWindowTitle(tr("Compare Tests"));
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);
  setLayout(layout);
  AddCaptions(Before, After);

  const auto wheels = CompareTests(Before, After);
  for (int j = 0; j < WheelCountFixed; ++j)
    FVerdicts[size_t(j)] = Judge(Before, After, wheels[size_t(j)], j);
  auto* charts = new QGridLayout;
  charts->setSpacing(6);
  for (int j = 0; j < WheelCountFixed; ++j) {
    const auto [row, column] = GridCell(j);
    charts->addWidget(WheelCard(Before, After, wheels[size_t(j)], j), row, column);
  }
  layout->addLayout(charts, 1);
  FillTable(wheels);
  layout->addWidget(twWheels);
  auto* rule = new QLabel(
      //: %1 is a number of percentage points.
      tr("Better or worse: by the rating, else by the rating value (the damping ratio where "
         "there is none) moving more than %1 points.")
          .arg(QLocale().toString(VerdictThresholdPoints)),
      this);
  rule->setObjectName(QStringLiteral("stVerdictRule"));
  rule->setWordWrap(true);
  layout->addWidget(rule);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  twWheels->setFocus();
  FitScreen();
}

void TCompare::AddCaptions(const TDAMPRTEST& Before, const TDAMPRTEST& After)
{
  for (const auto& [name, isBefore, dataSet, color] :
       {std::tuple{"stBefore", true, &Before, BeforeColor},
        std::tuple{"stAfter", false, &After, AfterColor}}) {
    auto* caption = new QLabel(TestCaption(isBefore, *dataSet), this);
    caption->setObjectName(QLatin1String(name));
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
    //: %1 and %2 are the two registrations.
    stVehicles->setText(tr("These are two different vehicles: %1 before, %2 after. The changes "
                           "below compare different shock absorbers.")
                            .arg(OnlyTest(Before).VehicleRegistration.trimmed(),
                                 OnlyTest(After).VehicleRegistration.trimmed()));
  stVehicles->setVisible(!stVehicles->text().isEmpty());
  layout()->addWidget(stVehicles);
}

QWidget* TCompare::WheelCard(const TDAMPRTEST& Before, const TDAMPRTEST& After,
                             const TComparedWheel& Wheel, int Index)
{
  //: %1 is a wheel position such as Front Left.
  auto* card = new QGroupBox(tr("%1 Wheel").arg(Wheel.Position), this);
  card->setObjectName(QStringLiteral("gbCompare%1").arg(Index + 1));
  auto* column = new QVBoxLayout(card);
  column->setContentsMargins(4, 2, 4, 4);
  column->setSpacing(2);
  column->addWidget(OverlaidChart(Before, After, Index, card), 1);
  auto* ratings = new QLabel(card);
  ratings->setObjectName(QStringLiteral("stRatings%1").arg(Index + 1));
  ratings->setWordWrap(true);
  const TWheelVerdict& verdict = FVerdicts[size_t(Index)];
  QString text =
      SideText(true, Wheel.Before) + QStringLiteral("<br>") + SideText(false, Wheel.After);
  const QString mark = TrendMark(verdict.Trend);
  if (!mark.isEmpty())
    text += QStringLiteral("&nbsp;&nbsp;") + mark;
  if (!verdict.Figure.isEmpty())
    //: %1 is the figure that decided (rating value, damping ratio), %2 its change.
    text += tr(" (%1 %2)").arg(verdict.Figure, PointsText(verdict.Points));
  ratings->setText(text);
  //: %1 is a wheel position such as Front Left.
  ratings->setAccessibleName(tr("%1 ratings").arg(Wheel.Position));
  column->addWidget(ratings);
  return card;
}

void TCompare::FillTable(const std::array<TComparedWheel, WheelCountFixed>& Wheels)
{
  twWheels = new QTableWidget(WheelCountFixed, 10, this);
  twWheels->setObjectName(QStringLiteral("twWheels"));
  twWheels->setAccessibleName(tr("Wheel by wheel"));
  // Two-line headings keep the ten columns within the window's width.
  twWheels->setHorizontalHeaderLabels(
      {tr("Position"), tr("Rating\nbefore"), tr("Rating\nafter"), tr("Damping ratio\nbefore"),
       tr("Damping ratio\nafter"), tr("Damping ratio\nchange"), tr("Rating value\nbefore"),
       tr("Rating value\nafter"), tr("Rating value\nchange"), tr("Verdict")});
  twWheels->verticalHeader()->hide();
  twWheels->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < WheelCountFixed; ++row) {
    const int j = ReadingOrder[row];
    const TComparedWheel& w = Wheels[size_t(j)];
    const TWheelVerdict& verdict = FVerdicts[size_t(j)];
    const auto value = [](const TComparedSide& s) {
      return s.RatingValueOffered ? s.RatingValueText : QStringLiteral("-");
    };
    const QList<QTableWidgetItem*> cells{
        Cell(w.Position),
        Cell(w.Before.Rating.Text, w.Before.Rating.Color),
        Cell(w.After.Rating.Text, w.After.Rating.Color),
        Cell(w.Before.DampingRatioText),
        Cell(w.After.DampingRatioText),
        Cell(PointsText(FDamping[size_t(j)])),
        Cell(value(w.Before)),
        Cell(value(w.After)),
        Cell(PointsText(FRatingValue[size_t(j)])),
        Cell(RatingTrendText(verdict.Trend), TrendColor(verdict.Trend))};
    // The figures that decided are in the columns before it; the whole reason on hovering.
    cells.back()->setToolTip(WheelVerdictText(verdict));
    for (int c = 0; c < cells.size(); ++c)
      twWheels->setItem(row, c, cells[c]);
  }
  twWheels->resizeColumnsToContents();
  twWheels->horizontalHeader()->setStretchLastSection(true);
  twWheels->setFixedHeight(twWheels->horizontalHeader()->sizeHint().height() +
                           WheelCountFixed * twWheels->rowHeight(0) + 2 * twWheels->frameWidth());
}

TWheelVerdict TCompare::Judge(const TDAMPRTEST& Before, const TDAMPRTEST& After,
                              const TComparedWheel& Wheel, int Index)
{
  const TTest& before = OnlyTest(Before);
  const TTest& after = OnlyTest(After);
  std::optional<double> damping, value;
  if (Index < before.Wheels.size() && Index < after.Wheels.size()) {
    const TWheel& b = before.Wheels[Index];
    const TWheel& a = after.Wheels[Index];
    damping = Change(Figure(Before, Wheel.Before.DampingRatioText, b.DampingEfficiency),
                     Figure(After, Wheel.After.DampingRatioText, a.DampingEfficiency));
    if (Wheel.Before.RatingValueOffered && Wheel.After.RatingValueOffered)
      value = Change(Figure(Before, Wheel.Before.RatingValueText, b.RefRating),
                     Figure(After, Wheel.After.RatingValueText, a.RefRating));
  }
  FDamping[size_t(Index)] = damping;
  FRatingValue[size_t(Index)] = value;
  // The verdict reads the rating words as the program writes them, whatever the language shown.
  return WheelVerdict(WheelRatingBox(Before, before, Index, TWording::English).Text,
                      WheelRatingBox(After, after, Index, TWording::English).Text, value, damping);
}

void TCompare::FitScreen()
{
  // The table shows all its columns: longer headings (another language) widen the window.
  const QMargins margins = layout()->contentsMargins();
  const int tableWidth = twWheels->horizontalHeader()->length() + 2 * twWheels->frameWidth() +
                         margins.left() + margins.right();
  QSize size = DesignedSize.expandedTo(QSize(tableWidth, 0));
  // The cards' rating texts wrap: at that width they may need more height than designed.
  if (layout()->hasHeightForWidth())
    size.setHeight(qMax(size.height(), layout()->totalHeightForWidth(size.width())));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - FrameAllowance);
  resize(size.expandedTo(minimumSizeHint()));
}
