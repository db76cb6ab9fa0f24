// Creation and placement of the designer window's controls.  Positions are
// logical pixels relative to the client area (or to the group box and the
// panel for their contents); font sizes are pixel sizes.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "designer_window.h"
#include "details_dialog.h"
#include "limits_dialog.h"
#include "load_dialog.h"
#include "look.h"
#include "shown_text.h"
#include "sketch.h"
#include "solution_list_view.h"
#include "solution_model.h"

namespace planetovka {

namespace {

constexpr QSize kClientSize(909, 574);
constexpr QPoint kFirstPosition(76, 45);  // outer top-left corner, first showing

constexpr int kWindowFontSize = 11;
constexpr int kMainFontSize = 16;    // captions, fields, buttons, list, value labels
constexpr int kSmallFontSize = 11;   // subscripts and superscripts
constexpr int kUnitFontSize = 13;
constexpr int kGroupTitleFontSize = 15;
constexpr QSize kFieldSize(72, 28);
constexpr QSize kSketchSize(305, 305);
// The search's progress, in the band under the sketch panel.
constexpr QRect kProgressBarGeometry(585, 344, 230, 14);
constexpr QPoint kProgressLabelPosition(822, 340);
constexpr int kProgressSteps = 1000;
constexpr QPoint kTargetLinePosition(15, 353);
// "Podrobnosti…" on the title line of "Vybrané řešení", at its right end and
// above the value labels (relative to the group box); as wide as its caption.
constexpr int kDetailsButtonHeight = 20;
constexpr int kDetailsButtonRight = 7;  // from the box's right edge
// "Jen vyhovující" on the list's caption line, its right end over the list's.
constexpr int kPassingOnlyRight = 766;
constexpr int kPassingOnlyTop = 372;

QFont PixelFont(int pixelSize, bool bold = false) { return planetovka::PixelFont(Face::Designer, pixelSize, bold); }

using LabelMember = QLabel* TForm2::*;
using EditMember = QLineEdit* TForm2::*;
using ButtonMember = QPushButton* TForm2::*;

struct LabelSpec {
    LabelMember member;
    const char* name;
    const char* text;
    int x, y;
    int pixelSize;
};

struct FieldSpec {
    EditMember member;
    const char* name;
    int x, y;
};

struct ButtonSpec {
    ButtonMember member;
    const char* name;
    const char* caption;
    QRect geometry;
};

constexpr int M = kMainFontSize, S = kSmallFontSize, U = kUnitFontSize;

// The parameter fields, Edit1 to Edit18.
const FieldSpec kFields[] = {
    {&TForm2::Edit1, "Edit1", 98, 18},    {&TForm2::Edit2, "Edit2", 98, 57},
    {&TForm2::Edit3, "Edit3", 98, 96},    {&TForm2::Edit4, "Edit4", 98, 136},
    {&TForm2::Edit5, "Edit5", 98, 175},   {&TForm2::Edit6, "Edit6", 98, 214},
    {&TForm2::Edit7, "Edit7", 304, 17},   {&TForm2::Edit8, "Edit8", 304, 56},
    {&TForm2::Edit9, "Edit9", 304, 96},   {&TForm2::Edit10, "Edit10", 304, 135},
    {&TForm2::Edit11, "Edit11", 304, 175}, {&TForm2::Edit12, "Edit12", 304, 214},
    {&TForm2::Edit13, "Edit13", 504, 16}, {&TForm2::Edit14, "Edit14", 504, 55},
    {&TForm2::Edit15, "Edit15", 504, 93}, {&TForm2::Edit16, "Edit16", 504, 134},
    {&TForm2::Edit17, "Edit17", 504, 174}, {&TForm2::Edit18, "Edit18", 504, 213},
};

// The fields' captions: main labels, subscripts, Greek letters and units.  The
// blanks inside some captions leave room for the subscripts.
const LabelSpec kFieldCaptions[] = {
    {&TForm2::Label1, "Label1", QT_TRANSLATE_NOOP("planetovka::TForm2", "Satelitů  k"), 10, 21, M},
    {&TForm2::Label2, "Label2", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 10, 60, M},
    {&TForm2::Label3, "Label3", "1min", 61, 73, S},
    {&TForm2::Label4, "Label4", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 10, 94, M},
    {&TForm2::Label5, "Label5", "1max", 61, 107, S},
    {&TForm2::Label6, "Label6", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 11, 135, M},
    {&TForm2::Label7, "Label7", "Smin", 62, 148, S},
    {&TForm2::Label8, "Label8", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 14, 175, M},
    {&TForm2::Label9, "Label9", "Smax", 65, 188, S},
    {&TForm2::Label10, "Label10", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 15, 212, M},
    {&TForm2::Label11, "Label11", "2max", 65, 225, S},
    {&TForm2::Label12, "Label12", QT_TRANSLATE_NOOP("planetovka::TForm2", "Přesnost"), 189, 21, M},
    {&TForm2::Label23, "Label23", "Δ", 261, 20, M},
    {&TForm2::Label24, "Label24", "[%]", 278, 24, U},
    {&TForm2::Label13, "Label13", QT_TRANSLATE_NOOP("planetovka::TForm2", "Modul m"), 190, 60, M},
    {&TForm2::Label14, "Label14", "n", 255, 72, S},
    {&TForm2::Label25, "Label25", "[mm]", 271, 63, U},
    {&TForm2::Label15, "Label15", QT_TRANSLATE_NOOP("planetovka::TForm2", "Úhel "), 192, 100, M},
    {&TForm2::Label16, "Label16", "α", 233, 100, M},
    {&TForm2::Label48, "Label48", "n", 244, 110, S},
    {&TForm2::Label26, "Label26", "[°]", 280, 100, U},
    {&TForm2::Label17, "Label17", QT_TRANSLATE_NOOP("planetovka::TForm2", "Úhel "), 192, 137, M},
    {&TForm2::Label46, "Label46", "β", 236, 138, M},
    {&TForm2::Label47, "Label47", "[°]", 282, 138, U},
    {&TForm2::Label19, "Label19", QT_TRANSLATE_NOOP("planetovka::TForm2", "Výška hl.  h"), 192, 175, M},
    {&TForm2::Label50, "Label50", "*", 279, 171, M},
    {&TForm2::Label57, "Label57", "aS", 277, 186, S},
    {&TForm2::Label21, "Label21", QT_TRANSLATE_NOOP("planetovka::TForm2", "Krok pro x  , x"), 193, 212, M},
    {&TForm2::Label18, "Label18", "1", 269, 226, S},
    {&TForm2::Label20, "Label20", "S", 291, 226, S},
    {&TForm2::Label40, "Label40", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 389, 20, M},
    {&TForm2::Label22, "Label22", "1min", 464, 32, S},
    {&TForm2::Label41, "Label41", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 390, 59, M},
    {&TForm2::Label51, "Label51", "1max", 466, 70, S},
    {&TForm2::Label42, "Label42", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 392, 99, M},
    {&TForm2::Label52, "Label52", "Smin", 470, 110, S},
    {&TForm2::Label43, "Label43", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 389, 134, M},
    {&TForm2::Label53, "Label53", "Smax", 469, 145, S},
    {&TForm2::Label44, "Label44", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 392, 174, M},
    {&TForm2::Label54, "Label54", "2min", 472, 184, S},
    {&TForm2::Label45, "Label45", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 393, 211, M},
    {&TForm2::Label55, "Label55", "2max", 474, 221, S},
};

// "Vybrané řešení": the value labels and their subscripts, relative to the
// group box.  Each subscript sits in the two blanks between letter and "=".
const LabelSpec kChosenSolution[] = {
    {&TForm2::Label28, "Label28", "z  =", 9, 22, M},   {&TForm2::Label27, "Label27", "1", 19, 31, S},
    {&TForm2::Label30, "Label30", "z  =", 103, 22, M}, {&TForm2::Label29, "Label29", "S", 113, 31, S},
    {&TForm2::Label32, "Label32", "z  =", 192, 22, M}, {&TForm2::Label31, "Label31", "2", 202, 31, S},
    {&TForm2::Label34, "Label34", "x  =", 9, 60, M},   {&TForm2::Label33, "Label33", "1", 19, 69, S},
    {&TForm2::Label36, "Label36", "x  =", 103, 60, M}, {&TForm2::Label35, "Label35", "S", 113, 69, S},
    {&TForm2::Label38, "Label38", "x  =", 192, 60, M}, {&TForm2::Label37, "Label37", "2", 202, 69, S},
    {&TForm2::Label49, "Label49", "u  =", 276, 22, M},
    {&TForm2::Label59, "Label59", "a  =", 276, 60, M}, {&TForm2::Label58, "Label58", "w", 287, 69, S},
};

// The room of each value label runs to the next one on its line, the last
// ones' to the box's edge: a long value (aw reaches tens of thousands of
// millimetres at large modules) shrinks its label's font instead of running
// into its neighbour or out of the box.
struct ValueRoom {
    LabelMember label;
    LabelMember subscript;  // nullptr: none
    LabelMember next;       // nullptr: the box's edge
};
const ValueRoom kChosenSolutionRooms[] = {
    {&TForm2::Label28, &TForm2::Label27, &TForm2::Label30}, {&TForm2::Label30, &TForm2::Label29, &TForm2::Label32},
    {&TForm2::Label32, &TForm2::Label31, &TForm2::Label49}, {&TForm2::Label49, nullptr, nullptr},
    {&TForm2::Label34, &TForm2::Label33, &TForm2::Label36}, {&TForm2::Label36, &TForm2::Label35, &TForm2::Label38},
    {&TForm2::Label38, &TForm2::Label37, &TForm2::Label59}, {&TForm2::Label59, &TForm2::Label58, nullptr},
};
// The least blank between a value label and its neighbour or the box's frame.
constexpr int kRoomGap = 4;

const LabelSpec kResultLine[] = {
    {&TForm2::Label56, "Label56",
     QT_TRANSLATE_NOOP("planetovka::TForm2", "Výsledky výpočtu, počet nalezených řešení - "), 147, 371, M},
    {&TForm2::Label39, "Label39", "", 476, 371, M},
};

const ButtonSpec kButtons[] = {
    {&TForm2::Button1, "Button1", QT_TRANSLATE_NOOP("planetovka::TForm2", "Výpočet"), QRect(397, 285, 87, 30)},
    {&TForm2::Button4, "Button4", QT_TRANSLATE_NOOP("planetovka::TForm2", "Vymazat"), QRect(493, 265, 87, 30)},
    {&TForm2::Button5, "Button5", QT_TRANSLATE_NOOP("planetovka::TForm2", "Pozastavit"), QRect(494, 309, 85, 30)},
    {&TForm2::Button2, "Button2", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zpět"), QRect(796, 429, 87, 32)},
    {&TForm2::Button3, "Button3", QT_TRANSLATE_NOOP("planetovka::TForm2", "Konec"), QRect(798, 494, 87, 32)},
};

// The captions are placed for their Czech texts, a symbol or subscript often
// right after one: a translation wider than its Czech text is condensed to
// the Czech width.
void KeepCzechWidth(QLabel* label, const char* czech)
{
    const QFontMetrics metrics(label->font());
    const int wide = metrics.horizontalAdvance(label->text());
    const int room = metrics.horizontalAdvance(QString::fromUtf8(czech));
    if (wide <= room) return;
    QFont condensed = label->font();
    condensed.setStretch(std::max(50, 100 * room / wide));
    label->setFont(condensed);
}

// Labels are transparent: where two overlap, both stay readable.
template <std::size_t N>
void MakeLabels(TForm2* form, QWidget* parent, const LabelSpec (&labels)[N])
{
    for (const LabelSpec& s : labels) {
        auto* label = new QLabel(QCoreApplication::translate("planetovka::TForm2", s.text), parent);
        label->setObjectName(QString::fromLatin1(s.name));
        label->setFont(PixelFont(s.pixelSize));
        KeepCzechWidth(label, s.text);
        label->adjustSize();
        label->move(s.x, s.y);
        form->*(s.member) = label;
    }
}

}  // namespace

void TForm2::CreateControls()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Návrh počtu zubů a korekcí"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(PixelFont(kWindowFontSize));
    // The default size is the least: larger, the list and the sketch grow.
    setMinimumSize(kClientSize);
    resize(kClientSize);
    // An explicit position also keeps the dialog from being centred on the
    // calculator when it is first shown.
    move(kFirstPosition);

