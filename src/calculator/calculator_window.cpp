// The calculator window's behaviour: start state, mode handlers, display.
#include "calculator/calculator_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <vector>

#include "calculator/radio_group.h"
#include "core/numformat.h"
#include "core/state.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

constexpr QSize kOuterSize(799, 546);

QString Text(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kContext = "planetovka::TForm1";

// Member 1 sits left of the set, members 2 and U right of it: an arrow points
// right where power enters at member 1 or leaves at 2 or U.
bool PointsRight(Member m, bool input) { return (m == Member::One) == input; }

// "1 a U", "1, 2 a U".
QString Listed(const std::vector<Member>& members)
{
    QString text;
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (k > 0)
            text += k + 1 == members.size() ? QCoreApplication::translate("planetovka::TForm1", " a ")
                                            : QStringLiteral(", ");
        text += QLatin1String(NameOf(members[k]));
    }
    return text;
}

}  // namespace

QString Tr(const char* czech) { return QCoreApplication::translate(kContext, czech); }

// The texts below are pieces with arguments: lupdate reads the context from
// each call, so it is written out (these functions belong to no class).
std::string SatelliteSpeedNote(const SessionState& g)
{
    const bool againstCarrier = TurningSense(g.ModeCode, Member::One) * TurningSense(g.ModeCode, Member::U) < 0;
    const QString relative = againstCarrier
                                 ? QCoreApplication::translate(
                                       "planetovka::TForm1", "(n1 + nU)·z1/zS (centrální kolo se otáčí proti unášeči)")
                                 : QStringLiteral("|n1 − nU|·z1/zS");
    const QString formula =
        QCoreApplication::translate("planetovka::TForm1", "Otáčky satelitu vůči unášeči %1").arg(relative);
    QString note;
    if (SatelliteTeethKnown(g)) {
        note = QCoreApplication::translate("planetovka::TForm1", "%1, zS = %2 převzaté sady zubů.")
                   .arg(formula, Text(FormatInt(g.zS)));
        return note.toStdString();
    }
    const QString none =
        QCoreApplication::translate("planetovka::TForm1", " Sada zubů nebyla převzata z návrhu počtů zubů.");
    if (g.Differential) {
        note = QCoreApplication::translate("planetovka::TForm1", "%1 se zS/z1 = (i − 1)/2, i = z2/z1 = %2.")
                   .arg(formula, Text(FormatFixed(TorqueRatio(g), 3)));
        return (note + none).toStdString();
    }
    note = QCoreApplication::translate("planetovka::TForm1",
                                       "Otáčky satelitu vůči unášeči z otáček členů jako pro soukolí se "
                                       "zS = (z2 − z1)/2, z2/z1 z otáček.");
    note += none;
    note += QCoreApplication::translate("planetovka::TForm1",
                                        " Se sadou převzatou z návrhu platí |n1 − nU|·z1/zS s jejím zS.");
    return note.toStdString();
}

std::string TurningText(int mode)
{
    std::vector<Member> with, against;
    for (Member m : kMembers) {
        const int sense = TurningSense(mode, m);
        if (sense > 0) with.push_back(m);
        if (sense < 0) against.push_back(m);
    }
    if (against.empty())
        return QCoreApplication::translate("planetovka::TForm1", "%1 se otáčejí stejným směrem")
            .arg(Listed(with))
            .toStdString();
    // One form in Czech, two in English ("turns", "turn").
    const QString line =
        against.size() == 1
            ? QCoreApplication::translate("planetovka::TForm1", "%1 se otáčí proti %2", "one member against the others")
            : QCoreApplication::translate("planetovka::TForm1", "%1 se otáčí proti %2", "several members against one");
    return line.arg(Listed(against), Listed(with)).toStdString();
}

TForm1::TForm1(SessionState& session, QWidget* parent) : QWidget(parent), session_(session)
{
    CreateControls();
    entry_ = new EntryController(this, session_);
    BindFields();
    ConnectEvents();
    FormCreate();
    // What the first paint shows: the fields rewritten from the state.
    Settle(session_);
    ShowValues();

    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(kOuterSize.width() / 2, kOuterSize.height() / 2));
}

TForm1::~TForm1() = default;

void TForm1::SetDesignerOpener(std::function<void()> openDesigner) { openDesigner_ = std::move(openDesigner); }

