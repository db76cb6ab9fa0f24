// The calculator window as it opens: names, texts, states, the picture shown,
// the arrows, the tab order, the look, and the two buttons.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/state.h"
#include "tests/ui/support/calculator_fixture.h"

using namespace planetovka;

class CalculatorWindowTest : public QObject, uitest::CalculatorFixture {
    Q_OBJECT

    template <class W>
    W* Find(const char* name)
    {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("no control %s", name);
        return w;
    }
    QString TextOf(const char* name)
    {
        if (auto* e = form->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        if (auto* l = form->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }

private slots:
    void init() { OpenCalculator(); }
    void cleanup() { CloseCalculator(); }

    void windowProperties()
    {
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Transformace a dělení výkonu a momentu - jednoduchá planetovka (diferenciál)"));
        QCOMPARE(form->font().pixelSize(), 16);
        // Every control lies inside the window.
        const QRect client = form->rect();
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(w->geometry()), qPrintable(w->objectName()));
    }

    void everyControlHasItsName()
    {
        QStringList names;
        for (int i = 1; i <= 10; ++i) names << QStringLiteral("Edit%1").arg(i);
        for (int i = 1; i <= 56; ++i) names << QStringLiteral("Label%1").arg(i);
        for (int i = 1; i <= 9; ++i) names << QStringLiteral("Image%1").arg(i);
        names << "RadioGroup1"
              << "RadioGroup2"
              << "GroupBox1"
              << "CheckBox1"
              << "CheckBox2"
              << "CheckBox3"
              << "Button1"
              << "Button2";
        for (const QString& n : names) QVERIFY2(form->findChild<QWidget*>(n), qPrintable(n));
        QCOMPARE(form->findChildren<QLineEdit*>().size(), 10);

        auto* g1 = Find<RadioGroup>("RadioGroup1");
        QCOMPARE(g1->title(), QStringLiteral("Blokováno"));
        const QStringList items1 = {"Centrální kolo 1", "Věnec 2", "Unášeč U", "Diferenciál"};
        QCOMPARE(g1->Count(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(g1->Item(i)->text(), items1[i]);
        auto* g2 = Find<RadioGroup>("RadioGroup2");
        QCOMPARE(g2->title(), QStringLiteral("Vstup momentu"));
        QCOMPARE(g2->Count(), 3);
        for (int i = 0; i < 3; ++i) QCOMPARE(g2->Item(i)->text(), QStringList({"1", "2", "U"})[i]);
        QCOMPARE(Find<QGroupBox>("GroupBox1")->title(), QStringLiteral("Vstup momentu"));
        QCOMPARE(Find<QPushButton>("Button1")->text(), QStringLiteral("Konec"));
        QCOMPARE(Find<QPushButton>("Button2")->text(), QStringLiteral("Počty zubů"));
    }

    // What the user sees once the window has been refreshed for the first time.
    void startTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, const char*> rows[] = {
            {"Edit1", "80.00"},      {"Edit2", "0.00"},        {"Edit3", "80.00"},
            {"Edit4", "13000"},      {"Edit5", "  0"},         {"Edit6", "3250"},
            {"Edit7", "58.76"},      {"Edit8", "176.29"},      {"Edit9", "235.06"},
            {"Edit10", "4.000"},     {"Label4", "Verze 3"},    {"Label44", "Převod  u"},
            {"Label45", "1 U"},      {"Label46", "2"},         {"Label47", "Přípustný rozsah —"},
            {"Label48", "> 2"},      {"Label49", "n  = 9750"}, {"Label50", "S"},
            {"Label51", "z  =  30"}, {"Label53", "z  =  30"},  {"Label55", "z  =  90"},
            {"Label52", "1"},        {"Label54", "S"},         {"Label56", "2"},
            {"Label12", "[kW]"},     {"Label39", "[ot/min]"},  {"Label25", "[Nm]"},
            {"Label1", "P"},         {"Label9", "1"},          {"Label2", "P"},
            {"Label10", "2"},        {"Label3", "P"},          {"Label11", "U"},
            {"Label30", "n"},        {"Label36", "1"},         {"Label31", "n"},
            {"Label37", "2"},        {"Label32", "n"},         {"Label38", "U"},
            {"Label5", "T"},         {"Label22", "1"},         {"Label13", "T"},
            {"Label23", "2"},        {"Label18", "T"},         {"Label24", "U"},
            {"Label15", "—"},        {"Label14", "—"},         {"Label17", "/"},
            {"Label16", "\\"},       {"Label8", "→"},          {"Label21", "→"},
            {"Label35", "→"},        {"Label7", "→"},          {"Label20", "→"},
            {"Label34", "→"},
        };
        for (const auto& [name, text] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    }
    void startTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(TextOf(name.toLatin1().constData()), text);
    }

    void startStates()
    {
        for (const char* n : {"Edit2", "Edit5", "Edit8"}) QVERIFY2(!Find<QLineEdit>(n)->isEnabled(), n);
        for (const char* n : {"Edit3", "Edit6", "Edit9"}) {
            QVERIFY2(Find<QLineEdit>(n)->isEnabled(), n);
            QVERIFY2(Find<QLineEdit>(n)->isReadOnly(), n);
        }
        for (const char* n : {"Edit1", "Edit4", "Edit7", "Edit10"}) QVERIFY2(!Find<QLineEdit>(n)->isReadOnly(), n);
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(Find<QLabel>(qPrintable(QStringLiteral("Image%1").arg(i)))->isVisible(), i == 3);
        QVERIFY(!Find<QLabel>("Image3")->pixmap().isNull());
        QVERIFY(Find<QLabel>("Image8")->isVisible());
        QVERIFY(Find<QLabel>("Image9")->isVisible());
        for (int i = 51; i <= 56; ++i)
            QVERIFY(!Find<QLabel>(qPrintable(QStringLiteral("Label%1").arg(i)))->isVisible());
        for (const char* n : {"Label6", "Label19", "Label33"}) QVERIFY2(!Find<QLabel>(n)->isVisible(), n);
        QVERIFY(Find<RadioGroup>("RadioGroup2")->isVisible());
        QVERIFY(!Find<QGroupBox>("GroupBox1")->isVisible());
        QCOMPARE(ui.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(ui.RadioGroup2->ItemIndex(), 0);
        QVERIFY(!ui.RadioGroup2->Item(1)->isEnabled());
        for (QCheckBox* b : {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3}) QVERIFY(!b->isChecked());
        QCOMPARE(session->ModeCode, 3);
        QCOMPARE(session->u, 4.0);
        QVERIFY(session->CheckBoxesMuted);
    }

    void fontsAndColours()
    {
        const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0);
        const std::pair<const char*, QColor> symbols[] = {
            {"Label1", red},    {"Label9", red},    {"Label30", red},   {"Label36", red},   {"Label5", red},
            {"Label22", red},   {"Label2", blue},   {"Label10", blue},  {"Label31", blue},  {"Label37", blue},
            {"Label13", blue},  {"Label23", blue},  {"Label3", green},  {"Label11", green}, {"Label32", green},
            {"Label38", green}, {"Label18", green}, {"Label24", green},
        };
        for (const auto& [name, colour] : symbols)
            QVERIFY2(Find<QLabel>(name)->palette().color(QPalette::WindowText) == colour, name);
        for (const char* n :
             {"Label1", "Label2", "Label3", "Label30", "Label31", "Label32", "Label5", "Label13", "Label18"})
            QCOMPARE(Find<QLabel>(n)->font().pixelSize(), 23);
        for (const char* n :
             {"Label8", "Label6", "Label7", "Label21", "Label19", "Label20", "Label35", "Label33", "Label34"})
            QCOMPARE(Find<QLabel>(n)->font().pixelSize(), 19);
        for (const char* n : {"Label15", "Label14", "Label29", "Label26", "Label43", "Label40"})
            QCOMPARE(Find<QLabel>(n)->font().pixelSize(), 32);
        for (const char* n : {"Label17", "Label16", "Label28", "Label27", "Label42", "Label41"}) {
            QCOMPARE(Find<QLabel>(n)->font().pixelSize(), 29);
            QVERIFY(Find<QLabel>(n)->font().bold());
        }
        for (const char* n : {"Label12", "Label39", "Label25"})
            QVERIFY2(Find<QLabel>(n)->palette().color(QPalette::WindowText) == QColor(0, 0, 0), n);
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(Find<QLineEdit>(qPrintable(QStringLiteral("Edit%1").arg(i)))->size(), QSize(72, 28));
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(Find<QLabel>(qPrintable(QStringLiteral("Image%1").arg(i)))->geometry(), ui.Image1->geometry());
        QCOMPARE(ui.Image1->size(), QSize(300, 300));
        QCOMPARE(ui.RadioGroup2->geometry(), ui.GroupBox1->geometry());
    }

    // Each row reads: unit, field 1, arrow, symbol 1, branching, symbols 2/U,
    // arrows, fields 2 (upper) and U (lower).
    void gridReadingOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("power") << QStringList{"Label12", "Edit1",  "Label8", "Label1", "Label15",
                                              "Label17", "Label2", "Label6", "Edit2"}
                               << "Edit2"
                               << "Edit3";
        QTest::newRow("speed") << QStringList{"Label39", "Edit4",   "Label21", "Label30", "Label29",
                                              "Label28", "Label31", "Label19", "Edit5"}
                               << "Edit5"
                               << "Edit6";
        QTest::newRow("torque") << QStringList{"Label25", "Edit7",   "Label35", "Label5", "Label43",
                                               "Label42", "Label13", "Label33", "Edit8"}
                                << "Edit8"
                                << "Edit9";
    }
    void gridReadingOrder()
    {
        QFETCH(QStringList, order);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        for (int i = 1; i < order.size(); ++i) {
            auto* a = form->findChild<QWidget*>(order[i - 1]);
            auto* b = form->findChild<QWidget*>(order[i]);
            QVERIFY2(a->x() < b->x(), qPrintable(order[i - 1] + " before " + order[i]));
        }
        auto* up = form->findChild<QWidget*>(upper);
        auto* down = form->findChild<QWidget*>(lower);
        QCOMPARE(up->x(), down->x());
        QVERIFY(up->geometry().bottom() < down->y());
    }

    void tabOrder()
    {
        // From Edit1 the disabled Edit2 is skipped: the read-only Edit3 is next.
        ui.Edit1->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), ui.Edit1);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Edit3);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Edit4);

        // The whole chain from the blocked member on.
        ui.RadioGroup1->Item(1)->setFocus(Qt::TabFocusReason);
        QList<QWidget*> seen;
        for (int i = 0; i < 9; ++i) {
            seen << QApplication::focusWidget();
            uitest::PressTab();
        }
        const QList<QWidget*> expected = {ui.RadioGroup1->Item(1),
                                          ui.RadioGroup2->Item(0),
                                          ui.Edit10,
                                          ui.Edit1,
                                          ui.Edit3,
                                          ui.Edit4,
                                          ui.Edit6,
                                          ui.Edit7,
                                          ui.Edit9};
        QCOMPARE(seen, expected);
        QCOMPARE(QApplication::focusWidget(), ui.Button2);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Button1);
    }

    // After any change of the held member and the torque input Tab runs
    // through RadioGroup1, RadioGroup2, Edit10, Edit1 … Edit9, Button2,
    // Button1 and GroupBox1, each radio group at its checked item, disabled
    // and hidden controls skipped.  A click is "B" (RadioGroup1), "T"
    // (RadioGroup2) or "C" (a box of GroupBox1) with its item.
    void tabOrderAfterModeChanges_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::newRow("start") << QString();
        const QList<int> inputs[3] = {{1, 2}, {0, 2}, {0, 1}};  // the torque inputs each held member leaves
        for (int held = 0; held < 3; ++held)
            for (int input : inputs[held]) {
                const QString first = QStringLiteral("B%1 T%2").arg(held).arg(input);
                QTest::newRow(qPrintable(first)) << first;
                for (int next = 0; next < 4; ++next)
                    if (next != held) {
                        const QString row = first + QStringLiteral(" B%1").arg(next);
                        QTest::newRow(qPrintable(row)) << row;
                    }
            }
        // Into the differential and out of it again.
        for (const char* row :
             {"B3", "B3 C1", "B3 C2 C1", "B3 B0", "B3 B2", "B1 T2 B3", "B2 T1 B3 B1", "B0 T2 B3 B1 T2"})
            QTest::newRow(row) << QString::fromLatin1(row);
    }
    void tabOrderAfterModeChanges()
    {
        QFETCH(QString, clicks);
        for (const QString& c : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int item = c.mid(1).toInt();
            QCheckBox* const checkBoxes[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3};
            QAbstractButton* button = c[0] == QLatin1Char('C')   ? static_cast<QAbstractButton*>(checkBoxes[item])
                                      : c[0] == QLatin1Char('T') ? ui.RadioGroup2->Item(item)
                                                                 : ui.RadioGroup1->Item(item);
            uitest::Click(button);
        }
        if (clicks.isEmpty()) ui.RadioGroup1->Item(1)->setFocus(Qt::TabFocusReason);

        const auto checkedItem = [](RadioGroup* g) -> QWidget* {
            for (int i = 0; i < g->Count(); ++i)
                if (g->Item(i)->isChecked()) return g->Item(i);
            return nullptr;
        };
        const QList<QWidget*> order = {checkedItem(ui.RadioGroup1),
                                       checkedItem(ui.RadioGroup2),
                                       ui.Edit10,
                                       ui.Edit1,
                                       ui.Edit2,
                                       ui.Edit3,
                                       ui.Edit4,
                                       ui.Edit5,
                                       ui.Edit6,
                                       ui.Edit7,
                                       ui.Edit8,
                                       ui.Edit9,
                                       ui.Button2,
                                       ui.Button1,
                                       ui.CheckBox1,
                                       ui.CheckBox2,
                                       ui.CheckBox3};
        const auto name = [](const QWidget* w) {
            if (!w) return QStringLiteral("<none>");
            if (auto* item = qobject_cast<const QRadioButton*>(w))
                return item->parentWidget()->objectName() + QLatin1Char('/') + item->text();
            return w->objectName();
        };
        QStringList expected;
        for (QWidget* w : order)
            if (w && w->isVisible() && w->isEnabled()) expected << name(w);

        // One round from where the clicks left the focus.
        const qsizetype start = expected.indexOf(name(QApplication::focusWidget()));
        QVERIFY2(start >= 0, qPrintable(name(QApplication::focusWidget())));
        QStringList seen, wanted;
        for (qsizetype i = 1; i <= expected.size(); ++i) {
            uitest::PressTab();
            seen << name(QApplication::focusWidget());
            wanted << expected[(start + i) % expected.size()];
        }
        QCOMPARE(seen, wanted);
    }
};

QTEST_MAIN(CalculatorWindowTest)
#include "test_calculator_window.moc"
