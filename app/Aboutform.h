#pragma once
// The about box: product title, version, the maker's notice, logo and web site link.
#include <QDialog>
#include <QLabel>
#include <functional>

class QPushButton;

// The reason text for a result code of the web-link opener ("Unknown error." for codes outside
// the table).
QString OpenResultReason(int Code);

// Opens Address with the desktop's default browser and returns a result in the opener's code
// table: above 32 is success. The desktop service only reports success or failure, so failures
// map to the nearest code: an address that is not a valid URL to 2 (not found), a valid address
// that no handler opened to 31 (no associated application).
int OpenWebAddress(const QString& Address);

// A label that reports a left-button click, for the web site link.
class TLinkLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
signals:
  void Clicked();

protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
};

class TAbout : public QDialog {
  Q_OBJECT
public:
  explicit TAbout(QWidget* Parent = nullptr);

  // The opener used by the link; tests replace it to produce each result code.
  void SetOpener(std::function<int(const QString&)> Opener);

protected:
  void showEvent(QShowEvent* Event) override;
  // OK is also the cancel button: Escape closes the box with OK.
  void keyPressEvent(QKeyEvent* Event) override;

private:
  static QString VersionText(const QString& Number);
  void FormShow();
  void lWebSiteLinkClick();

  QLabel* FAppTitle;
  QLabel* FAppVersion;
  TLinkLabel* FWebSiteLink;
  std::function<int(const QString&)> FOpener = OpenWebAddress;
};
