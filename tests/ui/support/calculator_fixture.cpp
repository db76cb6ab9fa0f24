#include "tests/ui/support/calculator_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calculator/radio_group.h"
#include "core/state.h"

namespace uitest {

namespace {

// The window's control of that name and type; a missing one is listed.
template <class T>
T* Named(const QWidget* window, const QString& name, QStringList& missing)
{
    T* control = window->findChild<T*>(name);
    if (!control) missing << name;
    return control;
}

// The controls named prefix1, prefix2, … in that order.
template <class T>
void Numbered(const QWidget* window, const char* prefix, std::initializer_list<T**> controls, QStringList& missing)
{
    int number = 0;
    for (T** control : controls)
        *control = Named<T>(window, QLatin1String(prefix) + QString::number(++number), missing);
}

}  // namespace

CalculatorControls::CalculatorControls(const QWidget* w)
{
    Numbered<QLineEdit>(w, "Edit", {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10},
                        missing);
    Numbered<planetovka::RadioGroup>(w, "RadioGroup", {&RadioGroup1, &RadioGroup2}, missing);
    Numbered<QCheckBox>(w, "CheckBox", {&CheckBox1, &CheckBox2, &CheckBox3}, missing);
    Numbered<QPushButton>(w, "Button", {&Button1, &Button2}, missing);
    GroupBox1 = Named<QGroupBox>(w, QStringLiteral("GroupBox1"), missing);
    Label4 = Named<QLabel>(w, QStringLiteral("Label4"), missing);
    Image1 = Named<QLabel>(w, QStringLiteral("Image1"), missing);
}

void CalculatorFixture::OpenCalculator()
{
    boxes = std::make_unique<MessageBoxWatcher>();
    session = std::make_unique<planetovka::SessionState>();
    form = std::make_unique<planetovka::TForm1>(*session);
    ui = CalculatorControls(form.get());
    QVERIFY2(ui.missing.isEmpty(), qPrintable(ui.missing.join(QLatin1Char(' '))));
    QVERIFY(ShowActive(form.get()));
}

void CalculatorFixture::CloseCalculator()
{
    form.reset();
    session.reset();
    QVERIFY(boxes->Boxes().empty());
    QVERIFY(boxes->Unexpected().isEmpty());
    boxes.reset();
}

QLineEdit* CalculatorFixture::Edit(int i) const { return form->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i)); }

QLabel* CalculatorFixture::Label(const QString& name) const { return form->findChild<QLabel*>(name); }

void CalculatorFixture::Blocked(int item) { Click(ui.RadioGroup1->Item(item)); }

void CalculatorFixture::TorqueInput(int item) { Click(ui.RadioGroup2->Item(item)); }

Box CalculatorFixture::OneBox()
{
    std::vector<Box> seen = boxes->Take();
    if (seen.size() != 1) {
        qWarning("expected one message box, saw %d", int(seen.size()));
        return {QStringLiteral("<%1 boxes>").arg(seen.size()), {}, false};
    }
    return seen.front();
}

bool CalculatorFixture::NoBox()
{
    const std::vector<Box> seen = boxes->Take();
    for (const auto& b : seen) qWarning("unexpected box: %s", qPrintable(b.text));
    return seen.empty();
}

}  // namespace uitest
