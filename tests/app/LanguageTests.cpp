// The language choice under About, and the catalogues the program finds beside it.
#include "MainFormFixture.h"
#include "MenuPushButton.h"
#include "Registrysettings.h"
#include "Translations.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QTranslator>

class LanguageTest : public MainFormTest {
protected:
  QMenu* LanguageMenu() const { return Main->findChild<QMenu*>(QStringLiteral("mnLanguage")); }
  // Looks an entry up by its shown text. A missing entry fails the test but returns null, so the
  // calling line then dereferences null.
  QAction* Choice(const QString& Name) const
  {
    for (QAction* action : LanguageMenu()->actions())
      if (action->text() == Name)
        return action;
    ADD_FAILURE() << "no language " << Name.toStdString();
    return nullptr;
  }
};

TEST_F(LanguageTest, AChoiceIsKeptForTheNextStartAndSaidOnce)
{
  ASSERT_NE(LanguageMenu(), nullptr);
  auto* about = static_cast<TMenuPushButton*>(Button("bbAbout"));
  ASSERT_TRUE(about->DropDownMenu()->actions().contains(LanguageMenu()->menuAction()));
  QStringList names;
  for (QAction* action : LanguageMenu()->actions())
    names << action->text();
  EXPECT_EQ(names, QStringList({"System", "English", "Deutsch", "Fran\u00e7ais"}));
  // With no stored choice, System is the checked entry.
  EXPECT_TRUE(Choice("System")->isChecked()) << "nothing chosen follows the desktop";

  Choice("Deutsch")->trigger();
  // The choice is stored as soon as it is triggered, and ReadLanguage returns its code.
  EXPECT_EQ(ReadLanguage(), "de");
  // The fake records a single notice that the change applies after a restart. Triggering the
  // choice that is already checked adds no second one.
  EXPECT_EQ(Dialogs.Texts(), QStringList{"The language changes when Dampolog is started again."});
  Choice("Deutsch")->trigger();
  EXPECT_EQ(Dialogs.Texts().size(), 1) << "choosing what is chosen says nothing";

  // A new main window reads the stored choice, as the next start would.
  Main = std::make_unique<TMain>();
  EXPECT_TRUE(Choice("Deutsch")->isChecked());
  EXPECT_FALSE(Choice("System")->isChecked());
  Choice("System")->trigger();
  // Choosing System stores an empty code.
  EXPECT_EQ(ReadLanguage(), "");
}

TEST_F(LanguageTest, TheCataloguesAreFoundAboveTheProgram)
{
  // TranslationsFolder must hold the German and French catalogues, each named dampolog_ followed
  // by the code and .qm.
  const QString folder = TranslationsFolder();
  ASSERT_FALSE(folder.isEmpty());
  for (const char* language : {"de", "fr"})
    EXPECT_TRUE(QFileInfo::exists(folder + "/dampolog_" + language + ".qm")) << language;
}

// The main window's own texts in each shipped language, read from the built catalogues.
TEST_F(LanguageTest, TheWindowSpeaksTheChosenLanguage)
{
  const struct {
    const char* Language;
    const char* SaveAs;
    const char* Tests;
    const char* Wheel;
    const char* QtsCancel; // Qt's own text, from Qt's catalogue
  } cases[] = {{"de", "&Speichern", "Pr\u00fcfungen:", "Diagramm Rad %1", "Abbrechen"},
               {"fr", "&Enregistrer", "Essais\u00a0:", "Graphique roue %1", "Annuler"}};
  // The default locale is saved here and restored after all cases, in case installing a language
  // changes it.
  const QLocale before;
  for (const auto& c : cases) {
    // InstallTranslations returns the code it installed. The main window is rebuilt afterwards so
    // its texts are created in that language.
    ASSERT_EQ(InstallTranslations(c.Language), c.Language);
    Main = std::make_unique<TMain>();
    EXPECT_EQ(Button("bbSaveAs")->text(), QString::fromUtf8(c.SaveAs)) << c.Language;
    EXPECT_EQ(Find<QGroupBox>("groupTests")->title(), QString::fromUtf8(c.Tests)) << c.Language;
    // The %1 in the expected accessible name is filled with the name of wheel position 0.
    EXPECT_EQ(Find<QWidget>("chartWheel1")->accessibleName(),
              QString::fromUtf8(c.Wheel).arg(WheelPositionName(0)))
        << c.Language;
    // A fresh standard button box shows whether Qt's own catalogue was loaded as well. The
    // mnemonic ampersand is removed before the comparison.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), c.QtsCancel);
    // Removing every translator between cases means the next language is installed over
    // untranslated texts.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
      delete translator; // a deleted translator leaves the application's list by itself
  }
  QLocale::setDefault(before);
}
