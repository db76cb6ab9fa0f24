// The operating modes as the user picks them: blocked member, torque input,
// the differential and its torque-input boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/relations.h"
#include "core/state.h"
#include "tests/ui/support/calculator_fixture.h"

using namespace planetovka;

namespace {

const QString kRight = QStringLiteral("→");
const QString kLeft = QStringLiteral("←");

}  // namespace

class CalculatorModesTest : public QObject, uitest::CalculatorFixture {
    Q_OBJECT
    // The nine arrows of one member (power, speed, torque rows).
    QStringList Arrows(int member)
    {
        const char* names[3][3] = {{"Label8", "Label21", "Label35"},
                                   {"Label6", "Label19", "Label33"},
                                   {"Label7", "Label20", "Label34"}};
        QStringList t;
        for (const char* n : names[member]) t << Label(QString::fromLatin1(n))->text();
        return t;
    }
    bool ArrowsVisible(int member)
    {
        const char* first[3] = {"Label8", "Label6", "Label7"};
        return Label(QString::fromLatin1(first[member]))->isVisible();
    }
    int VisiblePicture()
    {
        int shown = 0;
        for (int i = 1; i <= 7; ++i)
            if (Label(QStringLiteral("Image%1").arg(i))->isVisible()) {
                if (shown) return -1;  // more than one
                shown = i;
            }
        return shown;
    }
    // Member fields as enabled (E), read-only (R) or disabled (-), for 1, 2, U.
    QString FieldStates()
    {
        QString s;
        for (int member = 0; member < 3; ++member) {
            QLineEdit* e = Edit(member + 1);
            s += !e->isEnabled() ? '-' : e->isReadOnly() ? 'R' : 'E';
            for (int row = 1; row < 3; ++row) {  // the other two rows agree
                QLineEdit* other = Edit(member + 1 + 3 * row);
                if (other->isEnabled() != e->isEnabled() || other->isReadOnly() != e->isReadOnly()) s += '?';
            }
        }
        return s;
    }

private slots:
    void init() { OpenCalculator(); }
    void cleanup() { CloseCalculator(); }

    // A change of mode never leaves the sane magnitudes: where the rebuilt
    // values would (here a ratio of 1e99 set directly, as back-and-forth
    // carrying would drift it), the members keep what they had.
    void modeChangeKeepsSaneValues()
    {
        session->u = session->uTarget = 1e99;
        const SessionState before = *session;
        Blocked(2);  // carrier blocked: T2 would be T1·1e99
        QCOMPARE(session->ModeCode, 5);
        QCOMPARE(session->P1, before.P1);
        QCOMPARE(session->n1, before.n1);
        QCOMPARE(session->T1, before.T1);
        QCOMPARE(session->T2, before.T2);
        for (const QString& text : FieldTexts())
            QVERIFY2(!text.contains("inf") && !text.contains("nan"), qPrintable(text));
        for (Member m : {Member::One, Member::Two, Member::U})
            QVERIFY(std::abs(PowerOf(*session, m) - PowerFrom(TorqueOf(*session, m), SpeedOf(*session, m))) <=
                    1e-9 * std::max(1.0, PowerOf(*session, m)));
    }

