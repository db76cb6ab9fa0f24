// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "calculator_window.h"
#include "designer_window.h"
#include "language.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("planetovka"));
    // The desktop entry's name: a Wayland compositor matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.planetovka.Planetovka"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/planetovka.svg")));

    // Czech, Qt's dialogs included, unless the command line asks for another
    // language ("--lang en").
    const QString asked = planetovka::LanguageFromArguments(QCoreApplication::arguments());
    if (!planetovka::InstallLanguage(app, asked.isEmpty() ? QStringLiteral("cs") : asked))
        std::fprintf(stderr, "planetovka: jazyk \"%s\" není k dispozici (%s)\n", qPrintable(asked),
                     qPrintable(planetovka::AvailableLanguages().join(QStringLiteral(", "))));

    planetovka::TForm1 calculator;

    planetovka::TForm2 designer(&calculator);
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    calculator.show();
    return app.exec();
}
