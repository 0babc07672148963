// Exceptions that reach the top level, or that workers hand over, end in the exception box.
#include "DampologApplication.h"
#include "Exceptions.h"
#include "FakeUserDialogs.h"
#include "ShowException.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(ExceptionDisplay, TopLevelExceptionsAreShownAndTheEventCountsAsUnhandled)
{
  // Constructing the fake registers it as the program's dialogs for this test, so every exception
  // shown lands in its Exceptions list.
  TFakeUserDialogs dialogs;
  EXPECT_TRUE(CallShowingExceptions([] { return true; }));
  // A throwing call makes CallShowingExceptions return false, and the message is shown for the
  // program's exception type and for a standard one alike.
  EXPECT_FALSE(CallShowingExceptions([]() -> bool { throw EConvertError("'x' is not valid"); }));
  EXPECT_FALSE(CallShowingExceptions([]() -> bool { throw std::runtime_error("plain failure"); }));
  EXPECT_EQ(dialogs.Exceptions(), (QStringList{"'x' is not valid", "plain failure"}));
}

TEST(ExceptionDisplay, WorkerExceptionsUseTheSameBox)
{
  TFakeUserDialogs dialogs;
  InstallExceptionDisplay();
  ApplicationShowException(ECommStream("Port closed"));
  // The handler is reset before dialogs is destroyed.
  SetApplicationShowException({});
  EXPECT_EQ(dialogs.Exceptions(), QStringList{"Port closed"});
}
