// A long, seeded, random session with both windows: typed texts of every
// sort, Enter and Tab, clicks on every radio item, check box and button, the
// designer opened and closed, searches with random parameters, paused,
// cleared, rows chosen.  Every message box is answered.  Between actions the
// invariants that a user relies on are checked: no text shows nan or inf, the
// members obey P = T·n·π/30000 after an accepted entry or a change of mode,
// the ratio in force is admissible, and the differential's sum member carries
// the sum of the other two powers.
//
// The session acts on the window a user would see in front: before each
// action it activates that window, as the user's click would, and typing
// into a field that does not take the focus (without a box that explains
// it) is a failure.  It counts, per window, the entries accepted and refused.
//
// SOAK_ACTIONS (default 2000) and SOAK_SEED set the length and the seed.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <vector>

#include "calculator/calculator_window.h"
#include "core/relations.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "entry/shown_text.h"
#include "tests/ui/support/calculator_fixture.h"
#include "tests/ui/support/designer_controls.h"
#include "tests/ui/support/window_fixture.h"

using namespace planetovka;

namespace {

long long EnvNumber(const char* name, long long fallback)
{
    bool ok = false;
    const long long v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? v : fallback;
}

// What the last action was, for the invariants that hold only after it.
enum class Kind { Other, MemberEntry, ModeChange, PowerEntryDifferential, EntryDifferential };

class Soak : public QObject {
public:
    Soak(const SessionState& session, TForm1& calc, TForm2& designer, long long actions, unsigned seed)
        : session_(session),
          calc_(calc),
          ui_(&calc),
          designer_(designer),
          designerUi_(&designer),
          target_(actions),
          rng_(seed)
    {
        // The designer stays open, modal, for many actions.
        boxWatcher_.LeaveOtherDialogs();
        boxWatcher_.SetBoxHandler([this](const uitest::Box& box) { Answered(box); });
    }

    void Start() { Schedule(); }
    bool Done() const { return finished_; }
    long long Actions() const { return done_; }
    long long Boxes() const { return boxes_; }
    long long Searches() const { return searches_; }
    // Entries confirmed (Enter, Tab or a click elsewhere) in each window.
    struct Entries {
        long long accepted = 0, refused = 0;
    };
    const Entries& CalculatorEntries() const { return calcEntries_; }
    const Entries& DesignerEntries() const { return designerEntries_; }
    const QString& Failure() const { return failure_; }

private:
    // --- the driver -------------------------------------------------------
    void Schedule() { QTimer::singleShot(0, this, &Soak::Tick); }

    void Tick()
    {
        if (finished_) return;
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Schedule();  // the box is answered first
            return;
        }
        if (!failure_.isEmpty() || done_ >= target_) {
            Unwind();
            return;
        }
        ++done_;
        // A refused entry that no correction gets past holds the window for
        // ever: nearly every action then shows a box again.
        long long& boxesBefore = boxHistory_[static_cast<std::size_t>(done_ % kHistory)];
        const bool trapped = done_ > kHistory && boxes_ - boxesBefore > kHistory * 9 / 10;
        boxesBefore = boxes_;
        if (trapped) {
            auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            Fail("a refused entry holds the focus for good in " +
                 (field ? field->window()->objectName() + "." + field->objectName() : QStringLiteral("?")));
        }
        QWidget* front = designer_.isVisible() ? static_cast<QWidget*>(&designer_) : &calc_;
        if (QApplication::activeWindow() != front) {
            // A user clicks into the window before acting on it.
            front->activateWindow();
            QApplication::setActiveWindow(front);
            if (!QTest::qWaitForWindowActive(front, 5000)) Fail(front->objectName() + " does not become active");
        }
        if (boxSeen_ && Chance(0.5) && Correct()) {
            Schedule();
            return;
        }
        if (designer_.isVisible())
            DesignerAction();
        else
            CalculatorAction();
    }

