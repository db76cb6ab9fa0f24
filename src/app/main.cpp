// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.
#include <QApplication>
#include <QIcon>

#include "calculator_window.h"
#include "designer_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("planetovka"));
    // The desktop entry's name: a Wayland compositor matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.planetovka.Planetovka"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/planetovka.svg")));

    planetovka::TForm1 calculator;

    planetovka::TForm2 designer(&calculator);
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    calculator.show();
    return app.exec();
}
