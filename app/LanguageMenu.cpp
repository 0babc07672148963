/*
 * Builds the Language menu from LanguageChoices as one checkable action each, grouped so that only
 * one is checked, and checks the entry matching the stored ReadLanguage code. Choosing another
 * entry stores its code with WriteLanguage and tells the user it takes effect at the next start.
 */
#include "LanguageMenu.h"

#include "Registrysettings.h"
#include "Translations.h"
#include "UserDialogs.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

QMenu* MakeLanguageMenu(QWidget* Parent)
{
  auto* menu = new QMenu(QCoreApplication::translate("TMain", "&Language"), Parent);
  menu->setObjectName(QStringLiteral("mnLanguage"));
  auto* group = new QActionGroup(menu);
  const QString current = ReadLanguage();
  for (const TLanguageChoice& choice : LanguageChoices()) {
    QAction* action = menu->addAction(choice.Name);
    action->setCheckable(true);
    action->setChecked(choice.Code == current);
    action->setData(choice.Code);
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, menu, [Parent, code = choice.Code] {
      // Compared with the stored setting rather than the checked state, so choosing the language
      // already in use shows no message.
      if (code == ReadLanguage())
        return;
      WriteLanguage(code);
      UserDialogs().MessageBox(Parent,
                               QCoreApplication::translate(
                                   "TMain", "The language changes when Dampolog is started again."),
                               QCoreApplication::translate("TMain", "Language"),
                               TMsgIcon::Information, TMsgButtons::OK);
    });
  }
  return menu;
}
