#pragma once
// The main window's status line: says where a written file went, with a button that opens its
// folder in the file manager.
#include <QFrame>

class QLabel;
class QPushButton;

class TStatusLine : public QFrame {
  Q_OBJECT
public:
  explicit TStatusLine(QWidget* Parent = nullptr);

  // Said with the file's path for its %1 ("Saved as %1"), and the folder button for its folder.
  void ShowWritten(const QString& Said, const QString& Path);
  // Other data is shown now: the file written last is no longer what the window is about.
  void Clear();
  QString Text() const;
  QString Folder() const { return FFolder; }
  QPushButton* FolderButton() const { return bbOpenFolder; }

private:
  QLabel* stMessage;
  QPushButton* bbOpenFolder;
  QString FFolder;
};
