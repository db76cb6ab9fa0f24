// The entry convention as a user meets it: Enter, Tab and clicks on other
// controls, with real message boxes answered.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/solution_model.h"
#include "entry/entry_controller.h"
#include "tests/ui/support/calculator_fixture.h"
#include "tests/ui/support/designer_controls.h"
#include "tests/ui/support/window_fixture.h"

using namespace planetovka;

class EntryTest : public QObject {
    Q_OBJECT

    struct Window {
        QDialog dialog;
        QLineEdit* a = new QLineEdit(&dialog);
        QLineEdit* b = new QLineEdit(&dialog);
        QPushButton* button = new QPushButton("Výpočet", &dialog);
        QRadioButton* radio = new QRadioButton("1", &dialog);
        SessionState session;
        EntryController ctl{&dialog, session};
        double va = 0, vb = 0;
        int runsA = 0, followUps = 0, clicks = 0;
        Window()
        {
            a->setObjectName("Edit1");
            b->setObjectName("Edit2");
            a->setGeometry(10, 10, 72, 28);
            b->setGeometry(10, 50, 72, 28);
            button->setGeometry(10, 90, 87, 30);
            radio->setGeometry(10, 130, 87, 30);
            button->setDefault(true);
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
            QObject::connect(radio, &QRadioButton::clicked, [this] { ++clicks; });
            FieldRule ra;
            ra.realTarget = &va;
            ra.tests.push_back({[this] { return va <= 0; }, "Výkon musí být větší než nula", nullptr});
            ra.followUp = [this] { ++followUps; };
            ctl.Bind(a, [this, ra](const std::string& t) {
                ++runsA;
                return RunFieldRule(ra, t);
            });
            FieldRule rb;
            rb.realTarget = &vb;
            ctl.Bind(b, rb);
            dialog.resize(200, 200);
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
        }
        QPoint RadioSpot() const { return QPoint(8, radio->height() / 2); }
        void Type(QLineEdit* e, const QString& text)
        {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, text);
        }
    };

