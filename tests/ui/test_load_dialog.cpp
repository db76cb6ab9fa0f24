// "Zatížení" as a user drives it: the inputs in force and the torque the
// rating takes, typing with Enter and Tab, a refused width or life with its
// box, the materials and the width marked in force, OK handing the inputs
// over and keeping them, "Zrušit" and Escape dropping them, "Výchozí", a
// calculator without a load, and the item in the designer's list menu.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstring>
#include <memory>
#include <vector>

#include "core/state.h"
#include "designer/load_dialog.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using designertest::Controls;

namespace {

// Looks a field up by name in kLoadFields. The position found also indexes
// Controls(dialog).Fields, so the dialog's fields must stand in the order of that table. A name
// not in the table gives -1.
int FieldIndex(const char* name)
{
    for (int i = 0; i < kLoadFieldCount; ++i)
        if (std::strcmp(kLoadFields[i].name, name) == 0) return i;
    return -1;
}

// Found by name, so a field that moves within the table needs no change here. Checks that step to
// a neighbour, such as kKA + 1, still depend on the order.
const int kWidth = FieldIndex("FaceWidthField");
const int kWidthRatio = FieldIndex("FaceWidthRatioField");
const int kKA = FieldIndex("ApplicationFactorField");
const int kKgamma = FieldIndex("LoadSharingField");
const int kLife = FieldIndex("LifeField");
const int kSFmin = FieldIndex("SFminField");

// Reads the shown texts in the order of Controls(&d).Fields; kDefaultTexts must list its values in
// the same order, as the two lists are compared whole.
QStringList FieldTexts(const LoadDialog& d)
{
    QStringList texts;
    for (QLineEdit* f : Controls(&d).Fields) texts << f->text();
    return texts;
}

// b, b/d1, KA, Kγ, KV, KHβ, KHα, life, SHmin, SFmin.
const QStringList kDefaultTexts = {"20.0", "0.50", "1.25", "0.00", "1.00", "1.00", "1.00", "20000", "1.00", "1.40"};

}  // namespace

// Tests the dialog alone under a plain parent window, and in the last test the one the designer
// opens. init() builds a new parent and dialog for each test, so inputs kept by one test never
// reach the next; session alone lives through the whole run.
class LoadDialogTest : public QObject, designertest::DesignerFixture {
    Q_OBJECT

    SessionState session;  // the fields' ParseStatus

    // Owns the dialog as its Qt parent: resetting it deletes the dialog too, so the raw pointer
    // below must not be used between cleanup() and the next init().
    std::unique_ptr<QWidget> owner;
    LoadDialog* dialog = nullptr;
    // A copy of the inputs from each InputsAccepted signal, in order. Its size shows whether OK
    // handed anything over, and how often.
    std::vector<RatingInputs> accepted;

    // Opens the dialog with the load a calculator would give. It may be called again within a test
    // once the dialog is closed, to see what was kept.
    void OpenAt(int mode = 3, double T1 = 381.97, double n1U = 1500)
    {
        dialog->Open(mode, T1, n1U);
        // The tests read QApplication::focusWidget(), which is null while no window of the program
        // is active.
        QVERIFY(uitest::ShowActive(dialog));
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->resize(300, 200);
        QVERIFY(uitest::ShowActive(owner.get()));
        dialog = new LoadDialog(session, owner.get());
        accepted.clear();
        connect(dialog, &LoadDialog::InputsAccepted, this, [this](const RatingInputs& in) { accepted.push_back(in); });
    }
    void cleanup()
    {
        // Deletes the dialog with its parent. CloseDesigner() then runs after each test, including
        // those that never opened the designer.
        owner.reset();
        CloseDesigner();
    }

