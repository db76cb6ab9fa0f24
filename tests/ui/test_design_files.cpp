// Design files as a user keeps them: "Uložit návrh…" and "Otevřít návrh…"
// in both windows, the state restored in windows opened afresh (every held
// member's mode and a differential one, the designer's parameters, the limits
// and the chosen set), the recent files, a file named on the command line,
// and every kind of bad file refused with a box that changes nothing.  Then
// the settings kept across a restart, and the data sheet read back from its PDF.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/data_sheet.h"
#include "app/design_files.h"
#include "app/design_json.h"
#include "app/language.h"
#include "app/settings.h"
#include "calculator/calculator_window.h"
#include "calculator/radio_group.h"
#include "core/rating.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/details_dialog.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/test_designer_support.h"
#include "tests/ui/test_session_support.h"

using namespace planetovka;

namespace {

using uitest::Session;

QLineEdit* Field(QWidget* w, int i) { return w->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i)); }

// The designer's controls, by their object names.
designertest::DesignerControls Ui(const TForm2* d) { return designertest::DesignerControls(d); }

QStringList DesignerTexts(const TForm2* d)
{
    QStringList texts;
    for (int i = 1; i <= 18; ++i) texts << d->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i))->text();
    return texts;
}

// What both windows show, for "nothing changed".
QStringList Shown(const Session& s)
{
    QStringList all = uitest::FieldTexts(s.calculator.get());
    all << s.calculatorUi.Edit10->text() << s.calculatorUi.Label4->text()
        << QString::number(s.calculatorUi.RadioGroup1->ItemIndex())
        << QString::number(s.calculatorUi.RadioGroup2->ItemIndex());
    all << DesignerTexts(s.designer.get()) << Ui(s.designer.get()).Label28->text()
        << Ui(s.designer.get()).Label59->text();
    return all;
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The default search run and the set (27, 27, 81) chosen: its row as
// test_designer_export.cpp lists it, aw = 27, gap 17.8.
void ChooseDefaultSet(TForm2* d)
{
    QVERIFY(uitest::ShowActive(d));
    uitest::Click(Ui(d).Button1);
    QTRY_VERIFY(!d->Searching());
    const int row = designertest::FindRow(d, 27, 27, 81);
    QVERIFY(row >= 0);
    designertest::DoubleClickRow(d, row);
    QCOMPARE(Ui(d).Label59->text(), QStringLiteral("a  = 27.000"));
}

}  // namespace

class DesignFilesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<uitest::MessageBoxWatcher> boxes;
    QString Ini() const { return dir->filePath(QStringLiteral("settings.ini")); }
    QString File(const char* name) const { return dir->filePath(QString::fromLatin1(name)); }