    // Closes what is open, one step per tick, until the calculator alone is left.
    void Unwind()
    {
        if (designer_.Searching()) {
            if (!designer_.RunAllowed()) designerUi_.Button5->click();
            designerUi_.Button4->click();
            Schedule();
            return;
        }
        if (designer_.isVisible()) {
            designerUi_.Button2->click();
            Schedule();
            return;
        }
        finished_ = true;
    }

    void Answered(const uitest::Box& box)
    {
        ++boxes_;
        boxSeen_ = true;
        if (!box.plain) Fail("a message box with an icon or more than an OK button: " + box.text);
        if (box.caption != "  Chyba !" && box.caption != "  Info !")
            Fail("a message box with the caption " + box.caption);
        if (box.caption == "  Chyba !" && box.text.isEmpty()) Fail("an error box without text");
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // --- texts of every sort ----------------------------------------------
    QString RandomText()
    {
        static const char* const fixed[] = {
            "0",  "-1",    "-0.5",   "1e308",     "1e-308", "1e-310", "2,5",    "2.5", " 3",   "3 ",
            "",   " ",     "qqq",    "QQQ",       "abc",    "1e400",  "-1e400", "1e",  ".",    "+",
            "-",  "$FF",   "0x10",   "1.2.3",     "4.000",  "2",      "2.001",  "1.5", "0.25", "0.75",
            "3",  "1e-5",  "100000", "999999999", "1e20",   "0.0001", "13000",  "80",  "20",   "40",
            "50", "-10.5", "-1.6",   "1.5e2",     ".5",     "5.",     "e5",     "NaN", "inf",  "1e-300",
        };
        switch (Pick(4)) {
        case 0: return QString::fromLatin1(fixed[Pick(static_cast<int>(std::size(fixed)))]);
        case 1: {  // a plausible number
            const double v = std::exp(std::uniform_real_distribution<double>(-8, 12)(rng_));
            return QString::number(Chance(0.1) ? -v : v, 'g', Pick(8) + 1);
        }
        case 2: return QString::number(Pick(2000) - 100);
        default: {  // random characters
            static const char alphabet[] = "0123456789.,eE+- $xqXa";
            QString s;
            for (int i = Pick(8); i > 0; --i) s += QChar::fromLatin1(alphabet[Pick(sizeof alphabet - 1)]);
            return s;
        }
        }
    }

    // Design parameters that keep a search short most of the time.
    QString DesignText(int field)
    {
        if (Chance(0.25)) return RandomText();
        switch (field) {
        case 1: return QString::number(Pick(5) + 2);  // k
        case 2:
        case 4: return QString::number(Pick(30) + 10);  // z1min, zSmin
        case 3:
        case 5: return QString::number(Pick(40) + 10);          // z1max, zSmax
        case 6: return QString::number(Pick(300) + 50);         // z2max
        case 7: return QString::number(Pick(30) / 10.0);        // Delta
        case 8: return QString::number(0.5 + Pick(8) / 2.0);    // mn
        case 9: return QString::number(14 + Pick(16));          // alphaN
        case 10: return QString::number(Pick(30));              // beta
        case 11: return QString::number(0.8 + Pick(5) / 10.0);  // haS
        case 12: return QString::number(Pick(6) / 10.0);        // xStep
        case 13:
        case 15: return QString::number(-Pick(10) / 10.0);  // x1min, xSmin
        case 14:
        case 16: return QString::number(Pick(10) / 10.0);      // x1max, xSmax
        case 17: return QString::number(-Pick(50) / 10.0);     // x2min
        default: return QString::number(Pick(30) / 10.0 - 1);  // x2max
        }
    }

    void Trace(const QString& what)
    {
        if (trace_)
            std::printf("%lld %s %s\n", done_, designer_.isVisible() ? "designer" : "calculator", qPrintable(what));
    }

    Entries& EntriesOf(const QWidget* w) { return w->window() == &designer_ ? designerEntries_ : calcEntries_; }

    // Runs a confirmation (Enter, Tab, a click) of the field and counts it
    // as accepted or refused by whether a box came up.
    template <class Confirm>
    void Confirmed(QLineEdit* field, Confirm confirm)
    {
        const long long before = boxes_;
        confirm();
        Entries& e = EntriesOf(field);
        ++(boxes_ > before ? e.refused : e.accepted);
    }

    // True when the field has the focus to be typed into; a refused entry
    // elsewhere may hold it (its box then says so).
    bool Focus(QLineEdit* field)
    {
        if (QApplication::focusWidget() == field) return true;
        const long long before = boxes_;
        QWidget* was = QApplication::focusWidget();
        auto* pending = qobject_cast<QLineEdit*>(was);
        uitest::ClickWidget(field);
        if (QApplication::focusWidget() == field) {
            if (pending && pending->window() == field->window()) ++EntriesOf(pending).accepted;
            return true;
        }
        if (boxes_ > before) {
            if (pending) ++EntriesOf(pending).refused;
            return false;
        }
        Fail("typing into " + field->window()->objectName() + "." + field->objectName() + ", but the focus is on " +
             (was ? was->objectName() : QStringLiteral("nothing")) +
             (QApplication::activeWindow() ? " in " + QApplication::activeWindow()->objectName()
                                           : QStringLiteral(" with no active window")));
        return false;
    }

    void TypeInto(QLineEdit* field, const QString& text)
    {
        Trace("type " + field->objectName() + " '" + text + "'");
        if (!Focus(field)) return;
        uitest::TypeInto(field, text, false);
        typed_[field] = field->text();
        switch (Pick(3)) {
        case 0:
            Trace("enter");
            Confirmed(field, [] { uitest::PressEnter(); });
            break;
        case 1:
            Trace("tab");
            Confirmed(field, [] { uitest::PressTab(); });
            break;
        default: break;  // left for a later click or Tab
        }
    }

    template <class W>
    W* Visible(const std::vector<W*>& all)
    {
        std::vector<W*> usable;
        for (W* w : all)
            if (w->isVisibleTo(w->window()) && w->isEnabled()) usable.push_back(w);
        return usable.empty() ? nullptr : usable[static_cast<std::size_t>(Pick(static_cast<int>(usable.size())))];
    }

    // A user who has read the box corrects the entry that holds the focus.
    bool Correct()
    {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!field) return false;
        static const char* const designerDefaults[18] = {" 3",    "27",    "30",      "27",     "30",     "120",
                                                         "0.0",   "1.000", "20.0000", "0.0000", "1.000",  "0.0",
                                                         "0.000", "0.000", "0.000",   "0.000",  "-5.000", "0.000"};
        static const char* const ratios[7] = {"4", "1.5", "0.75", "4", "0.25", "3", "0.5"};
        // The text a reset left, or a modest number; in the calculator now and
        // then the value the field showed before.
        QString text = Chance(0.5) ? field->text() : QString::number(Pick(100) + 1);
        if (field->window() == &designer_) {
            const int i = field->objectName().mid(4).toInt();
            if (i >= 1 && i <= 18) text = QString::fromLatin1(designerDefaults[i - 1]);
        } else if (field == ui_.Edit10) {
            text = QString::fromLatin1(ratios[IsSingleBlocked(session_.ModeCode) ? session_.ModeCode : 0]);
        } else if (Chance(0.2)) {
            text = ProgramText(field).trimmed();  // the value that stood there, typed back
        }
        Trace("correct " + field->objectName() + " '" + text + "'");
        boxSeen_ = false;
        uitest::TypeInto(field, text, false);
        Confirmed(field, [] { uitest::PressEnter(); });
        if (!boxSeen_) typed_.remove(field);
        Check(Kind::Other);
        return true;
    }

