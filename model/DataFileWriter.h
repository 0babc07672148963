#pragma once
// Writes a data set as data file text. Every line the writer produces reads back: counts are
// kept within what the data set actually holds.
#include "Damprtest.h"
#include "DataFileFormat.h"
#include "NumberText.h"

#include <QIODevice>
#include <functional>

class TDataFileWriter {
public:
  TDataFileWriter(QIODevice& Device, const TDAMPRTEST& DataSet,
                  datafile::TFormat Format = datafile::TFormat::Current());
  // False when the device refused a write; the text may then be incomplete.
  bool Write();

  // The same a test at a time, for tests that are not all held at once: the meter block of the
  // data set and a record count of Records, each test, then the end. Records must be the number
  // of tests added. Each is false once the device refused a write.
  bool Begin(qsizetype Records);
  bool Add(const TTest& Test);
  bool End();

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

// Puts the text Write writes to its device at Path, as SaveToFile does: the previous file is
// replaced only once the whole text is on disk, and stays as it was when Write fails (or throws).
bool SaveDataFileText(const QString& Path, const std::function<bool(QIODevice&)>& Write);

// The whole text in memory (tests, the fuzzer, the benchmarks).
QByteArray DataFileBytes(const TDAMPRTEST& DataSet,
                         const datafile::TFormat& Format = datafile::TFormat::Current());
