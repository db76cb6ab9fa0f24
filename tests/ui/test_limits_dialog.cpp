// "Meze kontrol" as a user drives it: the limits in force in its fields,
// typing with Enter and Tab, a refused value with its box, OK handing the
// limits over, "Zrušit" and Escape dropping them, "Výchozí" and the tab
// order.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "core/state.h"
#include "designer/limits_dialog.h"
#include "tests/ui/support/designer_controls.h"
#include "tests/ui/support/window_fixture.h"

using namespace planetovka;
using designertest::Controls;

namespace {

QStringList FieldTexts(const LimitsDialog& d)
{
    QStringList texts;
    for (QLineEdit* f : Controls(&d).Fields) texts << f->text();
    return texts;
}

const QStringList kDefaultTexts = {"1.10", "1.10", "0.20",  "0.000", "0.0000", "15.0",
                                   "90.0", "0.10", "0.000", "1.250", "0.380",  "0.000"};

CheckLimits Custom()
{
    CheckLimits l;
    l.contactRatio1S = 1.2;
    l.contactRatioS2 = 1.05;
    l.tipThickness = 0.25;
    l.undercut = -0.05;
    l.interference = 0.001;
    l.workingAngleMin = 18;
    l.workingAngleMax = 35;
    l.clearance = 0.15;
    l.form = 0.05;
    l.toolAddendum = 1.4;
    l.toolTipRadius = 0.25;
    l.ringAddendum = 1;
    return l;
}

bool operator==(const CheckLimits& a, const CheckLimits& b)
{
    return a.contactRatio1S == b.contactRatio1S && a.contactRatioS2 == b.contactRatioS2 &&
           a.tipThickness == b.tipThickness && a.undercut == b.undercut && a.interference == b.interference &&
           a.workingAngleMin == b.workingAngleMin && a.workingAngleMax == b.workingAngleMax &&
           a.clearance == b.clearance && a.form == b.form && ToolOf(a) == ToolOf(b);
}

}  // namespace

class LimitsDialogTest : public QObject {
    Q_OBJECT

    SessionState session;  // the fields' ParseStatus

    std::unique_ptr<QWidget> owner;
    LimitsDialog* dialog = nullptr;
    std::vector<CheckLimits> accepted;

    void OpenWith(const CheckLimits& limits)
    {
        dialog->Open(limits);
        QVERIFY(uitest::ShowActive(dialog));
    }

private slots:
    void init()
    {
        owner = std::make_unique<QWidget>();
        owner->resize(300, 200);
        QVERIFY(uitest::ShowActive(owner.get()));
        dialog = new LimitsDialog(session, owner.get());
        accepted.clear();
        connect(dialog, &LimitsDialog::LimitsAccepted, this, [this](const CheckLimits& l) { accepted.push_back(l); });
    }
    void cleanup() { owner.reset(); }

