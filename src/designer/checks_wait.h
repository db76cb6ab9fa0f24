// The designer's wait for every row's figures.  "Jen vyhovující", a sort by a
// check's column, "Kopírovat vše" and "Uložit jako…" go by all the rows'
// checks: a short list's are computed at once, a longer one's by a bulk run
// on worker threads, its progress reported to the window's progress bar,
// and what waited for it (several may wait for the same run) is handed back
// to the window once the figures are in.  Escape or "Zrušit kontroly" stops
// the run and drops what waited.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "core/solution_view.h"

namespace planetovka {

class ProgressShown;
class SolutionModel;

class ChecksWait : public QObject {
    Q_OBJECT

public:
    // What waits for every row's figures.
    enum class Then : unsigned { Filter = 1, Order = 2, CopyAll = 4, Save = 8 };
    struct Waited {
        unsigned then = 0;  // Then
        SortOrder order;    // with Order
        QString file;       // with Save
        bool Asked(Then a) const { return (then & static_cast<unsigned>(a)) != 0; }
    };
    // A copy (no file) or a save stopped for new figures, made again once
    // they are in.
    struct ExportAgain {
        QString saveFile;  // empty: a copy
    };

    // The window's side.
    class Host {
    public:
        // "Jen vyhovující" is on.
        virtual bool FilterOn() const = 0;
        virtual bool Searching() const = 0;
        // Every row's figures are in: the list goes by them as the user asked.
        virtual void ChecksIn(const Waited& waited) = 0;
        // The run stopped short (no memory, a failed computation): the list
        // goes by the rows alone.
        virtual void ChecksLost(bool workFailed) = 0;
        // The filter that waited was dropped with the run.
        virtual void FilterDropped() = 0;
        // Whether a run is waited for ("Zrušit kontroly").
        virtual void WaitShown(bool waiting) = 0;

    protected:
        ~Host() = default;
    };

    ChecksWait(QObject* parent, SolutionModel& list, ProgressShown& progress, Host& host);

    bool Waiting() const { return then_ != 0; }
    bool Waits(Then a) const { return (then_ & static_cast<unsigned>(a)) != 0; }
    // The list goes by the rows' checks: their filter or a sort by them, or
    // something waits for them.  The rows found then join the list only
    // with their figures.
    bool Needed() const;
    // Every row the list holds (those not yet shown too) has its figures
    // kept; a short list's are computed here at once.
    bool AllKept();
    // A bulk run over the rows the list holds now.
    void Start();
    // `then` waits for every row's figures, done at once when they are in.
    void WaitFor(Then then);
    void WaitForOrder(SortOrder order);
    void WaitForSave(const QString& file);
    // The filter waits no more; the run goes on for whatever else waits.
    void DropFilter();
    // A bulk run's end (on the window's thread).
    void Done();
    void Cancel();
    // The figures are not to be had: what waited is dropped.
    void Failed();
    // What waited is dropped, without a word (the list went back to the
    // search's order).
    void Forget() { then_ = 0; }
    // The list is emptied: the run ends with its rows.  Whether the filter
    // waited for it.
    bool ListCleared();
    // The rows' figures were forgotten (another tool, another load): what
    // goes by all of them waits for them again, and so does a copy or save
    // stopped for them.
    void FiguresForgotten(const std::optional<ExportAgain>& exportAgain);
    void ShowState();

private:
    SolutionModel& list_;
    ProgressShown& progress_;
    Host& host_;
    unsigned then_ = 0;  // Then
    SortOrder order_;
    QString file_;
    std::int64_t target_ = 0;  // the rows the latest bulk run covers
    QTimer tick_;              // its progress
};

}  // namespace planetovka
