/*
 * Builds a fixed-size about box with its labels, logo, link and OK button at fixed coordinates,
 * and turns a click on the link into a call of a replaceable opener function. The opener returns
 * an integer code. lWebSiteLinkClick treats codes above 32 as success; for any other code it shows
 * OpenResultReason's sentence in an error box. The version label gets a placeholder at
 * construction and the real version number on every show, through showEvent and FormShow. A bare
 * Escape accepts the dialog, as OK does.
 */
#include "Aboutform.h"

#include "Damprtest.h"
#include "LogoWidget.h"
#include "UserDialogs.h"
#include "Version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

// Maps a failure code to a translated sentence. Codes not in the switch, such as 1, 4 or any
// success code above 32, get "Unknown error."
QString OpenResultReason(int Code)
{
  switch (Code) {
  case 0:
    return QCoreApplication::translate("TAbout",
                                       "The operating system is out of memory or resources.");
  case 2:
    return QCoreApplication::translate("TAbout", "The specified file was not found.");
  case 3:
    return QCoreApplication::translate("TAbout", "The specified path was not found.");
  case 5:
    return QCoreApplication::translate("TAbout",
                                       "The operating system denied access to the specified file.");
  case 8:
    return QCoreApplication::translate("TAbout",
                                       "There was not enough memory to complete the operation.");
  case 11:
    return QCoreApplication::translate(
        "TAbout", "The .exe file is invalid (non-Microsoft Win32 .exe or error in .exe image).");
  case 26:
    return QCoreApplication::translate("TAbout", "A sharing violation occurred.");
  case 27:
    return QCoreApplication::translate("TAbout",
                                       "The file name association is incomplete or invalid.");
  case 28:
    return QCoreApplication::translate(
        "TAbout", "The DDE transaction could not be completed because the request timed out.");
  case 29:
    return QCoreApplication::translate("TAbout", "The DDE transaction failed.");
  case 30:
    return QCoreApplication::translate(
        "TAbout", "The Dynamic Data Exchange (DDE) transaction could not be completed "
                  "because other DDE transactions were being processed.");
  case 31:
    return QCoreApplication::translate(
        "TAbout", "There is no application associated with the given file name extension.");
  case 32:
    return QCoreApplication::translate("TAbout", "The specified DLL was not found.");
  default:
    return QCoreApplication::translate("TAbout", "Unknown error.");
  }
}

// A blank, invalid or scheme-less address gives 2 without calling the desktop service; an address
// typed without a scheme parses but fails the scheme test. A valid address gives 33 when openUrl
// reports success and 31 when it does not, so the caller's "above 32" test separates the two.
int OpenWebAddress(const QString& Address)
{
  const QUrl url(Address, QUrl::StrictMode);
  if (Address.trimmed().isEmpty() || !url.isValid() || url.scheme().isEmpty())
    return 2;
  return QDesktopServices::openUrl(url) ? 33 : 31;
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event)
{
  // Emits only when the left button is released inside the label, so a press dragged off the label
  // does not open the link. The base handler still sees every release.
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
    emit Clicked();
  QLabel::mouseReleaseEvent(Event);
}

TAbout::TAbout(QWidget* Parent) : QDialog(Parent)
{
  setObjectName(QStringLiteral("About"));
  setWindowTitle(tr("About"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setFixedSize(369, 153);

  QFont bold = font();
  bold.setBold(true);

  FAppTitle = new QLabel(QStringLiteral("Ardelo Dampolog"), this);
  FAppTitle->setObjectName(QStringLiteral("lAppTitle"));
  FAppTitle->setFont(bold);
  FAppTitle->setWordWrap(true);
  FAppTitle->setGeometry(16, 16, 337, 16);

  // The placeholder number stands only until FormShow replaces it on the first show.
  FAppVersion = new QLabel(VersionText(QStringLiteral("x.xx")), this);
  FAppVersion->setObjectName(QStringLiteral("lAppVersion"));
  FAppVersion->setFont(bold);
  FAppVersion->setGeometry(16, 32, 337, 16);

  auto* notice = new QLabel(tr("Copyright \u00A9 Velkor. All rights reserved."), this);
  notice->setObjectName(QStringLiteral("lNotice"));
  notice->setGeometry(16, 48, 337, 16);

  auto* logo = new TLogoWidget(this);
  logo->setObjectName(QStringLiteral("iVelkorLogo"));
  logo->setGeometry(16, 72, 153, 57);

  FWebSiteLink = new TLinkLabel(QString::fromLatin1(VelkorWebSite), this);
  FWebSiteLink->setObjectName(QStringLiteral("lWebSiteLink"));
  QFont underlined = font();
  underlined.setUnderline(true);
  FWebSiteLink->setFont(underlined);
  FWebSiteLink->setStyleSheet(QStringLiteral("color: #0000ff;"));
  FWebSiteLink->setCursor(Qt::PointingHandCursor);
  // Designed at (216, 72); a wider font moves it left rather than cutting the address off.
  FWebSiteLink->adjustSize();
  // With the box 369 wide, a link 120 pixels wide stays at 216 (369-16-120=233 is larger), while
  // one 160 wide moves to 193 to keep a 16-pixel right margin.
  FWebSiteLink->move(qMin(216, width() - 16 - FWebSiteLink->width()), 72);
  connect(FWebSiteLink, &TLinkLabel::Clicked, this, &TAbout::lWebSiteLinkClick);

  auto* ok = new QPushButton(tr("&OK"), this);
  ok->setObjectName(QStringLiteral("bbOK"));
  ok->setGeometry(278, 116, 75, 25);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TAbout::SetOpener(std::function<int(const QString&)> Opener)
{
  // An empty function falls back to OpenWebAddress, so the link handler never calls an empty
  // FOpener.
  FOpener = Opener ? std::move(Opener) : OpenWebAddress;
}

void TAbout::showEvent(QShowEvent* Event)
{
  // Refreshes the title and version on every show, not only the first.
  FormShow();
  QDialog::showEvent(Event);
}

void TAbout::keyPressEvent(QKeyEvent* Event)
{
  // Only Escape without modifiers accepts. Other keys, and Escape with a modifier, go to QDialog,
  // which would reject on Escape.
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void TAbout::FormShow()
{
  FAppTitle->setText(QStringLiteral("Ardelo Dampolog"));
  FAppVersion->setText(VersionText(QLatin1String(DampologVersion)));
}

QString TAbout::VersionText(const QString& Number)
{
  //: %1 is the program's version number.
  return tr("Version %1").arg(Number);
}

void TAbout::lWebSiteLinkClick()
{
  // The label's own text is the address handed to the opener, so the shown address and the opened
  // one are the same.
  const int result = FOpener(FWebSiteLink->text());
  // Success ends silently; only failures reach the message box.
  if (result > 32)
    return;
  UserDialogs().MessageBox(
      //: %1 says why, as a sentence.
      this, tr("Failed to open web site link: %1").arg(OpenResultReason(result)),
      QApplication::applicationName(), TMsgIcon::Error, TMsgButtons::OK);
}