    // --- calculator actions -----------------------------------------------
    void CalculatorAction()
    {
        boxSeen_ = false;
        Kind kind = Kind::Other;
        const int action = Pick(100);
        if (action < 50) {
            QLineEdit* f = Visible(std::vector<QLineEdit*>{ui_.Edit1, ui_.Edit2, ui_.Edit3, ui_.Edit4, ui_.Edit5,
                                                           ui_.Edit6, ui_.Edit7, ui_.Edit8, ui_.Edit9, ui_.Edit10});
            if (f) {
                TypeInto(f, Chance(0.6) ? PlausibleMemberText() : RandomText());
                if (QApplication::focusWidget() == f) {
                    // Confirm for certain, so that the invariants have something to say.
                    boxSeen_ = false;
                    Confirmed(f, [] { uitest::PressEnter(); });
                    const bool power = f == ui_.Edit1 || f == ui_.Edit2 || f == ui_.Edit3;
                    kind = !session_.Differential ? Kind::MemberEntry
                           : power                ? Kind::PowerEntryDifferential
                           : f != ui_.Edit10      ? Kind::EntryDifferential
                                                  : Kind::Other;
                }
            }
        } else if (action < 75) {
            std::vector<QAbstractButton*> items;
            // The calculator's own: the designer's dialogs are its children too.
            for (auto* r : calc_.findChildren<QRadioButton*>())
                if (r->window() == &calc_) items.push_back(r);
            if (QAbstractButton* b = Visible(items)) {
                Trace("click " + b->parentWidget()->objectName() + " " + b->text());
                uitest::Click(b);
                kind = Kind::ModeChange;
            }
        } else if (action < 88) {
            if (QAbstractButton* b =
                    Visible(std::vector<QAbstractButton*>{ui_.CheckBox1, ui_.CheckBox2, ui_.CheckBox3})) {
                Trace("click " + b->objectName());
                uitest::Click(b);
                kind = Kind::ModeChange;
            }
        } else if (action < 94) {
            uitest::PressTab();
        } else if (ui_.Button2->isVisible()) {
            // Opens the designer; the next actions run inside its modal loop.
            Schedule();
            uitest::Click(ui_.Button2);
            Check(Kind::Other);
            return;
        }
        Check(boxSeen_ ? Kind::Other : kind);
        Schedule();
    }

