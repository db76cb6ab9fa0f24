// The language the program speaks.  Czech is the language of its source
// texts and stays in force unless another is asked for; English comes from
// the program's own catalogue, embedded in the executable.  Qt's own texts
// (file dialogs, standard buttons) follow the same language from Qt's
// catalogues installed on the system (qtbase_<lang>).
#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace planetovka {

// The languages the program has texts for, the source language first.
QStringList AvailableLanguages();  // "cs", "en"

// Puts the language in force for every window created from now on, in place
// of one installed before.  Returns false, leaving Czech in force, for a
// language the program has no texts for, or when its catalogue cannot be
// loaded.  Qt's own catalogue is loaded where the system has it; without it
// Qt's dialogs stay in English, which is no reason to refuse the language.
bool InstallLanguage(QApplication& app, const QString& lang);

// The language in force ("cs" until another was installed).
QString LanguageInForce();

// The language a command line asks for with "--lang xx" or "--lang=xx";
// empty when it names none.
QString LanguageFromArguments(const QStringList& arguments);

// The command line without "--lang xx" or "--lang=xx": the program's name
// first, then what else it names (a design file).
QStringList WithoutLanguage(const QStringList& arguments);

}  // namespace planetovka
