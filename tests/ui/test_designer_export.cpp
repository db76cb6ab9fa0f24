// The designer's whole list copied ("Kopírovat vše", Ctrl+Shift+C) and saved
// as a CSV file ("Uložit jako…", Ctrl+S): the content in the list's order,
// the cells as the list shows them, the separators of the locale, the file
// dialog, a long list written on a worker thread with its progress in the
// progress bar and stopped by Escape, the menu, a new search, "Vymazat" or
// leaving; and a file that cannot be written, which leaves no file and says
// why.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

#include "core/state.h"
#include "designer/details_dialog.h"
#include "designer/load_dialog.h"
#include "tests/ui/test_designer_support.h"

using namespace planetovka;
using namespace designertest;

namespace {

constexpr int kX2 = 5, kAw = 8;
// The most a long list's checks and its copy may take on a loaded machine
// (a sanitizer's build among others): a bound, not a wait.
constexpr int kLongWorkMs = 60000;

// The default search's rows, as a Czech list shows them (the checks' four
// cells worked out by hand in test_designer_checks.cpp: every set passes), and the header.
const char* const kHeader = "z1\tzs\tz2\tx1\txs\tx2\tmezera\tD [%]\taw\tεα1S\tεαS2\tsa/mn\tkontrola\tSH\tSF\tb min\n";
// The three cells of the load rating after them, as the core rates the sets
// with the calculator's default load (T1 = 58.76 N·m) and the default inputs;
// each b min is b·(SHmin/SH)² = 20/SH² mm to the shown digits (SH decides).
const char* const kDefaultRows[] = {
    "27\t27\t81\t0\t0\t0\t17,8\t0\t27\t1,63\t1,81\t0,728\ttvar S2\t1,08\t2,02\t17,2\n",
    "27\t28\t81\t0\t0\t-1,127\t17,6\t0\t27,5\t1,63\t1,7\t0,728\tOK\t1,09\t2,04\t17\n",
    "27\t29\t81\t0\t0\t-2,469\t17,5\t0\t28\t1,64\t1,53\t0,578\tOK\t1,09\t1,91\t16,7\n",
    "27\t30\t81\t0\t0\t-3,988\t17,4\t0\t28,5\t1,64\t1,38\t0,376\tOK\t1,1\t1,74\t16,5\n",
    "30\t30\t90\t0\t0\t0\t20\t0\t30\t1,65\t1,82\t0,737\ttvar S2\t1,21\t2,3\t13,8\n",
};

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The files of a folder, hidden ones (a temporary file) included.
QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class DesignerExportTest : public QObject, DesignerFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    QProgressBar* bar{};
    QLabel* barLabel{};

