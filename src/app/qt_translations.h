// Qt's own texts (file dialogs, the print dialog, standard buttons) in the
// program's language, from Qt's translations (Debian: qt6-translations-l10n).
#pragma once

#include <QString>

class QCoreApplication;

namespace planetovka {

// Installs Qt's catalogue of the language ("cs", "en") on the application;
// false when there is none (English, or the translations not installed),
// and Qt speaks English.
bool LoadQtTranslations(QCoreApplication& app, const QString& language);

}  // namespace planetovka
