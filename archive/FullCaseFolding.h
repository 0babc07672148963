#pragma once
// Full Unicode case folding: "Straße" and "STRASSE" fold alike, which the one-to-one folding of
// QString::toCaseFolded does not do.
#include <QString>

QString FullCaseFolded(const QString& Text);
