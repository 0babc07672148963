#pragma once
// What every fuzz target does when a promise is broken: name the target and the promise, then
// abort, so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FuzzFail(const char* Target, const char* What)
{
  std::fprintf(stderr, "%s: %s\n", Target, What);
  std::abort();
}
