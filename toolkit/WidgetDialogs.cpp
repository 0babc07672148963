/*
 * Implements the user-dialog seam with modal Qt Widgets. Message boxes map the toolkit's icons and
 * button sets onto QMessageBox. Open and save share one QFileDialog routine, which carries the
 * options in and the chosen filter index out. UserDialogs returns the installed implementation
 * when one is set, and otherwise a function-static Widgets one.
 */
#include "UserDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class TWidgetDialogs final : public TUserDialogs {
public:
  TMsgResult MessageBox(QWidget* Parent, const QString& Text, const QString& Caption, TMsgIcon Icon,
                        TMsgButtons Buttons) override
  {
    QMessageBox box(Parent);
    box.setWindowTitle(Caption);
    box.setText(Text);
    switch (Icon) {
    case TMsgIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case TMsgIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case TMsgIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case TMsgIcon::Question:
      box.setIcon(QMessageBox::Question);
      break;
    }
    if (Buttons == TMsgButtons::YesNoCancel) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      // Enter answers Yes, and Escape answers Cancel.
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
      return TMsgResult::Yes;
    case QMessageBox::No:
      return TMsgResult::No;
    case QMessageBox::Cancel:
      return TMsgResult::Cancel;
    // Any other result counts as Cancel for a question and as OK for a notice.
    default:
      return Buttons == TMsgButtons::YesNoCancel ? TMsgResult::Cancel : TMsgResult::OK;
    }
  }

  bool OpenFile(QWidget* Parent, TFileDialogOptions& Options, QString& Path) override
  {
    return Run(Parent, Options, Path, QFileDialog::AcceptOpen);
  }

  bool SaveFile(QWidget* Parent, TFileDialogOptions& Options, QString& Path) override
  {
    return Run(Parent, Options, Path, QFileDialog::AcceptSave);
  }

  void ShowException(QWidget* Parent, const QString& Message) override
  {
    MessageBox(Parent, Message, QApplication::applicationName(), TMsgIcon::Error, TMsgButtons::OK);
  }

private:
  static bool Run(QWidget* Parent, TFileDialogOptions& Options, QString& Path,
                  QFileDialog::AcceptMode Mode)
  {
    QFileDialog dialog(Parent, Options.Title);
    dialog.setAcceptMode(Mode);
    // Open accepts only an existing file, while save also accepts a new name.
    dialog.setFileMode(Mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !Options.ConfirmOverwrite);
    // Empty pieces are dropped: "A (*.a);;;;B (*.b)" gives two filters, and FilterIndex counts in
    // this list.
    const QStringList filters = Options.Filter.split(";;", Qt::SkipEmptyParts);
    dialog.setNameFilters(filters);
    // An index out of range, such as 0 or one past the count, leaves the selection to the dialog.
    if (Options.FilterIndex >= 1 && Options.FilterIndex <= filters.size())
      dialog.selectNameFilter(filters.at(Options.FilterIndex - 1));
    dialog.setDefaultSuffix(Options.DefaultSuffix);
    if (!Options.Folder.isEmpty())
      dialog.setDirectory(Options.Folder);
    if (!Options.FileName.isEmpty())
      dialog.selectFile(Options.FileName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& Filter) {
      // indexOf gives -1 for a filter not in the list, which becomes index 0.
      Options.FilterIndex = int(filters.indexOf(Filter)) + 1;
      if (Options.OnTypeChange) {
        Options.OnTypeChange(Options.FilterIndex, Options.DefaultSuffix);
        // The suffix the callback chose applies to the name accepted from here on.
        dialog.setDefaultSuffix(Options.DefaultSuffix);
      }
    });
    // Path is left unchanged on cancel or on an empty selection.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return false;
    Path = dialog.selectedFiles().constFirst();
    return true;
  }
};

// Not owned; while it is null, the Widgets implementation is used.
TUserDialogs* Installed = nullptr;

} // namespace

TUserDialogs& UserDialogs()
{
  static TWidgetDialogs widgets;
  return Installed ? *Installed : widgets;
}

void SetUserDialogs(TUserDialogs* Dialogs)
{
  Installed = Dialogs;
}
