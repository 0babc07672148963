#pragma once
// What the main window shows before any data: how to get some (download from the meter, open a
// data file or drop one on the window) and the data files used last.
#include <QFrame>
#include <QStringList>

class QVBoxLayout;

class TStartPanel : public QFrame {
  Q_OBJECT
public:
  explicit TStartPanel(QWidget* Parent = nullptr);

  // Lists Files (newest first); one no longer on disk is shown greyed.
  void SetRecentFiles(const QStringList& Files);

signals:
  void DownloadClicked();
  void OpenClicked();
  void RecentClicked(const QString& Path);

private:
  QVBoxLayout* FRecent;
};
