// Texts the program writes for the user to read, in both windows.
//
// A field shows the beginning of a text the program writes into it (the sign
// and the leading digits; QLineEdit::setText alone leaves a long text scrolled
// to its end, so that 1909859.32 would read 9859.32).  A label never runs past
// the room its window gives it: its font shrinks until the text fits.  Where a
// text does not show whole, in a field or a label, it is the control's
// tooltip; where it does, the control has none, or only its note.
#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace planetovka {

// The program writes text into the field.  From then on the field's tooltip
// follows its text, the user's typing included, which it leaves alone.
void ShowFieldText(QLineEdit* field, const QString& text);
// The text the program wrote into the field last (empty if none).
QString ProgramText(const QLineEdit* field);

// The field shows the beginning of its text (also once the user has left it).
void ShowFieldBeginning(QLineEdit* field);

// The room of a label, set by the window's layout once the label is placed:
// the width from its left edge to the next control on its line (or its box's
// edge), and the subscript that sits in its blanks and shrinks with it.
// A label without a room grows with its text.
void SetLabelRoom(QLabel* label, int width, QLabel* subscript = nullptr);

// The program writes text into the label: at the label's own font size where
// it fits its room, else at the largest size down to a floor that does, else
// cut at its end (the tooltip holds it whole).
void ShowLabelText(QLabel* label, const QString& text);

// A note the control's tooltip always carries (what a figure assumes), after
// the whole text where that does not show; an empty note removes it.
void SetNote(QWidget* control, const QString& note);

}  // namespace planetovka