void TForm1::ConnectEvents()
{
    connect(HeldChoice, &RadioGroup::Click, this, &TForm1::HeldMemberClicked);
    connect(TorqueInputChoice, &RadioGroup::Click, this, &TForm1::TorqueInputClicked);
    // clicked, not toggled: a change made by code runs its handler where the
    // code makes it (SetChecked), never a second time through the signal.
    for (int box = 0; box < 3; ++box)
        connect(InputBoxes[box], &QCheckBox::clicked, this, [this, box] { InputBoxClicked(box); });
    connect(QuitButton, &QPushButton::clicked, this, &TForm1::Quit);
    connect(ToothNumbersButton, &QPushButton::clicked, this, &TForm1::OpenDesigner);
}

void TForm1::FormCreate()
{
    SetCalculatorStartValues(session_);
    // The controls of the start mode, as the choice of its held member and
    // torque input leaves them.
    const SingleBlockedMode& start = SingleBlocked(session_.ModeCode);
    HeldChoice->SetItemIndex(IndexOf(start.blocked));
    TorqueInputChoice->SetItemIndex(IndexOf(start.input));
    ShowBlockedChoice(start.blocked);
    ShowMode();
}

// ---------------------------------------------------------------------------
// Mode handlers

QLabel* TForm1::Arrow(Member m, int row) const { return Arrows[IndexOf(m)][row]; }

QLineEdit* TForm1::Field(Member m, int row) const { return MemberFields[IndexOf(m)][row]; }

QCheckBox* TForm1::Box(Member m) const { return InputBoxes[IndexOf(m)]; }

void TForm1::SetArrows(Member m, bool right)
{
    for (int row = 0; row < 3; ++row) Arrow(m, row)->setText(right ? QStringLiteral("→") : QStringLiteral("←"));
}

// A check box changed by code counts as clicked, as a user's click would:
// its handler runs at once, and only when the state really changes.
void TForm1::SetChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked) return;
    box->setChecked(checked);
    for (Member m : kMembers)
        if (Box(m) == box) InputBoxClicked(IndexOf(m));
}

// The same for the torque input moved by code.
void TForm1::MoveTorqueInput(int item)
{
    if (TorqueInputChoice->ItemIndex() == item) return;
    TorqueInputChoice->SetItemIndex(item);
    TorqueInputClicked();
}

void TForm1::ShowBlockedChoice(std::optional<Member> held)
{
    QLabel* const toothLines[] = {ToothLine1,      ToothSubscript1, ToothLineS,
                                  ToothSubscriptS, ToothLine2,      ToothSubscript2};
    QWidget* const ratioGroup[] = {RatioField,      ToothNumbersButton, RatioSymbol, RatioMembers,
                                   RatioHeldMember, RatioRangeCaption,  RatioRange};
    if (!held) {
        for (QLabel* l : toothLines) l->show();
        TorqueInputChoice->hide();
        DifferentialInputs->show();
    } else {
        TorqueInputChoice->show();
        DifferentialInputs->hide();
        for (QLabel* l : toothLines) l->hide();
    }

    for (Member m : kMembers)
        for (int row = 0; row < 3; ++row) {
            Arrow(m, row)->show();
            Field(m, row)->setEnabled(true);
        }
    for (int i = 0; i < TorqueInputChoice->Count(); ++i) TorqueInputChoice->Item(i)->setEnabled(true);

    if (held) {
        // The held member's arrows and fields go, and the torque input
        // cannot be the held member.
        for (QWidget* w : ratioGroup) w->show();
        DifferentialPicture->hide();
        for (int row = 0; row < 3; ++row) {
            Arrow(*held, row)->hide();
            Field(*held, row)->setEnabled(false);
        }
        TorqueInputChoice->Item(IndexOf(*held))->setEnabled(false);
    } else {
        DifferentialPicture->show();
        for (QWidget* w : ratioGroup) w->hide();
        for (Member m : kMembers)
            for (int row = 0; row < 3; ++row) Field(m, row)->setReadOnly(false);
    }
}

