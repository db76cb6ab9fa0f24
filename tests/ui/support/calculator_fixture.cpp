#include "calculator_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "radio_group.h"
#include "state.h"

namespace uitest {

void CalculatorFixture::OpenCalculator()
{
    boxes = std::make_unique<MessageBoxWatcher>();
    session = std::make_unique<planetovka::SessionState>();
    form = std::make_unique<planetovka::TForm1>(*session);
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

void CalculatorFixture::Blocked(int item) { Click(form->RadioGroup1->Item(item)); }

void CalculatorFixture::TorqueInput(int item) { Click(form->RadioGroup2->Item(item)); }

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
