#pragma once
// Writes a data set as data file text. Every line the writer produces reads back: counts are
// kept within what the data set actually holds.
#include "Damprtest.h"
#include "DataFileFormat.h"
#include "NumberText.h"

#include <QIODevice>

class TDataFileWriter {
public:
  TDataFileWriter(QIODevice& Device, const TDAMPRTEST& DataSet,
                  datafile::TFormat Format = datafile::TFormat::Current());
  // False when the device refused a write; the text may then be incomplete.
  bool Write();

  // The wheel count written: at most the four wheel records a test carries.
  static qint32 WrittenWheelsCount(const TTest& Test);
  // Whether wheel Index gets a wheel block: tested, and within the wheel count.
  static bool WrittenAsTested(const TTest& Test, int Index);
  // The number of sample lines written for wheel Index of Test (0 for a wheel without a block).
  static qint32 WrittenSampleCount(const TTest& Test, int Index);
  // The number of maxima or minima rows a count text stands for: 0 to 6.
  static int PeakRowCount(const QString& CountText);

private:
  void WriteTest(const TTest& Test);
  void WriteWheel(const TTest& Test, int Index);
  void WritePeaks(const char* Label, const QString& CountText,
                  const std::array<TPeak, PeakCountMax>& Peaks);
  void Label(std::string_view Text) { FBuffer.append(Text.data(), qsizetype(Text.size())); }
  void Text(const QString& Value);
  void EndLine();
  // A label, its text value and the line end.
  void TextLine(std::string_view Label, const QString& Value);
  bool FlushIfFull();

  QIODevice& FDevice;
  const TDAMPRTEST& FDataSet;
  datafile::TFormat FFormat;
  TNumberParser FParser;
  QByteArray FBuffer;
  bool FFailed = false;
};

// The whole text in memory (tests, the fuzzer, the benchmarks).
QByteArray DataFileBytes(const TDAMPRTEST& DataSet,
                         const datafile::TFormat& Format = datafile::TFormat::Current());
