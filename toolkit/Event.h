#pragma once
// Events with the semantics of the desktop toolkit's: auto-reset (one waiter wakes and the event
// clears itself) or manual-reset (stays set until ResetEvent), and a wait for any of several.
#include <chrono>
#include <span>

enum class TWaitResult { wrSignaled, wrTimeout };

class TEvent {
public:
  static constexpr int INFINITE = -1;

  TEvent(bool ManualReset, bool InitialState);
  ~TEvent();
  TEvent(const TEvent&) = delete;
  TEvent& operator=(const TEvent&) = delete;

  void SetEvent();
  void ResetEvent();
  // Waits up to TimeoutMs milliseconds (INFINITE: no limit). An auto-reset event is cleared by
  // the wait that sees it set.
  TWaitResult WaitFor(int TimeoutMs);

  // A descriptor that is readable exactly while the event is set, for an event loop to watch
  // (QSocketNotifier) instead of sleeping in WaitFor. Made on first use and owned by the event.
  // Watching takes nothing: the watcher takes the event with WaitFor(0).
  int Descriptor();

  // Index into Events of the first set event (auto-reset ones are cleared by this wait),
  // or -1 when TimeoutMs passed first.
  static int WaitForAny(std::span<TEvent* const> Events, int TimeoutMs);

private:
  struct TImpl;
  TImpl* FImpl;
};
