// "Podrobnosti…" beside "Vybrané řešení": the details of the chosen set as a
// user opens, reads, copies and follows them.  The figures of (27, 28, 81)
// from the default search (mn 1, αn 20°, β 0, ha* 1, x1 = xS = 0,
// x2 = −1.12681, aw 27.5) were computed independently of the program: the
// diameters from their definitions, the tip thicknesses from the involute
// flank traced point by point (rb·(cos t + t·sin t, sin t − t·cos t)), the
// contact ratios from the tip circles' roll lengths, the interference figures
// from the handbook's relations, all in double precision.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "core/state.h"
#include "designer/details_dialog.h"
#include "designer/limits_dialog.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

const QString kSet272881 = QStringLiteral(
    "z1 = 27, zS = 28, z2 = 81, aw = 27.500 mm, mn = 1.000 mm, αn = 20.0000°, β = 0.0000°\n"
    "\n"
    "Kola\n"
    "\tkolo 1\tsatelit S\tvěnec 2\n"
    "počet zubů z\t27\t28\t81\n"
    "korekce x\t0.0000\t0.0000\t-1.1268\n"
    "roztečný průměr d [mm]\t27.000\t28.000\t81.000\n"
    "základní průměr db [mm]\t25.372\t26.311\t76.115\n"
    "valivý průměr dw [mm]\t27.000\t28.000\t84.057\n"
    "hlavový průměr da [mm]\t29.000\t30.000\t81.000\n"
    "patní průměr df [mm]\t24.500\t25.500\t85.754\n"
    "průměr tvarové kružnice dFf [mm]\t25.597\t26.574\t–\n"
    "tloušťka zubu na hlavě san [mm]\t0.728\t0.731\t0.751\n"
    "\n"
    "Záběry\n"
    "\tzáběr 1–S\tzáběr S–2\n"
    "provozní úhel záběru αtw [°]\t20.0000\t25.1063\n"
    "součinitel záběru profilu εα\t1.634\t1.701\n"
    "valivý průměr satelitu dwS [mm]\t28.000\t29.057\n"
    "\n"
    "Kontroly\n"
    "kontrola\thodnota\tmez\tvýsledek\tco se kontroluje\n"
    "εα1S\t1.634\t≥ 1.100\tvyhovuje\tsoučinitel záběru profilu v záběru 1–S na použitelné evolventě\n"
    "εαS2\t1.701\t≥ 1.100\tvyhovuje\tsoučinitel záběru profilu v záběru S–2 na použitelné evolventě\n"
    "hrot 1\t0.728\t≥ 0.200\tvyhovuje\ttloušťka zubu kola 1 na hlavové kružnici v násobcích mn\n"
    "hrot S\t0.731\t≥ 0.200\tvyhovuje\ttloušťka zubu satelitu na hlavové kružnici v násobcích mn\n"
    "hrot 2\t0.751\t≥ 0.200\tvyhovuje\ttloušťka zubu věnce na hlavové kružnici v násobcích mn\n"
    "podřez 1\t0.579\t≥ 0.000\tvyhovuje\tkorekce kola 1 nad mezí podřezání, x1 − x1min\n"
    "podřez S\t0.638\t≥ 0.000\tvyhovuje\tkorekce satelitu nad mezí podřezání, xS − xSmin\n"
    "interference S-2\t0.0195\t≥ 0.0000\tvyhovuje\trezerva proti interferenci v záběru S–2 (menší z evolventní a "
    "trochoidní)\n"
    "evolventní\t0.1224\t\t\tevolventní interference: zS/z2 − (1 − tan αa2 / tan αtw)\n"
    "trochoidní\t0.0195\t\t\ttrochoidní interference: θ1·zS/z2 + inv αtw − inv αa2 − θ2 [rad]\n"
    "hlava 2\t2.442\t≥ 0.000\tvyhovuje\thlavová kružnice věnce nad jeho základní kružnicí, (da2 − db2)/(2·mn)\n"
    "αw 1S\t20.00\t≥ 15.00\tvyhovuje\tprovozní úhel záběru αtw v záběru 1–S [°]\n"
    "αw S2\t25.11\t≥ 15.00\tvyhovuje\tprovozní úhel záběru αtw v záběru S–2 [°]\n"
    "vůle 1S\t0.250\t≥ 0.100\tvyhovuje\thlavová vůle v záběru 1–S (menší z obou kol) v násobcích mn\n"
    "vůle S2\t0.250\t≥ 0.100\tvyhovuje\thlavová vůle v záběru S–2 (menší z obou kol) v násobcích mn\n"
    "tvar 1\t0.506\t≥ 0.000\tvyhovuje\tzačátek záběru kola 1 nad tvarovou kružnicí, (gNf − gFf)/mn\n"
    "tvar S1\t0.518\t≥ 0.000\tvyhovuje\tzačátek záběru satelitu s kolem 1 nad tvarovou kružnicí, (gNf − gFf)/mn\n"
    "tvar S2\t0.319\t≥ 0.000\tvyhovuje\tzačátek záběru satelitu s věncem nad tvarovou kružnicí, (gNf − gFf)/mn\n");

