// The main window as a screen reader meets it: every control named and described, the wheels'
// boxes and graphs saying what they show, and Tab going through the controls as they are laid out.
#include "AccessibleTree.h"
#include "MainFormFixture.h"

#include <QAccessible>

class AccessibilityTest : public MainFormTest {
protected:
  QString Description(const char* Name) const
  {
    return Find<QWidget>(Name)->accessibleDescription();
  }
  QString Name(const char* Name) const { return Find<QWidget>(Name)->accessibleName(); }
};

TEST_F(AccessibilityTest, EveryControlHasANameAndADescriptionWithAndWithoutData)
{
  EXPECT_EQ(UnnamedControls(Main.get()).join('\n').toStdString(), "") << "before any data";
  OpenThroughButton(WriteFile("garage.dpr"));
  EXPECT_EQ(UnnamedControls(Main.get()).join('\n').toStdString(), "") << "with a test shown";

  // The walk finds what it should: a control added without texts is reported.
  auto* stray = new QPushButton(Main.get());
  stray->setObjectName("stray");
  stray->show();
  EXPECT_EQ(UnnamedControls(Main.get()).filter("stray").size(), 1);
}

TEST_F(AccessibilityTest, WheelBoxesAndGraphsSayWhichWheelAndWhatItShows)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  Tests()->setCurrentItem(Tests()->topLevelItem(1)); // test 18: rear right not tested
  const struct {
    const char* Box;
    const char* Chart;
    QString BoxName, BoxDescription, ChartName, ChartDescription;
  } wheels[] = {
      {"leRatingWheel1", "chartWheel1", "Front Left Wheel rating", "Front Left Wheel: rating POOR",
       "Front Left Wheel graph", "Front Left Wheel, rating POOR, damping ratio "},
      {"leRatingWheel2", "chartWheel2", "Front Right Wheel rating",
       "Front Right Wheel: rating SOFT", "Front Right Wheel graph",
       "Front Right Wheel, rating SOFT, damping ratio "},
      {"leRatingWheel3", "chartWheel3", "Rear Right Wheel rating", "Rear Right Wheel: rating N/A",
       "Rear Right Wheel graph", "Rear Right Wheel, rating N/A"},
      {"leRatingWheel4", "chartWheel4", "Rear Left Wheel rating", "Rear Left Wheel: rating HARD",
       "Rear Left Wheel graph", "Rear Left Wheel, rating HARD, damping ratio "},
  };
  for (const auto& w : wheels) {
    EXPECT_EQ(Name(w.Box), w.BoxName);
    EXPECT_EQ(Description(w.Box), w.BoxDescription);
    EXPECT_EQ(Name(w.Chart), w.ChartName);
    EXPECT_TRUE(Description(w.Chart).startsWith(w.ChartDescription))
        << Description(w.Chart).toStdString();
    // The numbers are the graph's own: its title carries the same damping ratio.
    const QString ratio = Description(w.Chart).section("damping ratio ", 1).section(',', 0, 0);
    if (!ratio.isEmpty()) {
      EXPECT_TRUE(Find<QChartView>(w.Chart)->chart()->title().contains("Damping Ratio: " + ratio));
    }
  }
  // Screen readers hear the change when another test is selected.
  Tests()->setCurrentItem(Tests()->topLevelItem(0));
  EXPECT_EQ(Description("leRatingWheel3"), "Rear Right Wheel: rating GOOD");
}

TEST_F(AccessibilityTest, TabFollowsTheLayout)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  // The read-only fields are passed by; the graphs take the focus in reading order.
  const QStringList expected{"bbDownload",   "bbOpen",      "bbSaveAs",    "bbExport",
                             "bbHtmlReport", "bbPrint",     "bbAbout",     "bbHistory",
                             "chartWheel1",  "chartWheel2", "chartWheel4", "chartWheel3",
                             "lvTests"};
  QStringList chain;
  QWidget* widget = Button("bbDownload");
  do {
    if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) &&
        !widget->objectName().isEmpty())
      chain << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != Button("bbDownload") && chain.size() < 100);
  EXPECT_EQ(chain, expected);
}
