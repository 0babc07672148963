#pragma once
// Reads data file text into a fresh data set. Nothing is sized by a count from the file: lists
// grow as their lines arrive, so a file that claims more than it holds simply runs out.
#include "Damprtest.h"
#include "DataFileFormat.h"
#include "LineReader.h"
#include "NumberText.h"

class TDataFileReader {
public:
  // Target must be a freshly constructed data set; it is only complete when Read returns lsOK.
  TDataFileReader(TLineReader& Lines, TDAMPRTEST& Target);
  // Throws EConvertError for an integer field that holds something else.
  TLoadStatus Read();

private:
  struct TInvalidData {};

  std::string_view Expect(std::string_view Label);
  QString ExpectText(std::string_view Label);
  qint32 ExpectCount(std::string_view Label);
  void ReadTest(TTest& Test);
  bool NextIsWheelBlock(int Index);
  void ReadWheel(TWheel& Wheel, int Index);
  void ReadIntegers(std::string_view Label, std::array<qint32, 3>& Values);
  QString ReadPeaks(std::string_view Label, std::array<TPeak, PeakCountMax>& Peaks);
  void ReadSamples(TWheel& Wheel);
  double NumberOrZero(const QString& Text) const;

  TLineReader& FLines;
  TDAMPRTEST& FTarget;
  TNumberParser FParser;
  datafile::TFormat FFormat;
};