private slots:
    void enterRunsOnlyTheFieldsValidator()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.Type(w.a, "2.5");
        QTest::keyClick(w.a, Qt::Key_Return);
        QCOMPARE(w.va, 2.5);
        QCOMPARE(w.runsA, 1);
        QCOMPARE(w.followUps, 1);
        QCOMPARE(w.clicks, 0);  // the dialog's default button stays untouched
        QCOMPARE(QApplication::focusWidget(), w.a);
        QVERIFY(boxes.Boxes().empty());

        // Enter again with a valid entry runs the follow-up again, silently.
        QTest::keyClick(w.a, Qt::Key_Enter);
        QCOMPARE(w.followUps, 2);
        QVERIFY(boxes.Boxes().empty());
    }

    void refusedEntryShowsItsBoxOnceAndKeepsTheFocus()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.Type(w.a, "2,5");
        QTest::keyClick(w.a, Qt::Key_Return);
        QCOMPARE(boxes.Texts(), QStringList{QString::fromUtf8("Chyba číselného formátu, opakuj zadání")});
        QCOMPARE(boxes.Captions(), QStringList{"  Chyba !"});
        QVERIFY(boxes.Boxes().front().plain);
        QCOMPARE(w.va, 2.0);  // the partial value is stored
        QCOMPARE(w.session.ParseStatus, 2);
        QCOMPARE(w.runsA, 1);  // the box taking the focus runs nothing again
        QTRY_COMPARE(QApplication::focusWidget(), w.a);

        // Tab away: the same box again, and the focus comes back.
        QTest::keyClick(w.a, Qt::Key_Tab);
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(w.runsA, 2);
        QTRY_COMPARE(QApplication::focusWidget(), w.a);

        // A limit refused: its own message, the value kept.
        w.Type(w.a, "0");
        QTest::keyClick(w.a, Qt::Key_Tab);
        QCOMPARE(boxes.Texts().last(), QString::fromUtf8("Výkon musí být větší než nula"));
        QCOMPARE(w.va, 0.0);
        QCOMPARE(w.followUps, 0);
        QTRY_COMPARE(QApplication::focusWidget(), w.a);
    }

    // A field deleted while it holds the focus (a dialog's field as the
    // dialog goes) gets its focus-out while its base's destructor runs, when
    // it is no QLineEdit any more: the controller leaves it alone (and the
    // sanitizers' build would stop on a cast of it as one), and Enter
    // afterwards runs no validator of it.
    void aFieldDeletedWithTheFocusIsLeftAlone()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.Type(w.a, "0");
        delete w.a;
        QCOMPARE(w.runsA, 0);
        QTest::keyClick(&w.dialog, Qt::Key_Return);
        QCOMPARE(w.runsA, 0);
        QVERIFY(boxes.Boxes().empty());
        w.Type(w.b, "3");
        QTest::keyClick(w.b, Qt::Key_Return);
        QCOMPARE(w.vb, 3.0);
    }

    void clickOnAnotherControlDoesNotActOnARefusedEntry()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.Type(w.a, "x");
        QTest::mouseClick(w.button, Qt::LeftButton);
        QTest::mouseClick(w.radio, Qt::LeftButton, {}, w.RadioSpot());
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(w.clicks, 0);
        QVERIFY(!w.radio->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), w.a);

        // Corrected, the click goes through after one validation.
        w.Type(w.a, "7");
        QTest::mouseClick(w.radio, Qt::LeftButton, {}, w.RadioSpot());
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(w.clicks, 1);
        QVERIFY(w.radio->isChecked());
        QCOMPARE(w.va, 7.0);
    }

    // A real mouse's button comes up while the box its press raised is open,
    // so the window never sees that release.  Only that click is dropped:
    // the next one acts, unless it raises the box again.
    void onlyTheClickThatRaisedTheBoxIsDropped()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.Type(w.a, "xyz");
        uitest::ClickReleasedUnderBox(w.button);
        QCOMPARE(boxes.Boxes().size(), 1u);
        QCOMPARE(w.clicks, 0);
        QTRY_COMPARE(QApplication::focusWidget(), w.a);

        // Still refused: a click into the field itself moves its cursor ...
        w.a->setCursorPosition(3);
        QTest::mouseClick(w.a, Qt::LeftButton, {}, QPoint(2, w.a->height() / 2));
        QCOMPARE(w.a->cursorPosition(), 0);
        // ... and a click elsewhere raises the box again and is dropped in its turn.
        uitest::ClickReleasedUnderBox(w.radio);
        QCOMPARE(boxes.Boxes().size(), 2u);
        QVERIFY(!w.radio->isChecked());
        QCOMPARE(w.clicks, 0);

        // Corrected, the next click acts at once.
        w.Type(w.a, "7");
        uitest::ClickReleasedUnderBox(w.radio);
        QCOMPARE(boxes.Boxes().size(), 2u);
        QVERIFY(w.radio->isChecked());
        QCOMPARE(w.clicks, 1);
        QCOMPARE(w.va, 7.0);
    }

    // The same in both windows, as a user met it: a speed of 0 in the
    // differential, then "Unášeč U" once the speed is corrected.
    void calculatorActsOnTheFirstClickAfterACorrection()
    {
        uitest::MessageBoxWatcher boxes;
        SessionState session;
        TForm1 form(session);
        const uitest::CalculatorControls ui(&form);
        QVERIFY(uitest::ShowActive(&form));
        uitest::Click(ui.RadioGroup1->Item(3));  // "Diferenciál"
        QCOMPARE(session.ModeCode, 7);
        uitest::TypeInto(ui.Edit4, "0");
        uitest::ClickReleasedUnderBox(ui.Edit1);
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(boxes.Boxes().back().text, QString::fromUtf8("Otáčky musí být větší než nula"));
        QCOMPARE(QApplication::focusWidget(), ui.Edit4);

        uitest::TypeInto(ui.Edit4, "5792.6");
        QCOMPARE(boxes.Boxes().size(), 2u);
        uitest::ClickReleasedUnderBox(ui.RadioGroup1->Item(2));  // "Unášeč U"
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(ui.RadioGroup1->ItemIndex(), 2);
        QVERIFY(ui.RadioGroup1->Item(2)->isChecked());
        QCOMPARE(session.ModeCode, 5);
    }

    void designerActsOnTheFirstClickAfterACorrection()
    {
        uitest::MessageBoxWatcher boxes;
        SessionState session;
        TForm2 form(session);
        QVERIFY(uitest::ShowActive(&form));
        const designertest::DesignerControls ui(&form);
        uitest::TypeInto(ui.Edit1, "1");
        uitest::ClickReleasedUnderBox(ui.Button1);  // "Výpočet": no search
        QCOMPARE(boxes.Boxes().size(), 2u);
        QCOMPARE(boxes.Boxes().back().text, QString::fromUtf8("Počet satelitů musí být nejméně dva"));
        QCOMPARE(form.Solutions().Count(), 0);
        QCOMPARE(ui.Label39->text(), QString());

        uitest::TypeInto(ui.Edit1, "3");
        QCOMPARE(boxes.Boxes().size(), 2u);
        uitest::ClickReleasedUnderBox(ui.Button2);  // "Zpět"
        QVERIFY(!form.isVisible());
        QCOMPARE(boxes.Boxes().size(), 2u);
    }

    void enterOnAButtonRunsNoValidator()
    {
        uitest::MessageBoxWatcher boxes;
        Window w;
        w.b->setText("1");
        w.Type(w.a, "3");
        QTest::keyClick(w.a, Qt::Key_Tab);  // accepted, focus moves on
        const int runs = w.runsA;
        w.button->setFocus();
        QTest::keyClick(w.button, Qt::Key_Return);
        QCOMPARE(w.runsA, runs);
        QVERIFY(boxes.Boxes().empty());
    }
};

QTEST_MAIN(EntryTest)
#include "test_entry.moc"
