#pragma once
// A critical section: a lock its owner may enter again (each Enter needs its Leave), with a
// try-enter that never blocks.
#include <mutex>
#include <shared_mutex>

class TCriticalSection {
public:
  TCriticalSection() = default;
  TCriticalSection(const TCriticalSection&) = delete;
  TCriticalSection& operator=(const TCriticalSection&) = delete;

  void Enter() { FMutex.lock(); }
  void Leave() { FMutex.unlock(); }
  // True when entered (also when this thread already owns it); false at once when another owns it.
  bool TryEnter() { return FMutex.try_lock(); }

  // Standard lockable names, so std::lock_guard and std::unique_lock work on it.
  void lock() { Enter(); }
  void unlock() { Leave(); }
  bool try_lock() { return TryEnter(); }

private:
  std::recursive_mutex FMutex;
};

// Many readers at once or one writer alone.
class TMultiReadExclusiveWriteSynchronizer {
public:
  TMultiReadExclusiveWriteSynchronizer() = default;
  TMultiReadExclusiveWriteSynchronizer(const TMultiReadExclusiveWriteSynchronizer&) = delete;
  TMultiReadExclusiveWriteSynchronizer&
  operator=(const TMultiReadExclusiveWriteSynchronizer&) = delete;

  void BeginRead() { FMutex.lock_shared(); }
  void EndRead() { FMutex.unlock_shared(); }
  void BeginWrite() { FMutex.lock(); }
  void EndWrite() { FMutex.unlock(); }

  // Standard lockable names for std::shared_lock (read side) and std::unique_lock (write side).
  void lock_shared() { BeginRead(); }
  void unlock_shared() { EndRead(); }
  void lock() { BeginWrite(); }
  void unlock() { EndWrite(); }

private:
  std::shared_mutex FMutex;
};