    QString InFolder(const QString& name) const { return folder->filePath(name); }
    void SaveTo(const QString& path)
    {
        form->SetFileNameAsker([path] { return path; });
    }
    // The long search (a million rows) run to its end, and the rows' checks
    // that follow it: Label39's tooltip counts the rows that pass once every
    // row has its figures.
    void LongList()
    {
        EnterLongParameters(form.get());
        uitest::Click(ui.Button1);
        QCOMPARE(form->Solutions().Count(), kLongRows);
        QTRY_VERIFY_WITH_TIMEOUT(!ui.Label39->toolTip().isEmpty(), kLongWorkMs);
        ui.ListView1->setFocus(Qt::OtherFocusReason);
    }
    // The rows of a copy or a file, split into their cells; a cell in
    // quotes (a "kontrola" cell holding the separator) is one cell.
    static QList<QStringList> Cells(const QString& text, QChar separator)
    {
        QList<QStringList> rows;
        QStringList lines = text.split(QLatin1Char('\n'));
        if (lines.isEmpty() || lines.takeLast() != QString()) return {};  // every line ends with "\n"
        for (const QString& line : lines) {
            QStringList cells{QString()};
            bool quoted = false;
            for (const QChar c : line) {
                if (c == QLatin1Char('"'))
                    quoted = !quoted;
                else if (c == separator && !quoted)
                    cells << QString();
                else
                    cells.last() += c;
            }
            rows << cells;
        }
        return rows;
    }

private slots:
    void initTestCase() { SearchOnSeveralThreads(); }
    void init()
    {
        OpenDesigner(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        bar = form->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
        barLabel = form->findChild<QLabel*>(QStringLiteral("ProgressLabel"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup()
    {
        CloseDesigner();
        folder.reset();
    }

    // Every row in the list's order, whatever row is selected: by the keys
    // and by the menu.
    void copyAllInTheListsOrder()
    {
        uitest::Click(ui.Button1);
        ClickHeader(form.get(), kX2);
        ClickHeader(form.get(), kX2);  // x2 descending: 0, 0, −1.127, −2.469, −3.988
        ClickRow(form.get(), 2);
        const QString all = QString::fromUtf8(kHeader) + kDefaultRows[0] + kDefaultRows[4] + kDefaultRows[1] +
                            kDefaultRows[2] + kDefaultRows[3];
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Clipboard(), all);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ui.CopyAllAction->trigger();
        QCOMPARE(Clipboard(), all);
        // Ctrl+C copies the selected row alone.
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QString::fromUtf8(kHeader) + kDefaultRows[1]);
        QVERIFY(!session->SolutionChosen);
    }

    // A CSV file in UTF-8 with a header row: ";" between the cells with a
    // decimal comma, "," with a decimal point; by Ctrl+S in the list or in a
    // field, and by the menu.  Nothing but the file is left in its folder.
    void save_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QByteArray("z1;zs;z2;x1;xs;x2;mezera;D [%];aw;εα1S;εαS2;sa/mn;kontrola;SH;SF;b min\n"
                                             "27;27;81;0;0;0;17,8;0;27;1,63;1,81;0,728;tvar S2;1,08;2,02;17,2\n"
                                             "27;28;81;0;0;-1,127;17,6;0;27,5;1,63;1,7;0,728;OK;1,09;2,04;17\n"
                                             "27;29;81;0;0;-2,469;17,5;0;28;1,64;1,53;0,578;OK;1,09;1,91;16,7\n"
                                             "27;30;81;0;0;-3,988;17,4;0;28,5;1,64;1,38;0,376;OK;1,1;1,74;16,5\n"
                                             "30;30;90;0;0;0;20;0;30;1,65;1,82;0,737;tvar S2;1,21;2,3;13,8\n");
        QTest::newRow("C") << QLocale::c()
                           << QByteArray("z1,zs,z2,x1,xs,x2,mezera,D [%],aw,εα1S,εαS2,sa/mn,kontrola,SH,SF,b min\n"
                                         "27,27,81,0,0,0,17.8,0,27,1.63,1.81,0.728,tvar S2,1.08,2.02,17.2\n"
                                         "27,28,81,0,0,-1.127,17.6,0,27.5,1.63,1.7,0.728,OK,1.09,2.04,17\n"
                                         "27,29,81,0,0,-2.469,17.5,0,28,1.64,1.53,0.578,OK,1.09,1.91,16.7\n"
                                         "27,30,81,0,0,-3.988,17.4,0,28.5,1.64,1.38,0.376,OK,1.1,1.74,16.5\n"
                                         "30,30,90,0,0,0,20,0,30,1.65,1.82,0.737,tvar S2,1.21,2.3,13.8\n");
    }
    void save()
    {
        QFETCH(QLocale, locale);
        QFETCH(QByteArray, content);
        QLocale::setDefault(locale);
        uitest::Click(ui.Button1);
        SaveTo(InFolder(QStringLiteral("řešení.csv")));
        QTest::keyClick(ui.ListView1, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Read(InFolder(QStringLiteral("řešení.csv"))), content);

        // From a field, to a file that exists: it is replaced.
        uitest::ClickWidget(ui.Edit8);
        QTest::keyClick(ui.Edit8, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Read(InFolder(QStringLiteral("řešení.csv"))), content);
        SaveTo(InFolder(QStringLiteral("b.csv")));
        ui.SaveAction->trigger();
        QCOMPARE(Read(InFolder(QStringLiteral("b.csv"))), content);
        QCOMPARE(Files(folder->path()), (QStringList{"b.csv", "řešení.csv"}));
        // No name, no file.
        SaveTo(QString());
        ui.SaveAction->trigger();
        QCOMPARE(Files(folder->path()), (QStringList{"b.csv", "řešení.csv"}));
    }

    // The desktop's file dialog, asking where to save; a name without a
    // suffix gets ".csv".
    void saveThroughTheFileDialog()
    {
        uitest::Click(ui.Button1);
        uitest::MessageBoxWatcher watcher;
        bool asked = false;
        watcher.SetDialogHandler([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return;
            asked = files->acceptMode() == QFileDialog::AcceptSave;
            files->setDirectory(folder->path());
            files->selectFile(InFolder(QStringLiteral("seznam")));
            static_cast<QDialog*>(files)->accept();  // as the dialog's "Save" does
        });
        QTest::keyClick(ui.ListView1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
        QVERIFY(watcher.Unexpected().isEmpty());
        QVERIFY(Read(InFolder(QStringLiteral("seznam.csv")))
                    .startsWith("z1;zs;z2;x1;xs;x2;mezera;D [%];aw;εα1S;εαS2;sa/mn;kontrola;SH;SF;b min\n27;27;81;"));
    }

    // The cells of a copy and of a file are the list's cells, for every
    // kind of value the wide search lists (221 950 rows, written on a
    // worker thread), sorted by aw, in a Czech list and in one with a point.
    void cellsAreTheListsCells_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separator");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic) << QChar(';');
        QTest::newRow("C") << QLocale::c() << QChar(',');
    }
    void cellsAreTheListsCells()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separator);
        QLocale::setDefault(locale);
        EnterWideParameters(form.get());
        uitest::Click(ui.Button1);
        const int rows = form->Solutions().Count();
        QCOMPARE(rows, static_cast<int>(kWideKnown.records));
        ClickHeader(form.get(), kAw);
        // The rows' checks first (a bulk run), then the copy on its worker.
        ui.CopyAllAction->trigger();
        QVERIFY(form->WaitsForChecks() || form->Exporting());
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks() && !form->Exporting(), kLongWorkMs);
        SaveTo(InFolder(QStringLiteral("wide.csv")));
        ui.SaveAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks() && !form->Exporting(), kLongWorkMs);

        const QList<QStringList> copied = Cells(Clipboard(), QLatin1Char('\t'));
        const QList<QStringList> saved =
            Cells(QString::fromUtf8(Read(InFolder(QStringLiteral("wide.csv")))), separator);
        QCOMPARE(copied.size(), rows + 1);
        QCOMPARE(saved.size(), rows + 1);
        QCOMPARE(copied.first().join(QLatin1Char('|')),
                 QStringLiteral("z1|zs|z2|x1|xs|x2|mezera|D [%]|aw|εα1S|εαS2|sa/mn|kontrola|SH|SF|b min"));
        QCOMPARE(saved.first(), copied.first());
        int negative = 0, fractional = 0, scientific = 0;
        for (int r = 0; r < rows; r += r < 200 || r > rows - 200 ? 1 : 37) {
            const QStringList listed = RowTexts(form.get(), r);
            QCOMPARE(copied[r + 1], listed);
            QCOMPARE(saved[r + 1], listed);
            for (const QString& cell : listed) {
                negative += cell.startsWith(QLatin1Char('-'));
                fractional += cell.contains(locale.decimalPoint());
                scientific += cell.contains(QLatin1Char('E'));
            }
        }
        // The cells compared hold signs and decimals (the wide search's x1
        // and xS are on a grid of 0.05, its x2 and aw fractional).
        QVERIFY(negative > 0);
        QVERIFY(fractional > 0);
        Q_UNUSED(scientific);
    }

    // A long list is written on a worker thread: the progress bar shows how
    // far, the menu offers to stop, and the window answers meanwhile;
    // Escape or the menu's "Zrušit …" stops it, and a stopped copy leaves
    // the clipboard, a stopped save the folder, as they were.
    void progressAndCancel_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("copy, Escape") << false << false;
        QTest::newRow("copy, menu") << false << true;
        QTest::newRow("save, Escape") << true << false;
        QTest::newRow("save, menu") << true << true;
    }
    void progressAndCancel()
    {
        QFETCH(bool, save);
        QFETCH(bool, byMenu);
        LongList();
        SaveTo(InFolder(QStringLiteral("long.csv")));
        (save ? ui.SaveAction : ui.CopyAllAction)->trigger();
        QVERIFY(form->Exporting());
        QTRY_VERIFY(bar->value() > 0);
        QVERIFY(bar->value() < bar->maximum());
        QCOMPARE(barLabel->text(), save ? QStringLiteral("Ukládání") : QStringLiteral("Kopírování"));
        QVERIFY(ui.CancelExportAction->isVisible());
        QCOMPARE(ui.CancelExportAction->text(),
                 save ? QStringLiteral("Zrušit ukládání") : QStringLiteral("Zrušit kopírování"));
        QVERIFY(!ui.CopyAllAction->isEnabled());
        QVERIFY(!ui.SaveAction->isEnabled());
        // The rows are written with their figures: neither the limits nor
        // the load change meanwhile, from the menu or from the details.
        QAction* load = form->findChild<QAction*>(QStringLiteral("LoadAction"));
        QVERIFY(!ui.LimitsAction->isEnabled());
        QVERIFY(!load->isEnabled());
        Controls(ui.Details).LoadButton->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!ui.Load->isVisible());
        if (byMenu)
            ui.CancelExportAction->trigger();
        else
            QTest::keyClick(ui.ListView1, Qt::Key_Escape);
        QVERIFY(!form->Exporting());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(barLabel->text(), QString());
        QVERIFY(!ui.CancelExportAction->isVisible());
        QVERIFY(ui.SaveAction->isEnabled());
        QVERIFY(load->isEnabled());
        QVERIFY(form->isVisible());
        QCOMPARE(Clipboard(), QStringLiteral("before"));
        QCOMPARE(Files(folder->path()), QStringList());
        QCOMPARE(form->Solutions().Count(), kLongRows);
    }

    // Done, a copy of a million rows holds them all, and the bar is empty.
    void longCopyArrives()
    {
        LongList();
        QTest::keyClick(ui.ListView1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(form->Exporting());
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks() && !form->Exporting(), kLongWorkMs);
        const QString text = Clipboard();
        QCOMPARE(text.count(QLatin1Char('\n')), kLongRows + 1);
        QVERIFY(text.endsWith(RowTexts(form.get(), kLongRows - 1).join(QLatin1Char('\t')) + QLatin1Char('\n')));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(barLabel->text(), QString());
    }

    // A new search, "Vymazat" and leaving the designer stop a save first:
    // no file, and no rows read after they were freed.
    void stoppedByTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Výpočet") << QStringLiteral("Button1");
        QTest::newRow("Vymazat") << QStringLiteral("Button4");
        QTest::newRow("Zpět") << QStringLiteral("Button2");
    }
    void stoppedByTheWindow()
    {
        QFETCH(QString, button);
        LongList();
        // The next search short: z1 and zS 12 only.
        for (QLineEdit* field : {ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5}) uitest::TypeInto(field, "12");
        SaveTo(InFolder(QStringLiteral("long.csv")));
        ui.SaveAction->trigger();
        QVERIFY(form->Exporting());
        uitest::Click(form->findChild<QPushButton*>(button));
        QVERIFY(!form->Exporting());
        QCOMPARE(Files(folder->path()), QStringList());
        QCOMPARE(bar->value(), 0);
        if (button == QStringLiteral("Button2")) QVERIFY(!form->isVisible());
    }

    // A file that cannot be written: a box says why (caption "  Chyba !",
    // OK only, no icon), and nothing is left behind.
    void writeFailure_data()
    {
        QTest::addColumn<QString>("name");  // in the folder
        QTest::addColumn<bool>("longList");
        QTest::addColumn<int>("sizeLimit");  // bytes a file may take; 0: no limit
        QTest::addColumn<QString>("message");
        QTest::newRow("a path inside a file")
            << "a file/reseni.csv" << false << 0 << "Seznam nelze uložit: složka „%1/a file“ neexistuje.";
        QTest::newRow("no such folder") << "none/reseni.csv" << false << 0
                                        << "Seznam nelze uložit: složka „%1/none“ neexistuje.";
        QTest::newRow("a folder's name") << "a folder" << false << 0 << "Seznam nelze uložit: „%1/a folder“ je složka.";
        QTest::newRow("a read-only folder")
            << "read-only/reseni.csv" << false << 0 << "Seznam nelze uložit: do složky „%1/read-only“ nelze zapisovat.";
        QTest::newRow("a full disk") << "reseni.csv" << false << 100
                                     << "Seznam nelze uložit: na disku není dost místa. Soubor „%1/reseni.csv“ nebyl "
                                        "zapsán.";
        QTest::newRow("a full disk, a long list")
            << "reseni.csv" << true << 1000000
            << "Seznam nelze uložit: na disku není dost místa. Soubor „%1/reseni.csv“ nebyl zapsán.";
    }
    void writeFailure()
    {
        QFETCH(QString, name);
        QFETCH(bool, longList);
        QFETCH(int, sizeLimit);
        QFETCH(QString, message);
        if (name.startsWith(QStringLiteral("read-only")) && geteuid() == 0)
            QSKIP("the superuser writes into any folder");
        {
            QFile file(InFolder(QStringLiteral("a file")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("a folder")));
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("read-only")));
        QFile::setPermissions(InFolder(QStringLiteral("read-only")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QStringList before = Files(folder->path());
        if (longList) EnterWideParameters(form.get());
        uitest::Click(ui.Button1);

        // A full disk as the process's limit on a file's size: a write past
        // it fails as on a full disk.  SIGXFSZ stays as the program has it
        // (which must not end on it).
        rlimit unlimited{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
        if (sizeLimit > 0) {
            rlimit limit = unlimited;
            limit.rlim_cur = static_cast<rlim_t>(sizeLimit);
            QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        }
        uitest::MessageBoxWatcher boxes;
        SaveTo(InFolder(name));
        ui.SaveAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks() && !form->Exporting(), kLongWorkMs);
        QTRY_COMPARE(boxes.Boxes().size(), std::size_t{1});
        setrlimit(RLIMIT_FSIZE, &unlimited);

        const uitest::Box box = boxes.Boxes().front();
        QCOMPARE(box.caption, QStringLiteral("  Chyba !"));
        QVERIFY(box.plain);
        QCOMPARE(box.text, message.arg(folder->path()));
        QFile::setPermissions(InFolder(QStringLiteral("read-only")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(Files(folder->path()), before);
        QCOMPARE(Files(InFolder(QStringLiteral("a folder"))), QStringList());
        QCOMPARE(Files(InFolder(QStringLiteral("read-only"))), QStringList());
        // The list is untouched, and the next save works.
        SaveTo(InFolder(QStringLiteral("ok.csv")));
        ui.SaveAction->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!form->WaitsForChecks() && !form->Exporting(), kLongWorkMs);
        QVERIFY(Read(InFolder(QStringLiteral("ok.csv"))).startsWith("z1;zs;z2"));
    }
};

QTEST_MAIN(DesignerExportTest)
#include "test_designer_export.moc"