    void showsTheLimitsInForce()
    {
        OpenWith(CheckLimits{});
        QCOMPARE(dialog->objectName(), QStringLiteral("LimitsDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Meze kontrol"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(FieldTexts(*dialog), kDefaultTexts);
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Fields[0]);
        dialog->reject();

        OpenWith(Custom());
        QCOMPARE(FieldTexts(*dialog), (QStringList{"1.20", "1.05", "0.25", "-0.050", "0.0010", "18.0", "35.0", "0.15",
                                                   "0.050", "1.400", "0.250", "1.000"}));
        QCOMPARE(Controls(dialog).DefaultsButton->text(), QStringLiteral("Výchozí"));
        QCOMPARE(Controls(dialog).OkButton->text(), QStringLiteral("OK"));
        QCOMPARE(Controls(dialog).CancelButton->text(), QStringLiteral("Zrušit"));
    }

    void enterConfirmsTheFieldOnly()
    {
        uitest::MessageBoxWatcher boxes;
        OpenWith(CheckLimits{});
        uitest::TypeInto(Controls(dialog).Fields[1], "1.3");
        // Stored, the dialog still open: Enter never reaches a default button.
        QCOMPARE(dialog->Edited().contactRatioS2, 1.3);
        QVERIFY(dialog->isVisible());
        QVERIFY(accepted.empty());
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Fields[1]);
        QVERIFY(boxes.Boxes().empty());

        // Tab confirms the field it leaves.
        uitest::TypeInto(Controls(dialog).Fields[2], "0.3", false);
        uitest::PressTab();
        QCOMPARE(dialog->Edited().tipThickness, 0.3);
        QCOMPARE(QApplication::focusWidget(), Controls(dialog).Fields[3]);

        uitest::Click(Controls(dialog).OkButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(accepted.size(), 1u);
        CheckLimits want;
        want.contactRatioS2 = 1.3;
        want.tipThickness = 0.3;
        QVERIFY(accepted[0] == want);
    }

    void refusedValueKeepsTheFocusAndTheDialog()
    {
        uitest::MessageBoxWatcher boxes;
        OpenWith(CheckLimits{});
        uitest::TypeInto(Controls(dialog).Fields[0], "4");
        QCOMPARE(boxes.Captions(), QStringList{"  Chyba !"});
        QCOMPARE(boxes.Texts(), QStringList{"Mez součinitele záběru εα1S musí být v rozmezí od 0 do 3"});
        QVERIFY(boxes.Boxes().front().plain);
        QTRY_COMPARE(QApplication::focusWidget(), Controls(dialog).Fields[0]);

        // OK only shows the box again; nothing is handed over.
        uitest::ClickReleasedUnderBox(Controls(dialog).OkButton);
        QCOMPARE(boxes.Boxes().size(), 2u);
        QVERIFY(dialog->isVisible());
        QVERIFY(accepted.empty());
        QTRY_COMPARE(QApplication::focusWidget(), Controls(dialog).Fields[0]);

        // A text that is no number, then a good one.
        uitest::TypeInto(Controls(dialog).Fields[0], "1,2");
        QCOMPARE(boxes.Texts().last(), QStringLiteral("Chyba číselného formátu, opakuj zadání"));
        QTRY_COMPARE(QApplication::focusWidget(), Controls(dialog).Fields[0]);
        uitest::TypeInto(Controls(dialog).Fields[0], "1.25");
        QCOMPARE(boxes.Boxes().size(), 3u);
        uitest::Click(Controls(dialog).OkButton);
        QCOMPARE(accepted.size(), 1u);
        QCOMPARE(accepted[0].contactRatio1S, 1.25);
    }

    void cancelAndEscapeDropTheChanges()
    {
        OpenWith(Custom());
        uitest::TypeInto(Controls(dialog).Fields[4], "0.02");
        uitest::Click(Controls(dialog).CancelButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(accepted.empty());

        // The owner still has its limits: the dialog shows them again.
        OpenWith(Custom());
        QCOMPARE(Controls(dialog).Fields[4]->text(), QStringLiteral("0.0010"));
        uitest::TypeInto(Controls(dialog).Fields[3], "0.1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(accepted.empty());
    }

    void defaultsButtonRestoresTheDefaults()
    {
        OpenWith(Custom());
        uitest::Click(Controls(dialog).DefaultsButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(FieldTexts(*dialog), kDefaultTexts);
        QVERIFY(dialog->Edited() == CheckLimits{});
        uitest::Click(Controls(dialog).OkButton);
        QCOMPARE(accepted.size(), 1u);
        QVERIFY(accepted[0] == CheckLimits{});
    }

    void limitTypedWithMoreDecimalsStaysExact()
    {
        // A shown limit confirmed as it stands never changes.
        CheckLimits fine;
        fine.contactRatio1S = 1.125;
        OpenWith(fine);
        QCOMPARE(Controls(dialog).Fields[0]->text(), QStringLiteral("1.125"));
        uitest::PressEnter();
        uitest::PressTab();
        uitest::Click(Controls(dialog).OkButton);
        QCOMPARE(accepted.size(), 1u);
        QCOMPARE(accepted[0].contactRatio1S, 1.125);
    }

    void toolAndWorkingAngleFields()
    {
        // The tool, the ring's tip and the working angle's limits are typed
        // as the others; an upper angle below the lower one is refused.
        uitest::MessageBoxWatcher boxes;
        OpenWith(CheckLimits{});
        QLineEdit* const lower = dialog->findChild<QLineEdit*>(QStringLiteral("WorkingAngleMinLimit"));
        QLineEdit* const upper = dialog->findChild<QLineEdit*>(QStringLiteral("WorkingAngleMaxLimit"));
        QLineEdit* const tool = dialog->findChild<QLineEdit*>(QStringLiteral("ToolTipRadiusField"));
        QLineEdit* const ring = dialog->findChild<QLineEdit*>(QStringLiteral("RingAddendumField"));
        QVERIFY(lower && upper && tool && ring);
        uitest::TypeInto(upper, "12");
        QCOMPARE(boxes.Texts(), QStringList{"Horní mez provozního úhlu záběru nesmí být menší než dolní mez"});
        QTRY_COMPARE(QApplication::focusWidget(), upper);
        uitest::TypeInto(upper, "40");
        uitest::TypeInto(tool, "0.6");
        QCOMPARE(boxes.Texts().last(),
                 QStringLiteral("Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)"));
        QTRY_COMPARE(QApplication::focusWidget(), tool);
        uitest::TypeInto(tool, "0.2");
        uitest::TypeInto(ring, "1");
        uitest::Click(Controls(dialog).OkButton);
        QCOMPARE(accepted.size(), 1u);
        QCOMPARE(accepted[0].workingAngleMax, 40.0);
        QCOMPARE(accepted[0].toolTipRadius, 0.2);
        QCOMPARE(accepted[0].ringAddendum, 1.0);
    }

    void tabOrder()
    {
        OpenWith(CheckLimits{});
        QList<QWidget*> seen{QApplication::focusWidget()};
        for (int i = 0; i < kLimitFieldCount + 2; ++i) {
            uitest::PressTab();
            seen << QApplication::focusWidget();
        }
        QList<QWidget*> order;
        for (QLineEdit* f : Controls(dialog).Fields) order << f;
        order << Controls(dialog).DefaultsButton << Controls(dialog).OkButton << Controls(dialog).CancelButton;
        QCOMPARE(seen, order);
    }
};

QTEST_MAIN(LimitsDialogTest)
#include "test_limits_dialog.moc"