// The rating of (27, 28, 81) with the calculator's start load (mode 3:
// T1 58.76 N·m, n1 − nU 9750 min⁻¹) and the default inputs (b 20 mm,
// 16MnCr5 case hardened for all three: σHlim 1500, σFlim 500 N/mm², KA 1.25,
// Kγ 1.16 for three satellites, 20 000 h), worked out by hand: Ft =
// 2000·58.76/(27·3) = 1450.9 N; ZH = √(2·cos αwt/(cos²αt·sin αwt)) with αwt
// 20° and 25.1063°; Zε = √((4 − εα)/3); ZB, ZD = √(ρ1C·ρ2C/(ρ1·ρ2)) at the
// inner points of single contact (1–S: the gear 1 tip 0.3209·rb1 of roll
// minus one base pitch; S–2: the satellite's tip roll 7.205 mm minus the base
// pitch 2.952 mm, the ring's radius of curvature that plus aw·sin αwt =
// 11.668 mm); σH0 = ZH·ZE·Zε·√(Ft/(d·b)·(u ± 1)/u) over the mesh's pinion;
// σH = ZB|ZD·σH0·√(KA·Kγ); NL = 60·20000·9750 times 3, 27/28 and 27/81·3;
// ZNT = YNT = 0.85 beyond 10¹⁰ cycles; σHP = 1500·0.85; σFP =
// 500·2·0.85·YM/1.4 with YM 0.7 for the satellite's alternating bending.
// (YF and YS, by the 30° tangent, are core_tests' to check.)
const QStringList kRating272881 = {
    "Únosnost podle ISO 6336, metoda B",
    "T1 = 58.76 N·m, b = 20.00 mm, Lh = 20000 h",
    "KA = 1.25, Kγ = 1.16, KV = 1.00",
    "KHβ = 1.00, KHα = 1.00",
    "SH = 1.086 (min. 1.00) vyhovuje",
    "SF = 2.036 (min. 1.40) vyhovuje",
    "b min = 16.95 mm",
    "",
    "Únosnost v dotyku (ISO 6336-2)",
    "\tkolo 1 v 1–S\tsatelit v 1–S\tsatelit v S–2\tvěnec 2 v S–2",
    "obvodová síla na satelit Ft [N]\t1451.0\t1451.0\t1451.0\t1451.0",
    "součinitel záběru profilu εα\t1.634\t1.634\t1.701\t1.701",
    "součinitel záběru kroku εβ\t0.000\t0.000\t0.000\t0.000",
    "převodové číslo zubů u\t1.037\t1.037\t2.893\t2.893",
    "ZH\t2.4946\t2.4946\t2.1986\t2.1986",
    "ZE [√(N/mm²)]\t189.8\t189.8\t189.8\t189.8",
    "Zε\t0.8881\t0.8881\t0.8753\t0.8753",
    "Zβ\t1.0000\t1.0000\t1.0000\t1.0000",
    "ZB, ZD\t1.0090\t1.0044\t1.2740\t1.0000",
    "jmenovité napětí σH0 [N/mm²]\t966.1\t966.1\t475.6\t475.6",
    "napětí v dotyku σH [N/mm²]\t1173.8\t1168.5\t729.7\t572.7",
    "počet cyklů NL (vůči unášeči)\t3.510e+10\t1.128e+10\t1.128e+10\t1.170e+10",
    "ZNT\t0.8500\t0.8500\t0.8500\t0.8500",
    "přípustné napětí σHP [N/mm²]\t1275.0\t1275.0\t1275.0\t1275.0",
    "bezpečnost SH\t1.086\t1.091\t1.747\t2.226",
    "",
    "Únosnost v ohybu (ISO 6336-3)",
    "\tkolo 1\tsatelit S\tvěnec 2",
};
const QStringList kRootRows272881 = {
    "Yβ\t1.0000\t1.0000\t1.0000",
    "YM (střídavý ohyb satelitu)\t1.00\t0.70\t1.00",
    "počet cyklů NL (vůči unášeči)\t3.510e+10\t1.128e+10\t1.170e+10",
    "YNT\t0.8500\t0.8500\t0.8500",
    "přípustné napětí σFP [N/mm²]\t607.1\t425.0\t607.1",
};

