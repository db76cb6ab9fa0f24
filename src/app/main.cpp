// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.
#include <QApplication>

#include "calculator_window.h"
#include "designer_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    planetovka::TForm1 calculator;

    planetovka::TForm2 designer(&calculator);
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    calculator.show();
    return app.exec();
}