    void showsTheInputsAndTheTorqueRated()
    {
        OpenAt();
        QCOMPARE(dialog->objectName(), QStringLiteral("LoadDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Zatížení"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(FieldTexts(*dialog), kDefaultTexts);
        // The line shows the torque with two decimals and the speed with one, so 1500 reads
        // 1500.0.
        QCOMPARE(Controls(dialog).OperatingPoint->text(),
                 QStringLiteral("Hodnotí se T1 = 381.97 N·m (moment centrálního kola 1), n1 − nU = 1500.0 ot/min"));
        QVERIFY(Controls(dialog).WidthInMillimetres->isChecked());
        QVERIFY(!Controls(dialog).WidthPerD1->isChecked());
        for (QComboBox* box : Controls(dialog).Materials) {
            QCOMPARE(box->count(), kMaterialCount);
            QCOMPARE(box->currentIndex(), kDefaultMaterial);
        }
        QCOMPARE(Controls(dialog).Materials[0]->currentText(),
                 QStringLiteral("16MnCr5 cementovaná a kalená (σHlim 1500, σFlim 500 N/mm²)"));
        // Opening puts the focus on the first list of materials; tabOrder() starts counting from
        // there.
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Materials[0]);
        // Closed without OK, so the second opening starts from the defaults again and differs only
        // in the load passed in.
        dialog->reject();

        // Gear 1 held: its torque is the reaction.
        OpenAt(1, 120, 800);
        QCOMPARE(Controls(dialog).OperatingPoint->text(),
                 QStringLiteral("Hodnotí se T1 = 120.00 N·m (reakční moment drženého kola 1), n1 − nU = 800.0 ot/min"));
    }

    void enterConfirmsTheFieldOnly()
    {
        uitest::MessageBoxWatcher boxes;
        OpenAt();
        uitest::TypeInto(Controls(dialog).Fields[kWidth], "35");
        // Enter has already brought the value into Edited(), the working copy, while accepted
        // stays empty until OK.
        QCOMPARE(dialog->Edited().b, 35.0);
        QVERIFY(dialog->isVisible());
        QVERIFY(accepted.empty());
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Fields[kWidth]);
        QVERIFY(boxes.Boxes().empty());

        // Tab confirms the field it leaves.
        uitest::TypeInto(Controls(dialog).Fields[kKA], "1.5", false);
        // The text was typed with false as the last argument, which leaves it unconfirmed, so it
        // is Tab that brings 1.5 into Edited().
        uitest::PressTab();
        QCOMPARE(dialog->Edited().KA, 1.5);
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Fields[kKA + 1]);

        // Enter in the list of materials closes nothing.
        Controls(dialog).Materials[1]->setFocus(Qt::TabFocusReason);
        // Enter in a dialog commonly presses its default button; here it must neither close the
        // dialog nor hand over the inputs.
        uitest::PressEnter();
        QVERIFY(dialog->isVisible());
        QVERIFY(accepted.empty());

        uitest::Click(Controls(dialog).OkButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(accepted.size(), 1u);
        // Starts from the defaults and sets only the two typed values and the load. Comparing the
        // whole struct therefore also shows that no other input has changed.
        RatingInputs want;
        want.b = 35;
        want.KA = 1.5;
        want.T1 = 381.97;
        want.n1U = 1500;
        QVERIFY(accepted[0] == want);
        QVERIFY(dialog->Inputs() == want);
    }

