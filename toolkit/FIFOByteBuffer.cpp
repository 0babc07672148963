/*
 * Keeps the queued bytes in one vector with a read index. Appends lock, compact the taken prefix,
 * then add at the end; reads lock and only advance the index, so taken bytes stay in memory until
 * the next append or push.
 */
#include "FIFOByteBuffer.h"

#include <algorithm>
#include <cstring>

int TFIFOByteBuffer::Append(const void* Data, int Count)
{
  if (!Data || Count <= 0)
    return 0;
  const auto* bytes = static_cast<const unsigned char*>(Data);
  std::lock_guard lock(FLock);
  DropTaken();
  FBytes.insert(FBytes.end(), bytes, bytes + Count);
  return Count;
}

int TFIFOByteBuffer::Append(const char* Text)
{
  return Text ? Append(Text, static_cast<int>(std::strlen(Text))) : 0;
}

int TFIFOByteBuffer::Append(const QString& Text)
{
  return Append(Text.toLocal8Bit());
}

int TFIFOByteBuffer::Append(const QByteArray& Text)
{
  return Append(Text.constData(), static_cast<int>(Text.size()));
}

void TFIFOByteBuffer::Push(unsigned char Byte)
{
  std::lock_guard lock(FLock);
  DropTaken();
  FBytes.push_back(Byte);
}

bool TFIFOByteBuffer::Pop(unsigned char& Byte)
{
  std::lock_guard lock(FLock);
  if (FHead == FBytes.size())
    return false;
  Byte = FBytes[FHead++];
  return true;
}

int TFIFOByteBuffer::Take(void* Buffer, int Count)
{
  if (!Buffer || Count <= 0)
    return 0;
  std::lock_guard lock(FLock);
  // FHead never passes FBytes.size(), so the subtraction cannot wrap; asking for 10 with 4 left
  // copies 4.
  const size_t n = std::min(static_cast<size_t>(Count), FBytes.size() - FHead);
  if (n > 0)
    std::memcpy(Buffer, FBytes.data() + FHead, n);
  FHead += n;
  return static_cast<int>(n);
}

void TFIFOByteBuffer::Clear()
{
  std::lock_guard lock(FLock);
  FBytes.clear();
  FHead = 0;
}

int TFIFOByteBuffer::Size() const
{
  std::lock_guard lock(FLock);
  return static_cast<int>(FBytes.size() - FHead);
}

void TFIFOByteBuffer::DropTaken()
{
  // Example: with 10 bytes and FHead 6, the first six are erased because 6 is above 5; with FHead
  // 5 nothing moves.
  if (FHead == FBytes.size()) {
    FBytes.clear();
    FHead = 0;
  } else if (FHead > FBytes.size() / 2) {
    FBytes.erase(FBytes.begin(), FBytes.begin() + static_cast<std::ptrdiff_t>(FHead));
    FHead = 0;
  }
}