private slots:
    void init()
    {
        designertest::SearchOnSeveralThreads();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        boxes = std::make_unique<uitest::MessageBoxWatcher>();
    }
    void cleanup()
    {
        QVERIFY(boxes->Unexpected().isEmpty());
        boxes.reset();
        dir.reset();
    }

    // Each mode chosen with its controls, a speed typed at its input member,
    // saved, and opened in windows started afresh: the same mode, controls
    // and figures.  Mode 3 with n1 = 2000: nU = 2000/4 = 500 (the worked road
    // of one calculation: T1 = 30000·80/(π·2000) = 381.97 N·m).
    void modeRestored_data()
    {
        QTest::addColumn<int>("blocked");  // item of "Blokováno"
        QTest::addColumn<int>("input");    // item of "Vstup momentu"; −1: stays
        QTest::addColumn<int>("speedField");
        QTest::addColumn<QString>("caption");
        QTest::newRow("mode 1: 1 held, input 2") << 0 << 1 << 5 << "Verze 1";
        QTest::newRow("mode 2: 1 held, input U") << 0 << 2 << 6 << "Verze 2";
        QTest::newRow("mode 3: 2 held, input 1") << 1 << 0 << 4 << "Verze 3";
        QTest::newRow("mode 4: 2 held, input U") << 1 << 2 << 6 << "Verze 4";
        QTest::newRow("mode 5: U held, input 1") << 2 << 0 << 4 << "Verze 5";
        QTest::newRow("mode 6: U held, input 2") << 2 << 1 << 5 << "Verze 6";
        QTest::newRow("differential from mode 3") << 3 << -1 << 4 << "Verze 7";
    }
    void modeRestored()
    {
        QFETCH(int, blocked);
        QFETCH(int, input);
        QFETCH(int, speedField);
        QFETCH(QString, caption);
        const QString path = File("navrh.planetovka");
        QStringList before;
        {
            Session s(Ini());
            QVERIFY(uitest::ShowActive(s.calculator.get()));
            if (blocked != 1) uitest::Click(s.calculatorUi.RadioGroup1->Item(blocked));
            if (input >= 0 && s.calculatorUi.RadioGroup2->ItemIndex() != input)
                uitest::Click(s.calculatorUi.RadioGroup2->Item(input));
            uitest::TypeInto(Field(s.calculator.get(), speedField), QStringLiteral("2000"));
            QCOMPARE(s.calculatorUi.Label4->text(), caption);
            before = Shown(s);
            QVERIFY(s.files->SaveFile(path, s.calculator.get()));
        }
        QVERIFY(boxes->Take().empty());
        Session s(Ini());
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 3"));
        QVERIFY(s.files->OpenFile(path, s.calculator.get()));
        QVERIFY(boxes->Take().empty());
        QCOMPARE(Shown(s), before);
        QCOMPARE(s.calculatorUi.Label4->text(), caption);
        QCOMPARE(s.calculatorUi.GroupBox1->isVisibleTo(s.calculator.get()), blocked == 3);
        if (blocked == 1 && input == 0) QCOMPARE(Field(s.calculator.get(), 6)->text(), QStringLiteral("500"));
    }

    // The designer's parameters, the limits and the chosen set, into windows
    // started afresh: the set shown and sketched, the list empty.
    void designRestored()
    {
        const QString path = File("sada.planetovka");
        CheckLimits limits;
        limits.contactRatio1S = 1.25;
        limits.tipThickness = 0.3;
        limits.workingAngleMax = 30;
        limits.clearance = 0.2;
        limits.toolTipRadius = 0.25;
        limits.ringAddendum = 0.9;
        RatingInputs load;
        load.widthMode = FaceWidthMode::PerD1;
        load.bPerD1 = 0.8;
        load.material1 = 3;
        load.material2 = 5;
        load.Kgamma = 1.3;
        load.lifeHours = 5000;
        load.SFmin = 1.6;
        QStringList before;
        {
            Session s(Ini());
            ChooseDefaultSet(s.designer.get());
            s.designer->ApplyLimits(limits);
            Ui(s.designer.get()).Load->SetInputs(load);
            s.designer->ApplyLoad();
            before = Shown(s);
            QVERIFY(s.files->SaveFile(path, s.designer.get()));
        }
        const QByteArray text = Read(path);
        QVERIFY(text.contains("\"format\": \"planetovka-navrh\""));
        QVERIFY(text.contains("\"version\": 1"));
        QVERIFY(text.contains("\"widthMode\": \"b/d1\""));

        Session s(Ini());
        QVERIFY(uitest::ShowActive(s.designer.get()));
        QVERIFY(s.files->OpenFile(path, s.designer.get()));
        QVERIFY(boxes->Take().empty());
        QCOMPARE(Shown(s), before);
        QCOMPARE(Ui(s.designer.get()).Label28->text(), QStringLiteral("z  = 27"));
        QCOMPARE(Ui(s.designer.get()).Label32->text(), QStringLiteral("z  = 81"));
        QCOMPARE(Ui(s.designer.get()).Label49->text(), QStringLiteral("u  = 4.000"));
        QCOMPARE(s.designer->Solutions().Count(), 0);
        QVERIFY(s.state.SketchValid);
        QCOMPARE(s.designer->LimitsInForce().contactRatio1S, 1.25);
        QCOMPARE(s.designer->LimitsInForce().tipThickness, 0.3);
        // Every limit, the tool's and the ring's too.
        QCOMPARE(s.designer->LimitsInForce().workingAngleMax, 30.0);
        QCOMPARE(s.designer->LimitsInForce().clearance, 0.2);
        QCOMPARE(s.designer->LimitsInForce().toolTipRadius, 0.25);
        QCOMPARE(s.designer->LimitsInForce().ringAddendum, 0.9);
        const std::optional<SolutionRecord> set = s.designer->ChosenSet();
        QVERIFY(set.has_value());
        QCOMPARE(set->aw, 27.0);
        QCOMPARE(s.state.z2, 81);
        // The load's inputs, rated with the calculator's torque: b = 0.8·27.
        QVERIFY(s.designer->LoadInputs() == load);
        QVERIFY(Ui(s.designer.get())
                    .Details->RatingHeading()
                    .contains(QStringLiteral("T1 = 58.76 N·m, b = 21.60 mm, Lh = 5000 h")));
        QVERIFY(Ui(s.designer.get()).Details->RatingHeading().contains(QStringLiteral("Kγ = 1.30")));
        QVERIFY(Ui(s.designer.get()).Details->RatingHeading().contains(QStringLiteral("(min. 1.60)")));
    }

    // A file written before the sets were rated has no "load" and only the
    // first five limits: it opens with the load dialog's defaults and the
    // other limits' defaults, whatever was in force before.
    void fileWithoutALoadOpensWithTheDefaults()
    {
        const QString path = File("stary.planetovka");
        Session s(Ini());
        ChooseDefaultSet(s.designer.get());
        QVERIFY(s.files->SaveFile(path, s.designer.get()));
        QString text = QString::fromUtf8(Read(path));
        text.remove(QRegularExpression(QStringLiteral("\"load\": \\{[^}]*\\},")));
        for (const char* later : {"workingAngleMin", "workingAngleMax", "clearance", "form", "toolAddendum",
                                  "toolTipRadius", "ringAddendum"})
            text.remove(QRegularExpression(QStringLiteral("\"%1\": [-+.e0-9]+,?").arg(QLatin1String(later))));
        text.replace(QRegularExpression(QStringLiteral(",(\\s*)\\}")), QStringLiteral("\\1}"));
        QVERIFY(!text.contains(QStringLiteral("\"load\"")));
        QVERIFY(!text.contains(QStringLiteral("clearance")));
        Write(path, text.toUtf8());
        RatingInputs wide;
        wide.b = 40;
        Ui(s.designer.get()).Load->SetInputs(wide);
        s.designer->ApplyLoad();
        CheckLimits other;
        other.clearance = 0.3;
        s.designer->ApplyLimits(other);
        QVERIFY(s.files->OpenFile(path, s.designer.get()));
        QVERIFY(boxes->Take().empty());
        QCOMPARE(s.designer->LimitsInForce().clearance, CheckLimits{}.clearance);
        QVERIFY(s.designer->LoadInputs() == RatingInputs{});
        QVERIFY(Ui(s.designer.get()).Details->RatingHeading().contains(QStringLiteral("b = 20.00 mm")));
    }

    // A parameter typed and refused stays stored behind its field: such a
    // design is not written, and the box names the rule.
    void refusedParameterNotSaved()
    {
        const QString path = File("k.planetovka");
        Session s(Ini());
        QVERIFY(uitest::ShowActive(s.designer.get()));
        uitest::TypeInto(Field(s.designer.get(), 1), QStringLiteral("1"));
        QCOMPARE(boxes->Take().size(), std::size_t(1));
        QVERIFY(!s.files->SaveFile(path, s.designer.get()));
        const std::vector<uitest::Box> seen = boxes->Take();
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY2(seen[0].text.contains(QStringLiteral("Počet satelitů musí být nejméně dva")),
                 qPrintable(seen[0].text));
        QVERIFY(!QFile::exists(path));
    }

    // Each kind of bad file: a box under "  Chyba !" saying what is wrong, and
    // both windows as they were.
    void badFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // "@" is replaced by a valid design's text
        QTest::addColumn<QString>("said");
        QTest::newRow("truncated") << QByteArray("@half") << "poškozený nebo neúplný";
        QTest::newRow("damaged") << QByteArray("{\"format\": \"planetovka-navrh\", \"version\": 1,,}")
                                 << "poškozený nebo neúplný";
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "není návrh planetovky";
        QTest::newRow("another program's JSON")
            << QByteArray("{\"name\": \"x\", \"version\": 1}") << "není návrh planetovky";
        QTest::newRow("newer format") << QByteArray("@version2") << "novější verze programu (formát 2";
        QTest::newRow("missing value") << QByteArray("@noP1") << "chybí hodnota „calculator.P1“";
        QTest::newRow("text for a number") << QByteArray("@textk") << "„designer.k“ v souboru není číslo";
        QTest::newRow("parameter out of its field's range")
            << QByteArray("@k1") << "Počet satelitů musí být nejméně dva";
        QTest::newRow("ratio outside its mode's range") << QByteArray("@u1") << "mimo možný rozsah";
        QTest::newRow("power against torque and speed") << QByteArray("@P1") << "si neodpovídají";
        QTest::newRow("limit out of range") << QByteArray("@limit") << "v rozmezí od 0 do 3";
        QTest::newRow("chosen set altered") << QByteArray("@aw") << "není platnou sadou";
        QTest::newRow("face width 0") << QByteArray("@width0") << "Šířka ozubení musí být větší než nula";
        QTest::newRow("unknown material") << QByteArray("@material9") << "Materiál kola v souboru";
        QTest::newRow("face width in force unknown") << QByteArray("@widthMode") << "„load.widthMode“";
        QTest::newRow("empty file") << QByteArray("") << "není návrh planetovky";
    }
    void badFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        Session s(Ini());
        ChooseDefaultSet(s.designer.get());
        const QString good = File("good.planetovka");
        QVERIFY(s.files->SaveFile(good, s.designer.get()));
        const QByteArray text = Read(good);
        // The variants of the good design, each with one fault.
        const struct {
            const char* name;
            QByteArray from, to;
        } edits[] = {
            {"@version2", "\"version\": 1", "\"version\": 2"},
            {"@noP1", "\"P1\": 80,", ""},
            {"@textk", "\"k\": 3", "\"k\": \"3\""},
            {"@k1", "\"k\": 3", "\"k\": 1"},
            {"@u1", "\"u\": 4,", "\"u\": 1.5,"},
            {"@P1", "\"P1\": 80,", "\"P1\": 81,"},
            {"@limit", "\"contactRatio1S\": 1.1", "\"contactRatio1S\": 7"},
            {"@width0", "\"b\": 20", "\"b\": 0"},
            {"@material9", "\"material1\": 0", "\"material1\": 9"},
            {"@widthMode", "\"widthMode\": \"mm\"", "\"widthMode\": \"cm\""},
        };
        if (bytes == "@half") bytes = text.left(text.size() / 2);
        if (bytes == "@aw")
            bytes =
                QString::fromUtf8(text)
                    .replace(QRegularExpression(QStringLiteral("\"aw\": [-+.e0-9]+")), QStringLiteral("\"aw\": 27.5"))
                    .toUtf8();
        for (const auto& e : edits)
            if (bytes == e.name) {
                QVERIFY2(text.contains(e.from), e.name);
                bytes = QByteArray(text).replace(e.from, e.to);
            }
        // Something to lose: a value typed after the save.
        uitest::TypeInto(Field(s.designer.get(), 8), QStringLiteral("2.5"));
        const QStringList before = Shown(s);
        const CalculatorDesign calculatorBefore = TakeCalculator(s.state);
        const DesignParams paramsBefore = s.designer->Params();

        const QString bad = File("bad.planetovka");
        Write(bad, bytes);
        QVERIFY(!s.files->OpenFile(bad, s.designer.get()));
        const std::vector<uitest::Box> seen = boxes->Take();
        QCOMPARE(seen.size(), std::size_t(1));
        QCOMPARE(seen[0].caption, QStringLiteral("  Chyba !"));
        QVERIFY2(seen[0].text.contains(said), qPrintable(seen[0].text));
        QCOMPARE(Shown(s), before);
        QCOMPARE(TakeCalculator(s.state).q.P1, calculatorBefore.q.P1);
        QCOMPARE(TakeCalculator(s.state).ModeCode, calculatorBefore.ModeCode);
        QVERIFY(s.designer->Params() == paramsBefore);
        QVERIFY(s.state.SketchValid);
        QVERIFY(s.designer->Solutions().Count() > 0);
    }

    // "Nedávné návrhy": the newest first in both windows' menus; an entry
    // opens its file; a file gone since is refused and leaves the list.
    void recentFiles()
    {
        const QString first = File("prvni.planetovka"), second = File("druhy.planetovka");
        Session s(Ini());
        QVERIFY(uitest::ShowActive(s.calculator.get()));
        QVERIFY(s.files->SaveFile(first, s.calculator.get()));
        uitest::Click(s.calculatorUi.RadioGroup1->Item(2));  // U held: mode 5
        QVERIFY(s.files->SaveFile(second, s.calculator.get()));
        QCOMPARE(s.settings.RecentFiles(), QStringList({second, first}));

        for (QWidget* w : {static_cast<QWidget*>(s.calculator.get()), static_cast<QWidget*>(s.designer.get())}) {
            auto* menu = w->findChild<QMenu*>(QStringLiteral("RecentDesignsMenu"));
            QVERIFY(menu);
            QMetaObject::invokeMethod(menu, "aboutToShow");
            auto* one = menu->findChild<QAction*>(QStringLiteral("RecentDesign1"));
            auto* two = menu->findChild<QAction*>(QStringLiteral("RecentDesign2"));
            QVERIFY(one && two);
            QCOMPARE(one->text(), QStringLiteral("&1 druhy.planetovka"));
            QCOMPARE(two->text(), QStringLiteral("&2 prvni.planetovka"));
        }
        auto* menu = s.calculator->findChild<QMenu*>(QStringLiteral("RecentDesignsMenu"));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        menu->findChild<QAction*>(QStringLiteral("RecentDesign2"))->trigger();
        QVERIFY(boxes->Take().empty());
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 3"));
        QCOMPARE(s.settings.RecentFiles(), QStringList({first, second}));

        QVERIFY(QFile::remove(second));
        QMetaObject::invokeMethod(menu, "aboutToShow");
        menu->findChild<QAction*>(QStringLiteral("RecentDesign2"))->trigger();
        const std::vector<uitest::Box> seen = boxes->Take();
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY(seen[0].text.contains(QStringLiteral("neexistuje")));
        QCOMPARE(s.settings.RecentFiles(), QStringList({first}));
    }

    // The entries, where the user finds them: a right click on either
    // window's background opens its menu, with their keys.
    void entriesInBothWindows()
    {
        Session s(Ini());
        for (QWidget* w : {static_cast<QWidget*>(s.calculator.get()), static_cast<QWidget*>(s.designer.get())}) {
            QVERIFY(uitest::ShowActive(w));
            auto* menu = w->findChild<QMenu*>(QStringLiteral("DesignMenu"));
            QVERIFY(menu);
            // A label of the window passes the click on to it.
            QWidget* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
            QVERIFY(label);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(label, &click);
            QTRY_VERIFY(menu->isVisible());
            QStringList texts;
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) texts << a->text();
            QCOMPARE(texts,
                     QStringList({"Uložit návrh…", "Otevřít návrh…", "Nedávné návrhy", "Tisk…", "Exportovat PDF…"}));
            menu->hide();
            QCOMPARE(w->findChild<QAction*>(QStringLiteral("OpenDesignAction"))->shortcut(),
                     QKeySequence(QStringLiteral("Ctrl+O")));
            QCOMPARE(w->findChild<QAction*>(QStringLiteral("SaveDesignAction"))->shortcut(),
                     QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        }
    }

    // "Uložit návrh…" with its keys and the asked name; the file is written
    // under a temporary name and renamed: an existing file is replaced whole,
    // and nothing else is left in the folder.
    void saveByKeysReplacesWhole()
    {
        const QString path = File("klavesy.planetovka");
        Write(path, QByteArray(100000, 'x'));
        Session s(Ini());
        s.files->SetFileNameAsker([path](QWidget*, bool save) { return save ? path : QString(); });
        QVERIFY(uitest::ShowActive(s.calculator.get()));
        QTest::keyClick(s.calculator.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(boxes->Take().empty());
        const QByteArray text = Read(path);
        QVERIFY(text.startsWith('{'));
        QVERIFY(!text.contains("xxxx"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"klavesy.planetovka"}));
        QVERIFY(DesignFromJson(text).design.has_value());
    }

    // "Otevřít návrh…" by its keys in the designer, the name from the file
    // dialog: the calculator behind it takes the design's mode too.  A
    // cancelled dialog changes nothing.
    void openByKeys()
    {
        const QString path = File("otevrit.planetovka");
        Session s(Ini());
        uitest::Click(s.calculatorUi.RadioGroup1->Item(2));  // U held: mode 5
        QVERIFY(s.files->SaveFile(path, s.calculator.get()));
        uitest::Click(s.calculatorUi.RadioGroup1->Item(1));  // back to mode 3
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 3"));
        QString answer;
        s.files->SetFileNameAsker([&answer](QWidget*, bool save) { return save ? QString() : answer; });
        QVERIFY(uitest::ShowActive(s.designer.get()));
        QTest::keyClick(s.designer.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 3"));
        answer = path;
        QTest::keyClick(s.designer.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(boxes->Take().empty());
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 5"));
        QVERIFY(Ui(s.designer.get()).TargetLine->text().contains(QStringLiteral("Unášeč U blokován")));
    }

    // During a search the designer's parameters and list are the search's:
    // a design is not opened then, and the box says how to stop it.
    void notOpenedDuringSearch()
    {
        const QString path = File("behem.planetovka");
        Session s(Ini());
        QVERIFY(s.files->SaveFile(path, s.designer.get()));
        QVERIFY(uitest::ShowActive(s.designer.get()));
        designertest::EnterLongParameters(s.designer.get());
        const QStringList before = DesignerTexts(s.designer.get());
        bool refused = false;
        QTimer::singleShot(0, s.designer.get(), [&] {
            QVERIFY(s.designer->Searching());
            refused = !s.files->OpenFile(path, s.designer.get());
            uitest::Click(Ui(s.designer.get()).Button4);  // "Vymazat" stops it
        });
        uitest::Click(Ui(s.designer.get()).Button1);
        QTRY_VERIFY(!s.designer->Searching());
        QVERIFY(refused);
        const std::vector<uitest::Box> seen = boxes->Take();
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY(seen[0].text.contains(QStringLiteral("„Vymazat“")));
        QCOMPARE(DesignerTexts(s.designer.get()), before);
    }

    // A file named on the command line opens as the program starts; a bad
    // one says why, and the start values stay.
    void commandLine()
    {
        const QString path = File("prikaz.planetovka");
        {
            Session s(Ini());
            uitest::Click(s.calculatorUi.RadioGroup1->Item(0));  // 1 held, the input moves to 2: mode 1
            QVERIFY(s.files->SaveFile(path, s.calculator.get()));
        }
        {
            Session s(Ini());
            s.files->OpenFromArguments({QStringLiteral("planetovka"), path}, s.calculator.get());
            QVERIFY(boxes->Take().empty());
            QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 1"));
        }
        Session s(Ini());
        s.files->OpenFromArguments({QStringLiteral("planetovka"), File("nic.planetovka")}, s.calculator.get());
        QCOMPARE(boxes->Take().size(), std::size_t(1));
        QCOMPARE(s.calculatorUi.Label4->text(), QStringLiteral("Verze 3"));
        s.files->OpenFromArguments({QStringLiteral("planetovka")}, s.calculator.get());
        QVERIFY(boxes->Take().empty());
    }

    // The settings across a restart: the designer's place and size, the
    // limits, the folders; the design itself starts from the start values.
    void settingsKeptAcrossRestart()
    {
        CheckLimits limits;
        limits.contactRatioS2 = 1.4;
        limits.undercut = -0.25;
        QRect designerGeometry;
        {
            Session s(Ini());
            QVERIFY(uitest::ShowActive(s.designer.get()));
            s.designer->move(120, 80);
            s.designer->resize(1100, 700);
            QTRY_COMPARE(s.designer->size(), QSize(1100, 700));
            designerGeometry = s.designer->geometry();
            s.calculator->move(40, 30);
            QTRY_COMPARE(s.calculator->pos(), QPoint(40, 30));
            emit Ui(s.designer.get()).Limits->LimitsAccepted(limits);
            s.designer->ApplyLimits(limits);
            s.designer->SetSaveFolder(dir->path());
            uitest::TypeInto(Field(s.calculator.get(), 4), QStringLiteral("2000"));
            uitest::TypeInto(Field(s.designer.get(), 1), QStringLiteral("4"));
        }
        Session s(Ini());
        QCOMPARE(s.designer->size(), designerGeometry.size());
        QCOMPARE(s.designer->pos(), designerGeometry.topLeft());
        QCOMPARE(s.calculator->pos(), QPoint(40, 30));
        // The calculator keeps its fixed size.
        QCOMPARE(s.calculator->minimumSize(), s.calculator->maximumSize());
        QCOMPARE(s.designer->LimitsInForce().contactRatioS2, 1.4);
        QCOMPARE(s.designer->LimitsInForce().undercut, -0.25);
        QCOMPARE(s.designer->SaveFolder(), dir->path());
        // Nothing of the design: the start values of a new one.
        QCOMPARE(Field(s.calculator.get(), 4)->text(), QStringLiteral("13000"));
        QCOMPARE(Field(s.designer.get(), 1)->text(), QStringLiteral(" 3"));
        QCOMPARE(s.designer->Params().k, 3);
    }

    // A setting that is no longer what it should be reads as its default.
    void damagedSettingsReadAsDefaults()
    {
        {
            QSettings store(Ini(), QSettings::IniFormat);
            store.setValue(QStringLiteral("meze/ContactRatio1SLimit"), QStringLiteral("mnoho"));
            store.setValue(QStringLiteral("meze/TipThicknessLimit"), 5.0);
            store.setValue(QStringLiteral("jazyk"), QStringLiteral("klingon"));
        }
        QSettings store(Ini(), QSettings::IniFormat);
        Settings settings(store);
        QCOMPARE(settings.Limits().contactRatio1S, 1.1);
        QCOMPARE(settings.Limits().tipThickness, 0.2);
        QCOMPARE(settings.Language(), QStringLiteral("cs"));
    }

    // Qt's own dialogs speak Czech: its catalogue installed, the standard
    // buttons and the file dialog's texts are Czech ones.
    void qtDialogsInCzech()
    {
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
        if (!QFile::exists(file)) QSKIP("Qt's Czech catalogue (qt6-translations-l10n) is not installed");
        QVERIFY(InstallLanguage(*qApp, QStringLiteral("cs")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Uložit"));
        QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
        QVERIFY(!InstallLanguage(*qApp, QStringLiteral("xx")));
    }

    // The data sheet as a PDF, read back as text: the target, the inputs, the
    // geometry of (27, 27, 81) with mn = 1, β = 0 worked by hand (d = z·mn,
    // db = d·cos 20° = 25.372 and 76.115), the checks with their limits, the
    // load rating with the calculator's start load (SH 1.0776 by hand, see
    // test_designer_rating.cpp) and the sketch's scale.
    void dataSheetText()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        Session s(Ini());
        ChooseDefaultSet(s.designer.get());
        const QString pdf = File("list.pdf");
        s.sheet->SetFileNameAsker([pdf](QWidget*) { return pdf; });
        s.designer->findChild<QAction*>(QStringLiteral("PdfAction"))->trigger();
        QVERIFY(boxes->Take().empty());
        QVERIFY(Read(pdf).startsWith("%PDF"));
        QProcess run;
        run.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(60000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        const char* const expected[] = {
            "Převod u = 4.000",
            "verze 3",
            "13000.000",
            "P [kW]",
            "Parametry návrhu",
            "z1min = 27",
            "x2min = -5.000",
            "27.000",
            "81.000",
            "25.372",
            "76.115",
            "εα",
            "1.10",
            "Náčrt v měřítku",
            "Únosnost podle ISO 6336, metoda B",
            "T1 = 58.76 N·m, b = 20.00 mm, Lh = 20000 h",
            "SH = 1.078 (min. 1.00) vyhovuje",
            "Únosnost v dotyku (ISO 6336-2)",
            "Únosnost v ohybu (ISO 6336-3)",
            "bezpečnost SH",
            "ZNT",
        };
        for (const char* e : expected)
            QVERIFY2(text.contains(QString::fromUtf8(e)),
                     qPrintable(QStringLiteral("„%1“ missing in:\n%2").arg(QString::fromUtf8(e), text)));
    }
};

QTEST_MAIN(DesignFilesTest)
#include "test_design_files.moc"
