#pragma once
// Runs a callable when the scope ends, however it ends (a lock left, a flag cleared).
#include <utility>

template <typename TFn> class TScopeExit {
public:
  explicit TScopeExit(TFn Fn) : FFn(std::move(Fn)) {}
  ~TScopeExit() { FFn(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

private:
  TFn FFn;
};
