/*
 * Gives combo boxes a screen-reader interface that keeps their set name and description and
 * reports the current entry as the value. KeepComboBoxName marks a box with a property, installs
 * the factory on its first call, then names the box and any editable text field.
 */
#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr const char* NamedComboProperty = "dampologNamedCombo";

class TNamedComboAccessible : public QAccessibleWidget {
public:
  explicit TNamedComboAccessible(QComboBox* Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text Kind) const override
  {
    const auto* box = static_cast<const QComboBox*>(widget());
    // Only the value is replaced, so the name and description still come from the widget's own
    // accessible texts.
    if (Kind == QAccessible::Value)
      return box->currentText();
    return QAccessibleWidget::text(Kind);
  }
  // The text field takes the typing: it is where the focus is.
  QAccessibleInterface* focusChild() const override
  {
    const auto* box = static_cast<const QComboBox*>(widget());
    return box->lineEdit() ? QAccessible::queryAccessibleInterface(box->lineEdit()) : nullptr;
  }
};

QAccessibleInterface* NamedComboFactory(const QString&, QObject* Object)
{
  auto* box = qobject_cast<QComboBox*>(Object);
  if (!box || !box->property(NamedComboProperty).toBool())
    return nullptr;
  return new TNamedComboAccessible(box);
}

} // namespace

void SetAccessibleTexts(std::initializer_list<TAccessibleText> Texts)
{
  for (const TAccessibleText& text : Texts) {
    text.Control->setAccessibleName(text.Name);
    text.Control->setAccessibleDescription(text.Description);
  }
}

void KeepComboBoxName(QComboBox* Box, const QString& Name, const QString& Description)
{
  // A function-local static runs this lambda once per process, so the factory is installed only
  // once.
  static const bool installed = [] {
    QAccessible::installFactory(&NamedComboFactory);
    return true;
  }();
  (void)installed;
  // Marked before naming: the factory answers only for marked boxes, and naming the box makes Qt
  // create its interface.
  Box->setProperty(NamedComboProperty, true);
  SetAccessibleTexts({{Box, Name, Description}});
  if (QLineEdit* edit = Box->lineEdit())
    SetAccessibleTexts({{edit, Name, Description}});
}
