#include "designer/progress_shown.h"

#include <QLabel>
#include <QProgressBar>
#include <cmath>

#include "entry/shown_text.h"

namespace planetovka {

namespace {

using Job = ProgressShown::Job;

// Which job the bar shows while several run: a copy or save (which the user
// waits for at once), then the search, then the checks.
constexpr Job kShownFirst[] = {Job::Export, Job::Search, Job::Checks};

constexpr std::size_t At(Job job) { return static_cast<std::size_t>(job); }

}  // namespace

ProgressShown::ProgressShown(QProgressBar* bar, QLabel* label) : bar_(bar), label_(label) {}

std::optional<Job> ProgressShown::Shown() const
{
    for (Job job : kShownFirst)
        if (reports_[At(job)].running) return job;
    return std::nullopt;
}

void ProgressShown::Show(Job job, double share, const QString& label)
{
    reports_[At(job)] = Report{true, share, label};
    if (Shown() == job) Paint();
}

void ProgressShown::Move(Job job, double share)
{
    Report& r = reports_[At(job)];
    r.running = true;
    r.share = share;
    if (Shown() == job) bar_->setValue(static_cast<int>(std::lround(share * bar_->maximum())));
}

void ProgressShown::End(Job job)
{
    const bool shown = Shown() == job;
    reports_[At(job)] = Report{};
    if (shown) Paint();
}

void ProgressShown::Paint()
{
    const std::optional<Job> job = Shown();
    const Report none;
    const Report& r = job ? reports_[At(*job)] : none;
    bar_->setValue(static_cast<int>(std::lround(r.share * bar_->maximum())));
    ShowLabelText(label_, r.label);
}

}  // namespace planetovka
