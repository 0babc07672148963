#pragma once
// A test's own language: the program's catalogues installed for as long as the scope lasts.
#include "Translations.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The program's catalogues for Language (with the English forms of counted texts beneath them),
// installed while the scope lasts.
class TLanguageScope {
public:
  explicit TLanguageScope(const QString& Language)
  {
    QStringList names{QStringLiteral("en")};
    if (Language != QLatin1String("en"))
      names << Language;
    for (const QString& name : std::as_const(names)) {
      auto translator = std::make_unique<QTranslator>();
      if (!translator->load(QStringLiteral("dampolog_") + name, TranslationsFolder()))
        continue;
      QCoreApplication::installTranslator(translator.get());
      FTranslators.push_back(std::move(translator));
    }
  }
  ~TLanguageScope()
  {
    for (const auto& translator : FTranslators)
      QCoreApplication::removeTranslator(translator.get());
  }
  size_t Loaded() const { return FTranslators.size(); }

private:
  std::vector<std::unique_ptr<QTranslator>> FTranslators;
};
