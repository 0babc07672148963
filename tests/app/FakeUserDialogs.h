/*
 * Stands in for the program's user dialogs in tests. Constructing it registers it through
 * SetUserDialogs, and destroying it registers null. Each message box, file dialog and exception is
 * recorded in a public list, in call order. Answers come off the front of the Answers, OpenPaths
 * and SavePaths queues, which a test fills before the action that asks. Questions and Errors
 * filter the recorded messages by their buttons or icon.
 */
#pragma once
// Answers the program's questions and dialogs from queues and records every message it shows.
#include "UserDialogs.h"

#include <QList>
#include <QStringList>
#include <optional>

// One recorded MessageBox call, holding every argument except the parent widget.
struct TShownMessage {
  QString Text;
  QString Caption;
  TMsgIcon Icon;
  TMsgButtons Buttons;
};

class TFakeUserDialogs : public TUserDialogs {
public:
  TFakeUserDialogs() { SetUserDialogs(this); }
  ~TFakeUserDialogs() override { SetUserDialogs(nullptr); }

  // Answers to Yes/No/Cancel questions, in order; an unexpected question is answered Cancel.
  QList<TMsgResult> Answers;
  // Paths the open and save dialogs return, in order; nullopt (or none left) cancels.
  QList<std::optional<QString>> OpenPaths;
  QList<std::optional<QString>> SavePaths;

  // Every message box, in call order, including OK-only ones.
  QList<TShownMessage> Messages;
  QList<TFileDialogOptions> OpenDialogs;
  QList<TFileDialogOptions> SaveDialogs;
  QStringList Exceptions;

  QStringList Questions() const
  {
    return TextsWhere([](const TShownMessage& m) { return m.Buttons == TMsgButtons::YesNoCancel; });
  }
  QStringList Errors() const
  {
    return TextsWhere([](const TShownMessage& m) { return m.Icon == TMsgIcon::Error; });
  }
  // Keep is called once per recorded message, in order, and the kept texts keep that order.
  template <typename TPredicate> QStringList TextsWhere(TPredicate Keep) const
  {
    QStringList texts;
    for (const TShownMessage& m : Messages)
      if (Keep(m))
        texts << m.Text;
    return texts;
  }

  // OK-only boxes return OK without using up an answer, so queued answers line up with real
  // questions only.
  TMsgResult MessageBox(QWidget*, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons) override
  {
    Messages.append({Text, Caption, Icon, Buttons});
    if (Buttons == TMsgButtons::OK)
      return TMsgResult::OK;
    return Answers.isEmpty() ? TMsgResult::Cancel : Answers.takeFirst();
  }
  bool OpenFile(QWidget*, TFileDialogOptions& Options, QString& Path) override
  {
    OpenDialogs.append(Options);
    return Take(OpenPaths, Path);
  }
  bool SaveFile(QWidget*, TFileDialogOptions& Options, QString& Path) override
  {
    SaveDialogs.append(Options);
    return Take(SavePaths, Path);
  }
  void ShowException(QWidget*, const QString& Message) override { Exceptions << Message; }

private:
  // Shared by both file dialogs. An empty queue or a nullopt entry returns false and leaves Path
  // untouched. A nullopt entry still uses up its place in the queue.
  static bool Take(QList<std::optional<QString>>& Queue, QString& Path)
  {
    if (Queue.isEmpty())
      return false;
    const std::optional<QString> next = Queue.takeFirst();
    if (!next)
      return false;
    Path = *next;
    return true;
  }
};
