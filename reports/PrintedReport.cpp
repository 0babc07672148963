/*
 * Print opens a painter on the device and hands it to a TReportJob. The job draws a header, then
 * for each test in the range a section of labelled fields, the summary note, four wheel charts and
 * a results table, with a new page between tests. After the tests it adds one page per vehicle
 * history. The job holds the page geometry and the running page number. NewPage draws the footer,
 * advances the device, redraws the header and returns where the body starts. The section steps
 * pass a running y by reference, so each one starts under the last, and graphs or table move to a
 * fresh page when too little height remains.
 */
#include "PrintedReport.h"

#include "Evaluation.h"
#include "ReportImages.h"
#include "ReportTexts.h"
#include "WheelChart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <array>

TPageGeometry PageGeometry(int Width, int Height, bool Landscape)
{
  TPageGeometry g;
  g.Width = Width;
  g.Height = Height;
  g.Landscape = Landscape;
  // Margins are 5% of the width and 2.5% of the height in portrait, swapped in landscape, with
  // integer division. A 1000×1414 portrait device gives Left 50, Top 35, Right 950 and Bottom
  // 1379.
  g.Left = Landscape ? Width * 5 / 200 : Width * 5 / 100;
  g.Top = Landscape ? Height * 5 / 100 : Height * 5 / 200;
  g.Right = Width - g.Left;
  g.Bottom = Height - g.Top;
  return g;
}

QRect SectionGraphArea(const TPageGeometry& Page, int Top)
{
  int bottom = Page.Bottom;
  // In portrait the graph area is capped at half of the printable height so the table can follow
  // it; in landscape it runs to the bottom margin.
  if (!Page.Landscape && bottom - Top > Page.PrintableHeight() / 2)
    bottom = Top + Page.PrintableHeight() / 2;
  return QRect(Page.Left, Top, Page.Right - Page.Left, bottom - Top);
}

std::array<QRect, WheelCountFixed> GraphQuadrants(const TPageGeometry& Page, const QRect& Area)
{
  const int L = Area.left(), T = Area.top(), R = Area.left() + Area.width(),
            B = Area.top() + Area.height();
  const int g = Page.Left / 4;
  const int mx = (L + R) / 2 - g;
  const int my = (T + B) / 2 - g;
  auto rect = [](int Left, int Top, int Right, int Bottom) {
    return QRect(Left, Top, Right - Left, Bottom - Top);
  };
  std::array<QRect, WheelCountFixed> quadrants;
  quadrants[0] = rect(L, T, mx, my);
  quadrants[1] = rect(mx + 2 * g, T, R, my);
  quadrants[2] = rect(mx + 2 * g, my + 2 * g, R, B);
  quadrants[3] = rect(L, my + 2 * g, mx, B);
  return quadrants;
}

TPrintRange PrintRange(int From, int To, int TestCount)
{
  TPrintRange range;
  // From and To are 1-based and inclusive; the result is 0-based and half-open, clipped to the
  // tests. From 2 and To 5 with 3 tests give First 1 and Last 3; From 4 and To 2 give First 3 and
  // Last 3, an empty range.
  range.First = qMax(From - 1, 0);
  range.Last = qMin(To, TestCount);
  if (range.Last < range.First)
    range.Last = range.First;
  return range;
}

