// The main window as a screen reader meets it: every control named and described, the wheels'
// boxes and graphs saying what they show, and Tab going through the controls as they are laid out.
#include "AccessibleTree.h"
#include "HistoryForm.h"
#include "MainFormFixture.h"
#include "WheelZoomForm.h"

#include <QAccessible>
#include <QDateEdit>
#include <QFrame>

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

namespace {

// Every shown object a screen reader can put the focus on, whatever it is part of, without a name.
void UnnamedFocusable(QAccessibleInterface* Node, QStringList& Found, int Depth = 0)
{
  // What is not shown cannot take the focus (a hidden drop-down list, say).
  if (!Node || Depth > 64 || Node->state().invisible)
    return;
  if (Node->state().focusable && Node->text(QAccessible::Name).trimmed().isEmpty()) {
    const QObject* object = Node->object();
    Found << QStringLiteral("%1 (role %2)")
                 .arg(object ? object->objectName() + ":" + object->metaObject()->className()
                             : QStringLiteral("?"))
                 .arg(int(Node->role()));
  }
  for (int i = 0; i < Node->childCount(); ++i)
    UnnamedFocusable(Node->child(i), Found, Depth + 1);
}

} // namespace

TEST_F(AccessibilityTest, NoteIsReadWithItsTextAndRolesSayWhatEachThingIs)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  QAccessibleInterface* note = QAccessible::queryAccessibleInterface(Find<QLabel>("stNote"));
  EXPECT_TRUE(note->text(QAccessible::Name).startsWith("There are 1 shock absorber(s) failed"))
      << note->text(QAccessible::Name).toStdString();

  QStringList unnamed;
  UnnamedFocusable(QAccessible::queryAccessibleInterface(Main.get()), unnamed);
  EXPECT_EQ(unnamed.join('\n').toStdString(), "");

  const auto role = [](QObject* Object) {
    return QAccessible::queryAccessibleInterface(Object)->role();
  };
  EXPECT_EQ(role(Main.get()), QAccessible::Window); // a frame to AT-SPI
  EXPECT_EQ(role(Find("iVelkorLogo")), QAccessible::Graphic);
  for (int n = 1; n <= 4; ++n) {
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(Find(QString("chartWheel%1").arg(n).toLatin1()));
    EXPECT_EQ(chart->role(), QAccessible::Graphic);
    EXPECT_EQ(chart->childCount(), 0) << "a graph has no parts of its own";
  }
  // The line between the summary fields and the ratings is a separator, not a named frame.
  for (QFrame* frame : Find("groupSummary")->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
    if (frame->frameShape() != QFrame::VLine)
      continue;
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(frame);
    EXPECT_EQ(line->role(), QAccessible::Separator);
    EXPECT_EQ(line->text(QAccessible::Name), "");
  }

  // The History window's date fields are named, not only their check boxes.
  THistory history(nullptr, Main.get());
  for (const char* name : {"deFrom", "deTo"}) {
    auto* field = history.findChild<QDateEdit*>(name);
    ASSERT_NE(field, nullptr) << name;
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name).isEmpty())
        << name;
  }
}

TEST_F(AccessibilityTest, TheWheelWindowIsWalkedAsTheMainWindowIs)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  TWheelZoom zoom(Main->DataSet(), Main->DataSet().Tests[0], 0, Main.get());
  zoom.show();
  EXPECT_EQ(UnnamedControls(&zoom).join('\n').toStdString(), "");
  QStringList unnamed;
  UnnamedFocusable(QAccessible::queryAccessibleInterface(&zoom), unnamed);
  EXPECT_EQ(unnamed.join('\n').toStdString(), "");

  // The graph says what the main window's graph of the same wheel says.
  const QString main = Description("chartWheel1").section(", ", 1);
  EXPECT_TRUE(main.startsWith("rating POOR, damping ratio ")) << main.toStdString();
  EXPECT_EQ(zoom.View()->accessibleName(), "Front Left Wheel graph, large: " + main);

  // The reading is the graph's description as the cursor moves (Qt announces the change).
  zoom.SetCursorNear(0.1);
  EXPECT_EQ(zoom.View()->accessibleDescription(), zoom.CursorText());
}