const QString kNone =
    QStringLiteral("Není vybráno žádné řešení: vyberte řádek seznamu dvojklikem nebo klávesou Enter.");

// The cells of the window's tables, row by row, as its labels show them.
QStringList ShownRows(const DetailsDialog* details)
{
    QStringList rows;
    for (int t = 1; t <= 5; ++t) {
        auto* box = details->findChild<QGroupBox*>(QStringLiteral("DetailsTable%1").arg(t));
        auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
        if (!grid) return {};
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                if (QLayoutItem* item = grid->itemAtPosition(r, c))
                    cells << qobject_cast<QLabel*>(item->widget())->text();
            rows << cells.join(QLatin1Char('\t'));
        }
    }
    return rows;
}

QStringList TableRows(const DetailsDialog* details)
{
    QStringList rows;
    for (const DetailsTable& t : details->Tables())
        for (const QStringList& row : t.rows) rows << row.join(QLatin1Char('\t'));
    for (const DetailsTable& t : details->RatingTables())
        for (const QStringList& row : t.rows) rows << row.join(QLatin1Char('\t'));
    return rows;
}

// The copied text's rating: what follows the tables of the set and the
// checks.
QStringList RatingLines(const QString& text)
{
    if (!text.startsWith(kSet272881 + QLatin1Char('\n'))) return {};
    return text.mid(kSet272881.size() + 1).split(QLatin1Char('\n'));
}

}  // namespace

class DesignerDetailsTest : public QObject, DesignerFixture {
    Q_OBJECT

    DetailsDialog* Details() const { return form->findChild<DetailsDialog*>(QStringLiteral("DetailsDialog")); }

    void ChooseRow(int z1, int zS, int z2)
    {
        const int row = FindRow(form.get(), z1, zS, z2);
        QVERIFY(row >= 0);
        DoubleClickRow(form.get(), row);
        QCOMPARE(session->zS, zS);
    }

private slots:
    void init()
    {
        OpenDesigner();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() { CloseDesigner(); }

    void buttonBesideTheChosenSolution()
    {
        QPushButton* button = form->findChild<QPushButton*>(QStringLiteral("DetailsButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Podrobnosti…"));
        QCOMPARE(button->parentWidget(), ui.GroupBox1);
        // On the title line, clear of the value labels and whole.
        QVERIFY(button->geometry().bottom() < ui.Label49->geometry().top());
        QVERIFY(button->geometry().right() < ui.GroupBox1->width());
        QVERIFY(button->width() >= button->sizeHint().width());
        QVERIFY(button->isEnabled());
        QVERIFY(button->isVisible());
    }

    void detailsOfTheChosenSet()
    {
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), 5);
        ChooseRow(27, 28, 81);
        uitest::Click(ui.DetailsButton);
        DetailsDialog* details = Details();
        QVERIFY(details);
        QVERIFY(details->isVisible());
        QVERIFY(!details->isModal());
        QCOMPARE(details->windowTitle(), QStringLiteral("Podrobnosti vybraného řešení"));
        // The set and its checks, then its rating.
        const QStringList rating = RatingLines(details->TableText());
        QCOMPARE(rating.mid(0, kRating272881.size()), kRating272881);
        for (const QString& row : kRootRows272881) QVERIFY2(rating.contains(row), qPrintable(row));

