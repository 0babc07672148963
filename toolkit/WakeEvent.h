#pragma once
// An auto-reset event a worker can sleep on together with a device in one poll(): set from any
// thread, readable until the worker takes it. Backed by an eventfd.
class TWakeEvent {
public:
  TWakeEvent(); // throws EOSError when the system has no descriptor left
  ~TWakeEvent();
  TWakeEvent(const TWakeEvent&) = delete;
  TWakeEvent& operator=(const TWakeEvent&) = delete;

  void SetEvent();
  // Clears it; true when it was set.
  bool Take();
  // Sleeps until set, then clears it.
  void Wait();
  // For poll(): readable while set.
  int Fd() const { return FFd; }

private:
  int FFd;
};
