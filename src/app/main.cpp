// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.  The remembered settings place the windows;
// a design file named on the command line (or by the desktop) is opened
// once both windows exist.
#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include "calculator_window.h"
#include "data_sheet.h"
#include "design_files.h"
#include "designer_window.h"
#include "qt_translations.h"
#include "settings.h"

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
    // Qt's own dialogs and buttons in the program's language.
    planetovka::LoadQtTranslations(app, settings.Language());

    planetovka::TForm1 calculator;

    planetovka::TForm2 designer(&calculator);
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    planetovka::DesignFiles files(calculator, designer, settings);
    planetovka::DataSheet sheet(calculator, designer, files);
    files.TakeSettings();

    calculator.show();
    // A file named on the command line; the windows show before its box, if
    // it has one.
    QTimer::singleShot(0, &calculator, [&files, &calculator] {
        files.OpenFromArguments(QApplication::arguments(), &calculator);
    });
    const int code = app.exec();
    files.KeepSettings();
    return code;
}