        // The window shows what it copies, every text whole, within the
        // designer's size.
        QCOMPARE(Controls(details).HeadingLabel->text(), kSet272881.section(QLatin1Char('\n'), 0, 0));
        QCOMPARE(Controls(details).RatingLabel->text(), kRating272881.mid(0, 7).join(QLatin1Char('\n')));
        QCOMPARE(ShownRows(details), TableRows(details));
        // The set's page, then the rating's as a click on its tab shows it.
        QTabBar* tabs = Controls(details).Pages->tabBar();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Sada a kontroly"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Únosnost"));
        QCOMPARE(Controls(details).Pages->currentIndex(), 0);
        for (int page = 0; page < 2; ++page) {
            if (page == 1) QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
            QCOMPARE(Controls(details).Pages->currentIndex(), page);
            for (QLabel* label : Controls(details).Pages->currentWidget()->findChildren<QLabel*>())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        QVERIFY(Controls(details).HeadingLabel->width() >= Controls(details).HeadingLabel->sizeHint().width());
        QVERIFY(Controls(details).RatingLabel->isVisible());
        QVERIFY(Controls(details).LoadButton->isVisible());
        QVERIFY2(details->width() <= form->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(details->width()).arg(form->width())));
        QVERIFY2(details->height() <= form->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(details->height()).arg(form->height())));
    }

    void copyPutsTheTableOnTheClipboard()
    {
        uitest::Click(ui.Button1);
        ChooseRow(27, 28, 81);
        uitest::Click(ui.DetailsButton);
        uitest::Click(Controls(Details()).CopyButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), Details()->TableText());
        QCOMPARE(RatingLines(QGuiApplication::clipboard()->text()).mid(0, kRating272881.size()), kRating272881);
        // Copying chooses nothing and leaves the window open.
        QCOMPARE(session->zS, 28);
        QVERIFY(Details()->isVisible());
    }

    void followsANewChoiceAndTheLimits()
    {
        uitest::Click(ui.Button1);
        ChooseRow(27, 28, 81);
        uitest::Click(ui.DetailsButton);
        DetailsDialog* details = Details();

        // (30, 30, 90): the standard set, without shifts.
        ChooseRow(30, 30, 90);
        QVERIFY(details->isVisible());
        QCOMPARE(
            Controls(details).HeadingLabel->text(),
            QStringLiteral("z1 = 30, zS = 30, z2 = 90, aw = 30.000 mm, mn = 1.000 mm, αn = 20.0000°, β = 0.0000°"));
        const QStringList rows = TableRows(details);
        QVERIFY(rows.contains(QStringLiteral("korekce x\t0.0000\t0.0000\t0.0000")));
        QVERIFY(rows.contains(QStringLiteral("hlavový průměr da [mm]\t32.000\t32.000\t88.000")));
        QVERIFY(rows.contains(QStringLiteral("součinitel záběru profilu εα\t1.654\t1.817")));
        QVERIFY(rows.contains(QStringLiteral("hrot 2\t0.889\t≥ 0.200\tvyhovuje\ttloušťka zubu věnce na hlavové "
                                             "kružnici v násobcích mn")));

        // Other limits: the same figures, other results.
        CheckLimits strict;
        strict.contactRatioS2 = 2;
        details->SetLimits(strict);
        QVERIFY(TableRows(details).contains(QStringLiteral(
            "εαS2\t1.817\t≥ 2.000\tnevyhovuje\tsoučinitel záběru profilu v záběru S–2 na použitelné evolventě")));
        QCOMPARE(ShownRows(details), TableRows(details));

        // "Vymazat" takes the choice away.
        uitest::Click(ui.Button4);
        QVERIFY(details->isVisible());
        QCOMPARE(Controls(details).HeadingLabel->text(), kNone);
    }

    // The tool and the ring's tip typed in "Meze kontrol" measure the chosen
    // set again: 27/28/81 with ha2* 1.0 has da2 81.254 mm (the tip
    // alteration: 81.000), and the tool's tip radius 0.15·mn lowers the form
    // circles to 25.495 / 26.465 mm (0.38·mn: 25.597 / 26.574).  [H]
    void followsTheToolAndTheRingTip()
    {
        uitest::Click(ui.Button1);
        ChooseRow(27, 28, 81);
        uitest::Click(ui.DetailsButton);
        DetailsDialog* details = Details();
        QCOMPARE(details->RingTipDiameter(), 81.0);
        const auto typeLimits = [this](FieldTexts fields) {
            ui.LimitsAction->trigger();
            TypeAndAccept(ui.Limits, fields, Controls(ui.Limits).OkButton);
        };
        typeLimits({{"RingAddendumField", "1"}, {"WorkingAngleMaxLimit", "30"}});
        QStringList rows = TableRows(details);
        QVERIFY(rows.contains(QStringLiteral("hlavový průměr da [mm]\t29.000\t30.000\t81.254")));
        QVERIFY(rows.contains(QStringLiteral("průměr tvarové kružnice dFf [mm]\t25.597\t26.574\t–")));
        QVERIFY(rows.contains(QStringLiteral("αw S2\t25.11\t15.00 až 30.00\tvyhovuje\tprovozní úhel záběru αtw v "
                                             "záběru S–2 [°]")));
        QVERIFY(rows.contains(QStringLiteral("tvar S2\t0.686\t≥ 0.000\tvyhovuje\tzačátek záběru satelitu s věncem nad "
                                             "tvarovou kružnicí, (gNf − gFf)/mn")));
        QVERIFY(qAbs(details->RingTipDiameter() - 81.2536) < 1e-3);
        typeLimits({{"ToolTipRadiusField", "0.15"}});
        rows = TableRows(details);
        QVERIFY(rows.contains(QStringLiteral("průměr tvarové kružnice dFf [mm]\t25.495\t26.465\t–")));
        QVERIFY(rows.contains(QStringLiteral("tvar S2\t1.128\t≥ 0.000\tvyhovuje\tzačátek záběru satelitu s věncem nad "
                                             "tvarovou kružnicí, (gNf − gFf)/mn")));
        QCOMPARE(ShownRows(details), TableRows(details));
    }

    void withoutAChoiceItSaysSo()
    {
        uitest::Click(ui.DetailsButton);
        DetailsDialog* details = Details();
        QVERIFY(details->isVisible());
        QCOMPARE(Controls(details).HeadingLabel->text(), kNone);
        QCOMPARE(Controls(details).RatingLabel->text(), QStringLiteral("Únosnost: není vybráno žádné řešení."));
        // The captions stay, the figures are empty.
        const QStringList rows = TableRows(details);
        QVERIFY(rows.contains(QStringLiteral("počet zubů z\t\t\t")));
        QVERIFY(rows.contains(
            QStringLiteral("εα1S\t\t≥ 1.100\t\tsoučinitel záběru profilu v záběru 1–S na použitelné evolventě")));
        QVERIFY(rows.contains(QStringLiteral("bezpečnost SH\t\t\t\t")));
        QVERIFY(rows.contains(QStringLiteral("bezpečnost SF\t\t\t")));
        QCOMPARE(ShownRows(details), rows);
    }

    void tabOrderAndShortcut()
    {
        // The new button follows the designer's last control, and the
        // list's filter follows it.
        ui.Button3->setFocus();
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.DetailsButton);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.PassingOnly);
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), ui.Edit1);

        // Ctrl+D opens it from a field without touching the field.
        uitest::ClickWidget(ui.Edit8);
        QTest::keyClick(ui.Edit8, Qt::Key_End);
        QTest::keyClick(ui.Edit8, Qt::Key_Left);
        QTest::keyClick(ui.Edit8, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(Details()->isVisible());
        QCOMPARE(ui.Edit8->text(), QStringLiteral("1.000"));

        // In the window, once the window system has activated it:
        // "Kopírovat", then "Zavřít".
        QVERIFY(uitest::ShowActive(Details()));
        Controls(Details()).CopyButton->setFocus();
        uitest::PressTab();
        QCOMPARE(QApplication::focusWidget(), Controls(Details()).CloseButton);
        uitest::Click(Controls(Details()).CloseButton);
        QVERIFY(!Details()->isVisible());
    }

    void hidesWithTheDesigner()
    {
        uitest::Click(ui.DetailsButton);
        QVERIFY(Details()->isVisible());
        form->hide();
        QVERIFY(!Details()->isVisible());
    }
};

QTEST_MAIN(DesignerDetailsTest)
#include "test_designer_details.moc"
