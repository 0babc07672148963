#pragma once
// A first-in-first-out byte queue with its own lock, unbounded, shared by a stream's worker and
// its callers. Every operation holds the lock for its whole duration.
#include "CriticalSection.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <vector>

class TFIFOByteBuffer {
public:
  TFIFOByteBuffer() = default;
  TFIFOByteBuffer(const TFIFOByteBuffer&) = delete;
  TFIFOByteBuffer& operator=(const TFIFOByteBuffer&) = delete;

  int Append(const void* Data, int Count);
  // The bytes up to the terminating zero.
  int Append(const char* Text);
  // The text converted to the system's 8-bit encoding.
  int Append(const QString& Text);
  int Append(const QByteArray& Text);
  void Push(unsigned char Byte);
  // False (Byte untouched) when empty.
  bool Pop(unsigned char& Byte);
  // Moves up to Count of the oldest bytes into Buffer; returns how many.
  int Take(void* Buffer, int Count);
  void Clear();
  int Size() const;

private:
  // Bytes before FHead are already taken; they are dropped in bulk once they are the larger
  // part, so moving a block in or out is one copy rather than a walk over single bytes.
  void DropTaken();

  mutable TCriticalSection FLock;
  std::vector<unsigned char> FBytes;
  size_t FHead = 0;
};
