// "Meze kontrol": the adjustable limits of the checks, the tool that cuts
// gear 1 and the satellites and the ring's tip, as entry fields
// under the program's entry convention (Enter and a real move of the focus
// run a field's validator; a refused value keeps the focus).  OK hands the
// limits to the dialog's owner, "Zrušit" drops them, "Výchozí" puts the
// defaults into the fields.
//
// Window-modal and without a nested event loop: a search that runs meanwhile
// goes on listing its rows.
#pragma once

#include <QDialog>
#include <array>

#include "core/checks.h"
#include "core/limit_fields.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace planetovka {

class EntryController;
struct SessionState;

// One entry row of the limits' and the load's dialogs: its caption and a
// field of the designer's look, named `name`, at `row` of `grid`.
QLineEdit* AddEntryRow(QWidget* dialog, QGridLayout* grid, int row, const QString& caption, const char* name);

class LimitsDialog : public QDialog {
    Q_OBJECT
public:
    // Its fields' parses are recorded in the session's ParseStatus.
    explicit LimitsDialog(SessionState& session, QWidget* parent = nullptr);

    // Shows the limits in force and opens the dialog.
    void Open(const CheckLimits& current);
    // The limits as the fields last stored them.
    const CheckLimits& Edited() const { return edited_; }

signals:
    // OK: the limits to keep for the run.
    void LimitsAccepted(const planetovka::CheckLimits& limits);

private:
    // The controls, each under its object name (the tests find them by it).
    // The fields in the order of kLimitFields.
    std::array<QLineEdit*, kLimitFieldCount> Fields{};
    QPushButton* DefaultsButton{};
    QPushButton* OkButton{};
    QPushButton* CancelButton{};

    void CreateControls();
    void ShowLimits();

    CheckLimits edited_;
    EntryController* entry_{};
};

}  // namespace planetovka
