#pragma once
// The one seam through which forms ask the user something: message boxes, open and save dialogs
// and the standard exception display. GUI tests install their own TUserDialogs to answer
// questions and read every message text. The Widgets implementation and the accessor live in
// the dampolog_toolkit_widgets library; this header needs only QtCore.
#include <QString>
#include <functional>

class QWidget;

enum class TMsgIcon { Information, Warning, Error, Question };
enum class TMsgButtons { OK, YesNoCancel };
enum class TMsgResult { OK, Yes, No, Cancel };

struct TFileDialogOptions {
  QString Title;
  // Qt filter syntax: "Velkor Dampr Data File (*.dpr);;All files (*)"
  QString Filter;
  QString DefaultSuffix; // added when the typed name has none
  QString FileName;      // the name the dialog starts with
  QString Folder;        // the folder it starts in; empty: the toolkit's choice
  bool ConfirmOverwrite = true;
  int FilterIndex = 1; // 1-based, in and out
  // Called with the 1-based filter index when the user changes the file type; it may change
  // DefaultSuffix for the rest of the dialog.
  std::function<void(int FilterIndex, QString& DefaultSuffix)> OnTypeChange;
};

class TUserDialogs {
public:
  virtual ~TUserDialogs() = default;
  virtual TMsgResult MessageBox(QWidget* Parent, const QString& Text, const QString& Caption,
                                TMsgIcon Icon, TMsgButtons Buttons) = 0;
  // True and Path set when the user confirmed.
  virtual bool OpenFile(QWidget* Parent, TFileDialogOptions& Options, QString& Path) = 0;
  virtual bool SaveFile(QWidget* Parent, TFileDialogOptions& Options, QString& Path) = 0;
  // The application's standard exception display (a message box with the exception's text).
  virtual void ShowException(QWidget* Parent, const QString& Message) = 0;
};

// The dialogs in use: the installed ones, or the Widgets implementation.
TUserDialogs& UserDialogs();
// Installs Dialogs (not owned) for the rest of the program or test; nullptr restores the default.
void SetUserDialogs(TUserDialogs* Dialogs);