    // Every single-blocked mode reached by clicks from the start state.
    void singleBlockedModes_data()
    {
        QTest::addColumn<int>("blocked");  // RadioGroup1 item, -1: leave
        QTest::addColumn<int>("input");    // RadioGroup2 item, -1: leave
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("inputItem");  // where RadioGroup2 stands then
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QStringList>("ratioLabels");  // Label45, Label46, Label48
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QStringList>("arrows");  // members 1, 2, U; "" hidden
        QTest::addColumn<QStringList>("values");  // Edit1..Edit9

        const QStringList start = {"80.00", "0.00", "80.00", "13000", "  0", "3250", "58.76", "176.29", "235.06"};
        const QStringList blocked1 = {"0.00", "80.00", "80.00", "  0", "13000", "9750", "19.59", "58.76", "78.35"};
        const QStringList blockedU = {"80.00", "80.00", "0.00", "13000", "4333", "  0", "58.76", "176.29", "235.06"};
        QTest::newRow("mode 1: central gear blocked, input 2")
            << 0 << -1 << 1 << 1 << "1.333" << QStringList{"2 U", "1", "( 1 ... 2 )"} << 1 << "-ER"
            << QStringList{"", kLeft, kRight} << blocked1;
        QTest::newRow("mode 2: central gear blocked, input U")
            << 0 << 2 << 2 << 2 << "0.750" << QStringList{"U 2", "1", "( 0,5 ... 1)"} << 2 << "-RE"
            << QStringList{"", kRight, kLeft} << blocked1;
        QTest::newRow("mode 3: the start") << -1 << -1 << 3 << 0 << "4.000" << QStringList{"1 U", "2", "> 2"} << 3
                                           << "E-R" << QStringList{kRight, "", kRight} << start;
        QTest::newRow("mode 4: ring gear blocked, input U")
            << -1 << 2 << 4 << 2 << "0.250" << QStringList{"U 1", "2", "( 0 ... 0,5)"} << 4 << "R-E"
            << QStringList{kLeft, "", kLeft} << start;
        QTest::newRow("mode 5: carrier blocked, input 1")
            << 2 << -1 << 5 << 0 << "3.000" << QStringList{"1 2", "U", "> 1"} << 5 << "ER-"
            << QStringList{kRight, kRight, ""} << blockedU;
        QTest::newRow("mode 6: carrier blocked, input 2")
            << 2 << 1 << 6 << 1 << "0.333" << QStringList{"2 1", "U", "( 0 ... 1)"} << 6 << "RE-"
            << QStringList{kLeft, kLeft, ""} << blockedU;
    }
    void singleBlockedModes()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) {
            const QStringList before = FieldTexts();
            TorqueInput(input);
            // The direction changes, the values stay.
            QCOMPARE(FieldTexts(), before);
        }
        QTEST(session->ModeCode, "mode");
        QTEST(ui.RadioGroup2->ItemIndex(), "inputItem");
        QTEST(Edit(10)->text(), "ratio");
        QCOMPARE(Label("Label4")->text(), QStringLiteral("Verze %1").arg(session->ModeCode));
        QFETCH(QStringList, ratioLabels);
        QCOMPARE((QStringList{Label("Label45")->text(), Label("Label46")->text(), Label("Label48")->text()}),
                 ratioLabels);
        QTEST(VisiblePicture(), "picture");
        QTEST(FieldStates(), "fields");
        QFETCH(QStringList, arrows);
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(ArrowsVisible(m), !arrows[m].isEmpty());
            if (!arrows[m].isEmpty()) QCOMPARE(Arrows(m), QStringList(3, arrows[m]));
        }
        QTEST(FieldTexts(), "values");
        // The blocked member's torque input item cannot be chosen.
        const int blockedItem = ui.RadioGroup1->ItemIndex();
        for (int i = 0; i < 3; ++i) QCOMPARE(ui.RadioGroup2->Item(i)->isEnabled(), i != blockedItem);
        QVERIFY(ui.RadioGroup2->isVisible());
        QVERIFY(!ui.GroupBox1->isVisible());
        QVERIFY(Edit(10)->isVisible());
        QVERIFY(ui.Button2->isVisible());
        QCOMPARE(session->uTarget, session->u);
    }

    void centralGearBlockedMovesTheTorqueInput()
    {
        Blocked(0);
        QCOMPARE(ui.RadioGroup2->ItemIndex(), 1);
        QCOMPARE(session->ModeCode, 1);
        QCOMPARE(session->u, 4.0 / 3.0);
        QCOMPARE(session->n2, 13000.0);
        QCOMPARE(session->nU, 9750.0);
    }

    void pickingTheChosenItemChangesNothing()
    {
        Blocked(2);
        const QStringList before = FieldTexts();
        const int prev = session->PrevModeCode;
        Blocked(2);
        TorqueInput(0);
        QCOMPARE(session->ModeCode, 5);
        QCOMPARE(session->PrevModeCode, prev);
        QCOMPARE(FieldTexts(), before);
    }

    void differentialFromTheStart()
    {
        Blocked(3);
        QCOMPARE(session->ModeCode, 7);
        QCOMPARE(session->DiffModeCode, 7);
        QVERIFY(session->Differential);
        QVERIFY(!session->CheckBoxesMuted);
        QVERIFY(ui.CheckBox1->isChecked());
        QVERIFY(!ui.CheckBox2->isChecked());
        QVERIFY(!ui.CheckBox3->isChecked());
        // The central gear keeps 80 kW at 13000 rev/min; 2 and U take 40 kW
        // each at T2 = 3·T1 and TU = 4·T1 (z 30/30/90): n2 = 2166.67, nU = 1625.
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "40.00", "40.00", "13000", "2167", "1625", "58.76", "176.29", "235.06"}));
        QCOMPARE(session->P2, 40.0);
        QCOMPARE(session->PU, 40.0);
        QCOMPARE(FieldStates(), QStringLiteral("EEE"));
        for (const char* n : {"Label44", "Label45", "Label46", "Label47", "Label48"})
            QVERIFY2(!Label(QString::fromLatin1(n))->isVisible(), n);
        QVERIFY(!Edit(10)->isVisible());
        QVERIFY(!ui.Button2->isVisible());
        for (int i = 51; i <= 56; ++i) QVERIFY(Label(QStringLiteral("Label%1").arg(i))->isVisible());
        QCOMPARE(Label("Label51")->text(), QStringLiteral("z  =  30"));
        QCOMPARE(Label("Label55")->text(), QStringLiteral("z  =  90"));
        QVERIFY(ui.GroupBox1->isVisible());
        QVERIFY(!ui.RadioGroup2->isVisible());
        QCOMPARE(VisiblePicture(), 7);
        QCOMPARE(Label("Label4")->text(), QStringLiteral("Verze 7"));
        for (int m = 0; m < 3; ++m) QVERIFY(ArrowsVisible(m));
        QCOMPARE(Arrows(0), QStringList(3, kRight));
        QCOMPARE(Arrows(1), QStringList(3, kRight));
        QCOMPARE(Arrows(2), QStringList(3, kRight));
        // u keeps the ratio of the mode the differential was entered from.
        QCOMPARE(session->u, 4.0);
    }

    // Entering the differential checks the input of the mode it comes from.
    void differentialEntry_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("mode");
        QTest::newRow("from mode 1") << 0 << -1 << 2 << 8;
        QTest::newRow("from mode 2") << 0 << 2 << 3 << 9;
        QTest::newRow("from mode 3") << -1 << -1 << 1 << 7;
        QTest::newRow("from mode 4") << -1 << 2 << 3 << 9;
        QTest::newRow("from mode 5") << 2 << -1 << 1 << 7;
        QTest::newRow("from mode 6") << 2 << 1 << 2 << 8;
    }
    void differentialEntry()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, box);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        const int saved = session->ModeCode;
        Blocked(3);
        QTEST(session->ModeCode, "mode");
        QCOMPARE(session->SavedModeCode, saved);
        const QCheckBox* boxes3[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3};
        for (int i = 0; i < 3; ++i) QCOMPARE(boxes3[i]->isChecked(), i + 1 == box);
        for (int i = 1; i <= 9; ++i) QVERIFY(Edit(i)->text().indexOf(QStringLiteral("n")) < 0);  // no nan, no inf
    }

    void leavingTheDifferentialForTheModeItCameFrom()
    {
        const QStringList start = FieldTexts();
        Blocked(3);
        Blocked(1);
        QCOMPARE(session->ModeCode, 3);
        QCOMPARE(session->u, 4.0);
        QCOMPARE(Edit(10)->text(), QStringLiteral("4.000"));
        QCOMPARE(FieldTexts(), start);
        QVERIFY(!session->Differential);
        QVERIFY(!session->DifferentialEntered);
        QVERIFY(session->CheckBoxesMuted);
        QVERIFY(ui.RadioGroup2->isVisible());
        QVERIFY(!ui.GroupBox1->isVisible());
        QCOMPARE(VisiblePicture(), 3);
        QCOMPARE(FieldStates(), QStringLiteral("E-R"));
        for (int i = 51; i <= 56; ++i) QVERIFY(!Label(QStringLiteral("Label%1").arg(i))->isVisible());
    }

    void leavingTheDifferentialForAnotherMode()
    {
        Blocked(3);
        Blocked(2);
        QCOMPARE(session->ModeCode, 5);
        QCOMPARE(session->u, 3.0);
        QCOMPARE(FieldTexts(),
                 (QStringList{"80.00", "80.00", "0.00", "13000", "4333", "  0", "58.76", "176.29", "235.06"}));
        QCOMPARE(VisiblePicture(), 5);
    }

    // Leaving for a mode with a ratio below 1: the slowest member is carried,
    // and every value stays a number.
    void leavingTheDifferentialToASlowRatio()
    {
        TorqueInput(2);  // mode 4
        Blocked(3);
        QCOMPARE(session->ModeCode, 9);
        Blocked(1);
        QCOMPARE(session->ModeCode, 4);
        QCOMPARE(session->u, 0.25);
        // In mode 9 the speeds were 6500, 2166.67 and 3250: the carrier,
        // the input of mode 4, takes the slowest with the power that entered.
        QCOMPARE(Edit(6)->text(), QStringLiteral("2167"));
        QCOMPARE(Edit(4)->text(), QStringLiteral("8667"));
        QCOMPARE(Edit(3)->text(), QStringLiteral("80.00"));
        for (int i = 1; i <= 9; ++i) {
            bool ok = false;
            Edit(i)->text().toDouble(&ok);
            QVERIFY2(ok, qPrintable(Edit(i)->text()));
        }
    }

    void secondInputBoxInTheDifferential()
    {
        Blocked(3);
        uitest::Click(ui.CheckBox2);
        QCOMPARE(session->ModeCode, 11);
        QVERIFY(ui.CheckBox1->isChecked());
        QVERIFY(ui.CheckBox2->isChecked());
        QVERIFY(!ui.CheckBox3->isEnabled());
        QCOMPARE(session->nU, 1625.0);  // the carrier, the sum member now, keeps its speed
        QCOMPARE(session->P1, session->PU / 2);
        QCOMPARE(session->P2, session->PU / 2);
        QCOMPARE(FieldTexts().mid(0, 3), (QStringList{"20.00", "20.00", "40.00"}));
        QCOMPARE(Label("Label4")->text(), QStringLiteral("Verze 11"));
        QCOMPARE(Arrows(0), QStringList(3, kRight));
        QCOMPARE(Arrows(1), QStringList(3, kLeft));
        QCOMPARE(Arrows(2), QStringList(3, kRight));

        // A disabled box does not react; clearing box 1 leaves box 2 alone.
        uitest::Click(ui.CheckBox3);
        QVERIFY(!ui.CheckBox3->isChecked());
        uitest::Click(ui.CheckBox1);
        QCOMPARE(session->ModeCode, 8);
        QVERIFY(ui.CheckBox3->isEnabled());
    }

    // The line under the grid says which member turns against the others:
    // with the carrier held the output against the input, in the
    // differential by the sum member.
    void turningLineByMode_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("box");  // a second torque input in the differential, 0 none
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line");
        const QString held1 = QStringLiteral("2 a U se otáčejí stejným směrem");
        const QString held2 = QStringLiteral("1 a U se otáčejí stejným směrem");
        const QString sum1 = QStringLiteral("2 se otáčí proti 1 a U");
        const QString sum2 = QStringLiteral("1 se otáčí proti 2 a U");
        const QString sumU = QStringLiteral("1, 2 a U se otáčejí stejným směrem");
        QTest::newRow("mode 1") << 0 << -1 << -1 << 1 << held1;
        QTest::newRow("mode 2") << 0 << 2 << -1 << 2 << held1;
        QTest::newRow("mode 3") << -1 << -1 << -1 << 3 << held2;
        QTest::newRow("mode 4") << -1 << 2 << -1 << 4 << held2;
        QTest::newRow("mode 5") << 2 << -1 << -1 << 5 << QStringLiteral("2 se otáčí proti 1");
        QTest::newRow("mode 6") << 2 << 1 << -1 << 6 << QStringLiteral("1 se otáčí proti 2");
        QTest::newRow("mode 7") << -1 << -1 << 0 << 7 << sum1;
        QTest::newRow("mode 8") << 0 << -1 << 0 << 8 << sum2;
        QTest::newRow("mode 9") << -1 << 2 << 0 << 9 << sumU;
        QTest::newRow("mode 10") << 0 << -1 << 1 << 10 << sumU;
        QTest::newRow("mode 11") << -1 << -1 << 2 << 11 << sumU;
        QTest::newRow("mode 12") << -1 << 2 << 1 << 12 << sum2;
        QTest::newRow("mode 13") << -1 << -1 << 3 << 13 << sum2;
        QTest::newRow("mode 14") << -1 << 2 << 2 << 14 << sum1;
        QTest::newRow("mode 15") << 0 << -1 << 3 << 15 << sum1;
    }
    void turningLineByMode()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, box);
        if (blocked >= 0) Blocked(blocked);
        if (input >= 0) TorqueInput(input);
        if (box >= 0) Blocked(3);
        QCheckBox* const checkBoxes[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3};
        if (box > 0) uitest::Click(checkBoxes[box - 1]);
        QTEST(session->ModeCode, "mode");
        QLabel* line = Label("TurningLine");
        QVERIFY(line->isVisible());
        QTEST(line->text(), "line");
        // Below the torque row's lowest field, above the satellite speed.
        QVERIFY(line->geometry().top() > Edit(9)->geometry().bottom());
        QVERIFY(line->geometry().bottom() < Label("Label49")->geometry().top());
    }

    // Which mode each pair of boxes gives depends on the box clicked last.
    void pairModes_data()
    {
        QTest::addColumn<int>("first");  // box clicked first after entering (from mode 3: box 1 is on)
        QTest::addColumn<int>("mode");
        QTest::newRow("1 on, then 2") << 2 << 11;
        QTest::newRow("1 on, then U") << 3 << 13;
    }
    void pairModes()
    {
        QFETCH(int, first);
        Blocked(3);
        uitest::Click(first == 2 ? ui.CheckBox2 : ui.CheckBox3);
        QTEST(session->ModeCode, "mode");
        // Clear box 1, then check it again: now box 1's handler names the pair.
        uitest::Click(ui.CheckBox1);
        QCOMPARE(session->ModeCode, first == 2 ? 8 : 9);
        uitest::Click(ui.CheckBox1);
        QCOMPARE(session->ModeCode, first == 2 ? 10 : 12);
    }

    void lastBoxCannotBeCleared()
    {
        Blocked(3);
        // Change the split first: the restart brings the equal split back.
        uitest::TypeInto(Edit(2), QStringLiteral("30"));
        QCOMPARE(session->PU, 50.0);
        uitest::Click(ui.CheckBox1);
        QVERIFY(ui.CheckBox1->isChecked());
        QCOMPARE(session->ModeCode, 7);
        QCOMPARE(session->P2, 40.0);
        QCOMPARE(session->PU, 40.0);
        QCOMPARE(FieldTexts().mid(0, 3), (QStringList{"80.00", "40.00", "40.00"}));
    }

    void torqueInputKeepsItsListWhileDifferential()
    {
        // The check boxes keep their states while the differential is left.
        Blocked(3);
        uitest::Click(ui.CheckBox2);
        QVERIFY(!ui.CheckBox3->isEnabled());
        Blocked(1);
        QCOMPARE(session->ModeCode, 3);
        QVERIFY(ui.CheckBox1->isChecked());
        QVERIFY(ui.CheckBox2->isChecked());
        // Entering again clears the boxes and checks the input once more; the
        // disabled one stays disabled until another click re-evaluates it.
        Blocked(3);
        QVERIFY(ui.CheckBox1->isChecked());
        QVERIFY(!ui.CheckBox2->isChecked());
        QVERIFY(!ui.CheckBox3->isEnabled());
        QCOMPARE(session->ModeCode, 7);
    }

    // The arrow keys move through the items as clicks do.
    void keyboardPicksAnItem()
    {
        ui.RadioGroup1->Item(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(ui.RadioGroup1->ItemIndex(), 2);
        QVERIFY(ui.RadioGroup1->Item(2)->isChecked());
        QCOMPARE(session->ModeCode, 5);
        QCOMPARE(VisiblePicture(), 5);
    }

    void onlyOneOfTheTorqueInputsIsShown()
    {
        for (int item : {3, 0, 3, 2, 3, 1}) {
            Blocked(item);
            QVERIFY(ui.RadioGroup2->isVisible() != ui.GroupBox1->isVisible());
            QCOMPARE(VisiblePicture() > 0, true);
        }
    }
};

QTEST_MAIN(CalculatorModesTest)
#include "test_calculator_modes.moc"
