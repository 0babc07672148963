#pragma once
// The meter's replies as bytes: the ready prompt, the test list and the selected download, built
// from a data set line by line, each line ended by a carriage return.
#include "Damprtest.h"
#include "SimOptions.h"

#include <QByteArray>

class TMeterReplies {
public:
  TMeterReplies(const TDAMPRTEST& Data, const TSimOptions& Options);

  static QByteArray ReadyPrompt();
  // Bytes that spoil the prompt that follows them.
  static QByteArray PromptNoise();
  QByteArray TestList() const;
  // Mask: one byte per listed test, '1' for selected. Firmware below 3.0 ignores it and sends
  // every test. BreakAt, when given, gets the offset where the break-in-test fault acts (the
  // start of a line half-way through that test), or -1.
  QByteArray SelectedDownload(const QByteArray& Mask, qint64* BreakAt = nullptr) const;

  double FirmwareNumber() const;
  bool IsLegacy() const { return FirmwareNumber() < 3.0; }
  bool HasExtraFields() const { return FirmwareNumber() > 1.13; }

private:
  class TLines;
  void Identity(TLines& Lines, int Count) const;
  void Test(TLines& Lines, const TTest& Test, bool First) const;
  void Wheel(TLines& Lines, const TWheel& Wheel, bool First) const;

  const TDAMPRTEST& FData;
  const TSimOptions& FOptions;
};

// The shortest text that reads back as the same number, always with a dot.
QByteArray NumberText(double Value);
