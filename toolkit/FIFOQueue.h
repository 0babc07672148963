#pragma once
// A first-in-first-out queue of values with its own lock, shared by a layer's reader thread and
// its callers. Every operation holds the lock for its whole duration; values are copied in and
// moved out.
#include "CriticalSection.h"

#include <cstddef>
#include <deque>
#include <mutex>

template <typename T> class TFIFOQueue {
public:
  TFIFOQueue() = default;
  TFIFOQueue(const TFIFOQueue&) = delete;
  TFIFOQueue& operator=(const TFIFOQueue&) = delete;

  void Push(const T& Item)
  {
    std::lock_guard lock(FLock);
    FItems.push_back(Item);
  }

  // Appends a copy and, when the queue then holds more than MaxCount entries, drops the oldest.
  void PushBounded(const T& Item, size_t MaxCount)
  {
    std::lock_guard lock(FLock);
    FItems.push_back(Item);
    while (FItems.size() > MaxCount)
      FItems.pop_front();
  }

  // Moves the oldest entry into Item; false (Item untouched) when empty.
  bool Pop(T& Item)
  {
    std::lock_guard lock(FLock);
    if (FItems.empty())
      return false;
    Item = std::move(FItems.front());
    FItems.pop_front();
    return true;
  }

  int Count() const
  {
    std::lock_guard lock(FLock);
    return static_cast<int>(FItems.size());
  }

  void Clear()
  {
    std::lock_guard lock(FLock);
    FItems.clear();
  }

private:
  mutable TCriticalSection FLock;
  std::deque<T> FItems;
};