void TForm1::HeldMemberClicked()
{
    SessionState& g = session_;
    const MemberQuantities before = g;
    const int item = HeldChoice->ItemIndex();
    const bool differential = item == kDifferentialItem;

    if (!g.Differential) g.PrevModeCode = g.ModeCode;
    if (differential) {
        g.Differential = true;
        g.SavedModeCode = g.ModeCode;
        // While still muted the boxes' handlers only refresh.
        for (Member m : kMembers) SetChecked(Box(m), false);
        // The input of the mode the differential is entered from.
        if (IsSingleBlocked(g.ModeCode)) SetChecked(Box(SingleBlocked(g.ModeCode).input), true);
    } else {
        g.Differential = false;
        if (g.DifferentialEntered) g.ModeCode = g.SavedModeCode;
    }
    ShowBlockedChoice(differential ? std::nullopt : std::optional<Member>(MemberAt(item)));
    g.CheckBoxesMuted = !differential;

    if (!differential) {
        const Member held = MemberAt(item);
        if (TorqueInputChoice->ItemIndex() == item) MoveTorqueInput(IndexOf(Others(held).first));
        if (const int mode = ModeFor(held, MemberAt(TorqueInputChoice->ItemIndex()))) ConvertRatio(g, mode);
    } else {
        // The input of the single-blocked mode becomes the single input.
        if (IsSingleBlocked(g.ModeCode)) g.ModeCode = SingleInputMode(SingleBlocked(g.ModeCode).input);
        g.DiffModeCode = g.ModeCode;
        g.DifferentialEntered = true;
    }

    if (!g.Differential && g.DifferentialEntered) {
        CarryOver(g, DifferentialEntryPower(g));
        g.DifferentialEntered = false;
    }
    if (!g.Differential && g.ModeCode != g.PrevModeCode) CarryOver(g, LargestPower(g));
    if (g.Differential) DifferentialStart(g);
    KeepSaneValues(before);
    Settle(g);
    ShowValues();
    ShowMode();
}

// Every change of mode rebuilds the values from a carried speed, and back
// and forth between the modes the speeds drift by the ratios.  Where that
// would leave the sane magnitudes the members keep the values they had.
void TForm1::KeepSaneValues(const MemberQuantities& before)
{
    SessionState& g = session_;
    if (!MemberValuesSane(g) || !MemberValuesPositive(g)) RestoreMemberValues(g, before);
}

void TForm1::TorqueInputClicked()
{
    SessionState& g = session_;
    if (!g.Differential)
        if (const int mode = ModeFor(MemberAt(HeldChoice->ItemIndex()), MemberAt(TorqueInputChoice->ItemIndex())))
            ConvertRatio(g, mode);
    // Same members, other direction: the values stay, the converted ratio
    // describes them from the other side.
    ShowMode();
}

// Torque input in the differential; box 0, 1, 2 is member 1, 2, U.
void TForm1::InputBoxClicked(int box)
{
    SessionState& g = session_;
    const MemberQuantities before = g;
    if (!g.CheckBoxesMuted) {
        const Member x = MemberAt(box);
        TorqueBoxes boxes{};
        for (Member m : kMembers) {
            boxes.checked[IndexOf(m)] = Box(m)->isChecked();
            boxes.enabled[IndexOf(m)] = Box(m)->isEnabled();
        }
        boxes = TorqueBoxesAfterClick(x, boxes);
        for (Member m : kMembers)
            if (m != x) Box(m)->setEnabled(boxes.enabled[IndexOf(m)]);
        // Checking the last box again runs its handler as a click would.
        if (boxes.checked[IndexOf(x)]) SetChecked(Box(x), true);
        const bool checked[3] = {InputBoxes[0]->isChecked(), InputBoxes[1]->isChecked(), InputBoxes[2]->isChecked()};
        g.ModeCode = ModeFromBoxes(x, checked, g.ModeCode);
    }
    g.DiffModeCode = g.ModeCode;
    DifferentialStart(g);
    KeepSaneValues(before);
    Settle(g);
    ShowValues();
    ShowMode();
}

void TForm1::Quit()
{
    // Ends the program at once: no window is asked whether it may close.
    QCoreApplication::exit(0);
}

void TForm1::OpenDesigner()
{
    session_.SolutionChosen = false;
    if (openDesigner_) openDesigner_();
    DesignerClosed();
}

void TForm1::DesignerClosed()
{
    SessionState& g = session_;
    if (g.SolutionChosen) {
        g.ToothSetTakenOver = true;
        const MemberQuantities before = g;
        CarryOver(g, LargestPower(g));
        KeepSaneValues(before);
        ShowFieldText(RatioField, Text(FormatFixed(g.u, 3)));
    }
    Settle(g);
    ShowValues();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window: closing it ends the program, whatever else is open.
    event->accept();
    QCoreApplication::exit(0);
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal) RenderPictures();
    return QWidget::event(event);
}

