#pragma once
// Waits that may run on the UI thread. With ProcessMessages on the UI thread
// the event loop keeps running while the wait sleeps (a Cancel button can act); it wakes when an
// awaited event is set, not by polling. Anywhere else the wait simply sleeps on the events.
#include "CriticalSection.h"
#include "Event.h"

#include <span>

// Index into Events of the first set event (auto-reset ones are cleared by this wait), or -1 when
// TimeoutMs (TEvent::INFINITE: no limit) passed first.
int WaitForAnyProcessingMessages(std::span<TEvent* const> Events, int TimeoutMs,
                                 bool ProcessMessages);

// True when called on the UI thread of a running application.
bool IsUiThread();

// A critical section whose enter can keep the UI's event loop running while another thread
// holds it: it sleeps until the section is left, then tries again.
class TPumpedCriticalSection {
public:
  void Enter(bool ProcessMessages);
  bool TryEnter() { return FSection.TryEnter(); }
  void Leave();

private:
  TCriticalSection FSection;
  TEvent FLeft{false, false};
};
