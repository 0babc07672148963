// main() of the benchmarks that need a Qt application object: a QCoreApplication for their
// streams' queued calls, or, built with DAMPOLOG_BENCH_GUI, a QApplication for those that draw or
// show windows, on the offscreen platform unless one is named.
#include <benchmark/benchmark.h>
#ifdef DAMPOLOG_BENCH_GUI
#include <QApplication>
using TBenchApplication = QApplication;
#else
#include <QCoreApplication>
using TBenchApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
#ifdef DAMPOLOG_BENCH_GUI
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  TBenchApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