void TForm1::ShowState()
{
    SessionState& g = session_;
    g.Differential = IsDifferentialMode(g.ModeCode);
    g.CheckBoxesMuted = !g.Differential;
    // The held member's mode, or the one the differential was entered from,
    // gives the torque input that leaving the differential returns to.
    const SingleBlockedMode& blocked = SingleBlocked(g.Differential ? g.SavedModeCode : g.ModeCode);
    HeldChoice->SetItemIndex(g.Differential ? kDifferentialItem : IndexOf(blocked.blocked));
    TorqueInputChoice->SetItemIndex(IndexOf(blocked.input));
    ShowBlockedChoice(g.Differential ? std::nullopt : std::optional<Member>(blocked.blocked));
    // The differential's boxes: its inputs checked; with two of them the
    // third is disabled, as a click leaves it.
    int inputs = 0;
    for (Member m : kMembers) inputs += g.Differential && IsInput(g.ModeCode, m) ? 1 : 0;
    for (Member m : kMembers) {
        const bool checked = g.Differential && IsInput(g.ModeCode, m);
        Box(m)->setChecked(checked);
        Box(m)->setEnabled(inputs < 2 || checked);
    }
    Settle(g);
    ShowValues();
    ShowMode();
}

// ---------------------------------------------------------------------------
// Display

void TForm1::ShowValues()
{
    const SessionState& g = session_;

    // Each member's torque and power, then the speeds.
    for (Member m : kMembers) {
        ShowFieldText(Field(m, kTorqueRow), Text(FormatFixed(TorqueOf(g, m), 2, 3)));
        ShowFieldText(Field(m, kPowerRow), Text(FormatFixed(PowerOf(g, m), 2, 3)));
    }
    for (Member m : kMembers) ShowFieldText(Field(m, kSpeedRow), Text(FormatFixed(SpeedOf(g, m), 0, 3)));

    const std::pair<QLabel*, std::string> lines[] = {
        {SatelliteLine, "n  = " + FormatFixed(g.nS, 0, 3)},
        {ToothLine1, "z  = " + FormatInt(g.z1, 3)},
        {ToothLineS, "z  = " + FormatInt(g.zS, 3)},
        {ToothLine2, "z  = " + FormatInt(g.z2, 3)},
    };
    for (const auto& [label, text] : lines) ShowLabelText(label, Text(text));
    for (QLabel* l : {SatelliteLine, SatelliteSubscript}) SetNote(l, Text(SatelliteSpeedNote(g)));
    SatelliteLine->repaint();
}

void TForm1::ShowMode()
{
    const SessionState& g = session_;
    const int mode = g.ModeCode;
    ShowLabelText(ModeCaption, tr("Verze %1").arg(mode));
    ShowFieldText(RatioField, Text(FormatFixed(g.u, 3)));
    const QString torqueNote = g.Differential ? Tr(kDifferentialTorqueNote) : QString();
    for (QWidget* w : std::initializer_list<QWidget*>{Field(Member::One, kTorqueRow), Field(Member::Two, kTorqueRow),
                                                      Field(Member::U, kTorqueRow), TorqueUnit})
        SetNote(w, torqueNote);

    if (!g.Differential) {
        for (Member m : kMembers)
            for (int row = 0; row < 3; ++row) Field(m, row)->setReadOnly(false);
        if (IsSingleBlocked(mode))
            for (int row = 0; row < 3; ++row) Field(SingleBlocked(mode).output, row)->setReadOnly(true);
    }

    if (IsSingleBlocked(mode)) {
        // The held member's arrows, hidden, point as member 1's do.
        const SingleBlockedMode& m = SingleBlocked(mode);
        for (Member x : kMembers) SetArrows(x, x == m.blocked ? m.input == Member::One : PointsRight(x, x == m.input));
        RatioRange->setText(CoreText(m.rangeText));
        RatioMembers->setText(
            QStringLiteral("%1 %2").arg(QLatin1String(NameOf(m.input)), QLatin1String(NameOf(m.output))));
        RatioHeldMember->setText(QLatin1String(NameOf(m.blocked)));
        for (QLabel* l : {RatioRange, RatioMembers, RatioHeldMember}) l->adjustSize();
    }
    if (g.Differential)
        for (Member x : kMembers) SetArrows(x, PointsRight(x, Box(x)->isChecked()));

    ShowLabelText(TurningLine, Text(TurningText(mode)));

    for (QLabel* p : ModePictures) p->hide();
    // The picture of the held member and the torque input; the differential's
    // is shown and hidden with its choice.
    const int held = HeldChoice->ItemIndex();
    if (held >= 0 && held < 3)
        if (const int picture = ModeFor(MemberAt(held), MemberAt(TorqueInputChoice->ItemIndex())))
            ModePictures[picture - 1]->show();
}

}  // namespace planetovka
