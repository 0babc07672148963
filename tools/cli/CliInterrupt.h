#pragma once
// Ctrl+C for the whole program: one watcher, which whatever has work to stop subscribes to for as
// long as it lives. The first Ctrl+C is taken while anyone is subscribed; a second one, or one
// while nobody is, ends the program at once as usual.
#include <functional>

namespace cli {

class TInterruptSubscription {
public:
  // OnInterrupt runs on the watcher's own thread (or at once on this one, when Ctrl+C came
  // already), so it may only do what is safe from any thread: set flags, abort a link, post to
  // the UI thread.
  explicit TInterruptSubscription(std::function<void()> OnInterrupt);
  // Once this returns, OnInterrupt is not running and never runs again.
  ~TInterruptSubscription();
  TInterruptSubscription(const TInterruptSubscription&) = delete;
  TInterruptSubscription& operator=(const TInterruptSubscription&) = delete;

private:
  int FId;
};

// Ctrl+C came while someone was subscribed.
bool Interrupted();

// Forgets a Ctrl+C that came and takes the next one again, for a program that carries on after
// one (the tests).
void RearmInterrupt();

} // namespace cli
