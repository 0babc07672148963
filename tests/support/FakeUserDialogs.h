#pragma once
// The user-dialog seam for GUI tests: answers the program's questions and file dialogs from
// queues and records every message box and exception display, in the order shown. Installed
// while it lives.
#include "UserDialogs.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

struct TShownMessage {
  QString Text;
  QString Caption;
  TMsgIcon Icon = TMsgIcon::Error;
  TMsgButtons Buttons = TMsgButtons::OK;
  bool Exception = false; // the standard exception display, which has no caption of its own
};

class TFakeUserDialogs : public TUserDialogs {
public:
  TFakeUserDialogs();
  ~TFakeUserDialogs() override;
  TFakeUserDialogs(const TFakeUserDialogs&) = delete;
  TFakeUserDialogs& operator=(const TFakeUserDialogs&) = delete;

  // Answers to Yes/No/Cancel questions, in order; an unexpected question is answered Cancel.
  QList<TMsgResult> Answers;
  // Paths the open and save dialogs return, in order; nullopt, an empty path or none left
  // cancels.
  QList<std::optional<QString>> OpenPaths;
  QList<std::optional<QString>> SavePaths;

  // Every message box and exception shown, in order.
  QList<TShownMessage> Shown;
  QList<TFileDialogOptions> OpenDialogs;
  QList<TFileDialogOptions> SaveDialogs;

  // The message boxes alone.
  QList<TShownMessage> Messages() const;
  // Every text shown, message boxes and exceptions.
  QStringList Texts() const;
  QStringList Exceptions() const;
  QStringList Questions() const;
  // Message boxes with the error icon.
  QStringList Errors() const;
  QStringList TextsWhere(const std::function<bool(const TShownMessage&)>& Keep) const;

  TMsgResult MessageBox(QWidget*, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons) override;
  bool OpenFile(QWidget*, TFileDialogOptions& Options, QString& Path) override;
  bool SaveFile(QWidget*, TFileDialogOptions& Options, QString& Path) override;
  void ShowException(QWidget*, const QString& Message) override;
};
