// The calculator in English, as a user who started it with "--lang en" meets
// it: the captions, the boxes of refused entries and what a change of mode
// writes.  Back in Czech, a new window speaks Czech again.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/language.h"
#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/state.h"
#include "tests/ui/support/calculator_fixture.h"

using namespace planetovka;

namespace {

// Dereferences the cast unchecked, so it may be called only once the application exists, as it
// does inside the test slots.
QApplication& App() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

}  // namespace

// Runs the English cases. The language is installed once for the class, while each test function
// and each data row gets a window and a session of its own, so no row depends on the one before.
// QObject has to stay the first base, as moc requires.
class CalculatorEnglishTest : public QObject, uitest::CalculatorFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first init, so the first window is already created in
    // English.
    void initTestCase() { QVERIFY(InstallLanguage(App(), QStringLiteral("en"))); }
    void cleanupTestCase() { QVERIFY(InstallLanguage(App(), QStringLiteral("cs"))); }
    void init() { OpenCalculator(); }
    // Runs after a failed check too, so the next row does not inherit the window.
    void cleanup() { CloseCalculator(); }

    void captions()
    {
        QCOMPARE(form->windowTitle(),
                 QStringLiteral(
                     "Transformation and division of power and torque - simple planetary gear set (differential)"));
        QCOMPARE(ui.RadioGroup1->title(), QStringLiteral("Held"));
        const QStringList held = {QStringLiteral("Sun gear 1"), QStringLiteral("Ring gear 2"),
                                  QStringLiteral("Carrier U"), QStringLiteral("Differential")};
        // The index is the item number that Blocked takes in the tests below: 0 sun gear, 1 ring
        // gear, 2 carrier, 3 differential.
        for (int i = 0; i < held.size(); ++i) QCOMPARE(ui.RadioGroup1->Item(i)->text(), held[i]);
        QCOMPARE(ui.RadioGroup2->title(), QStringLiteral("Torque input"));
        QCOMPARE(ui.GroupBox1->title(), QStringLiteral("Torque input"));
        // Label4, Label48 and TurningLine change with the mode; the texts here are those of the
        // start mode 3.
        const std::pair<const char*, QString> labels[] = {
            {"Label4", QStringLiteral("Variant 3")},
            {"Label44", QStringLiteral("Ratio  u")},
            {"Label47", QStringLiteral("Admissible range —")},
            {"Label48", QStringLiteral("> 2")},
            {"Label12", QStringLiteral("[kW]")},
            {"Label39", QStringLiteral("[rpm]")},
            {"Label25", QStringLiteral("[Nm]")},
            {"TurningLine", QStringLiteral("1 and U turn in the same direction")},
        };
        for (const auto& [name, text] : labels) QCOMPARE(Label(QString::fromLatin1(name))->text(), text);
        QCOMPARE(ui.Button1->text(), QStringLiteral("Exit"));
        QCOMPARE(ui.Button2->text(), QStringLiteral("Tooth numbers"));
        // The notes of the turning line and of the satellite speed.
        QVERIFY(Label("TurningLine")->toolTip().startsWith(QStringLiteral("Sense of rotation of the members:")));
        // The note is compared whole, in the wording for a session without a tooth set. At the
        // start z2/z1 is 3, so the assumed zS = (z2 − z1)/2 equals z1.
        QCOMPARE(
            Label("Label49")->toolTip(),
            QStringLiteral("Speed of the planet relative to the carrier from the members' speeds as for a gear set "
                           "with zS = (z2 − z1)/2, z2/z1 from the speeds. No tooth set was taken over from the tooth "
                           "number design. With a set taken over from the design, |n1 − nU|·z1/zS holds with its zS."));
    }

    // A refused entry shows its box in English with the caption of every
    // error box, and the cursor stays in the field.
    void refusedEntry_data()
    {
        QTest::addColumn<int>("blocked");  // the item of "Blokováno" chosen first, -1 none
        // The number in the field's name: 1 to 3 are the powers, 4 to 6 the speeds, 7 to 9 the
        // torques, each for members 1, 2 and U; 10 is the ratio.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << -1 << 4 << QStringLiteral("abc")
                                   << QStringLiteral("Invalid number format, enter the value again");
        QTest::newRow("zero power") << -1 << 1 << QStringLiteral("0")
                                    << QStringLiteral("Power must be greater than zero");
        // A negative speed gets the same message as zero, since the rule is "greater than zero".
        QTest::newRow("zero speed") << -1 << 4 << QStringLiteral("-5")
                                    << QStringLiteral("Speed must be greater than zero");
        QTest::newRow("zero torque") << -1 << 7 << QStringLiteral("0")
                                     << QStringLiteral("Torque must be greater than zero");
        // The start mode 3 takes ratios above 2, so 1.5 is a valid number out of range. With the
        // sun gear held and gear 2 as the input the same 1.5 would be accepted.
        QTest::newRow("ratio outside its range")
            << -1 << 10 << QStringLiteral("1.5") << QStringLiteral("The ratio entered is outside the possible range");
        // Positive, so it passes the zero check, but at 80 kW the torque 30000·80/(π·1e-310) is
        // about 7.6e315, beyond the largest double of about 1.8e308.
        QTest::newRow("meaningless result")
            << -1 << 4 << QStringLiteral("1e-310")
            << QStringLiteral("The value entered leads to a meaningless result, enter it again");
        // Mode 7: P2 ≤ |P1 − PU| = 40 kW.
        QTest::newRow("power above its bound")
            << 3 << 2 << QStringLiteral("50") << QStringLiteral("Power P2 must be smaller");
    }

    void refusedEntry()
    {
        QFETCH(int, blocked);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The mode is chosen before typing: while a refused entry holds the focus, a click on the
        // group only brings its box up again.
        if (blocked >= 0) Blocked(blocked);
        uitest::TypeInto(Edit(field), typed);
        // The watcher has recorded the box and answered it with OK; taking it here also keeps it
        // from being left unread at cleanup.
        const uitest::Box box = OneBox();
        // The two leading blanks and the one before the exclamation mark are part of the caption;
        // the comparison is exact.
        QCOMPARE(box.caption, QStringLiteral("  Error !"));
        QCOMPARE(box.text, message);
        QVERIFY(box.plain);
        QCOMPARE(QApplication::focusWidget(), Edit(field));
    }

    // What a change of mode writes: the mode's caption, the ratio's range
    // (with a decimal point) and the turning line.
    void modeChange_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("input");  // -1: as the choice leaves it
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("line");
        // Item 2 of the torque input is U. With i = z2/z1 above 1 the ratio here is i/(1 + i),
        // hence between 0.5 and 1; i = 3 gives 0.75.
        QTest::newRow("sun gear held, input U")
            << 0 << 2 << QStringLiteral("Variant 2") << QStringLiteral("( 0.5 ... 1)")
            << QStringLiteral("2 and U turn in the same direction");
        // Here the ratio is 1/(1 + i), which stays below 0.5; i = 3 gives 0.25.
        QTest::newRow("ring gear held, input U")
            << 1 << 2 << QStringLiteral("Variant 4") << QStringLiteral("( 0 ... 0.5)")
            << QStringLiteral("1 and U turn in the same direction");
        // With the carrier held the ratio is i itself, so its only bound is 1.
        QTest::newRow("carrier held") << 2 << -1 << QStringLiteral("Variant 5") << QStringLiteral("> 1")
                                      << QStringLiteral("2 turns against 1");
        QTest::newRow("differential") << 3 << -1 << QStringLiteral("Variant 7") << QString()
                                      << QStringLiteral("2 turns against 1 and U");
    }

    void modeChange()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(QString, caption);
        QFETCH(QString, range);
        QFETCH(QString, line);
        // The held member comes first, because the torque input is then chosen within the mode it
        // leads to.
        Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        QVERIFY(NoBox());
        QCOMPARE(Label("Label4")->text(), caption);
        // The differential's row leaves the range empty, and Label48 is then not checked.
        if (!range.isEmpty()) QCOMPARE(Label("Label48")->text(), range);
        QCOMPARE(Label("TurningLine")->text(), line);
        // The i = 3.000 expected below follows from the start ratio u = 4 with the ring gear held,
        // where u = 1 + i.
        if (blocked == 3) {
            QVERIFY(ui.GroupBox1->isVisible());
            QVERIFY(
                Edit(7)->toolTip().contains(QStringLiteral("In the differential the relations of the gear set hold")));
            QVERIFY(Label("Label49")->toolTip().startsWith(QStringLiteral(
                "Speed of the planet relative to the carrier |n1 − nU|·z1/zS with zS/z1 = (i − 1)/2, i = z2/z1 = 3.000.")));
        }
    }

    // Czech again: a window created after the switch is Czech, its error box
    // included.
    void backToCzech()
    {
        // Closes the window that init opened, so that the switch happens with none open; cleanup
        // later closes the one opened here, and the calls stay paired.
        CloseCalculator();
        QVERIFY(InstallLanguage(App(), QStringLiteral("cs")));
        OpenCalculator();
        QCOMPARE(ui.RadioGroup1->title(), QStringLiteral("Blokováno"));
        QCOMPARE(Label("TurningLine")->text(), QStringLiteral("1 a U se otáčejí stejným směrem"));
        uitest::TypeInto(Edit(1), QStringLiteral("0"));
        const uitest::Box box = OneBox();
        QCOMPARE(box.caption, QStringLiteral("  Chyba !"));
        QCOMPARE(box.text, QStringLiteral("Výkon musí být větší než nula"));
        // initTestCase sets English only once, so a test added after this one would otherwise
        // start in Czech.
        QVERIFY(InstallLanguage(App(), QStringLiteral("en")));
    }
};

// Supplies main, which builds the application and runs the private slots. The moc output is
// included below it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CalculatorEnglishTest)
#include "test_calculator_english.moc"
