/*
 * Hands out lines from a window of bytes: either the caller's bytes, complete from the start, or a
 * fixed buffer that Fill compacts and refills from the device. Next searches that window for LF
 * and returns views into it, so a Fill that moves the tail leaves earlier views stale.
 */
#include "LineReader.h"

#include <cstring>

namespace {
// Four times the longest line, so a line of that length still fits after the unread tail moves to
// the front.
constexpr qsizetype BufferSize = 4 * TLineReader::MaxLineLength;
}

TLineReader::TLineReader(QIODevice& Device)
    : FDevice(&Device), FBuffer(BufferSize, Qt::Uninitialized)
{
  FData = FBuffer.constData();
}

// The reader is at its end from the start, so Fill never reads from the absent device.
TLineReader::TLineReader(std::string_view Bytes)
    : FData(Bytes.data()), FEnd(qsizetype(Bytes.size())), FAtEnd(true)
{
}

qint64 TLineReader::RemainingBytes() const
{
  qint64 remaining = FEnd - FStart;
  if (FDevice && !FDevice->isSequential())
    remaining += qMax<qint64>(0, FDevice->size() - FDevice->pos());
  return remaining;
}

bool TLineReader::Fill()
{
  if (FAtEnd)
    return false;
  // Keep the unread tail, move it to the front and read behind it.
  const qsizetype tail = FEnd - FStart;
  char* data = FBuffer.data();
  if (FStart > 0 && tail > 0)
    std::memmove(data, data + FStart, size_t(tail));
  FStart = 0;
  FEnd = tail;
  const qint64 got = FDevice->read(data + FEnd, BufferSize - FEnd);
  if (got <= 0) {
    FAtEnd = true;
    return false;
  }
  FEnd += qsizetype(got);
  return true;
}

bool TLineReader::Next(std::string_view& Line)
{
  if (FPushedBack) {
    FPushedBack = false;
    Line = FLast;
    return true;
  }
  qsizetype searchFrom = FStart;
  for (;;) {
    const void* hit = FEnd > searchFrom
                          ? std::memchr(FData + searchFrom, '\n', size_t(FEnd - searchFrom))
                          : nullptr;
    qsizetype lineEnd = -1, next = -1;
    if (hit) {
      lineEnd = static_cast<const char*>(hit) - FData;
      next = lineEnd + 1;
    } else if (FEnd - FStart > MaxLineLength) {
      return false;
    } else {
      const qsizetype scanned = FEnd - FStart;
      if (Fill()) {
        // The search resumes after the bytes already scanned, which are now counted from the
        // front.
        searchFrom = FStart + scanned;
        continue;
      }
      if (FEnd == FStart)
        return false;
      lineEnd = next = FEnd; // the last line has no line end
    }
    qsizetype length = lineEnd - FStart;
    if (length > MaxLineLength)
      return false;
    if (length > 0 && FData[FStart + length - 1] == '\r')
      --length;
    FLast = std::string_view(FData + FStart, size_t(length));
    FStart = next;
    Line = FLast;
    return true;
  }
}
