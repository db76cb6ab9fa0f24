#include "app/language.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace planetovka {

namespace {

constexpr const char* kSourceLanguage = "cs";

// The translators this file installed, owned by the application.
QTranslator* programCatalogue = nullptr;
QTranslator* qtCatalogue = nullptr;
QString inForce = QString::fromLatin1(kSourceLanguage);

void Remove(QApplication& app, QTranslator*& t)
{
    if (!t) return;
    QCoreApplication::removeTranslator(t);
    if (t->parent() == &app) delete t;
    t = nullptr;
}

}  // namespace

QStringList AvailableLanguages() { return {QString::fromLatin1(kSourceLanguage), QStringLiteral("en")}; }

bool InstallLanguage(QApplication& app, const QString& lang)
{
    const QString wanted = lang.trimmed().toLower();
    if (!AvailableLanguages().contains(wanted)) return false;

    auto* program = new QTranslator(&app);
    if (wanted != QLatin1String(kSourceLanguage) &&
        !program->load(QStringLiteral("planetovka_%1").arg(wanted), QStringLiteral(":/i18n"))) {
        delete program;
        return false;
    }
    Remove(app, programCatalogue);
    Remove(app, qtCatalogue);
    if (wanted != QLatin1String(kSourceLanguage)) {
        QCoreApplication::installTranslator(program);
        programCatalogue = program;
    } else {
        delete program;  // the source texts are Czech
    }

    // Qt's texts are English at their source; for another language its own
    // catalogue, where the system has one.
    if (wanted != QLatin1String("en")) {
        auto* qt = new QTranslator(&app);
        if (qt->load(QStringLiteral("qtbase_%1").arg(wanted), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            qtCatalogue = qt;
        } else {
            delete qt;
        }
    }
    inForce = wanted;
    return true;
}

QString LanguageInForce() { return inForce; }

QString LanguageFromArguments(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == option) return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (a.startsWith(option + QLatin1Char('='))) return a.mid(option.size() + 1);
    }
    return {};
}

QStringList WithoutLanguage(const QStringList& arguments)
{
    const QString option = QStringLiteral("--lang");
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i > 0 && a == option) {
            ++i;  // and its value
            continue;
        }
        if (i > 0 && a.startsWith(option + QLatin1Char('='))) continue;
        rest.append(a);
    }
    return rest;
}

}  // namespace planetovka
