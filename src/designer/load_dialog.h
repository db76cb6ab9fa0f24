// "Zatížení": the inputs of the sets' load rating — the face width (in mm or
// as b/d1, whichever is marked in force), the materials of gear 1, of the
// satellites and of the ring, the factors, the life and the least safeties —
// as entry fields under the program's entry convention (Enter and a real move
// of the focus run a field's validator; a refused value keeps the focus).
// The line at the top names the torque and the speed the rating takes from
// the calculator.  OK keeps the inputs for the run and hands them to the
// window, "Zrušit" drops them, "Výchozí" puts the defaults into the fields.
//
// Window-modal and without a nested event loop: a search that runs meanwhile
// goes on listing its rows.
#pragma once

#include <QDialog>
#include <array>

#include "core/load_fields.h"
#include "core/rating.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace planetovka {

class EntryController;
struct SessionState;

class LoadDialog : public QDialog {
    Q_OBJECT
public:
    // Its fields' parses are recorded in the session's ParseStatus.
    explicit LoadDialog(SessionState& session, QWidget* parent = nullptr);

    // Shows the inputs in force with the calculator's operating point (mode,
    // T1 and the speed of gear 1 against the carrier) and opens the dialog.
    void Open(int mode, double T1, double n1U);
    // The inputs kept for the run (the last OK's), with their operating point.
    const RatingInputs& Inputs() const { return inputs_; }
    // The inputs as the fields last stored them.
    const RatingInputs& Edited() const { return edited_; }
    // Inputs taken in from a design file, kept as an OK keeps them (the
    // operating point stays the calculator's); nothing is handed over.
    void SetInputs(const RatingInputs& inputs);

signals:
    // OK: the inputs to rate the list with.
    void InputsAccepted(const planetovka::RatingInputs& inputs);

private:
    // The controls, each under its object name (the tests find them by it).
    // The fields in the order of kLoadFields.
    std::array<QLineEdit*, kLoadFieldCount> Fields{};
    QRadioButton* WidthInMillimetres{};
    QRadioButton* WidthPerD1{};
    std::array<QComboBox*, 3> Materials{};  // gear 1, satellites, ring
    QLabel* OperatingPoint{};
    QPushButton* DefaultsButton{};
    QPushButton* OkButton{};
    QPushButton* CancelButton{};

    void CreateControls();
    void ShowInputs();
    void Accept();

    RatingInputs inputs_;
    RatingInputs edited_;
    int mode_ = 0;
    EntryController* entry_{};
};

// Puts "Zatížení…" into the list's menu after "Meze kontrol…" and creates the
// dialog behind it, a child of the window kept for the run.  The dialog opens
// with the session's mode, T1 and speeds.
LoadDialog* InstallLoadDialog(SessionState& session, QWidget* window, QMenu* listMenu);

}  // namespace planetovka
