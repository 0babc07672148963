#pragma once
// Lines of a data file, from a device through a fixed buffer or from bytes already in memory.
// A line ends at LF; a CR before it is dropped. Views stay valid until the next call.
#include <QByteArray>
#include <QIODevice>
#include <string_view>

class TLineReader {
public:
  // Meter lines are below 16000 bytes; anything longer is no data file line.
  static constexpr qsizetype MaxLineLength = 65536;

  explicit TLineReader(QIODevice& Device);
  explicit TLineReader(std::string_view Bytes);

  // False at the end of the data, on a read error and on an over-long line.
  bool Next(std::string_view& Line);
  // The line Next returned last is returned again by the next call.
  void PushBack() { FPushedBack = true; }
  // Bytes not yet returned, as far as the source knows; 0 when unknown.
  qint64 RemainingBytes() const;

private:
  bool Fill();

  QIODevice* FDevice = nullptr;
  QByteArray FBuffer;
  const char* FData = nullptr;
  qsizetype FStart = 0;
  qsizetype FEnd = 0;
  bool FAtEnd = false;
  bool FPushedBack = false;
  std::string_view FLast;
};
