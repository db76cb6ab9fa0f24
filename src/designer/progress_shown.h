// The designer's progress bar and the label beside it.  Three jobs report to
// it: the search (its share of the tooth-number pairs and its time), a copy
// or save of the whole list, and the bulk run of the rows' checks.  While
// several run it shows the one that comes first in kShownFirst
// (progress_shown.cpp); the others' reports are kept, and shown as soon as
// those before them have ended.
#pragma once

#include <QString>
#include <array>
#include <optional>

class QLabel;
class QProgressBar;

namespace planetovka {

class ProgressShown {
public:
    enum class Job { Search, Export, Checks };

    ProgressShown(QProgressBar* bar, QLabel* label);

    // share: 0 … 1 of the job done; label: its words beside the bar.
    void Show(Job job, double share, const QString& label);
    // The share alone, the label as last shown.
    void Move(Job job, double share);
    // The job has ended: the bar goes to the next that runs, or empties.
    void End(Job job);

private:
    struct Report {
        bool running = false;
        double share = 0;
        QString label;
    };
    std::optional<Job> Shown() const;
    void Paint();

    QProgressBar* bar_;
    QLabel* label_;
    std::array<Report, 3> reports_{};
};

}  // namespace planetovka
