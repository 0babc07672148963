#pragma once
// How a window reaches the keeper of downloads and opened files: the application's one
// TAutoArchive once it was handed over, else one of the window's own, made when first needed
// (a window made on its own, as a test makes it).
#include "AutoArchive.h"

#include <memory>

class TKeeperHandle {
public:
  explicit TKeeperHandle(TAutoArchive::TWarning OnWarning) : FOnWarning(std::move(OnWarning)) {}

  // The application's keeper, which outlives the window.
  void Use(TAutoArchive& Shared) { FShared = &Shared; }
  TAutoArchive& Get()
  {
    if (FShared)
      return *FShared;
    if (!FOwn)
      FOwn = std::make_unique<TAutoArchive>(FOnWarning);
    return *FOwn;
  }
  // The keeper, when one is in use already; else null.
  TAutoArchive* Started() const { return FShared ? FShared : FOwn.get(); }

private:
  TAutoArchive::TWarning FOnWarning;
  TAutoArchive* FShared = nullptr;
  std::unique_ptr<TAutoArchive> FOwn;
};
