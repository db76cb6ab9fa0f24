// Small helpers shared by the designer's window tests: the window opened
// afresh, the threads and the parameters of the searches, the list's cells,
// and a user's clicks on a row.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "core/design_params.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "tests/support/workloads.h"
#include "tests/ui/support/designer_controls.h"
#include "tests/ui/support/window_fixture.h"

namespace designertest {

using planetovka::TForm2;

// The window tests search on three worker threads, as on a machine with
// several cores, whatever this machine has.
inline void SearchOnSeveralThreads() { qputenv("PLANETOVKA_THREADS", "3"); }

// The searches started until the guard goes run on one worker (the list's
// own threads stay as the designer was opened with): the long search then
// lasts some times as long as the few listings a test watches while it
// runs.
[[nodiscard]] inline auto SearchesOnOneWorker()
{
    qputenv("PLANETOVKA_THREADS", "1");
    return qScopeGuard([] { SearchOnSeveralThreads(); });
}

// The designer as its window tests open it: a session of its own at its start,
// the list's numbers in the given locale, the window shown and active.  A
// test class derives from it and calls OpenDesigner in init() and
// CloseDesigner in cleanup().
class DesignerFixture {
protected:
    // A session of the test's own, made anew with the window.
    std::unique_ptr<planetovka::SessionState> session;
    std::unique_ptr<TForm2> form;
    DesignerControls ui;  // form's

