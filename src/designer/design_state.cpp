// The designer's state as a design file keeps it: what it reads out and how
// it takes a design in.
#include <QLineEdit>

#include "core/design_file.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/load_dialog.h"
#include "designer/solution_model.h"
#include "entry/shown_text.h"

namespace planetovka {

std::optional<SolutionRecord> TForm2::ChosenSet() const
{
    if (!session_.SketchValid) return std::nullopt;
    return chosen_;
}

const CheckLimits& TForm2::LimitsInForce() const { return solutions_->Checks().Limits(); }

RatingInputs TForm2::LoadInputs() const
{
    RatingInputs in = Load->Inputs();
    in.T1 = in.n1U = 0;
    return in;
}

void TForm2::RestoreDesign(const DesignParams& p, const CheckLimits& limits, const RatingInputs& load,
                           const std::optional<SolutionRecord>& chosen)
{
    // The list belongs to the parameters it was searched with: it goes, and
    // so does a chosen set (where none is, the captions stay as they are).
    if (session_.SketchValid)
        ClearResults(true);
    else
        ClearSolutionList();
    session_.ResultsStale = false;
    params_ = p;
    // The fields are bound to params_, and show its values.
    DesignParams shown = p;
    for (const DesignField& f : DesignFields(shown, session_.uTarget))
        ShowFieldText(ParameterField(f.name), QString::fromStdString(ParameterText(f)));
    transverse_ = PrepareTransverse(params_.alphaN, params_.beta);
    ApplyLimits(limits);
    Load->SetInputs(load);
    // The target line follows the calculator's mode and ratio of the design,
    // the rating its load.
    FormShow();
    if (!chosen) return;
    chosen_ = *chosen;
    session_.z1 = chosen_.z1;
    session_.zS = chosen_.zS;
    session_.z2 = chosen_.z2;
    double u = session_.u;
    RatioFromToothNumbers(session_.ModeCode, chosen_.z1, chosen_.z2, u);
    ShowChosen(u);
}

}  // namespace planetovka
