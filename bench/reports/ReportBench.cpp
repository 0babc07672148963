// Time per page of a 100-test printed report to PDF, against the reference of drawing the same
// four wheel graphs per page alone (into the same kind of device, at the same size); and a wheel's
// trend chart filled from 500 and from 5,000 tests, whose time per test should stay the same.
#include "PrintedReport.h"
#include "ReportFixture.h"
#include "VehicleTrend.h"
#include "WheelChart.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

constexpr int TestCount = 100;

const TDAMPRTEST& DataSet()
{
  static const TDAMPRTEST dataSet = ReportDataSet(TestCount);
  return dataSet;
}

void A4(QPdfWriter& Pdf)
{
  Pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

void BM_PrintedReportToPdf(benchmark::State& State)
{
  int pages = 0;
  for (auto _ : State) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    A4(pdf);
    TPrintedReport report(DataSet());
    QString error;
    if (!report.Print(pdf, PrintRange(1, TestCount, TestCount), error))
      State.SkipWithError("printing failed");
    pages = report.PageCount();
    benchmark::DoNotOptimize(out.data().size());
  }
  State.counters["pages"] = pages;
  State.counters["per_page"] =
      benchmark::Counter(double(pages) * State.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference: per page, only the four graphs of the test in the quadrants of an A4 page.
void BM_FourChartsPerPageToPdf(benchmark::State& State)
{
  for (auto _ : State) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&out);
    A4(pdf);
    QPainter painter(&pdf);
    TWheelChartPainter charts;
    const int w = pdf.width(), h = pdf.height();
    for (int t = 0; t < TestCount; ++t) {
      if (t > 0)
        pdf.newPage();
      for (int j = 0; j < WheelCountFixed; ++j) {
        const QRect quadrant((j == 1 || j == 2) ? w / 2 : w / 20, h / 3 + (j >= 2 ? h / 6 : 0),
                             w * 2 / 5, h / 7);
        charts.Draw(painter, quadrant, DataSet(), DataSet().Tests[t], j);
      }
    }
    painter.end();
    benchmark::DoNotOptimize(out.data().size());
  }
  State.counters["pages"] = TestCount;
  State.counters["per_page"] =
      benchmark::Counter(double(TestCount) * State.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A chart in a scene, as a window shows it, filled with a trend of State.range(0) tests.
void BM_TrendChart(benchmark::State& State)
{
  TWheelTrend trend;
  const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
  for (int i = 0; i < State.range(0); ++i) {
    TTrendSample s;
    s.When = start.addSecs(qint64(i) * 9 * 3600);
    s.DampingRatio = 40 + i % 7;
    s.RatingValue = 60 + i % 5;
    s.Rating = i % 3 ? TRatingBox{"GOOD", qRgb(0, 128, 0)} : TRatingBox{"POOR", qRgb(200, 0, 0)};
    trend << s;
  }
  for (auto _ : State) {
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, 460, 280));
    FillTrendChart(*chart, trend, QStringLiteral("Front Left Wheel"));
  }
  State.counters["per_test"] =
      benchmark::Counter(double(State.iterations() * State.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TrendChart)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FourChartsPerPageToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace
