// The designer in English, as a user who started the program with "--lang en"
// meets it: the window's captions and buttons, a search and its list (the
// headers, the menu, a failing row's cell and tooltip), the limits and the
// load dialogs, the details of a set, a refused entry's box, the design files'
// menu and box, and the data sheet read back from its PDF.  Back in Czech, a
// new designer speaks Czech again, and so do Qt's own file dialog and buttons
// where Debian's Qt catalogues are installed.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/data_sheet.h"
#include "app/design_files.h"
#include "app/language.h"
#include "app/settings.h"
#include "calculator/calculator_window.h"
#include "designer/details_dialog.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "tests/ui/test_designer_support.h"
#include "tests/ui/test_session_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

QApplication& App() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

// The caption a dialog gives a field or a list (its buddy).
QString CaptionOf(const QWidget* dialog, const QWidget* field)
{
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == field) return label->text();
    return {};
}

// The texts of a popup menu's entries that a user sees, separators left out.
QStringList EntryTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) texts << a->text();
    return texts;
}

// The list's context menu, as a right click on its rows opens it.
QMenu* OpenListMenu(TForm2* form)
{
    QWidget* viewport = ListOf(form)->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

using uitest::Session;

// The one box a refused entry showed: an error box with this text.
void ExpectOneError(uitest::MessageBoxWatcher& boxes, const QString& text)
{
    const std::vector<uitest::Box> seen = boxes.Take();
    QCOMPARE(seen.size(), std::size_t(1));
    QCOMPARE(seen[0].caption, QStringLiteral("  Error !"));
    QCOMPARE(seen[0].text, text);
    QVERIFY(seen[0].plain);
}

// A value out of its range typed into a dialog's field: refused with its
// error box, the cursor kept in the field; then a value in range, and the
// dialog closed with its cancel button without a box.
void RefuseThenCancel(uitest::MessageBoxWatcher& boxes, QDialog* dialog, QLineEdit* field, const QString& bad,
                      const QString& message, const QString& good, QAbstractButton* cancel)
{
    uitest::TypeInto(field, bad);
    ExpectOneError(boxes, message);
    QCOMPARE(QApplication::focusWidget(), field);
    uitest::TypeInto(field, good);
    uitest::Click(cancel);
    QVERIFY(boxes.Take().empty());
    QVERIFY(!dialog->isVisible());
}

// The default search run and (27, 28, 81) chosen with a double click.
void SearchAndChoose(TForm2* form, const SessionState& session)
{
    uitest::Click(form->findChild<QPushButton*>(QStringLiteral("Button1")));
    QTRY_VERIFY(!form->Searching());
    const int row = FindRow(form, 27, 28, 81);
    QVERIFY(row >= 0);
    DoubleClickRow(form, row);
    QCOMPARE(session.zS, 28);
}

}  // namespace

class DesignerEnglishTest : public QObject, DesignerFixture {
    Q_OBJECT

    std::unique_ptr<uitest::MessageBoxWatcher> boxes;
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void initTestCase()
    {
        SearchOnSeveralThreads();
        QVERIFY(InstallLanguage(App(), QStringLiteral("en")));
    }
    void cleanupTestCase() { QVERIFY(InstallLanguage(App(), QStringLiteral("cs"))); }
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        boxes = std::make_unique<uitest::MessageBoxWatcher>();
    }
    void cleanup()
    {
        CloseDesigner();
        boxes.reset();
    }

    void captionsAndButtons()
    {
        OpenDesigner();
        QCOMPARE(form->windowTitle(), QStringLiteral("Design of tooth numbers and profile shifts"));
        const std::pair<const char*, QString> labels[] = {
            {"Label1", QStringLiteral("Planets  k")},
            {"Label2", QStringLiteral("Teeth z")},
            {"Label3", QStringLiteral("1min")},
            {"Label12", QStringLiteral("Tolerance")},
            {"Label13", QStringLiteral("Module m")},
            {"Label15", QStringLiteral("Angle ")},
            {"Label19", QStringLiteral("Addendum  h")},
            {"Label21", QStringLiteral("Step for  x  , x")},
            {"Label40", QStringLiteral("Shift       x")},
            {"Label56", QStringLiteral("Results of the search, number of solutions found - ")},
        };
        for (const auto& [name, text] : labels)
            QCOMPARE(form->findChild<QLabel*>(QString::fromLatin1(name))->text(), text);
        const std::pair<QPushButton*, QString> buttons[] = {
            {ui.Button1, QStringLiteral("Search")}, {ui.Button4, QStringLiteral("Clear")},
            {ui.Button5, QStringLiteral("Pause")},  {ui.Button2, QStringLiteral("Back")},
            {ui.Button3, QStringLiteral("Exit")},   {ui.DetailsButton, QStringLiteral("Details…")},
        };
        for (const auto& [button, text] : buttons) QCOMPARE(button->text(), text);
        QCOMPARE(ui.GroupBox1->title(), QStringLiteral("Chosen solution"));
        QCOMPARE(ui.DetailsButton->toolTip(), QStringLiteral("Details of the chosen solution (Ctrl+D)"));
        QCOMPARE(ui.PassingOnly->text(), QStringLiteral("Passing only"));
        QCOMPARE(ui.PassingOnly->toolTip(), QStringLiteral("Only the solutions that pass every check"));
        QVERIFY2(
            ui.TargetLine->text().startsWith(QStringLiteral("Target ratio u = 4.000 · Ring gear 2 held · input 1")),
            qPrintable(ui.TargetLine->text()));

        // A caption wider in English than in Czech is condensed to the Czech
        // width, so that its symbol's subscript stays clear of it: "Module m"
        // ends before the "n" of mn.
        auto* module = form->findChild<QLabel*>(QStringLiteral("Label13"));
        auto* subscript = form->findChild<QLabel*>(QStringLiteral("Label14"));
        QVERIFY(module->font().stretch() < 100);
        QVERIFY(module->x() + QFontMetrics(module->font()).horizontalAdvance(module->text()) <= subscript->x() + 1);
        // One as narrow as its Czech keeps the window's font.
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->font().stretch(), 0);
    }

    // The default search in English: its running state, the list's headers,
    // a failing row's verdict and tooltip, and the count of passing rows.
    void searchAndList()
    {
        OpenDesigner();
        uitest::Click(ui.Button1);
        QTRY_VERIFY(!form->Searching());
        QCOMPARE(ui.Label39->text(), QStringLiteral("5"));
        QStringList headers;
        for (int c = 0; c < form->Solutions().columnCount(); ++c)
            headers << form->Solutions().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(headers, (QStringList{"     z1  ", "     zs  ", "     z2  ", "     x1", "      xs", "      x2", " gap",
                                       "   D [%]", "     aw", "εα1S", "εαS2", "sa/mn", "check", "SH", "SF", "b min"}));

        // (27, 27, 81) fails the form circle check of the planet in S–2.
        const int row = FindRow(form.get(), 27, 27, 81);
        QVERIFY(row >= 0);
        const int verdict = static_cast<int>(headers.indexOf(QStringLiteral("check")));
        QCOMPARE(form->Solutions().CellText(row, verdict), QStringLiteral("form S2"));
        const QString tip = form->Solutions().data(form->Solutions().index(row, 0), Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("Fails:\nform S2: ")), qPrintable(tip));
        QVERIFY2(tip.contains(QStringLiteral(", limit 0, short by ")), qPrintable(tip));
        QVERIFY2(tip.endsWith(QStringLiteral(" – start of the active profile of a planet meshing with the ring gear "
                                             "above its form circle, (gNf − gFf)/mn")),
                 qPrintable(tip));
        QCOMPARE(ui.Label39->toolTip(), QStringLiteral("3 of 5 pass"));

        // The list's menu.
        QMenu* menu = OpenListMenu(form.get());
        QVERIFY(menu);
        QCOMPARE(EntryTexts(menu), (QStringList{"Copy", "Copy all", "Save as…", "Limits of the checks…", "Load…"}));
        menu->close();

        // Paused and resumed, the second button says so.
        uitest::Click(ui.Button5);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Resume"));
        uitest::Click(ui.Button5);
        QCOMPARE(ui.Button5->text(), QStringLiteral("Pause"));
        QVERIFY(boxes->Take().empty());
    }

    // "Limits of the checks…": its captions and buttons, and a limit out of
    // its range refused in English.
    void limitsDialog()
    {
        OpenDesigner();
        ChooseFromListMenu(form.get(), ui.LimitsAction);
        QTRY_VERIFY(ui.Limits->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(ui.Limits));
        LimitsDialog* d = ui.Limits;
        QCOMPARE(d->windowTitle(), QStringLiteral("Limits of the checks"));
        QCOMPARE(CaptionOf(d, Controls(d).Fields[0]), QStringLiteral("Contact ratio εα1S ≥"));
        QCOMPARE(CaptionOf(d, Controls(d).Fields[2]), QStringLiteral("Tooth thickness at the tip sa/mn ≥"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("ToolHeading"))->text(),
                 QStringLiteral("Tool (basic rack profile) and the ring gear's tip:"));
        QVERIFY(d->findChild<QLabel*>(QStringLiteral("LimitsNote"))
                    ->text()
                    .startsWith(QStringLiteral("A solution passes when every value reaches its limit.\n")));
        QCOMPARE(Controls(d).DefaultsButton->text(), QStringLiteral("Defaults"));
        QCOMPARE(Controls(d).OkButton->text(), QStringLiteral("OK"));
        QCOMPARE(Controls(d).CancelButton->text(), QStringLiteral("Cancel"));

        RefuseThenCancel(*boxes, d, Controls(d).Fields[0], QStringLiteral("5"),
                         QStringLiteral("The limit of the contact ratio εα1S must lie between 0 and 3"),
                         QStringLiteral("1.1"), Controls(d).CancelButton);
    }

    // "Load…": the materials, what is rated, and a face width refused.
    void loadDialog()
    {
        OpenDesigner();
        auto* action = form->findChild<QAction*>(QStringLiteral("LoadAction"));
        QVERIFY(action);
        ChooseFromListMenu(form.get(), action);
        auto* d = form->findChild<LoadDialog*>(QStringLiteral("LoadDialog"));
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Load"));
        // The calculator's start: mode 3, 80 kW at n1 = 13000 rpm, nU = 13000/4.
        QCOMPARE(Controls(d).OperatingPoint->text(),
                 QStringLiteral("Rated at T1 = 58.76 N·m (torque of the sun gear 1), n1 − nU = 9750.0 rpm"));
        QCOMPARE(CaptionOf(d, Controls(d).Materials[0]), QStringLiteral("Material of gear 1"));
        QCOMPARE(CaptionOf(d, Controls(d).Materials[2]), QStringLiteral("Material of ring gear 2"));
        QCOMPARE(Controls(d).Materials[0]->currentText(),
                 QStringLiteral("16MnCr5 case-carburized and hardened (σHlim 1500, σFlim 500 N/mm²)"));
        QCOMPARE(Controls(d).Materials[0]->itemText(2),
                 QStringLiteral("31CrMoV9 nitrided (σHlim 1250, σFlim 420 N/mm²)"));
        QCOMPARE(CaptionOf(d, Controls(d).Fields[0]), QStringLiteral("Face width b [mm]"));
        QCOMPARE(Controls(d).WidthInMillimetres->text(), QStringLiteral("applies"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("LoadNote"))->text(),
                 QStringLiteral("The face width is common to all three gears. The load holds until the program ends."));

        RefuseThenCancel(*boxes, d, Controls(d).Fields[0], QStringLiteral("0"),
                         QStringLiteral("The face width must be greater than zero and at most 10000 mm"),
                         QStringLiteral("20"), Controls(d).CancelButton);
    }

    // "Details…" of (27, 28, 81): the tables' titles, captions and verdicts
    // (the figures as test_designer_details.cpp has them).
    void details()
    {
        OpenDesigner();
        SearchAndChoose(form.get(), *session);
        uitest::Click(ui.DetailsButton);
        auto* d = form->findChild<DetailsDialog*>(QStringLiteral("DetailsDialog"));
        QVERIFY(d);
        QTRY_VERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Details of the chosen solution"));
        QStringList titles, rows;
        for (const DetailsTable& t : d->Tables()) {
            titles << t.title;
            for (const QStringList& row : t.rows) rows << row.join(QLatin1Char('\t'));
        }
        QCOMPARE(titles, (QStringList{"Gears", "Meshes", "Checks"}));
        const QStringList expected = {
            "\tgear 1\tplanet S\tring gear 2",
            "number of teeth z\t27\t28\t81",
            "profile shift coefficient x\t0.0000\t0.0000\t-1.1268",
            "reference diameter d [mm]\t27.000\t28.000\t81.000",
            "base diameter db [mm]\t25.372\t26.311\t76.115",
            "tooth thickness at the tip san [mm]\t0.728\t0.731\t0.751",
            "\tmesh 1–S\tmesh S–2",
            "working pressure angle αtw [°]\t20.0000\t25.1063",
            "transverse contact ratio εα\t1.634\t1.701",
            "check\tvalue\tlimit\tresult\twhat is checked",
            "εα1S\t1.634\t≥ 1.100\tpasses\ttransverse contact ratio of the mesh 1–S on the usable involute",
            "undercut 1\t0.579\t≥ 0.000\tpasses\tprofile shift of gear 1 above the undercut limit, x1 − x1min",
            "involute\t0.1224\t\t\tinvolute interference: zS/z2 − (1 − tan αa2 / tan αtw)",
            "form S2\t0.319\t≥ 0.000\tpasses\tstart of the active profile of a planet meshing with the ring gear "
            "above its form circle, (gNf − gFf)/mn",
        };
        for (const QString& row : expected) QVERIFY2(rows.contains(row), qPrintable(row));
        QStringList ratingTitles;
        for (const DetailsTable& t : d->RatingTables()) ratingTitles << t.title;
        QCOMPARE(ratingTitles, (QStringList{"Surface durability (ISO 6336-2)", "Tooth bending strength (ISO 6336-3)"}));
        QVERIFY2(
            Controls(d).RatingLabel->text().startsWith(QStringLiteral("Load capacity by ISO 6336, method B\n"
                                                                      "T1 = 58.76 N·m, b = 20.00 mm, Lh = 20000 h\n")),
            qPrintable(Controls(d).RatingLabel->text()));
        QCOMPARE(Controls(d).Pages->tabText(0), QStringLiteral("Set and checks"));
        QCOMPARE(Controls(d).Pages->tabText(1), QStringLiteral("Load capacity"));
        QCOMPARE(Controls(d).LoadButton->text(), QStringLiteral("Load…"));
        QCOMPARE(Controls(d).CopyButton->text(), QStringLiteral("Copy"));
        QCOMPARE(Controls(d).CloseButton->text(), QStringLiteral("Close"));
        uitest::Click(Controls(d).CloseButton);
        QVERIFY(!d->isVisible());

        // With no set chosen the heading says how to choose one.
        uitest::Click(ui.Button4);
        QTRY_COMPARE(d->Heading(),
                     QStringLiteral("No solution is chosen: choose a row of the list with a double click or the "
                                    "Enter key."));
    }

    // A parameter refused in English, the cursor kept in its field.
    void refusedParameter()
    {
        OpenDesigner();
        auto* satellites = form->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        uitest::TypeInto(satellites, QStringLiteral("1"));
        ExpectOneError(*boxes, QStringLiteral("The number of planets must be at least two"));
        QCOMPARE(QApplication::focusWidget(), satellites);
    }

    // The design files' menu in the designer, a foreign file refused, and
    // the data sheet of (27, 28, 81) as the PDF's text, every row of its
    // tables in full.
    void designFilesAndDataSheet()
    {
        Session s(dir->filePath(QStringLiteral("settings.ini")));
        QVERIFY(uitest::ShowActive(s.designer.get()));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), s.designer->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s.designer.get(), &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(EntryTexts(menu),
                 (QStringList{"Save design…", "Open design…", "Recent designs", "Print…", "Export PDF…"}));
        menu->close();

        const QString foreign = dir->filePath(QStringLiteral("foreign.planetovka"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a design");
        file.close();
        QVERIFY(!s.files->OpenFile(foreign, s.designer.get()));
        ExpectOneError(*boxes, QStringLiteral("The design cannot be opened: the file is not a planetovka design."));

        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        SearchAndChoose(s.designer.get(), s.state);
        const QString pdf = dir->filePath(QStringLiteral("sheet.pdf"));
        s.sheet->SetFileNameAsker([pdf](QWidget*) { return pdf; });
        s.designer->findChild<QAction*>(QStringLiteral("PdfAction"))->trigger();
        QVERIFY(boxes->Take().empty());
#if defined(__SANITIZE_THREAD__)
        // The search above left the pool's threads running, and a process
        // with threads cannot fork under ThreadSanitizer; the other builds
        // read the sheet back.
        QSKIP("pdftotext cannot be started from a process with threads under ThreadSanitizer");
#endif
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(60000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        const char* const expected[] = {
            "Simple planetary gear set – data sheet of the chosen solution",
            "Target",
            "Ratio u = 4.000 (entered 4.000), variant 3: ring gear 2 held, torque input 1, output U",
            "Power, speed and torque of the members",
            "n [rpm]",
            "Design parameters",
            "step x = 0.0",
            "Gears",
            "number of teeth z",
            "reference diameter d [mm]",
            "Checks",
            "what is checked",
            "passes",
            // The last check's row, and the end of a meaning longer than the
            // page is wide, on a line of its own.
            "form S2",
            "(gNf − gFf)/mn",
            "usable involute",
            "Load capacity by ISO 6336, method B",
            "Surface durability (ISO 6336-2)",
            "safety factor SF",
            "Sketch to scale",
        };
        for (const char* e : expected)
            QVERIFY2(text.contains(QString::fromUtf8(e)),
                     qPrintable(QStringLiteral("“%1” missing in:\n%2").arg(QString::fromUtf8(e), text)));
    }

    // Czech again: a new designer speaks Czech, and Qt's own file dialog of
    // "Uložit návrh…" has its buttons from Qt's Czech catalogue.
    void backToCzech()
    {
        QVERIFY(InstallLanguage(App(), QStringLiteral("cs")));
        {
            Session s(dir->filePath(QStringLiteral("settings.ini")));
            QVERIFY(uitest::ShowActive(s.designer.get()));
            QCOMPARE(DesignerControls(s.designer.get()).Button1->text(), QStringLiteral("Výpočet"));
            QCOMPARE(s.designer->Solutions().headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
                     QStringLiteral(" mezera"));

            const QString qtCatalogue =
                QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
            if (!QFile::exists(qtCatalogue)) {
                QVERIFY(InstallLanguage(App(), QStringLiteral("en")));
                QSKIP(qPrintable(QStringLiteral("Qt's Czech catalogue is not installed (qt6-translations-l10n): ") +
                                 qtCatalogue));
            }
            QStringList dialogButtons;
            QString dialogTitle;
            boxes->SetDialogHandler([&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (!dialog) return;
                dialogTitle = dialog->windowTitle();
                if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                    for (QAbstractButton* b : buttons->buttons()) dialogButtons << b->text().remove(QLatin1Char('&'));
                dialog->reject();
            });
            s.designer->findChild<QAction*>(QStringLiteral("SaveDesignAction"))->trigger();
            QCOMPARE(dialogTitle, QStringLiteral("Uložit návrh"));
            dialogButtons.sort();
            QCOMPARE(dialogButtons, (QStringList{"Uložit", "Zrušit"}));
            QVERIFY(boxes->Unexpected().isEmpty());
        }
        QVERIFY(InstallLanguage(App(), QStringLiteral("en")));
    }
};

QTEST_MAIN(DesignerEnglishTest)
#include "test_designer_english.moc"
