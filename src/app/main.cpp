#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget calculator;
    calculator.setObjectName("Form1");
    calculator.setWindowTitle(QString::fromUtf8(
        "Transformace a dělení výkonu a momentu - jednoduchá planetovka (diferenciál)"));
    calculator.resize(799, 546);
    calculator.show();
    return app.exec();
}