    for (const FieldSpec& f : kFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        edit->setFont(PixelFont(kMainFontSize));
        edit->setGeometry(QRect(QPoint(f.x, f.y), kFieldSize));
        this->*(f.member) = edit;
    }
    MakeLabels(this, this, kFieldCaptions);

    for (const ButtonSpec& b : kButtons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFont(PixelFont(kMainFontSize));
        button->setGeometry(b.geometry);
        // Enter belongs to the fields and the list; it never clicks a button.
        button->setAutoDefault(false);
        button->setDefault(false);
        this->*(b.member) = button;
    }

    GroupBox1 = new QGroupBox(tr("Vybrané řešení"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(PixelFont(kGroupTitleFontSize, true));
    GroupBox1->setGeometry(13, 256, 373, 96);
    MakeLabels(this, GroupBox1, kChosenSolution);
    for (const ValueRoom& r : kChosenSolutionRooms) {
        QLabel* label = this->*(r.label);
        const int end = r.next ? (this->*(r.next))->x() : GroupBox1->width();
        SetLabelRoom(label, end - kRoomGap - label->x(), r.subscript ? this->*(r.subscript) : nullptr);
    }

    DetailsButton = new QPushButton(tr("Podrobnosti…"), GroupBox1);
    DetailsButton->setObjectName(QStringLiteral("DetailsButton"));
    DetailsButton->setFont(PixelFont(kUnitFontSize));
    const int detailsWidth = DetailsButton->sizeHint().width();
    DetailsButton->setGeometry(GroupBox1->width() - kDetailsButtonRight - detailsWidth, 0, detailsWidth,
                               kDetailsButtonHeight);
    DetailsButton->setAutoDefault(false);
    DetailsButton->setDefault(false);
    DetailsButton->setToolTip(tr("Podrobnosti vybraného řešení (Ctrl+D)"));
    // Ctrl+D anywhere in the window, at once (a button's own shortcut clicks
    // it a moment later).
    DetailsAction = new QAction(tr("Podrobnosti…"), this);
    DetailsAction->setObjectName(QStringLiteral("DetailsAction"));
    DetailsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    DetailsAction->setShortcutContext(Qt::WindowShortcut);
    addAction(DetailsAction);
    Details = new DetailsDialog(this);

    MakeLabels(this, this, kResultLine);
    // The count follows its caption, which a face wider than the one the
    // positions were made for would otherwise run under it.
    Label39->move(std::max(Label39->x(), Label56->x() + Label56->width() + 2), Label39->y());

    // Scrolled by pixels (solution_list_view.h), so that a row the user looks
    // at can be kept at its place to the pixel as rows are merged in above it.
    ListView1 = new SolutionListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFont(PixelFont(kMainFontSize));
    ListView1->setGeometry(15, 396, 751, 167);
    ListView1->setModel(solutions_);
    ListView1->setItemDelegate(new SolutionDelegate(ListView1));
    ListView1->setShowGrid(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setTabKeyNavigation(false);  // Tab leaves the list for the next control
    ListView1->setRowHeight(QFontMetrics(ListView1->font()).height() + 2);
    QHeaderView* header = ListView1->horizontalHeader();
    // A click sorts by the column (TForm2::HeaderClicked).
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < SolutionModel::kColumns; ++c) ListView1->setColumnWidth(c, kSolutionColumns[c].width);

    // The list's menu.  Ctrl+C and Ctrl+Shift+C only while the list has the
    // focus: in a field Ctrl+C copies the field's text.  Ctrl+S anywhere in
    // the window.
    const auto action = [&](QAction*& member, const char* name, const char* text, const QKeySequence& keys,
                            QWidget* owner, Qt::ShortcutContext context) {
        member = new QAction(tr(text), owner);
        member->setObjectName(QString::fromLatin1(name));
        member->setShortcut(keys);
        member->setShortcutContext(context);
        owner->addAction(member);
    };
    action(CopyAction, "CopyAction", QT_TR_NOOP("Kopírovat"), QKeySequence::Copy, ListView1, Qt::WidgetShortcut);
    action(CopyAllAction, "CopyAllAction", QT_TR_NOOP("Kopírovat vše"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           ListView1, Qt::WidgetShortcut);
    action(SaveAction, "SaveAction", QT_TR_NOOP("Uložit jako…"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
           Qt::WindowShortcut);
    // Shown while a copy or a save runs, named after it; Escape does the same.
    action(CancelExportAction, "CancelExportAction", QT_TR_NOOP("Zrušit kopírování"), QKeySequence(), ListView1,
           Qt::WidgetShortcut);
    CancelExportAction->setVisible(false);
    action(LimitsAction, "LimitsAction", QT_TR_NOOP("Meze kontrol…"), QKeySequence(), ListView1, Qt::WidgetShortcut);
    // Shown while a sort, a copy or a save waits for the rows' checks;
    // Escape does the same.
    action(CancelChecksAction, "CancelChecksAction", QT_TR_NOOP("Zrušit kontroly"), QKeySequence(), ListView1,
           Qt::WidgetShortcut);
    CancelChecksAction->setVisible(false);
    ListMenu = new QMenu(ListView1);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ListMenu->addActions({CopyAction, CopyAllAction, SaveAction});
    ListMenu->addSeparator();
    ListMenu->addAction(LimitsAction);
    ListMenu->addSeparator();
    ListMenu->addActions({CancelExportAction, CancelChecksAction});
    Limits = new LimitsDialog(this);
    Load = InstallLoadDialog(this, ListMenu);

    PassingOnly = new QCheckBox(tr("Jen vyhovující"), this);
    PassingOnly->setObjectName(QStringLiteral("PassingOnly"));
    PassingOnly->setFont(PixelFont(kUnitFontSize));
    PassingOnly->setToolTip(tr("Jen řešení, která vyhovují všem kontrolám"));
    PassingOnly->adjustSize();
    PassingOnly->move(kPassingOnlyRight - PassingOnly->width(), kPassingOnlyTop);
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    SetFlatStyle(ListView1, {ListView1->verticalScrollBar(), ListView1->horizontalScrollBar()});

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(585, 14, 320, 320);
    PaintBox1 = new PaintBox(Panel1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(QRect(QPoint(8, 8), kSketchSize));
    sketchBitmap_ = QImage(kSketchSize, QImage::Format_RGB32);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(kProgressBarGeometry);
    ProgressBar1->setRange(0, kProgressSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    SetFlatStyle(ProgressBar1, {ProgressBar1});
    // Between the chosen solution and the list's caption: the design target.
    TargetLine = new QLabel(this);
    TargetLine->setObjectName(QStringLiteral("TargetLine"));
    TargetLine->setFont(PixelFont(kUnitFontSize));
    TargetLine->move(kTargetLinePosition);
    SetLabelRoom(TargetLine, kProgressBarGeometry.left() - 8 - kTargetLinePosition.x());

    ProgressLabel = new QLabel(this);
    ProgressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    ProgressLabel->setFont(PixelFont(kUnitFontSize));
    ProgressLabel->move(kProgressLabelPosition);

    // What the window's growth moves and stretches; everything else keeps
    // its place.
    const std::pair<QWidget*, Grows> grown[] = {
        {ListView1, Grows::List},         {Panel1, Grows::Sketch},       {PaintBox1, Grows::SketchBox},
        {ProgressBar1, Grows::Down},      {TargetLine, Grows::Down},     {Label56, Grows::Down},
        {Label39, Grows::Down},           {ProgressLabel, Grows::DownRight}, {PassingOnly, Grows::DownRight},
        {Button2, Grows::DownRight},      {Button3, Grows::DownRight},
    };
    for (const auto& [control, how] : grown) grown_.push_back({control, control->geometry(), how});
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceGrownControls();
}

void TForm2::PlaceGrownControls()
{
    const int dw = std::max(0, width() - kClientSize.width());
    const int dh = std::max(0, height() - kClientSize.height());
    // The sketch takes half of the lesser growth, the list the rest.
    const int g = std::min(dw, dh) / 2;
    for (const GrownControl& c : grown_) {
        QWidget* w = c.control;
        switch (c.how) {
        // Labels size themselves to their texts: only their places move.
        case Grows::Down: w->move(w->x(), c.base.y() + g); break;
        case Grows::DownRight: w->move(c.base.x() + dw, c.base.y() + g); break;
        case Grows::List:
            w->setGeometry(c.base.x(), c.base.y() + g, c.base.width() + dw, c.base.height() + dh - g);
            break;
        case Grows::Sketch:
            w->setGeometry(c.base.x() + dw - g, c.base.y(), c.base.width() + g, c.base.height() + g);
            break;
        case Grows::SketchBox: w->resize(c.base.width() + g, c.base.height() + g); break;
        }
    }
    // The sketch is drawn on a bitmap of the box's size, to the box's scale.
    if (sketchBitmap_.size() != PaintBox1->size()) {
        sketchBitmap_ = QImage(PaintBox1->size(), QImage::Format_RGB32);
        PaintBox1->update();
    }
}

void TForm2::SetTabOrder()
{
    QWidget* order[] = {Edit1,  Edit2,  Edit3,  Edit4,   Edit5,   Edit6,     Edit7,   Edit8,   Edit9,
                        Edit10, Edit11, Edit12, Edit13,  Edit14,  Edit15,    Edit16,  Edit17,  Edit18,
                        Button1, Button4, Button5, ListView1, Button2, Button3, DetailsButton, PassingOnly};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace planetovka
