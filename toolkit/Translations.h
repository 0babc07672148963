#pragma once
// The program is written in English; German and French ship as Qt translations beside it.
#include <QLocale>
#include <QString>
#include <QStringList>

// Whom a text is for: a person reads it in the chosen language; machine-readable output (the
// command line's JSON) keeps the program's English whatever the language.
enum class TWording { Translated, English };

// Source (marked with QT_TRANSLATE_NOOP in Context) as Wording asks for it; N, when not -1, the
// count of a %n text, which English gives as a plain decimal number.
QString Worded(const char* Context, const char* Source, TWording Wording, int N = -1);

// A language the user can choose: its code ("" follows the desktop) and its own name.
struct TLanguageChoice {
  QString Code;
  QString Name;
};

// "System" first, then English and each shipped language, each named in itself.
QList<TLanguageChoice> LanguageChoices();

// The folder holding the program's .qm files: share/dampolog/translations above the program's
// own folder (installed: /usr/share/...; in a build tree: build/share/...). Empty when none is.
QString TranslationsFolder();

// Installs Qt's own and the program's translations into the running application for Code ("":
// the desktop's LANGUAGE, LC_MESSAGES or LANG, the first of its languages that ships;
// English where none does). A language chosen in the program also makes its locale the default
// for the dates and numbers the program formats; otherwise they stay the desktop's. Returns the
// language used ("en" for the English source, also where a chosen language's file is missing).
QString InstallTranslations(const QString& Code);