    // Each row gives a field, a text it must refuse and the exact message expected in the box.
    void refusedValueKeepsTheFocusAndTheDialog_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("width 0") << kWidth << "0"
                                 << "Šířka ozubení musí být větší než nula a nejvýše 10000 mm";
        QTest::newRow("width negative") << kWidth << "-5"
                                        << "Šířka ozubení musí být větší než nula a nejvýše 10000 mm";
        QTest::newRow("life 0") << kLife << "0"
                                << "Požadovaná životnost musí být větší než nula a nejvýše 1000000 h";
        // 0.8 lies in the gap between the two permitted forms: 0 is a value of its own, and other
        // values start at 1.
        QTest::newRow("Kgamma below 1") << kKgamma << "0.8"
                                        << "Součinitel Kγ musí být 0 (podle počtu satelitů) nebo v rozmezí od 1 do 3";
        // The comma is not taken as a decimal separator. The text fails as a number before any
        // range is looked at, hence the general message instead of one about the field.
        QTest::newRow("no number") << kSFmin << "1,4"
                                   << "Chyba číselného formátu, opakuj zadání";
    }
    void refusedValueKeepsTheFocusAndTheDialog()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        uitest::MessageBoxWatcher boxes;
        OpenAt();
        uitest::TypeInto(Controls(dialog).Fields[field], text);
        QCOMPARE(boxes.Captions(), QStringList{"  Chyba !"});
        QCOMPARE(boxes.Texts(), QStringList{message});
        QVERIFY(boxes.Boxes().front().plain);
        // The focus may return only when later events are handled, so the check polls instead of
        // looking once.
        QTRY_COMPARE(QApplication::focusWidget(), Controls(dialog).Fields[field]);

        // OK only shows the box again; nothing is handed over.
        uitest::ClickReleasedUnderBox(Controls(dialog).OkButton);
        // The watcher keeps every box since the start of the test: one from Enter and one from the
        // click on OK.
        QCOMPARE(boxes.Boxes().size(), 2u);
        QVERIFY(dialog->isVisible());
        QVERIFY(accepted.empty());
        QTRY_COMPARE(QApplication::focusWidget(), Controls(dialog).Fields[field]);
        // Rejecting closes the dialog although the refused text is still in the field.
        dialog->reject();
    }

    void materialsAndTheWidthInForce()
    {
        OpenAt();
        // Setting the index in code does not send the activated signal of a user's choice, so the
        // dialog has to take up the new material without it.
        Controls(dialog).Materials[0]->setCurrentIndex(4);
        Controls(dialog).Materials[2]->setCurrentIndex(2);
        uitest::Click(Controls(dialog).WidthPerD1);
        QVERIFY(!Controls(dialog).WidthInMillimetres->isChecked());
        uitest::TypeInto(Controls(dialog).Fields[kWidthRatio], "0.8");
        uitest::Click(Controls(dialog).OkButton);
        QCOMPARE(accepted.size(), 1u);
        QCOMPARE(accepted[0].material1, 4);
        // The middle list belongs to materialS and was not touched. With the different indexes 4
        // and 2 on either side, a mix-up of the three lists would show.
        QCOMPARE(accepted[0].materialS, kDefaultMaterial);
        QCOMPARE(accepted[0].material2, 2);
        QCOMPARE(accepted[0].widthMode, FaceWidthMode::PerD1);
        QCOMPARE(accepted[0].bPerD1, 0.8);

        // Kept: the next opening shows them, with the calculator's new load.
        OpenAt(3, 500, 1000);
        QVERIFY(Controls(dialog).WidthPerD1->isChecked());
        QCOMPARE(Controls(dialog).Materials[0]->currentIndex(), 4);
        // Typed as 0.8 but shown as 0.80: the field formats the kept number afresh instead of
        // repeating the typed text.
        QCOMPARE(Controls(dialog).Fields[kWidthRatio]->text(), QStringLiteral("0.80"));
        QCOMPARE(dialog->Edited().T1, 500.0);
        dialog->reject();
    }

    void cancelAndEscapeDropTheChanges()
    {
        OpenAt();
        uitest::TypeInto(Controls(dialog).Fields[kLife], "50000");
        Controls(dialog).Materials[1]->setCurrentIndex(3);
        // The 50000 was confirmed with Enter, so "Zrušit" has to drop a value already in the
        // working copy, not just unconfirmed text.
        uitest::Click(Controls(dialog).CancelButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(accepted.empty());

        OpenAt();
        QCOMPARE(Controls(dialog).Fields[kLife]->text(), QStringLiteral("20000"));
        QCOMPARE(Controls(dialog).Materials[1]->currentIndex(), kDefaultMaterial);
        uitest::TypeInto(Controls(dialog).Fields[kLife], "1000");
        // The key goes to the focused life field, as a user's would, and must get from there to
        // the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(accepted.empty());
        QCOMPARE(dialog->Inputs().lifeHours, 20000.0);
    }

    void defaultsButtonRestoresTheDefaults()
    {
        OpenAt();
        uitest::TypeInto(Controls(dialog).Fields[kWidth], "44");
        Controls(dialog).Materials[2]->setCurrentIndex(5);
        // Replaces a confirmed width and a chosen material together; the dialog stays open, and
        // its fields show the defaults at once.
        uitest::Click(Controls(dialog).DefaultsButton);
        QCOMPARE(FieldTexts(*dialog), kDefaultTexts);
        QCOMPARE(Controls(dialog).Materials[2]->currentIndex(), kDefaultMaterial);
        // The operating point is the calculator's, not a default.
        QCOMPARE(dialog->Edited().T1, 381.97);
        dialog->reject();
    }

    // A calculator without a load: the line says so, OK keeps the inputs
    // and tells why the sets stay unrated.
    void noTorqueInTheCalculator()
    {
        uitest::MessageBoxWatcher boxes;
        OpenAt(3, 0, 0);
        QCOMPARE(Controls(dialog).OperatingPoint->text(), QString::fromUtf8(kNoTorqueMessage));
        uitest::TypeInto(Controls(dialog).Fields[kWidth], "30");
        uitest::Click(Controls(dialog).OkButton);
        // The box may come up after the click has returned, so its text is waited for. It is the
        // same message as the dialog's line.
        QTRY_COMPARE(boxes.Texts(), QStringList{QString::fromUtf8(kNoTorqueMessage)});
        QCOMPARE(boxes.Captions(), QStringList{"  Chyba !"});
        QCOMPARE(accepted.size(), 1u);
        QCOMPARE(accepted[0].b, 30.0);
    }

    void tabOrder()
    {
        OpenAt();
        QList<QWidget*> seen{QApplication::focusWidget()};
        // The first stop plus 16 Tabs makes 17 widgets: 3 materials, 10 fields, 1 radio button and
        // 3 buttons. A further field needs a further Tab here.
        for (int i = 0; i < 16; ++i) {
            uitest::PressTab();
            seen << QApplication::focusWidget();
        }
        const designertest::LoadControls c = Controls(dialog);
        QList<QWidget*> order(c.Materials.begin(), c.Materials.end());
        // The two "platí" are one group: Tab stops at the one that is checked.
        order << c.Fields[0] << c.WidthInMillimetres << c.Fields[1];
        for (int i = 2; i < kLoadFieldCount; ++i) order << c.Fields[i];
        order << c.DefaultsButton << c.OkButton << c.CancelButton;
        QCOMPARE(seen.size(), order.size());
        QCOMPARE(seen, order);
        dialog->reject();
    }

    // From the designer's list menu, after "Meze kontrol…", with the
    // calculator's start load (mode 3, T1 58.76 N·m, n1 13000, nU 3250).
    void fromTheDesignersListMenu()
    {
        OpenDesigner();
        QMenu* menu = form->findChild<QMenu*>(QStringLiteral("ListMenu"));
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QAction* load = form->findChild<QAction*>(QStringLiteral("LoadAction"));
        QVERIFY(load);
        QCOMPARE(load->text(), QStringLiteral("Zatížení…"));
        const qsizetype at = actions.indexOf(load);
        // Must be checked before actions[at - 1] is read: indexOf() gives -1 for an action that is
        // not in the menu, and 0 has no neighbour before it.
        QVERIFY(at > 0);
        QCOMPARE(actions[at - 1]->objectName(), QStringLiteral("LimitsAction"));

        designertest::ChooseFromListMenu(form.get(), load);
        // This is the designer's own dialog, not the one built in init(). Its signal is not
        // connected to accepted, so the result is read from Inputs() below.
        auto* d = form->findChild<LoadDialog*>(QStringLiteral("LoadDialog"));
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(Controls(d).OperatingPoint->text(),
                 QStringLiteral("Hodnotí se T1 = 58.76 N·m (moment centrálního kola 1), n1 − nU = 9750.0 ot/min"));
        uitest::TypeInto(Controls(d).Fields[kWidth], "28");
        uitest::Click(Controls(d).OkButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->Inputs().b, 28.0);
        // 13000 − 3250 = 9750: the speed relative to the carrier is kept along with the typed
        // width.
        QCOMPARE(d->Inputs().n1U, 9750.0);
    }
};

QTEST_MAIN(LoadDialogTest)
#include "test_load_dialog.moc"
