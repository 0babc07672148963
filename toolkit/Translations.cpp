#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

const QString ProgramCatalog = QStringLiteral("dampolog_");

bool Ships(const QString& Folder, const QString& Language)
{
  return !Folder.isEmpty() &&
         QFileInfo::exists(Folder + u'/' + ProgramCatalog + Language + QStringLiteral(".qm"));
}

// The desktop's languages in its order of preference, as bare language codes ("de", "fr").
QString DesktopLanguage(const QString& Folder)
{
  // The pseudo-language, which marks every translated text, is no locale Qt knows; it is found
  // in the build tree only, where LANGUAGE=pseudo shows what was never passed through translation.
  if (qEnvironmentVariable("LANGUAGE").split(u':').contains(u"pseudo") &&
      Ships(Folder, u"pseudo"_s))
    return u"pseudo"_s;
  for (const QString& tag : QLocale::system().uiLanguages()) {
    const QString language = QLocale(tag).name().section(u'_', 0, 0);
    // English is the program's own: preferring it ends the search, even if others follow.
    if (language == u"en" || language == u"C")
      return QStringLiteral("en");
    if (Ships(Folder, language))
      return language;
  }
  return QStringLiteral("en");
}

// The translator lives as long as the application that uses it.
bool Install(const QString& File, const QString& Folder)
{
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(File, Folder) && QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

} // namespace

QString Worded(const char* Context, const char* Source, TWording Wording, int N)
{
  if (Wording == TWording::Translated)
    return QCoreApplication::translate(Context, Source, nullptr, N);
  QString text = QString::fromUtf8(Source);
  return N == -1 ? text : text.replace(QStringLiteral("%n"), QString::number(N));
}

QList<TLanguageChoice> LanguageChoices()
{
  //: The language choice that follows the desktop's language
  return {{QString(), QCoreApplication::translate("TLanguageChoice", "System")},
          {QStringLiteral("en"), QStringLiteral("English")},
          {QStringLiteral("de"), QStringLiteral("Deutsch")},
          {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")}};
}

QString TranslationsFolder()
{
  QDir dir(QCoreApplication::applicationDirPath());
  // The build tree keeps programs and tests up to three folders below its top.
  for (int up = 0; up < 4; ++up) {
    const QString candidate = dir.filePath(QStringLiteral("../share/dampolog/translations"));
    if (QFileInfo(candidate).isDir())
      return QDir::cleanPath(candidate);
    if (!dir.cdUp())
      break;
  }
  return {};
}

QString InstallTranslations(const QString& Code)
{
  const QString folder = TranslationsFolder();
  const bool chosen = !Code.isEmpty();
  QString language = chosen ? Code : DesktopLanguage(folder);
  if (!Ships(folder, language))
    language = QStringLiteral("en");
  // Formats follow a language chosen in the program; otherwise they are the desktop's own. The
  // desktop's locale is kept where it speaks that language (de_AT stays Austrian).
  if (chosen && QLocale::system().name().section(u'_', 0, 0) != language)
    QLocale::setDefault(language == u"en" ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                          : QLocale(language));
  // English first: the texts with a count have their English forms there, and a translation
  // installed later is searched before it.
  Install(ProgramCatalog + QStringLiteral("en"), folder);
  if (language != u"en") {
    Install(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Install(ProgramCatalog + language, folder);
  }
  return language;
}
