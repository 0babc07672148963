#pragma once
// Accessible names and descriptions, what a screen reader says for a control: the name says what
// it is, the description what it holds or does.
#include <QString>
#include <initializer_list>

class QWidget;

struct TAccessibleText {
  QWidget* Control;
  QString Name;
  QString Description;
};

void SetAccessibleTexts(std::initializer_list<TAccessibleText> Texts);
