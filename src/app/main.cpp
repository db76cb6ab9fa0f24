// Start-up: the calculator first (its creation sets the calculator's start
// values and makes it the main window), then the designer, hidden until
// "Počty zubů" opens it modally.
#include <QApplication>
#include <QDialog>

#include "calculator_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    planetovka::TForm1 calculator;

    QDialog designer(&calculator);
    designer.setObjectName(QStringLiteral("Form2"));
    calculator.SetDesignerOpener([&designer] { designer.exec(); });

    calculator.show();
    return app.exec();
}
