// The about box: its labels and the failure messages of the web site link.
#include "Aboutform.h"
#include "Damprtest.h"
#include "FakeUserDialogs.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString Prefix = "Failed to open web site link: ";

// Each call builds a fresh dialog whose opener records the address and returns Result. It returns
// the text of the last message in Dialogs, which collects messages across calls, or an empty
// string if there are none.
QString ClickLinkWith(int Result, TFakeUserDialogs& Dialogs, QString* Opened = nullptr)
{
  TAbout about;
  about.SetOpener([&](const QString& Address) {
    if (Opened)
      *Opened = Address;
    return Result;
  });
  auto* link = about.findChild<TLinkLabel*>("lWebSiteLink");
  EXPECT_NE(link, nullptr);
  emit link->Clicked();
  return Dialogs.Messages().isEmpty() ? QString() : Dialogs.Messages().constLast().Text;
}

} // namespace

TEST(About, ResultCodesOutsideTheTableAreUnknownErrors)
{
  EXPECT_EQ(OpenResultReason(31),
            "There is no application associated with the given file name extension.");
  EXPECT_EQ(OpenResultReason(2), "The specified file was not found.");
  EXPECT_EQ(OpenResultReason(32), "The specified DLL was not found.");
  // Codes next to the known ones, negative codes and the smallest int all map to the generic text.
  for (const int code : {1, 4, 6, 7, 9, 10, 12, 25, 33, -1, -2147483647 - 1})
    EXPECT_EQ(OpenResultReason(code), "Unknown error.") << code;
}

TEST(About, FailedLinkShowsPrefixAndReasonInAnErrorBox)
{
  TFakeUserDialogs dialogs;
  QString opened;
  EXPECT_EQ(ClickLinkWith(31, dialogs, &opened),
            Prefix + "There is no application associated with the given file name extension.");
  EXPECT_EQ(opened, QString::fromLatin1(VelkorWebSite));
  ASSERT_EQ(dialogs.Messages().size(), 1);
  EXPECT_EQ(dialogs.Messages()[0].Caption, "Ardelo Dampolog");
  EXPECT_EQ(dialogs.Messages()[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(dialogs.Messages()[0].Buttons, TMsgButtons::OK);

  // Dialogs already holds the first message, so only the newest one is compared.
  EXPECT_EQ(ClickLinkWith(4, dialogs), Prefix + "Unknown error.");
  EXPECT_EQ(ClickLinkWith(-3, dialogs), Prefix + "Unknown error.");
  // Zero is a failure with its own reason, not success.
  EXPECT_EQ(ClickLinkWith(0, dialogs),
            Prefix + "The operating system is out of memory or resources.");
}

TEST(About, OpenedLinkShowsNothing)
{
  TFakeUserDialogs dialogs;
  // Results 33 and 42 count as opened, so no message box appears.
  ClickLinkWith(33, dialogs);
  ClickLinkWith(42, dialogs);
  EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST(About, AddressesTheDesktopCannotTakeMapToNotFound)
{
  // Empty, blank and scheme-less addresses never reach the desktop and report code 2.
  EXPECT_EQ(OpenWebAddress(""), 2);
  EXPECT_EQ(OpenWebAddress("   "), 2);
  EXPECT_EQ(OpenWebAddress("no scheme here"), 2);
}

TEST(About, EveryShowingSetsTitleAndVersion)
{
  TAbout about;
  auto* version = about.findChild<QLabel*>("lAppVersion");
  auto* title = about.findChild<QLabel*>("lAppTitle");
  ASSERT_TRUE(version && title);
  // Before the first showing, the label still has its placeholder text.
  EXPECT_EQ(version->text(), "Version x.xx");
  for (int showing = 0; showing < 2; ++showing) {
    version->setText("changed");
    // OK is the default and the cancel button: Return and Escape both close with OK.
    QTimer::singleShot(0, &about, [&about, showing] {
      QTest::keyClick(&about, showing == 0 ? Qt::Key_Escape : Qt::Key_Return);
    });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    // Each showing rewrites the version, overwriting the text changed just before it.
    EXPECT_EQ(version->text(), "Version 3.00");
    EXPECT_EQ(title->text(), "Ardelo Dampolog");
  }
  EXPECT_EQ(about.windowTitle(), "About");
  const QWidget* link = about.findChild<QWidget*>("lWebSiteLink");
  // The link's geometry must lie inside the dialog's rectangle.
  EXPECT_TRUE(about.rect().contains(link->geometry())) << "the whole address shows";
}