    QString PlausibleMemberText()
    {
        return QString::number(std::exp(std::uniform_real_distribution<double>(-2, 10)(rng_)), 'g', 6);
    }

    // --- designer actions -------------------------------------------------
    void DesignerAction()
    {
        boxSeen_ = false;
        const bool searching = designer_.Searching();
        if (searching && ++searchTicks_ > 40) {  // keep searches short
            designerUi_.Button4->click();
            Schedule();
            return;
        }
        const int action = Pick(100);
        if (action < 45) {
            std::vector<QLineEdit*> fields{
                designerUi_.Edit1,  designerUi_.Edit2,  designerUi_.Edit3,  designerUi_.Edit4,  designerUi_.Edit5,
                designerUi_.Edit6,  designerUi_.Edit7,  designerUi_.Edit8,  designerUi_.Edit9,  designerUi_.Edit10,
                designerUi_.Edit11, designerUi_.Edit12, designerUi_.Edit13, designerUi_.Edit14, designerUi_.Edit15,
                designerUi_.Edit16, designerUi_.Edit17, designerUi_.Edit18};
            const int i = Pick(18);
            TypeInto(fields[static_cast<std::size_t>(i)], DesignText(i + 1));
        } else if (action < 60 && !searching) {
            ++searches_;
            searchTicks_ = 0;
            Schedule();
            uitest::Click(designerUi_.Button1);  // returns when the search has run out
            Check(Kind::Other);
            return;
        } else if (action < 68) {
            uitest::Click(designerUi_.Button4);
        } else if (action < 74) {
            uitest::Click(designerUi_.Button5);
        } else if (action < 86) {
            const int rows = designer_.Solutions().rowCount();
            if (rows > 0) {
                const QModelIndex index = designerUi_.ListView1->model()->index(Pick(rows), 0);
                designerUi_.ListView1->scrollTo(index);
                const QPoint at = designerUi_.ListView1->visualRect(index).center();
                if (Chance(0.5)) {
                    QTest::mouseClick(designerUi_.ListView1->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(designerUi_.ListView1->viewport(), Qt::LeftButton, {}, at);
                } else {
                    QTest::mouseClick(designerUi_.ListView1->viewport(), Qt::LeftButton, {}, at);
                    if (QApplication::focusWidget() == designerUi_.ListView1)
                        QTest::keyClick(designerUi_.ListView1, Qt::Key_Return);
                }
            }
        } else if (action < 90) {
            uitest::PressTab();
        } else if (action < 96) {
            uitest::Click(designerUi_.Button2);  // "Zpět"
        } else {
            designer_.close();  // the title bar's close box
        }
        Check(Kind::Other);
        Schedule();
    }

    // --- invariants -------------------------------------------------------
    void Fail(const QString& what)
    {
        if (failure_.isEmpty()) failure_ = QStringLiteral("action %1: %2").arg(done_).arg(what);
    }

    void CheckTexts(QWidget* window)
    {
        for (auto* e : window->findChildren<QLineEdit*>()) {
            if (typed_.value(e) == e->text()) continue;  // the user's own typing
            if (e->text().contains("nan", Qt::CaseInsensitive) || e->text().contains("inf", Qt::CaseInsensitive))
                Fail(window->objectName() + "." + e->objectName() + " shows " + e->text());
        }
        for (auto* l : window->findChildren<QLabel*>())
            if (l->text().contains("nan", Qt::CaseInsensitive) || l->text().contains("inf", Qt::CaseInsensitive))
                Fail(window->objectName() + "." + l->objectName() + " shows " + l->text());
        if (auto* view = window->findChild<QAbstractItemView*>("ListView1")) {
            const int rows = view->model()->rowCount();
            for (int r = std::max(0, rows - 3); r < rows; ++r)
                for (int c = 0; c < view->model()->columnCount(); ++c) {
                    const QString t = view->model()->index(r, c).data().toString();
                    if (t.contains("nan", Qt::CaseInsensitive) || t.contains("inf", Qt::CaseInsensitive))
                        Fail(QStringLiteral("list cell %1/%2 shows %3").arg(r).arg(c).arg(t));
                }
        }
    }

    void Check(Kind kind)
    {
        if (trace_) {
            const SessionState& s = session_;
            std::printf("   mode %d u %g | P %g %g %g | n %g %g %g | T %g %g %g\n", s.ModeCode, s.u, s.P1, s.P2, s.PU,
                        s.n1, s.n2, s.nU, s.T1, s.T2, s.TU);
        }
        CheckTexts(&calc_);
        CheckTexts(&designer_);
        const SessionState& g = session_;
        for (double v : {g.P1, g.P2, g.PU, g.n1, g.n2, g.nU, g.T1, g.T2, g.TU, g.u})
            if (!std::isfinite(v) && kind != Kind::Other) Fail("a member quantity is not finite");
        if (boxSeen_) return;  // a refused entry may sit in its variable
        if (kind == Kind::MemberEntry || kind == Kind::ModeChange) {
            if (!g.Differential) {
                for (Member m : {Member::One, Member::Two, Member::U}) {
                    const double P = PowerOf(session_, m), T = TorqueOf(session_, m), n = SpeedOf(session_, m);
                    const double rhs = PowerFrom(T, n);
                    if (std::abs(P - rhs) > 1e-9 * std::max({std::abs(P), std::abs(rhs), 1e-300}))
                        Fail(QStringLiteral("P = T·n·π/30000 fails for member %1: P %2, T %3, n %4")
                                 .arg(static_cast<int>(m))
                                 .arg(P)
                                 .arg(T)
                                 .arg(n));
                }
                if (!RatioAdmissible(g.ModeCode, g.u))
                    Fail(QStringLiteral("u = %1 outside the range of mode %2").arg(g.u).arg(g.ModeCode));
            }
        }
        if ((kind == Kind::PowerEntryDifferential || kind == Kind::EntryDifferential || kind == Kind::ModeChange) &&
            g.Differential) {
            // The set's torque balance, T2 = i·T1 and TU = (1 + i)·T1.
            const double i = static_cast<double>(g.z2) / g.z1;
            if (std::abs(g.T2 - i * g.T1) > 1e-9 * g.T2 || std::abs(g.TU - (1 + i) * g.T1) > 1e-9 * g.TU)
                Fail(QStringLiteral("the torques %1, %2, %3 leave the balance of i = %4 (mode %5)")
                         .arg(g.T1)
                         .arg(g.T2)
                         .arg(g.TU)
                         .arg(i)
                         .arg(g.ModeCode));
        }
        if (kind == Kind::PowerEntryDifferential && g.Differential) {
            const int m = g.ModeCode;
            const bool sum1 = m == 7 || m == 14 || m == 15, sum2 = m == 8 || m == 12 || m == 13;
            const double sum = sum1 ? g.P1 : sum2 ? g.P2 : g.PU;
            const double parts = sum1 ? g.P2 + g.PU : sum2 ? g.P1 + g.PU : g.P1 + g.P2;
            if (std::abs(sum - parts) > 1e-9 * std::max(std::abs(sum), 1e-300))
                Fail(QStringLiteral("the sum member carries %1, the others %2 (mode %3)").arg(sum).arg(parts).arg(m));
        }
    }

    const SessionState& session_;  // both windows'
    TForm1& calc_;
    const uitest::CalculatorControls ui_;  // the calculator's controls
    TForm2& designer_;
    const designertest::DesignerControls designerUi_;  // designer_'s
    long long target_;
    std::mt19937 rng_;
    uitest::MessageBoxWatcher boxWatcher_{2};
    long long done_ = 0, boxes_ = 0, searches_ = 0;
    Entries calcEntries_, designerEntries_;
    int searchTicks_ = 0;
    static constexpr long long kHistory = 1000;
    std::vector<long long> boxHistory_ = std::vector<long long>(kHistory, 0);
    bool boxSeen_ = false;
    bool finished_ = false;
    QString failure_;
    QHash<QLineEdit*, QString> typed_;
    bool trace_ = qEnvironmentVariableIsSet("SOAK_TRACE");
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomSession()
    {
        const long long actions = EnvNumber("SOAK_ACTIONS", 2000);
        const auto seed = static_cast<unsigned>(EnvNumber("SOAK_SEED", 20261222));
        SessionState session;
        TForm1 calculator(session);
        TForm2 designer(session, &calculator);
        calculator.SetDesignerOpener([&designer] { designer.exec(); });
        QVERIFY(uitest::ShowActive(&calculator));

        QElapsedTimer clock;
        clock.start();
        Soak soak(session, calculator, designer, actions, seed);
        soak.Start();
        while (!soak.Done()) QTest::qWait(20);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const Soak::Entries& c = soak.CalculatorEntries();
        const Soak::Entries& d = soak.DesignerEntries();
        std::printf("soak (seed %u, %s): %lld actions, %lld message boxes, %lld searches; entries accepted/refused: "
                    "calculator %lld/%lld, designer %lld/%lld; %.1f s, peak memory %ld MB\n",
                    seed, qPrintable(QGuiApplication::platformName()), soak.Actions(), soak.Boxes(), soak.Searches(),
                    c.accepted, c.refused, d.accepted, d.refused, static_cast<double>(clock.elapsed()) / 1000,
                    usage.ru_maxrss / 1024);
        QVERIFY2(soak.Failure().isEmpty(), qPrintable(soak.Failure()));
        // A session that never reached a window's fields has checked nothing there.
        if (actions >= 1000) {
            QVERIFY(c.accepted > 0 && c.refused > 0);
            QVERIFY(d.accepted > 0 && d.refused > 0);
        }
    }
};

// A long session runs for hours: it ends by its own count of actions, not by
// Qt Test's watchdog (five minutes a test function unless told otherwise).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QApplication app(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_soak.moc"
