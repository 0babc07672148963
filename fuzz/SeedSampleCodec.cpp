// Writes seed blobs for fuzz_sample_codec: the stored form of the first present wheels of the
// meter simulator's tests and of the given data files, as the archive stores them, and the very
// first wheel once more scaled by a third so that its series are kept as raw doubles.
//   seed_sample_codec OUTDIR [DATAFILE...]
#include "Damprtest.h"
#include "GeneratedTests.h"
#include "SampleCodec.h"

#include <QFile>
#include <QSet>
#include <cstdio>
#include <utility>

namespace {

int Written = 0;
bool RawWritten = false;
// A few wheels from each source are enough; seed files stay small.
constexpr int WheelsPerSource = 2;

void Write(const QString& Folder, const QString& Name, const QByteArray& Bytes)
{
  QFile file(Folder + "/" + Name);
  if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size())
    ++Written;
}

void WriteWheels(const QString& Folder, const QString& Prefix, const TDAMPRTEST& Data)
{
  QSet<QByteArray> seen;
  for (const TTest& test : Data.Tests)
    for (TWheel wheel : test.Wheels) {
      if (wheel.MAG.isEmpty())
        continue;
      const QByteArray samples = archivecodec::EncodeSamples(wheel);
      if (seen.contains(samples) || seen.size() == WheelsPerSource)
        continue;
      seen.insert(samples);
      const QString name = QString("%1-%2").arg(Prefix).arg(seen.size());
      Write(Folder, name + "-samples", samples);
      Write(Folder, name + "-peaks", archivecodec::EncodePeaks(wheel));
      if (std::exchange(RawWritten, true))
        continue;
      for (TDoubleDynArray* series : {&wheel.X, &wheel.Y, &wheel.Z, &wheel.MAG})
        for (double& value : *series)
          value /= 3;
      Write(Folder, name + "-raw", archivecodec::EncodeSamples(wheel));
    }
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 2) {
    std::fprintf(stderr, "usage: seed_sample_codec OUTDIR [DATAFILE...]\n");
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  TDAMPRTEST generated;
  GenerateTests(generated, 3);
  WriteWheels(folder, "simulator", generated);
  for (int i = 2; i < argc; ++i) {
    TDAMPRTEST data;
    if (data.LoadFromFile(QString::fromLocal8Bit(argv[i])) == lsOK)
      WriteWheels(folder, QString("file%1").arg(i - 1), data);
  }
  std::printf("%d seed files\n", Written);
  return 0;
}
