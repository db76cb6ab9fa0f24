// The calculator's entry fields as a user types into them: the road of one
// calculation, refusals with their boxes, bounds with their resets, the
// ratio's ranges, the hidden information command and the designer hand-over.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/relations.h"
#include "core/state.h"
#include "tests/ui/support/calculator_fixture.h"

using namespace planetovka;

namespace {

const QString kError = QStringLiteral("  Chyba !");
const QString kFormat = QStringLiteral("Chyba číselného formátu, opakuj zadání");
const QString kRange = QStringLiteral("Zadaný převodový poměr je mimo možný rozsah");

}  // namespace

class CalculatorInputsTest : public QObject, uitest::CalculatorFixture {
    Q_OBJECT

private slots:
    void init() { OpenCalculator(); }
    void cleanup() { CloseCalculator(); }

    void roadOfOneCalculation()
    {
        uitest::TypeInto(Edit(4), QStringLiteral("2000"));
        QVERIFY(NoBox());
        QCOMPARE(QApplication::focusWidget(), Edit(4));
        QCOMPARE(session->n1, 2000.0);
        QCOMPARE(session->LastInput, 4);
        QVERIFY(std::abs(session->T1 - 381.9718634) < 1e-6);
        QCOMPARE(session->PU, 80.0);
        QCOMPARE(session->nU, 500.0);
        QVERIFY(std::abs(session->TU - 1527.887454) < 1e-6);
        QVERIFY(std::abs(session->T2 - 1145.915590) < 1e-6);
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "0.00", "80.00", "2000", "  0", "500", "381.97", "1145.92", "1527.89"}));
        QCOMPARE(form->findChild<QLabel*>("Label49")->text(), QStringLiteral("n  = 1500"));

        // Enter once more runs the follow-up again and shows nothing.
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(Edit(6)->text(), QStringLiteral("500"));
    }

    // Entries at the input member of each single-blocked mode are carried to
    // its output member.
    void carrying_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("mode 3, P1") << -1 << -1 << 1 << "40" << QStringList{"40.00", "0.00",  "40.00", "13000", "  0",
                                                                            "3250",  "29.38", "88.15", "117.53"};
        QTest::newRow("mode 3, T1") << -1 << -1 << 7 << "100"
                                    << QStringList{"136.14", "0.00",   "136.14", "13000", "  0",
                                                   "3250",   "100.00", "300.00", "400.00"};
        QTest::newRow("mode 4, nU") << -1 << 2 << 6 << "1000"
                                    << QStringList{"80.00", "0.00",   "80.00",  "4000",  "  0",
                                                   "1000",  "190.99", "572.96", "763.94"};
        QTest::newRow("mode 5, n1") << 2 << -1 << 4 << "1500"
                                    << QStringList{"80.00", "80.00",  "0.00",    "1500",   "500",
                                                   "  0",   "509.30", "1527.89", "2037.18"};
        QTest::newRow("mode 1, P2") << 0 << -1 << 2 << "60" << QStringList{"0.00", "60.00", "60.00", "  0",  "13000",
                                                                           "9750", "14.69", "44.07", "58.76"};
    }
    void carrying()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, field);
        QFETCH(QString, text);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        uitest::TypeInto(Edit(field), text);
        QVERIFY(NoBox());
        QTEST(FieldTexts(), "values");
    }

    // Refused entries: the box, the focus back, the text and the value as typed.
    void refusals_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("stored");
        QTest::newRow("letters") << 1 << "abc" << kFormat << 0.0;
        QTest::newRow("decimal comma") << 1 << "2,5" << kFormat << 2.0;
        QTest::newRow("empty") << 4 << "" << kFormat << 0.0;
        QTest::newRow("trailing blank") << 7 << "12 " << kFormat << 12.0;
        QTest::newRow("zero power") << 1 << "0"
                                    << "Výkon musí být větší než nula" << 0.0;
        QTest::newRow("negative speed") << 4 << "-5"
                                        << "Otáčky musí být větší než nula" << -5.0;
        QTest::newRow("zero torque") << 7 << "0"
                                     << "Krouticí moment musí být větší než nula" << 0.0;
        QTest::newRow("negative torque") << 7 << "-1e3"
                                         << "Krouticí moment musí být větší než nula" << -1000.0;
    }
    void refusals()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(double, stored);
        const QStringList before = FieldTexts();
        uitest::TypeInto(Edit(field), text);
        const uitest::Box box = OneBox();
        QCOMPARE(box.caption, kError);
        QCOMPARE(box.text, message);
        QVERIFY(box.plain);
        QCOMPARE(QApplication::focusWidget(), Edit(field));
        QCOMPARE(Edit(field)->text(), text);
        double* const variables[] = {&session->P1, &session->P2, &session->PU, &session->n1, &session->n2,
                                     &session->nU, &session->T1, &session->T2, &session->TU};
        QCOMPARE(*variables[field - 1], stored);
        QVERIFY(session->ParseStatus != 0 || message != kFormat);
        // Nothing else was recomputed or rewritten.
        QStringList after = FieldTexts();
        after[field - 1] = before[field - 1];
        QCOMPARE(after, before);

        // Leaving the field shows the same box again and keeps the focus.
        uitest::PressTab();
        QCOMPARE(OneBox().text, message);
        QCOMPARE(QApplication::focusWidget(), Edit(field));

        // A correct entry ends it.
        uitest::TypeInto(Edit(field), QStringLiteral("100"));
        QVERIFY(NoBox());
        uitest::PressTab();
        QVERIFY(NoBox());
        QVERIFY(QApplication::focusWidget() != Edit(field));
    }

    void clickWhileRefusedOnlyShowsTheBox()
    {
        uitest::TypeInto(Edit(1), QStringLiteral("0"), false);
        QCOMPARE(QApplication::focusWidget(), Edit(1));
        for (int attempt = 0; attempt < 2; ++attempt) {
            Blocked(2);
            QCOMPARE(OneBox().text, QStringLiteral("Výkon musí být větší než nula"));
            QCOMPARE(ui.RadioGroup1->ItemIndex(), 1);
            QVERIFY(ui.RadioGroup1->Item(1)->isChecked());
            QCOMPARE(session->ModeCode, 3);
            QCOMPARE(QApplication::focusWidget(), Edit(1));
        }
        uitest::Click(ui.Button1);  // not even "Konec" acts
        QCOMPARE(OneBox().text, QStringLiteral("Výkon musí být větší než nula"));
        QVERIFY(form->isVisible());
    }

    // A field that is read-only re-parses its rounded text when left.
    void leavingAReadOnlyField()
    {
        ui.Edit9->setFocus(Qt::OtherFocusReason);
        uitest::PressTab();
        QVERIFY(NoBox());
        QCOMPARE(session->TU, 235.06);
        QVERIFY(std::abs(session->PU - 80.0001) < 1e-4);
        QCOMPARE(Edit(8)->text(), QStringLiteral("176.30"));

        // Enter in a read-only field validates too.
        ui.Edit3->setFocus(Qt::OtherFocusReason);
        Edit(3)->setText(QStringLiteral("79.00"));  // as if it had been so; read-only takes no keys
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->PU, 79.0);
    }

    // The output follows the input whole: a rounded output speed re-parsed on
    // leaving its read-only field is put right by the next input entry, so
    // that every member still obeys P = T·n·π/30000.
    void outputFollowsTheInputAfterARoundedSpeed()
    {
        uitest::TypeInto(Edit(4), QStringLiteral("1001"));
        QCOMPARE(Edit(6)->text(), QStringLiteral("250"));  // 250.25 shown rounded
        ui.Edit6->setFocus(Qt::OtherFocusReason);
        uitest::PressTab();
        QCOMPARE(session->nU, 250.0);

        uitest::TypeInto(Edit(1), QStringLiteral("50"));
        QVERIFY(NoBox());
        QCOMPARE(session->nU, 250.25);
        for (Member m : {Member::One, Member::U})
            QVERIFY(std::abs(PowerOf(*session, m) - PowerFrom(TorqueOf(*session, m), SpeedOf(*session, m))) <
                    1e-9 * PowerOf(*session, m));
    }

    // A read-only field whose rounded text would be refused ("  0" for a
    // speed below 0.5) cannot be corrected by the user: leaving it keeps the
    // precise value and lets the focus go.
    void leavingAReadOnlyFieldThatShowsZero()
    {
        uitest::TypeInto(Edit(4), QStringLiteral("1"));
        QCOMPARE(Edit(6)->text(), QStringLiteral("  0"));
        ui.Edit6->setFocus(Qt::OtherFocusReason);
        uitest::PressTab();
        QVERIFY(NoBox());
        QCOMPARE(session->nU, 0.25);
        QVERIFY(QApplication::focusWidget() != ui.Edit6);
        uitest::Click(ui.RadioGroup1->Item(2));
        QVERIFY(NoBox());
        QCOMPARE(session->ModeCode, 5);
    }

    void powerBoundWithItsReset()
    {
        Blocked(0);
        Blocked(3);  // from mode 1: mode 8, ring gear is the input
        QCOMPARE(session->ModeCode, 8);
        QCOMPARE(session->P2, 80.0);  // |P2 − PU| = 40 bounds P1
        QCOMPARE(session->PU, 40.0);
        uitest::TypeInto(Edit(1), QStringLiteral("45"));
        const uitest::Box box = OneBox();
        QCOMPARE(box.caption, kError);
        QCOMPARE(box.text, QStringLiteral("Výkon P1 musí být menší"));
        QCOMPARE(session->P1, 40.0);
        QCOMPARE(Edit(1)->text(), QStringLiteral("40.00"));
        QCOMPARE(QApplication::focusWidget(), Edit(1));
        // Equal to the bound passes (the reset text itself is accepted).
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->PU, 40.0);

        // A bound with more decimals is shown rounded down, so that confirming
        // the shown text is accepted and not refused again.
        uitest::TypeInto(Edit(1), QStringLiteral("33.337"));
        QVERIFY(NoBox());
        uitest::TypeInto(Edit(1), QStringLiteral("34"));
        QCOMPARE(OneBox().text, QStringLiteral("Výkon P1 musí být menší"));
        QCOMPARE(Edit(1)->text(), QStringLiteral("33.33"));
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->P1, 33.33);
    }

    // Large values are shown with every digit, and the shown text, confirmed
    // again, is accepted and keeps the value.
    void largeValuesShownAndConfirmedAgain_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("P1 1e39") << 1 << "1e39"
                                 << "999999999999999939709166371603178586112.00";
        QTest::newRow("P1 1e50") << 1 << "1e50"
                                 << "100000000000000007629769841091887003294964970946560.00";
        QTest::newRow("n1 1e60") << 4 << "1e60"
                                 << "999999999999999949387135297074018866963645011013410073083904";
        QTest::newRow("T1 1e45") << 7 << "1e45"
                                 << "999999999999999929757289024535551219930759168.00";
    }
    void largeValuesShownAndConfirmedAgain()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        double* const variables[] = {&session->P1, nullptr, nullptr, &session->n1, nullptr, nullptr, &session->T1};
        uitest::TypeInto(Edit(field), text);
        QVERIFY(NoBox());
        QCOMPARE(Edit(field)->text(), shown);
        const double value = *variables[field - 1];
        QCOMPARE(value, text.toDouble());
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(*variables[field - 1], value);
        uitest::PressTab();
        QVERIFY(NoBox());
        QCOMPARE(*variables[field - 1], value);
    }

    // A power entered far below the others leaves a difference bound lost in
    // rounding: no positive entry could pass it, and the field would hold the
    // focus for ever.  A tiny bound shows the digits that make it acceptable.
    void boundsThatWouldTrapTheField()
    {
        Blocked(3);  // mode 7: P2 ≤ |P1 − PU|
        QCOMPARE(session->ModeCode, 7);
        uitest::TypeInto(Edit(2), QStringLiteral("1e-12"));
        QVERIFY(NoBox());
        QCOMPARE(session->PU, session->P1);  // 80 − 1e-12 is 80
        uitest::TypeInto(Edit(2), QStringLiteral("5"));
        QVERIFY(NoBox());
        QCOMPARE(session->P2, 5.0);
        QCOMPARE(session->PU, 75.0);

        uitest::TypeInto(Edit(2), QStringLiteral("0.0000127"));
        QVERIFY(NoBox());
        uitest::TypeInto(Edit(2), QStringLiteral("1"));
        QCOMPARE(OneBox().text, QStringLiteral("Výkon P2 musí být menší"));
        QCOMPARE(Edit(2)->text(), QStringLiteral("0.00001"));  // the fewest decimals that pass
        uitest::PressEnter();
        QVERIFY(NoBox());
    }

    // A difference bound lost in rounding (P1 far below P2, so that PU reads
    // as P2) still leaves the partner its honest bound: below the sum
    // member's flow, so that the third member keeps some power; above it,
    // the field's message and a reset that is accepted when confirmed.  A
    // torque keeps the three powers, whatever it is: the torques follow the
    // set's balance (T2 = 3·T1, TU = 4·T1 for z 30/30/90).
    void lostDifferenceLeavesThePartnersBound()
    {
        Blocked(0);
        Blocked(3);  // mode 8: sum member 2; P1 ≤ |P2 − PU|
        QCOMPARE(session->ModeCode, 8);
        uitest::TypeInto(Edit(1), QStringLiteral("1e-12"));
        QVERIFY(NoBox());
        QCOMPARE(session->PU, session->P2);  // 80 − 1e-12 is 80
        uitest::TypeInto(Edit(7), QStringLiteral("1e6"));
        QVERIFY(NoBox());
        QCOMPARE(session->P1, 1e-12);
        QCOMPARE(session->P2, 80.0);
        QCOMPARE(session->T2, 3e6);
        QCOMPARE(session->TU, 4e6);
        QCOMPARE(Edit(8)->text(), QStringLiteral("3000000.00"));
        uitest::TypeInto(Edit(1), QStringLiteral("100"));
        QCOMPARE(OneBox().text, QStringLiteral("Výkon P1 musí být menší"));
        QCOMPARE(Edit(1)->text(), QStringLiteral("79.99"));
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->P1, 79.99);
        QVERIFY(std::abs(session->PU - 0.01) < 1e-9);
    }

    void torqueBoundWithItsReset()
    {
        Blocked(0);
        Blocked(3);                   // mode 8 with box 2
        uitest::Click(ui.CheckBox1);  // boxes 1 and 2 by box 1: mode 10
        QCOMPARE(session->ModeCode, 10);
        // The carrier keeps 40 kW at 4875 rev/min (mode 8 from 80 kW at
        // 13000 rev/min at the ring: nU = 13000·3/8).  T1·n1 + T2·n2 =
        // 2 · 600000/π = 381971.86: the reset is 381971.86/4875 − 0.005 =
        // 78.34820 N·m.
        uitest::TypeInto(Edit(9), QStringLiteral("100000"));
        QCOMPARE(OneBox().text, QStringLiteral("Krouticí moment Tu musí být menší"));
        QVERIFY2(std::abs(session->TU - 78.3482027529) < 1e-8, qPrintable(QString::number(session->TU, 'g', 12)));
        QCOMPARE(Edit(9)->text(), QStringLiteral("78.35"));
        QCOMPARE(QApplication::focusWidget(), Edit(9));
    }

    // Speeds near 1e20 leave torques near 1e-17: the text offered after a
    // torque reset must pass the very test that refused the entry, and the
    // value stored with it must be the positive value the text shows.
    void torqueResetAtExtremeSpeeds()
    {
        Blocked(3);  // mode 7: TU·nU ≤ |T1·n1 − T2·n2|
        uitest::TypeInto(Edit(5), QStringLiteral("1e20"));
        QVERIFY(NoBox());
        // The bound allows about 1.7e-15 N·m: 525 is far above it, and the
        // margin of 0.005 N·m is larger than the bound itself.
        uitest::TypeInto(Edit(9), QStringLiteral("525"));
        QCOMPARE(OneBox().text, QStringLiteral("Krouticí moment Tu musí být menší"));
        QVERIFY2(session->TU > 0, qPrintable(QString::number(session->TU)));
        const double stored = session->TU;
        const QString offered = Edit(9)->text();
        QCOMPARE(offered.toDouble(), stored);
        QCOMPARE(QApplication::focusWidget(), Edit(9));
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->TU, stored);
        uitest::PressTab();
        QVERIFY(NoBox());
        QVERIFY(QApplication::focusWidget() != Edit(9));
    }

    // In a two-input differential a torque entered at a partner of the sum
    // member keeps the three powers: however large, it leaves every member
    // its power, and the torques keep the set's balance (T2 = 3·T1, TU =
    // 4·T1 for z 30/30/90).  No bound, no box.
    void torqueAtAPartnerKeepsThePowers_data()
    {
        QTest::addColumn<int>("blocked");  // the mode the differential is entered from
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("box");  // the second torque input clicked
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("T1");  // what 1e20 at the field makes of T1
        // Entered from mode 1 (box 2, mode 8), mode 4 (box U, mode 9), mode 3 (box 1, mode 7).
        QTest::newRow("mode 10, T1") << 0 << -1 << 1 << 10 << 7 << 1e20;
        QTest::newRow("mode 11, T2") << -1 << -1 << 2 << 11 << 8 << 1e20 / 3;
        QTest::newRow("mode 12, TU") << -1 << 2 << 1 << 12 << 9 << 1e20 / 4;
        QTest::newRow("mode 13, T1") << -1 << -1 << 3 << 13 << 7 << 1e20;
        QTest::newRow("mode 14, T2") << -1 << 2 << 2 << 14 << 8 << 1e20 / 3;
        QTest::newRow("mode 15, TU") << 0 << -1 << 3 << 15 << 9 << 1e20 / 4;
    }
    void torqueAtAPartnerKeepsThePowers()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, box);
        QFETCH(int, mode);
        QFETCH(int, field);
        QFETCH(double, T1);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        Blocked(3);
        QCheckBox* const checkBoxes[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3};
        uitest::Click(checkBoxes[box - 1]);
        QCOMPARE(session->ModeCode, mode);
        const QStringList powers = FieldTexts().mid(0, 3);
        uitest::TypeInto(Edit(field), QStringLiteral("1e20"));
        QVERIFY(NoBox());
        QCOMPARE(FieldTexts().mid(0, 3), powers);
        QCOMPARE(session->T1, T1);
        QCOMPARE(session->T2, 3 * T1);
        QCOMPARE(session->TU, 4 * T1);
        uitest::PressTab();
        QVERIFY(NoBox());
    }

    void differentialEntry()
    {
        Blocked(3);
        uitest::TypeInto(Edit(4), QStringLiteral("10000"));
        QVERIFY(NoBox());
        // A designer's hand check of the start state (80 kW at 13000 rev/min,
        // i = 3): the powers stay, T1 = 30000·80/(π·10000) = 76.39, T2 = 3·T1,
        // TU = 4·T1, n2 = 40 kW at T2, nU = 40 kW at TU.
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "40.00", "40.00", "10000", "1667", "1250", "76.39", "229.18", "305.58"}));
        // The torques stay: n2 = 1250 carries 30 kW, nU = (10000 − 3·1250)/4.
        uitest::TypeInto(Edit(2), QStringLiteral("30"));
        QCOMPARE(FieldTexts().mid(0, 3), (QStringList{"80.00", "30.00", "50.00"}));
        QCOMPARE(Edit(5)->text(), QStringLiteral("1250"));
        QVERIFY(std::abs(session->nU - 1562.5) < 1e-9);
        // The powers stay: T2 = 150, TU = 200, n1 = 30000·80/(π·50).
        uitest::TypeInto(Edit(7), QStringLiteral("50"));
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "30.00", "50.00", "15279", "1910", "2387", "50.00", "150.00", "200.00"}));
    }

    // The differential walked as a user walks it: "Diferenciál", the torque
    // input boxes, then an entry of each kind at each member, in all nine
    // modes.  After every entry the fields show a set: T2 = 3·T1 and TU =
    // 4·T1 (z 30/30/90), the sum member's power the sum of the two others,
    // the speeds by the sum member (1: n1 = 4·nU + 3·n2; 2: 3·n2 = 4·nU +
    // n1; U: 4·nU = n1 + 3·n2), and a speed or torque entry keeps the powers.
    void differentialKeepsTheSetsRelations_data()
    {
        QTest::addColumn<int>("blocked");  // the mode the differential is entered from
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("box");  // a second torque input clicked, 0 none
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("sum");  // 0 is 1, 1 is 2, 2 is U
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        struct Route {
            int blocked, input, box, mode, sum;
        };
        // From mode 3 (box 1), mode 1 (box 2), mode 4 (box U).
        const Route routes[] = {
            {-1, -1, 0, 7, 0}, {0, -1, 0, 8, 1},   {-1, 2, 0, 9, 2},  {0, -1, 1, 10, 2}, {-1, -1, 2, 11, 2},
            {-1, 2, 1, 12, 1}, {-1, -1, 3, 13, 1}, {-1, 2, 2, 14, 0}, {0, -1, 3, 15, 0},
        };
        // Below every bound of these states (the smallest is 19.59 N·m, 20 kW).
        const char* texts[] = {"10", "10", "10", "5000", "5000", "5000", "10", "10", "10"};
        for (const Route& r : routes)
            for (int field = 1; field <= 9; ++field)
                QTest::newRow(qPrintable(QStringLiteral("mode %1, Edit%2").arg(r.mode).arg(field)))
                    << r.blocked << r.input << r.box << r.mode << r.sum << field
                    << QString::fromLatin1(texts[field - 1]);
    }
    void differentialKeepsTheSetsRelations()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, box);
        QFETCH(int, mode);
        QFETCH(int, sum);
        QFETCH(int, field);
        QFETCH(QString, text);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        Blocked(3);
        QCheckBox* const checkBoxes[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3};
        if (box > 0) uitest::Click(checkBoxes[box - 1]);
        QCOMPARE(session->ModeCode, mode);
        const QStringList before = FieldTexts();
        uitest::TypeInto(Edit(field), text);
        QVERIFY(NoBox());

        const double shown[9] = {Edit(1)->text().toDouble(), Edit(2)->text().toDouble(), Edit(3)->text().toDouble(),
                                 Edit(4)->text().toDouble(), Edit(5)->text().toDouble(), Edit(6)->text().toDouble(),
                                 Edit(7)->text().toDouble(), Edit(8)->text().toDouble(), Edit(9)->text().toDouble()};
        QCOMPARE(shown[field - 1], text.toDouble());
        const double* P = shown;
        const double* n = shown + 3;
        const double* T = shown + 6;
        const double factor[3] = {1, 3, 4};
        const int a = sum == 0 ? 1 : 0, b = sum == 2 ? 1 : 2;
        // The fields hold two decimals (powers, torques) and none (speeds).
        for (int m = 0; m < 3; ++m) {
            QVERIFY2(std::abs(T[m] - factor[m] * T[0]) <= 0.005 * (factor[m] + 1), qPrintable(FieldTexts().join(' ')));
            QVERIFY2(std::abs(P[m] - T[m] * n[m] * M_PI / 30000) <= 0.005 + 1e-3 * P[m],
                     qPrintable(FieldTexts().join(' ')));
        }
        QVERIFY2(std::abs(P[sum] - P[a] - P[b]) <= 0.015, qPrintable(FieldTexts().join(' ')));
        QVERIFY2(std::abs(factor[sum] * n[sum] - factor[a] * n[a] - factor[b] * n[b]) <= 0.5 * 8,
                 qPrintable(FieldTexts().join(' ')));
        if (field > 3) QCOMPARE(FieldTexts().mid(0, 3), before.mid(0, 3));
        // The shared state holds the same set to its last digits.
        const SessionState& g = *session;
        QVERIFY(std::abs(g.T2 - 3 * g.T1) <= 1e-9 * g.T2);
        QVERIFY(std::abs(g.TU - 4 * g.T1) <= 1e-9 * g.TU);
    }

    // The satellite speed of a set taken over from the designer: 25/22/74
    // turns its satellites at |n1 − nU|·z1/zS relative to the carrier
    // (ISO 21771's kinematics of the planetary stage; hand figures).
    void satelliteSpeedOfTheTakenOverSet()
    {
        form->SetDesignerOpener([this] {
            QDialog designer(form.get());
            designer.setObjectName(QStringLiteral("Form2"));
            boxes->SetDialogHandler([this](QWidget* d) {
                session->z1 = 25;
                session->zS = 22;
                session->z2 = 74;
                session->u = 3.96;  // 1 + 74/25 with the ring gear held
                session->SolutionChosen = true;
                static_cast<QDialog*>(d)->accept();
            });
            designer.exec();
            boxes->SetDialogHandler({});
        });
        QLabel* nS = form->findChild<QLabel*>("Label49");
        QCOMPARE(nS->text(), QStringLiteral("n  = 9750"));  // the start: the speeds' own set
        QVERIFY(nS->toolTip().contains(QStringLiteral("zS = (z2 − z1)/2")));
        uitest::Click(ui.Button2);
        // nU = 13000/3.96 = 3282.83; (13000 − 3282.83)·25/22 = 11042.24.
        QCOMPARE(nS->text(), QStringLiteral("n  = 11042"));
        QVERIFY2(nS->toolTip().contains(QStringLiteral("zS = 22")), qPrintable(nS->toolTip()));
        // The differential with the central gear as sum member: nU =
        // 40·13000/(80·3.96) = 1641.41 at TU = 3.96·T1; (13000 − 1641.41)·25/22.
        Blocked(3);
        QCOMPARE(session->ModeCode, 7);
        QCOMPARE(nS->text(), QStringLiteral("n  = 12907"));
        // A ratio typed afterwards is no longer the set's: the speeds' own set again.
        Blocked(1);
        QVERIFY(uitest::ShowActive(form.get()));  // back from the designer's window
        uitest::TypeInto(Edit(10), QStringLiteral("4"));
        QVERIFY(NoBox());
        QCOMPARE(session->u, 4.0);
        QCOMPARE(nS->text(), QStringLiteral("n  = 9750"));
        QVERIFY(nS->toolTip().contains(QStringLiteral("zS = (z2 − z1)/2")));
    }

    // Without a set taken over, the differential takes zS/z1 = (i − 1)/2:
    // from the start (i = 3) |13000 − 1625|·1, and with the ring gear as sum
    // member the central gear turns against the carrier: (19500 + 4875)·1.
    void satelliteSpeedInTheDifferential()
    {
        QLabel* nS = form->findChild<QLabel*>("Label49");
        Blocked(3);
        QCOMPARE(nS->text(), QStringLiteral("n  = 11375"));
        QVERIFY2(nS->toolTip().contains(QStringLiteral("zS/z1 = (i − 1)/2, i = z2/z1 = 3.000")),
                 qPrintable(nS->toolTip()));
        Blocked(0);  // mode 1: 80 kW at 13000 rev/min at the ring
        Blocked(3);
        QCOMPARE(session->ModeCode, 8);
        QCOMPARE(nS->text(), QStringLiteral("n  = 24375"));
        QVERIFY(nS->toolTip().contains(QStringLiteral("(n1 + nU)·z1/zS")));
    }

    void ratioRanges_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("mode 3: 2 is the open bound") << -1 << "2" << false;
        QTest::newRow("mode 3: 2.001") << -1 << "2.001" << true;
        QTest::newRow("mode 3: 5") << -1 << "5" << true;
        QTest::newRow("mode 1: 1") << 0 << "1" << false;
        QTest::newRow("mode 1: 2") << 0 << "2" << false;
        QTest::newRow("mode 1: 1.5") << 0 << "1.5" << true;
        QTest::newRow("mode 5: 1") << 2 << "1" << false;
        QTest::newRow("mode 5: 1.01") << 2 << "1.01" << true;
    }
    void ratioRanges()
    {
        QFETCH(int, blocked);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        if (blocked >= 0) Blocked(blocked);
        const double u = session->u;
        const QStringList before = FieldTexts();
        uitest::TypeInto(Edit(10), text);
        QCOMPARE(Edit(10)->text(), text);
        QCOMPARE(QApplication::focusWidget(), Edit(10));
        QCOMPARE(session->uTarget, text.toDouble());
        if (accepted) {
            QVERIFY(NoBox());
            QCOMPARE(session->u, text.toDouble());
            QVERIFY(session->ResultsStale);
        } else {
            const uitest::Box box = OneBox();
            QCOMPARE(box.caption, kError);
            QCOMPARE(box.text, kRange);
            QCOMPARE(session->u, u);
            QVERIFY(!session->ResultsStale);
            QCOMPARE(FieldTexts(), before);
        }
    }

    void ratioUpdateInTheStartMode()
    {
        uitest::TypeInto(Edit(10), QStringLiteral("5"));
        QVERIFY(NoBox());
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "0.00", "80.00", "13000", "  0", "2600", "58.76", "235.06", "293.82"}));
    }

    void sameRatioIsNotAChange()
    {
        uitest::TypeInto(Edit(10), QStringLiteral("4.00000001"));
        QVERIFY(NoBox());
        QVERIFY(!session->ResultsStale);
        uitest::TypeInto(Edit(10), QStringLiteral("4.0000002"));
        QVERIFY(session->ResultsStale);
    }

    void hiddenInformationCommand()
    {
        uitest::TypeInto(Edit(10), QStringLiteral("qqq"));
        const uitest::Box box = OneBox();
        QCOMPARE(box.caption, QStringLiteral("  Info !"));
        QCOMPARE(box.text, QString());
        QVERIFY(box.plain);
        QCOMPARE(Edit(10)->text(), QStringLiteral("4.000"));
        QCOMPARE(QApplication::focusWidget(), Edit(10));
        QCOMPARE(session->ParseStatus, 0);
        // The next confirmation parses "4.000".
        uitest::PressEnter();
        QVERIFY(NoBox());
        QCOMPARE(session->uTarget, 4.0);

        for (const char* text : {"QQQ", "qqq "}) {
            uitest::TypeInto(Edit(10), QString::fromLatin1(text));
            QCOMPARE(OneBox().text, kFormat);
            QCOMPARE(Edit(10)->text(), QString::fromLatin1(text));
        }
        uitest::TypeInto(Edit(10), QStringLiteral("4"));
        QVERIFY(NoBox());
    }

    // No field ever shows something that is no number: such an entry is
    // refused and the last good values stay.
    void entriesThatWouldOverflow_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString nonsense = QString::fromUtf8(kNonsenseMessage);
        QTest::newRow("tiny speed makes the torque infinite") << -1 << -1 << 4 << "1e-310" << nonsense;
        QTest::newRow("huge power") << -1 << -1 << 1 << "1e308" << nonsense;
        QTest::newRow("huge torque times the ratio") << -1 << -1 << 7 << "1e308" << nonsense;
        // So tiny that the set it describes would have a ratio of 1 in mode 2.
        QTest::newRow("tiny ratio in mode 4") << -1 << 2 << 10 << "1e-306" << kRange;
        QTest::newRow("differential, tiny speed") << 3 << -1 << 4 << "1e-310" << nonsense;
        // Finite, but a torque of 1e105 N·m has lost all meaning, and a later
        // change of mode could overflow it.
        QTest::newRow("speed far below any use") << -1 << -1 << 4 << "1e-99" << nonsense;
        QTest::newRow("power far below any use") << -1 << -1 << 1 << "1e-120" << nonsense;
    }
    void entriesThatWouldOverflow()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        const SessionState before = *session;
        const QStringList texts = FieldTexts();
        uitest::TypeInto(Edit(field), text);
        const uitest::Box box = OneBox();
        QCOMPARE(box.caption, kError);
        QCOMPARE(box.text, message);
        QCOMPARE(QApplication::focusWidget(), Edit(field));
        QCOMPARE(Edit(field)->text(), text);
        QStringList after = FieldTexts();
        if (field <= 9) after[field - 1] = texts[field - 1];
        QCOMPARE(after, texts);
        QCOMPARE(session->P1, before.P1);
        QCOMPARE(session->n1, before.n1);
        QCOMPARE(session->T1, before.T1);
        QCOMPARE(session->u, before.u);
        // A ratio refused for its range stays in uTarget, as every refused ratio does.
        if (message != kRange) QCOMPARE(session->uTarget, before.uTarget);
        for (double v : {session->P1, session->P2, session->PU, session->n1, session->n2, session->nU, session->T1,
                         session->T2, session->TU})
            QVERIFY(std::isfinite(v));
        // Leaving the field shows it again until the entry is corrected.
        uitest::PressTab();
        QCOMPARE(OneBox().text, message);
        uitest::TypeInto(Edit(field), field == 10 ? QStringLiteral("0.3") : QStringLiteral("100"));
        QVERIFY(NoBox());
    }

    // A speed entered keeps the powers: n2 = n1·P2/(3·P1) with the torques
    // in the set's balance.  With 1 kW at the central gear and 3.24e97 kW at
    // the ring, n2 lies just below 1e100 at n1 = 92.6: every other sun speed
    // from "93" up drives n2 past the sane magnitudes and is refused.  The
    // value that stood in the field ("93", rounded up from 92.6), typed again,
    // is the way out: it keeps the values and lets the focus go.
    void theShownValueTypedAgainIsAlwaysAWayOut()
    {
        Blocked(1);      // "Věnec 2"
        TorqueInput(2);  // "U": mode 4
        Blocked(3);      // "Diferenciál", the carrier the sum member: mode 9
        QCOMPARE(session->ModeCode, 9);
        // A state of the set, set as a long walk of entries would leave it.
        SessionState& g = *session;
        g.P1 = 1;
        g.n1 = 92.6;
        g.T1 = 30000 * g.P1 / (M_PI * g.n1);
        g.T2 = 3 * g.T1;
        g.TU = 4 * g.T1;
        g.n2 = 0.999e100;
        g.P2 = g.T2 * g.n2 * M_PI / 30000;
        g.PU = g.P1 + g.P2;
        g.nU = 30000 * g.PU / (M_PI * g.TU);
        form->ShowValues();
        const SessionState before = *session;
        const QString shown = Edit(4)->text();
        QCOMPARE(shown, QStringLiteral(" 93"));
        for (const char* text : {"93.5", "100", "1000"}) {
            uitest::TypeInto(Edit(4), QString::fromLatin1(text));
            QCOMPARE(OneBox().text, QString::fromUtf8(kNonsenseMessage));
            QCOMPARE(QApplication::focusWidget(), Edit(4));
        }
        uitest::TypeInto(Edit(4), shown.trimmed(), false);
        uitest::PressTab();
        QVERIFY(NoBox());
        QVERIFY(QApplication::focusWidget() != Edit(4));
        QCOMPARE(Edit(4)->text(), shown);
        QCOMPARE(session->n1, before.n1);
        QCOMPARE(session->n2, before.n2);
        QCOMPARE(session->T2, before.T2);
        // A modest speed at the ring keeps every member sane and is accepted.
        uitest::TypeInto(Edit(5), QStringLiteral("10000"));
        QVERIFY(NoBox());
        QCOMPARE(session->n2, 10000.0);
    }

    // A value wider than its field shows its beginning, and whole in the
    // field's tooltip.  3000 kW at 15 ot/min on the carrier of a stage with
    // the ring held (mode 4, u = 0.25) are TU = 30000·P/(π·n) = 1909859.32 N·m
    // and, at n1 = 60, T1 = 477464.83 N·m.
    void longValuesShowTheirBeginning()
    {
        TorqueInput(2);  // "U"
        QCOMPARE(session->ModeCode, 4);
        uitest::TypeInto(Edit(3), QStringLiteral("3000"));
        uitest::TypeInto(Edit(6), QStringLiteral("15"));
        QVERIFY(NoBox());
        const std::pair<int, QString> longOnes[] = {{9, QStringLiteral("1909859.32")},
                                                    {7, QStringLiteral("477464.83")}};
        for (const auto& [i, text] : longOnes) {
            QLineEdit* field = Edit(i);
            QCOMPARE(field->text(), text);
            QCOMPARE(field->cursorPosition(), 0);
            field->repaint();
            // Not scrolled to the end: the cursor, at the beginning, is at the left.
            QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8,
                     qPrintable(field->objectName()));
            QCOMPARE(field->toolTip(), text);
        }
        QCOMPARE(Edit(6)->text(), QStringLiteral(" 15"));
        QCOMPARE(Edit(6)->toolTip(), QString());  // it fits

        // The user's typing is left where the keys put it; the tooltip follows it.
        uitest::TypeInto(Edit(3), QStringLiteral("123456789.25"), false);
        QCOMPARE(Edit(3)->cursorPosition(), 12);
        QCOMPARE(Edit(3)->toolTip(), QStringLiteral("123456789.25"));
        uitest::TypeInto(Edit(3), QStringLiteral("3000"));
        QVERIFY(NoBox());
        QCOMPARE(Edit(6)->toolTip(), QString());

        // A typed ratio wider than its field shows its beginning once left.
        Blocked(2);
        TorqueInput(1);  // mode 6: 0 < u < 1
        uitest::TypeInto(Edit(10), QStringLiteral("0.285714"), false);
        uitest::PressTab();
        QVERIFY(NoBox());
        QCOMPARE(session->u, 0.285714);
        QCOMPARE(Edit(10)->cursorPosition(), 0);
        QCOMPARE(Edit(10)->toolTip(), QStringLiteral("0.285714"));
    }

    // The labels the display writes stay clear of every other control shown:
    // the tooth numbers at the largest their fields take, and the
    // satellite speed at 7.5e39 ot/min (n1 = 1e40 in the start mode, nS =
    // 0.75·n1).
    void writtenLabelsKeepClearOfTheirNeighbours()
    {
        const auto keepsClear = [this](const char* name, const char* subscript) {
            QLabel* label = form->findChild<QLabel*>(QString::fromLatin1(name));
            if (!form->rect().contains(label->geometry()) || label->font().pixelSize() < 8) return false;
            for (QWidget* other : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != label && other->isVisible() && other->objectName() != QLatin1String(subscript) &&
                    label->geometry().intersects(other->geometry())) {
                    qWarning("%s runs into %s", name, qPrintable(other->objectName()));
                    return false;
                }
            return true;
        };
        session->z1 = 200;
        session->zS = 200;
        session->z2 = 2000;
        Blocked(3);  // the differential shows the tooth numbers
        QCOMPARE(form->findChild<QLabel*>("Label55")->text(), QStringLiteral("z  = 2000"));
        QVERIFY(keepsClear("Label51", "Label52"));
        QVERIFY(keepsClear("Label53", "Label54"));
        QVERIFY(keepsClear("Label55", "Label56"));
        QVERIFY(keepsClear("Label4", ""));

        Blocked(1);
        uitest::TypeInto(Edit(4), QStringLiteral("1e40"));
        QVERIFY(NoBox());
        QLabel* label49 = form->findChild<QLabel*>("Label49");
        // Forty digits, of which the double holds the first sixteen.
        QVERIFY2(label49->text().startsWith(QStringLiteral("n  = 7500000000000000")), qPrintable(label49->text()));
        QCOMPARE(label49->text().size(), 5 + 40);
        // The whole text first, then what the figure assumes.
        QVERIFY2(label49->toolTip().startsWith(label49->text() + QStringLiteral("\n\n")),
                 qPrintable(label49->toolTip()));
        QVERIFY(keepsClear("Label49", "Label50"));
    }

    // The satellite speed always, the torques in the differential only, say
    // in their tooltips what they assume.
    void figuresSayWhatTheyAssume()
    {
        const QString satellite = QString::fromStdString(SatelliteSpeedNote(*session));
        const QString torques = QString::fromUtf8(kDifferentialTorqueNote);
        QCOMPARE(form->findChild<QLabel*>("Label49")->toolTip(), satellite);
        QCOMPARE(form->findChild<QLabel*>("Label50")->toolTip(), satellite);
        QVERIFY(satellite.contains(QStringLiteral("|n1 − nU|·z1/zS")));
        for (int field : {7, 8, 9}) QCOMPARE(Edit(field)->toolTip(), QString());
        Blocked(3);
        for (int field : {7, 8, 9}) QCOMPARE(Edit(field)->toolTip(), torques);
        QCOMPARE(form->findChild<QLabel*>("Label25")->toolTip(), torques);
        QVERIFY(torques.contains(QStringLiteral("T1 : T2 : TU = 1 : i : 1 + i")));
        // A torque too long for its field: its whole text, then the note.
        uitest::TypeInto(Edit(7), QStringLiteral("123456789012.5"));
        QVERIFY(NoBox());
        QVERIFY2(Edit(7)->toolTip().startsWith(Edit(7)->text() + QStringLiteral("\n\n") + torques.left(10)),
                 qPrintable(Edit(7)->toolTip()));
        Blocked(1);
        for (int field : {7, 8, 9}) QVERIFY(!Edit(field)->toolTip().contains(torques));
        QCOMPARE(form->findChild<QLabel*>("Label49")->toolTip(), satellite);
    }

    void designerHandsBackAChosenRatio()
    {
        // A stand-in designer that chooses a solution with u = 5.
        form->SetDesignerOpener([this] {
            QDialog designer(form.get());
            designer.setObjectName(QStringLiteral("Form2"));
            boxes->SetDialogHandler([this](QWidget* d) {
                session->z1 = 25;
                session->z2 = 100;
                session->u = 5;
                session->SolutionChosen = true;
                static_cast<QDialog*>(d)->accept();
            });
            QVERIFY(!session->SolutionChosen);  // cleared before the designer opens
            designer.exec();
            boxes->SetDialogHandler({});
        });
        uitest::Click(ui.Button2);
        QCOMPARE(Edit(10)->text(), QStringLiteral("5.000"));
        QCOMPARE(session->uTarget, 4.0);
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "0.00", "80.00", "13000", "  0", "2600", "58.76", "235.06", "293.82"}));
        Blocked(3);
        QCOMPARE(form->findChild<QLabel*>("Label51")->text(), QStringLiteral("z  =  25"));
        QCOMPARE(form->findChild<QLabel*>("Label55")->text(), QStringLiteral("z  = 100"));
    }

    void designerLeftWithoutChoice()
    {
        session->SolutionChosen = true;  // from an earlier opening
        int opened = 0;
        form->SetDesignerOpener([&opened] { ++opened; });
        uitest::TypeInto(Edit(4), QStringLiteral("2000"));
        uitest::Click(ui.Button2);
        QCOMPARE(opened, 1);
        QVERIFY(!session->SolutionChosen);
        QCOMPARE(Edit(4)->text(), QStringLiteral("2000"));
        QCOMPARE(Edit(10)->text(), QStringLiteral("4.000"));
    }

    void konecEndsTheProgram()
    {
        QTimer::singleShot(0, this, [this] { uitest::Click(ui.Button1); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void closeBoxEndsTheProgram()
    {
        QTimer::singleShot(0, this, [this] { form->close(); });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(CalculatorInputsTest)
#include "test_calculator_inputs.moc"
