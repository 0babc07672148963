#pragma once
// The application's standard exception display. Workers' captured exceptions and top-level
// failures end up here, always on the UI thread. The default writes the message to stderr; the
// application installs its message box.
#include "Exceptions.h"

#include <functional>

using TShowExceptionHandler = std::function<void(const Exception& E)>;

void ApplicationShowException(const Exception& E);
// Replaces the display for the rest of the program or test; an empty handler restores the default.
void SetApplicationShowException(TShowExceptionHandler Handler);
