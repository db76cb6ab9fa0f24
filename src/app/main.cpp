// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.  The remembered settings place the windows;
// a design file named on the command line (or by the desktop) is opened
// once both windows exist.
#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>
#include <cstdio>

#include "app/data_sheet.h"
#include "app/design_files.h"
#include "app/language.h"
#include "app/settings.h"
#include "calculator/calculator_window.h"
#include "designer/designer_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("planetovka"));
    QApplication::setOrganizationName(QStringLiteral("planetovka"));
    // The desktop entry's name: a Wayland compositor matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.planetovka.Planetovka"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/planetovka.svg")));

    QSettings store;
    planetovka::Settings settings(store);
    // The language the command line asks for ("--lang en"), else the one
    // remembered, else Czech; Qt's own dialogs follow it.
    const QStringList arguments = QCoreApplication::arguments();
    const QString asked = planetovka::LanguageFromArguments(arguments);
    const QString language = asked.isEmpty() ? settings.Language() : asked;
    if (!planetovka::InstallLanguage(app, language)) {
        std::fprintf(stderr, "planetovka: jazyk \"%s\" není k dispozici (%s)\n", qPrintable(language),
                     qPrintable(planetovka::AvailableLanguages().join(QStringLiteral(", "))));
        // Czech, with Qt's own Czech texts.
        planetovka::InstallLanguage(app, planetovka::AvailableLanguages().first());
    }

    // The state both windows work on, for the whole run.
    planetovka::SessionState session;
    planetovka::TForm1 calculator(session);

    planetovka::TForm2 designer(session, &calculator);
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    planetovka::DesignFiles files(session, calculator, designer, settings);
    planetovka::DataSheet sheet(session, designer, files);
    files.TakeSettings();

    calculator.show();
    // A file named on the command line; the windows show before its box, if
    // it has one.
    const QStringList rest = planetovka::WithoutLanguage(arguments);
    QTimer::singleShot(0, &calculator, [&files, &calculator, rest] { files.OpenFromArguments(rest, &calculator); });
    const int code = app.exec();
    files.KeepSettings();
    return code;
}