    // withLoad false: the calculator holds no torque, and the sets are not
    // rated (only the checks mark them).
    void OpenDesigner(const QLocale& locale = QLocale::c(), bool withLoad = true)
    {
        session = std::make_unique<planetovka::SessionState>();
        if (!withLoad) session->T1 = 0;
        QLocale::setDefault(locale);
        form = std::make_unique<TForm2>(*session);
        ui = DesignerControls(form.get());
        QVERIFY(uitest::ShowActive(form.get()));
    }
    void CloseDesigner()
    {
        ui = DesignerControls();
        form.reset();
        session.reset();
        QLocale::setDefault(QLocale::c());
    }
};

// A workload of tests/support/workloads.h typed in: every parameter it sets, with
// its value written out.
inline void EnterWorkload(TForm2* form, void (*set)(planetovka::DesignParams&))
{
    // Parameters the workload leaves alone keep a mark that no entry gives.
    constexpr int kUnsetInt = std::numeric_limits<int>::min();
    planetovka::DesignParams workload;
    const double uTarget = 4;
    std::vector<planetovka::DesignField> fields = planetovka::DesignFields(workload, uTarget);
    for (const planetovka::DesignField& f : fields) {
        if (f.rule.intTarget) *f.rule.intTarget = kUnsetInt;
        if (f.rule.realTarget) *f.rule.realTarget = std::numeric_limits<double>::quiet_NaN();
    }
    set(workload);
    for (const planetovka::DesignField& f : fields) {
        QString text;
        if (f.rule.intTarget && *f.rule.intTarget != kUnsetInt) text = QString::number(*f.rule.intTarget);
        if (f.rule.realTarget && !std::isnan(*f.rule.realTarget))
            text = QString::number(*f.rule.realTarget, 'g', QLocale::FloatingPointShortest);
        if (!text.isEmpty()) uitest::TypeInto(form->findChild<QLineEdit*>(QString::fromStdString(f.name)), text);
    }
}

// The wide search of the benchmarks.
inline void EnterWideParameters(TForm2* form)
{
    EnterWorkload(form, [](planetovka::DesignParams& p) { planetovka::SetWideWorkload(p); });
}

// The long search (workloads.h): long enough by its size to be paused,
// cleared and left while it runs, a second or two on three threads, with a
// list of a million rows.
inline void EnterLongParameters(TForm2* form) { EnterWorkload(form, planetovka::SetLongWorkload); }
inline constexpr std::int64_t kLongCandidates = planetovka::kLongKnown.candidates;
inline constexpr int kLongRows = static_cast<int>(planetovka::kLongKnown.records);

inline QStringList RowTexts(const TForm2* form, int row)
{
    QStringList cells;
    for (int c = 0; c < planetovka::SolutionModel::kColumns; ++c) cells << form->Solutions().CellText(row, c);
    return cells;
}

// The first row with these tooth numbers, or −1.
inline int FindRow(const TForm2* form, int z1, int zS, int z2)
{
    const planetovka::SolutionModel& list = form->Solutions();
    for (int r = 0; r < list.Count(); ++r) {
        const std::optional<planetovka::SolutionRecord> rec = list.Record(r);
        if (rec->z1 == z1 && rec->zS == zS && rec->z2 == z2) return r;
    }
    return -1;
}

inline QPoint RowCentre(TForm2* form, int row)
{
    const QModelIndex index = ListOf(form)->model()->index(row, 0);
    ListOf(form)->scrollTo(index);
    return ListOf(form)->visualRect(index).center();
}

// A user's click on a row, then a double click on it.
inline void DoubleClickRow(TForm2* form, int row)
{
    const QPoint at = RowCentre(form, row);
    QWidget* viewport = ListOf(form)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

inline void ClickRow(TForm2* form, int row)
{
    QTest::mouseClick(ListOf(form)->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(form, row));
}

// A right click in the list, and the click on an item of the menu it opens.
inline void ChooseFromListMenu(TForm2* form, QAction* action)
{
    QWidget* viewport = ListOf(form)->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(action));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

// Fields of a dialog typed into by their names, each confirmed with Enter,
// once the dialog shows and is active; then a click on its OK, which closes
// it.
using FieldTexts = std::initializer_list<std::pair<const char*, const char*>>;
inline void TypeAndAccept(QWidget* dialog, FieldTexts fields, QAbstractButton* ok)
{
    QTRY_VERIFY(dialog->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    for (const auto& [name, text] : fields) {
        auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY2(field, name);
        uitest::TypeInto(field, QString::fromUtf8(text));
        QCOMPARE(QApplication::focusWidget(), field);
    }
    uitest::Click(ok);
    QVERIFY(!dialog->isVisible());
}

// A user's click on a column's header.
inline void ClickHeader(TForm2* form, int column)
{
    QHeaderView* header = ListOf(form)->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The tooth numbers of the list's rows, in the list's order.
inline std::vector<std::array<int, 3>> ToothNumbers(const TForm2* form)
{
    std::vector<std::array<int, 3>> teeth;
    for (int r = 0; r < form->Solutions().Count(); ++r) {
        const planetovka::SolutionRecord rec = *form->Solutions().Record(r);
        teeth.push_back({rec.z1, rec.zS, rec.z2});
    }
    return teeth;
}

// A script's step: true once the running search stands paused with at
// least `rows` rows listed.  Until then it pauses and continues the search
// by turns, each pause listing what was found before it.  A paused search
// does not end: the steps after surely run during it, whatever the
// machine's pace.
inline bool PausedWithRows(TForm2* form, int rows)
{
    if (!form->Searching()) return false;
    if (!form->RunAllowed() && form->Solutions().Count() >= rows) return true;
    uitest::Click(form->findChild<QPushButton*>(QStringLiteral("Button5")));  // "Pozastavit" or "Pokračovat"
    return false;
}

// Steps run one after the other from a timer, each at the timer's ticks
// (during a search: at its event pumps) until it returns true.  The last
// step done, the timer stops.
class Script {
public:
    using Step = std::function<bool()>;
    explicit Script(std::vector<Step> steps, int intervalMs = 5) : steps_(std::move(steps))
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (next_ < steps_.size() && steps_[next_]()) ++next_;
            if (next_ == steps_.size()) timer_.stop();
        });
        timer_.start();
    }
    bool Done() const { return next_ == steps_.size(); }
    std::size_t StepsDone() const { return next_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

}  // namespace designertest