namespace {

const QString FontFamily = QStringLiteral("Calibri");
constexpr int TitleSize = 16;
constexpr int BodySize = 12;
constexpr int NoteSize = BodySize - 2;
constexpr int RatingSize = 16;
constexpr int FooterSize = 8;

QFont ReportFont(int PointSize, bool Bold = false)
{
  QFont font(FontFamily);
  font.setPointSize(PointSize);
  font.setBold(Bold);
  // Without ligatures every word stays searchable and copyable in the printed file.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// One job: the painter, the page count and the drawing rules shared by every section.
class TReportJob {
public:
  TReportJob(QPainter& Painter, QPagedPaintDevice& Device, const TDAMPRTEST& DataSet)
      : FPainter(Painter), FDevice(Device), FDataSet(DataSet),
        FGeometry(PageGeometry(Device.width(), Device.height(),
                               Device.pageLayout().orientation() == QPageLayout::Landscape))
  {
    // A hairline of one device unit all but vanishes at print resolutions; a fine line of
    // 0.13 mm reads the same on every device.
    QPen pen(Qt::black);
    // At 600 dpi the pen is 3 device units wide; below 200 dpi it is held at 1.
    pen.setWidthF(qMax(1.0, Device.logicalDpiX() / 200.0));
    FPainter.setPen(pen);
    FPainter.setFont(ReportFont(BodySize));
  }

  int Page() const { return FPage; }

  // Draws the page header; returns the y where the page body starts.
  int Header()
  {
    const QFont title = ReportFont(TitleSize, true);
    Text(title, FGeometry.Left, FGeometry.Top, QStringLiteral("Ardelo Dampolog"));
    // The logo keeps its physical size: its designed pixels at 600 per inch.
    const QSize logo = VelkorLogoSize();
    // A logo 1200 pixels wide on a 300 dpi device takes 1200 × 300 / VelkorLogoPixelsPerInch
    // units.
    const int logoWidth = logo.width() * FDevice.logicalDpiX() / VelkorLogoPixelsPerInch;
    const int logoHeight = logo.height() * FDevice.logicalDpiY() / VelkorLogoPixelsPerInch;
    PaintVelkorLogo(FPainter,
                    QRectF(FGeometry.Right - logoWidth, FGeometry.Top, logoWidth, logoHeight));
    // The first page starts under the title, beside the logo; later pages under the logo.
    int y = FGeometry.Top + (FPage == 1 ? TextHeight(title) : logoHeight);
    // One more bold body line is added as a gap between the header and the body.
    return y + TextHeight(ReportFont(BodySize, true));
  }

  void Footer()
  {
    const QFont font = ReportFont(FooterSize);
    //: %1 is the page's number.
    const QString text = TPrintedReport::tr("Page %1").arg(FPage);
    // The footer is right-aligned at the right margin and ends one unit above the sheet's bottom
    // edge, inside the bottom margin.
    Text(font, FGeometry.Right - TextWidth(font, text), FGeometry.Height - TextHeight(font) - 1,
         text);
  }

  // Ends the page with its footer; returns the body top of the next one.
  int NewPage()
  {
    Footer();
    // The footer must be drawn before newPage so it lands on the page being finished. FPage is
    // raised before Header so that Header treats the new page as a later one.
    FDevice.newPage();
    ++FPage;
    return Header();
  }

  void Section(const TTest& Test, int& Y);
  void HistoryPage(const TPrintedReport::THistoryPage& Page, int Y);

private:
  void Text(const QFont& Font, int X, int Y, const QString& Text)
  {
    FPainter.setFont(Font);
    // Y is the top of the text; drawText at a point places the baseline, so the ascent is added.
    FPainter.drawText(QPointF(X, Y + QFontMetricsF(Font, &FDevice).ascent()), Text);
  }
  int TextHeight(const QFont& Font) const { return QFontMetrics(Font, &FDevice).height(); }
  int TextWidth(const QFont& Font, const QString& Text) const
  {
    return QFontMetrics(Font, &FDevice).horizontalAdvance(Text);
  }

  void Blocks(const TTest& Test, int& Y);
  void Note(const TTest& Test, int& Y);
  QRect GraphArea(int Y);
  void Graphs(const TTest& Test, const QRect& Area);
  void Table(const TTest& Test, int Bottom);

  QPainter& FPainter;
  QPagedPaintDevice& FDevice;
  const TDAMPRTEST& FDataSet;
  const TPageGeometry FGeometry;
  TWheelChartPainter FCharts;
  int FPage = 1;
};

void TReportJob::Blocks(const TTest& Test, int& Y)
{
  const QFont body = ReportFont(BodySize);
  const int line = TextHeight(body);
  const QString labels[] = {TPrintedReport::tr("Serial No.:"),
                            TPrintedReport::tr("Data Downloaded:"),
                            TPrintedReport::tr("Firmware:"),
                            TPrintedReport::tr("Calibration date:"),
                            TPrintedReport::tr("Calibration due:"),
                            TPrintedReport::tr("Test date/time:"),
                            TPrintedReport::tr("Examiner ID:"),
                            TPrintedReport::tr("Customer Name:"),
                            TPrintedReport::tr("Vehicle Registration:")};
  int valueX = 0;
  // The value column starts after the widest translated label plus four spaces, so the values line
  // up in any language.
  for (const QString& label : labels)
    valueX = qMax(valueX, TextWidth(body, label + QStringLiteral("    ")));
  valueX += FGeometry.Left;

  const TReportTexts texts = ReportTexts(FDataSet, Test);
  auto labelled = [&](const QString& Label, const QString& Value) {
    Text(body, FGeometry.Left, Y, Label);
    Text(body, valueX, Y, Value);
    Y += line;
  };
  labelled(labels[0], texts.SerialNo);
  labelled(labels[1], texts.DownloadDate);
  Y += line;
  labelled(labels[2], texts.Firmware);
  labelled(labels[3], texts.CalDate);
  labelled(labels[4], texts.CalDue);
  Y += line;
  // Across the whole sheet, through the middle of the empty line.
  FPainter.drawLine(0, Y - line / 2, FGeometry.Width, Y - line / 2);
  labelled(labels[5], texts.TestDateTime);
  labelled(labels[6], texts.ExaminerID);
  labelled(labels[7], texts.CustomerName);
  labelled(labels[8], texts.VehicleRegistration);
  Y += line;
}

void TReportJob::Note(const TTest& Test, int& Y)
{
  const QString note = FDataSet.BuildSummaryNote(Test);
  if (note.isEmpty())
    return;
  // A note with both axle sentences is wider than a portrait page: it wraps at the right edge
  // instead of running off the sheet.
  const QFont font = ReportFont(NoteSize);
  FPainter.setFont(font);
  const QRect bounds(FGeometry.Left, Y, FGeometry.Right - FGeometry.Left, FGeometry.Height);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  // The wrapped height is measured before drawing, and Y advances by it, but by at least one line.
  const QRect used = FPainter.boundingRect(bounds, flags, note);
  FPainter.drawText(bounds, flags, note);
  Y += qMax(used.height(), TextHeight(font));
}

QRect TReportJob::GraphArea(int Y)
{
  const int printable = FGeometry.PrintableHeight();
  int top = Y;
  // Too little room left for the graphs: they go to the next page, under a fresh header.
  if (FGeometry.Bottom - top < (FGeometry.Landscape ? printable / 2 : printable / 3))
    top = NewPage();
  return SectionGraphArea(FGeometry, top);
}

void TReportJob::Graphs(const TTest& Test, const QRect& Area)
{
  const std::array<QRect, WheelCountFixed> quadrants = GraphQuadrants(FGeometry, Area);
  const int g = FGeometry.Left / 4;
  for (int j = 0; j < WheelCountFixed; ++j)
    FCharts.Draw(FPainter, quadrants[j], FDataSet, Test, j);

  const TReportTexts texts = ReportTexts(FDataSet, Test);
  const QFont font = ReportFont(RatingSize);
  // Each rating word is inset by k, a quarter of g, from its quadrant's bottom-right corner; with
  // Left 50 that is 6 units.
  const int k = g / 2;
  for (int j = 0; j < WheelCountFixed; ++j) {
    const QRect& q = quadrants[j];
    const QString& word = texts.Performance[j];
    Text(font, q.left() + q.width() - (TextWidth(font, word) + k),
         q.top() + q.height() - (TextHeight(font) + k), word);
  }
}

void TReportJob::Table(const TTest& Test, int Bottom)
{
  const QFont font = ReportFont(BodySize);
  // h is both the table's inset from the margins and its gap below the graphs, p is the cell
  // padding, and each of the five rows (header plus four wheels) is one pitch tall.
  const int h = FGeometry.Left / 2;
  const int left = FGeometry.Left + h;
  const int right = FGeometry.Right - h;
  const int w = right - left;
  const int p = h / 3;
  const int lh = TextHeight(font);
  const int pitch = lh + p;
  int top = Bottom + h;
  // Below a graph area that reaches the bottom edge the table would fall off the sheet: it is
  // printed at the top of the next page's body instead.
  if (top + p + 5 * pitch > FGeometry.Bottom)
    top = NewPage() + h;
  const int bottom = top + p + 5 * pitch;

  FPainter.setBrush(Qt::NoBrush);
  FPainter.drawRect(QRect(left, top, w, bottom - top));
  // The second rectangle frames the header row only.
  FPainter.drawRect(QRect(left, top, w, int(lh + 1.5 * p)));

  // Column widths are fractions of the table width, and each header is shifted left by a sixth of
  // its column relative to the values beneath it.
  const int wheelWidth = int(0.4 * w);
  const int ratioWidth = int(0.2 * w);
  const int valueWidth = int(0.2 * w);
  const int ratingWidth = int(0.3 * w);
  auto rowY = [&](int Row) { return top + p + Row * pitch; }; // row 0 is the header

  int x = left + p;
  Text(font, x, rowY(0), TPrintedReport::tr("Wheel"));
  for (int j = 0; j < WheelCountFixed; ++j)
    //: %1 is a wheel position such as Front Left.
    Text(font, x, rowY(j + 1), TPrintedReport::tr("%1 Wheel").arg(WheelPositionName(j)));

  x += wheelWidth;
  Text(font, x - ratioWidth / 6, rowY(0), TPrintedReport::tr("Damping Ratio"));
  for (int j = 0; j < WheelCountFixed; ++j) {
    const TWheel wheel = ReportWheel(Test, j);
    // A tested wheel with an empty efficiency text shows N/A; any other text goes through
    // NumberOrZero.
    const bool shown = WheelTested(Test, j) && !wheel.DampingEfficiency.isEmpty();
    Text(font, x, rowY(j + 1),
         shown ? PercentText(FDataSet.NumberOrZero(wheel.DampingEfficiency))
               : TPrintedReport::tr("N/A"));
  }
  x += ratioWidth;

  // The column and its advance of x only appear when offered, so without it the rating column sits
  // directly after the damping ratio.
  if (RatingValueOffered(Test)) {
    Text(font, x - valueWidth / 6, rowY(0), TPrintedReport::tr("Rating Value"));
    for (int j = 0; j < WheelCountFixed; ++j)
      Text(font, x, rowY(j + 1),
           WheelTested(Test, j) ? PercentText(FDataSet.NumberOrZero(ReportWheel(Test, j).RefRating))
                                : TPrintedReport::tr("N/A"));
    x += valueWidth;
  }

  const TReportTexts texts = ReportTexts(FDataSet, Test);
  Text(font, x - ratingWidth / 6, rowY(0), TPrintedReport::tr("Suspension Rating"));
  for (int j = 0; j < WheelCountFixed; ++j)
    Text(font, x, rowY(j + 1),
         WheelTested(Test, j) ? texts.Performance[j] : TPrintedReport::tr("N/A"));
}

void TReportJob::Section(const TTest& Test, int& Y)
{
  // Blocks and Note advance Y in place. GraphArea may start a new page, and the table is placed
  // from the returned area's bottom, so these calls must stay in this order.
  Blocks(Test, Y);
  Note(Test, Y);
  const QRect area = GraphArea(Y);
  Graphs(Test, area);
  Table(Test, area.top() + area.height());
}

void TReportJob::HistoryPage(const TPrintedReport::THistoryPage& Page, int Y)
{
  const QFont heading = ReportFont(BodySize, true);
  //: %1 is the vehicle's registration.
  Text(heading, FGeometry.Left, Y, TPrintedReport::tr("History of %1").arg(Page.Registration));
  Y += 2 * TextHeight(heading);
  // The trend fills the rest of the page below the heading and a blank line.
  DrawVehicleTrend(
      FPainter, QRectF(FGeometry.Left, Y, FGeometry.Right - FGeometry.Left, FGeometry.Bottom - Y),
      Page.Trend);
}

} // namespace

bool TPrintedReport::Print(QPagedPaintDevice& Device, TPrintRange Range, QString& Error)
{
  // The count is reset first, so a failed start leaves it at 0.
  FPageCount = 0;
  QPainter painter;
  if (!painter.begin(&Device)) {
    Error = TPrintedReport::tr(
        "The printer could not be started, so nothing was printed. Check that the printer "
        "is available and try again.");
    return false;
  }
  TReportJob job(painter, Device, FDataSet);
  int y = job.Header();
  const int last = qMin(Range.Last, int(FDataSet.Tests.size()));
  for (int t = qMax(Range.First, 0); t < last; ++t) {
    job.Section(FDataSet.Tests[t], y);
    // No new page follows the last test, so history pages and the footer come after it.
    if (t + 1 < last)
      y = job.NewPage();
  }
  for (const THistoryPage& page : std::as_const(FHistoryPages))
    job.HistoryPage(page, job.NewPage());
  // A single page has no footer.
  if (job.Page() > 1)
    job.Footer();
  // The count is read from the job after the last page, history pages included.
  FPageCount = job.Page();
  painter.end();
  return true;
}
