#include "Accessibility.h"

#include <QWidget>

void SetAccessibleTexts(std::initializer_list<TAccessibleText> Texts)
{
  for (const TAccessibleText& text : Texts) {
    text.Control->setAccessibleName(text.Name);
    text.Control->setAccessibleDescription(text.Description);
  }
}
