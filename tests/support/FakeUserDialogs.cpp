/*
 * Stands in for the program's dialogs while a test runs: the constructor installs the object with
 * SetUserDialogs and the destructor removes it. Each message box and exception display is appended
 * to Shown, and the query methods all filter that one list. File dialogs record their options and
 * take the next queued path.
 */
#include "FakeUserDialogs.h"

namespace {

// Every call uses up one entry, even a nullopt or empty one, so OpenPaths {nullopt, "a"} cancels
// the first dialog and answers "a" to the second.
bool Take(QList<std::optional<QString>>& Queue, QString& Path)
{
  if (Queue.isEmpty())
    return false;
  const std::optional<QString> next = Queue.takeFirst();
  if (!next || next->isEmpty())
    return false;
  Path = *next;
  return true;
}

} // namespace

TFakeUserDialogs::TFakeUserDialogs()
{
  SetUserDialogs(this);
}

TFakeUserDialogs::~TFakeUserDialogs()
{
  SetUserDialogs(nullptr);
}

QList<TShownMessage> TFakeUserDialogs::Messages() const
{
  QList<TShownMessage> boxes;
  for (const TShownMessage& m : Shown)
    if (!m.Exception)
      boxes << m;
  return boxes;
}

QStringList TFakeUserDialogs::Texts() const
{
  return TextsWhere([](const TShownMessage&) { return true; });
}

QStringList TFakeUserDialogs::Exceptions() const
{
  return TextsWhere([](const TShownMessage& m) { return m.Exception; });
}

QStringList TFakeUserDialogs::Questions() const
{
  return TextsWhere([](const TShownMessage& m) { return m.Buttons == TMsgButtons::YesNoCancel; });
}

QStringList TFakeUserDialogs::Errors() const
{
  return TextsWhere(
      [](const TShownMessage& m) { return !m.Exception && m.Icon == TMsgIcon::Error; });
}

QStringList
TFakeUserDialogs::TextsWhere(const std::function<bool(const TShownMessage&)>& Keep) const
{
  QStringList texts;
  for (const TShownMessage& m : Shown)
    if (Keep(m))
      texts << m.Text;
  return texts;
}

TMsgResult TFakeUserDialogs::MessageBox(QWidget*, const QString& Text, const QString& Caption,
                                        TMsgIcon Icon, TMsgButtons Buttons)
{
  Shown.append({Text, Caption, Icon, Buttons, false});
  // An OK-only box takes no answer; any other button set, not just Yes/No/Cancel, uses up the next
  // one.
  if (Buttons == TMsgButtons::OK)
    return TMsgResult::OK;
  return Answers.isEmpty() ? TMsgResult::Cancel : Answers.takeFirst();
}

bool TFakeUserDialogs::OpenFile(QWidget*, TFileDialogOptions& Options, QString& Path)
{
  OpenDialogs.append(Options);
  return Take(OpenPaths, Path);
}

bool TFakeUserDialogs::SaveFile(QWidget*, TFileDialogOptions& Options, QString& Path)
{
  SaveDialogs.append(Options);
  return Take(SavePaths, Path);
}

void TFakeUserDialogs::ShowException(QWidget*, const QString& Message)
{
  // Recorded with the error icon but flagged Exception, so Errors and Messages leave it out.
  Shown.append({Message, QString(), TMsgIcon::Error, TMsgButtons::OK, true});
}
