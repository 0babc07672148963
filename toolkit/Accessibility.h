#pragma once
// Accessible names and descriptions, what a screen reader says for a control: the name says what
// it is, the description what it holds or does.
#include <QString>
#include <initializer_list>

class QComboBox;
class QWidget;

struct TAccessibleText {
  QWidget* Control;
  QString Name;
  QString Description;
};

void SetAccessibleTexts(std::initializer_list<TAccessibleText> Texts);

// On Linux a combo box's accessible name is its current entry (the toolkit leaves naming to the
// label's relation, which not every reader follows). This one says its accessible name instead,
// its entry as its value; an editable one's text field carries the same texts. Called instead of
// setting the box's texts by hand: Qt keeps the first interface it makes for a widget, which
// naming it makes.
void KeepComboBoxName(QComboBox* Box, const QString& Name, const QString& Description);
