// The resize arithmetic of the main window, with the designed positions of its controls.
#include "MainLayout.h"

#include <gtest/gtest.h>

namespace {

TMainGeometry Designed(QSize Form, bool NoteVisible)
{
  TMainGeometry g;
  g.Form = Form;
  g.Margin = 8;
  g.Note = QRect(8, 0, 400, 20);
  g.NoteVisible = NoteVisible;
  g.Tests = QRect(8, 600, 800, 150);
  g.TestList = QRect(8, 18, 780, 124);
  for (QRect& c : g.Charts)
    c = QRect(8, 214, 400, 150);
  for (QRect& r : g.Results)
    r = QRect(0, 0, 70, 33);
  return g;
}

void ExpectGrid(const TMainGeometry& g, int Bottom)
{
  const QRect& tl = g.Charts[0];
  const QRect& tr = g.Charts[1];
  const QRect& br = g.Charts[2];
  const QRect& bl = g.Charts[3];
  EXPECT_EQ(tl.top(), tr.top());
  EXPECT_EQ(bl.top(), br.top());
  EXPECT_EQ(tl.left(), bl.left());
  EXPECT_EQ(tr.left(), br.left());
  for (const QRect& c : g.Charts) {
    EXPECT_EQ(c.size(), tl.size());
    EXPECT_GT(c.width(), 0);
    EXPECT_GT(c.height(), 0);
  }
  EXPECT_FALSE(tl.intersects(tr));
  EXPECT_FALSE(tl.intersects(bl));
  EXPECT_FALSE(tr.intersects(br));
  EXPECT_LT(tl.bottom(), bl.top());
  // The grid ends one margin above what lies below it, give or take the halving.
  EXPECT_LE(bl.top() + bl.height(), Bottom - 7);
  EXPECT_GE(bl.top() + bl.height(), Bottom - 9);
}

} // namespace

TEST(MainLayout, HiddenNoteGivesItsSpaceToTheCharts)
{
  TMainGeometry shown = Designed(QSize(850, 797), true);
  TMainGeometry hidden = Designed(QSize(850, 797), false);
  ArrangeMainGeometry(shown);
  ArrangeMainGeometry(hidden);

  ExpectGrid(hidden, hidden.Tests.top());
  EXPECT_GT(hidden.Charts[0].height(), shown.Charts[0].height());
  // The note keeps its place, so it can be shown again without another layout.
  EXPECT_EQ(hidden.Note, shown.Note);
}

TEST(MainLayout, GridFollowsEveryFormSizeIncludingOddOnes)
{
  for (const QSize size : {QSize(708, 632), QSize(1001, 799), QSize(1929, 1231), QSize(851, 798)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    for (const bool note : {true, false}) {
      TMainGeometry g = Designed(size, note);
      ArrangeMainGeometry(g);
      ExpectGrid(g, note ? g.Note.top() : g.Tests.top());
      // The right-hand charts end where the tests group ends.
      EXPECT_EQ(g.Charts[1].left() + g.Charts[1].width(), size.width() / 2 * 2 - 16);
      EXPECT_LE(g.Tests.left() + g.Tests.width(), size.width() - 16);
    }
  }
}

TEST(PlaceWindow, TheFrameFitsTheScreenAndIsCentred)
{
  const QSize designed(943, 765), minimum(943, 640), frame(8, 40);
  const struct {
    QRect Available;
    QPoint FrameTopLeft;
    QSize Client;
  } cases[] = {
      {{0, 0, 1366, 768}, {207, 0}, {943, 728}},     // the designed height does not fit
      {{0, 27, 1366, 741}, {207, 27}, {943, 701}},   // a panel along the top
      {{0, 0, 1920, 1080}, {484, 137}, {943, 765}},  // room to spare
      {{0, 0, 800, 600}, {0, 0}, {943, 640}},        // too small: the title bar stays on it
      {{1920, 0, 1366, 768}, {2127, 0}, {943, 728}}, // a second screen
  };
  for (const auto& c : cases) {
    const TWindowPlace place = PlaceWindow(c.Available, designed, minimum, frame);
    EXPECT_EQ(place.FrameTopLeft, c.FrameTopLeft) << c.Available.height();
    EXPECT_EQ(place.Client, c.Client) << c.Available.height();
  }
}
