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

#include "designer/designer_window.h"
#include "designer/details_dialog.h"
#include "designer/limits_dialog.h"
#include "designer/load_dialog.h"
#include "designer/sketch.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "entry/look.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

constexpr QSize kClientSize(909, 574);
constexpr QPoint kFirstPosition(76, 45);  // outer top-left corner, first showing

constexpr int kWindowFontSize = 11;
constexpr int kMainFontSize = 16;   // captions, fields, buttons, list, value labels
constexpr int kSmallFontSize = 11;  // subscripts and superscripts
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

struct LabelSpec {
    const char* name;
    const char* text;
    int x, y;
    int pixelSize;
};

struct FieldSpec {
    const char* name;
    int x, y;
};

struct ButtonSpec {
    const char* name;
    const char* caption;
    QRect geometry;
};

constexpr int M = kMainFontSize, S = kSmallFontSize, U = kUnitFontSize;

// The parameter fields, Edit1 to Edit18.
const FieldSpec kFields[] = {
    {"Edit1", 98, 18},    {"Edit2", 98, 57},    {"Edit3", 98, 96},    {"Edit4", 98, 136},  {"Edit5", 98, 175},
    {"Edit6", 98, 214},   {"Edit7", 304, 17},   {"Edit8", 304, 56},   {"Edit9", 304, 96},  {"Edit10", 304, 135},
    {"Edit11", 304, 175}, {"Edit12", 304, 214}, {"Edit13", 504, 16},  {"Edit14", 504, 55}, {"Edit15", 504, 93},
    {"Edit16", 504, 134}, {"Edit17", 504, 174}, {"Edit18", 504, 213},
};

// The fields' captions: main labels, subscripts, Greek letters and units.  The
// blanks inside some captions leave room for the subscripts.
const LabelSpec kFieldCaptions[] = {
    {"Label1", QT_TRANSLATE_NOOP("planetovka::TForm2", "Satelitů  k"), 10, 21, M},
    {"Label2", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 10, 60, M},
    {"Label3", "1min", 61, 73, S},
    {"Label4", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 10, 94, M},
    {"Label5", "1max", 61, 107, S},
    {"Label6", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 11, 135, M},
    {"Label7", "Smin", 62, 148, S},
    {"Label8", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 14, 175, M},
    {"Label9", "Smax", 65, 188, S},
    {"Label10", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zubů z"), 15, 212, M},
    {"Label11", "2max", 65, 225, S},
    {"Label12", QT_TRANSLATE_NOOP("planetovka::TForm2", "Přesnost"), 189, 21, M},
    {"Label23", "Δ", 261, 20, M},
    {"Label24", "[%]", 278, 24, U},
    {"Label13", QT_TRANSLATE_NOOP("planetovka::TForm2", "Modul m"), 190, 60, M},
    {"Label14", "n", 255, 72, S},
    {"Label25", "[mm]", 271, 63, U},
    {"Label15", QT_TRANSLATE_NOOP("planetovka::TForm2", "Úhel "), 192, 100, M},
    {"Label16", "α", 233, 100, M},
    {"Label48", "n", 244, 110, S},
    {"Label26", "[°]", 280, 100, U},
    {"Label17", QT_TRANSLATE_NOOP("planetovka::TForm2", "Úhel "), 192, 137, M},
    {"Label46", "β", 236, 138, M},
    {"Label47", "[°]", 282, 138, U},
    {"Label19", QT_TRANSLATE_NOOP("planetovka::TForm2", "Výška hl.  h"), 192, 175, M},
    {"Label50", "*", 279, 171, M},
    {"Label57", "aS", 277, 186, S},
    {"Label21", QT_TRANSLATE_NOOP("planetovka::TForm2", "Krok pro x  , x"), 193, 212, M},
    {"Label18", "1", 269, 226, S},
    {"Label20", "S", 291, 226, S},
    {"Label40", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 389, 20, M},
    {"Label22", "1min", 464, 32, S},
    {"Label41", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 390, 59, M},
    {"Label51", "1max", 466, 70, S},
    {"Label42", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce x"), 392, 99, M},
    {"Label52", "Smin", 470, 110, S},
    {"Label43", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 389, 134, M},
    {"Label53", "Smax", 469, 145, S},
    {"Label44", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 392, 174, M},
    {"Label54", "2min", 472, 184, S},
    {"Label45", QT_TRANSLATE_NOOP("planetovka::TForm2", "Korekce  x"), 393, 211, M},
    {"Label55", "2max", 474, 221, S},
};

// "Vybrané řešení": the value labels and their subscripts, relative to the
// group box.  Each subscript sits in the two blanks between letter and "=".
const LabelSpec kChosenSolution[] = {
    {"Label28", "z  =", 9, 22, M},   {"Label27", "1", 19, 31, S},     {"Label30", "z  =", 103, 22, M},
    {"Label29", "S", 113, 31, S},    {"Label32", "z  =", 192, 22, M}, {"Label31", "2", 202, 31, S},
    {"Label34", "x  =", 9, 60, M},   {"Label33", "1", 19, 69, S},     {"Label36", "x  =", 103, 60, M},
    {"Label35", "S", 113, 69, S},    {"Label38", "x  =", 192, 60, M}, {"Label37", "2", 202, 69, S},
    {"Label49", "u  =", 276, 22, M}, {"Label59", "a  =", 276, 60, M}, {"Label58", "w", 287, 69, S},
};

// The room of each value label runs to the next one on its line, the last
// ones' to the box's edge: a long value (aw reaches tens of thousands of
// millimetres at large modules) shrinks its label's font instead of running
// into its neighbour or out of the box.
struct ValueRoom {
    const char* label;
    const char* subscript;  // nullptr: none
    const char* next;       // nullptr: the box's edge
};
const ValueRoom kChosenSolutionRooms[] = {
    {"Label28", "Label27", "Label30"}, {"Label30", "Label29", "Label32"}, {"Label32", "Label31", "Label49"},
    {"Label49", nullptr, nullptr},     {"Label34", "Label33", "Label36"}, {"Label36", "Label35", "Label38"},
    {"Label38", "Label37", "Label59"}, {"Label59", "Label58", nullptr},
};
// The least blank between a value label and its neighbour or the box's frame.
constexpr int kRoomGap = 4;

const LabelSpec kResultLine[] = {
    {"Label56", QT_TRANSLATE_NOOP("planetovka::TForm2", "Výsledky výpočtu, počet nalezených řešení - "), 147, 371, M},
    {"Label39", "", 476, 371, M},
};

const ButtonSpec kButtons[] = {
    {"Button1", QT_TRANSLATE_NOOP("planetovka::TForm2", "Výpočet"), QRect(397, 285, 87, 30)},
    {"Button4", QT_TRANSLATE_NOOP("planetovka::TForm2", "Vymazat"), QRect(493, 265, 87, 30)},
    {"Button5", QT_TRANSLATE_NOOP("planetovka::TForm2", "Pozastavit"), QRect(494, 309, 85, 30)},
    {"Button2", QT_TRANSLATE_NOOP("planetovka::TForm2", "Zpět"), QRect(796, 429, 87, 32)},
    {"Button3", QT_TRANSLATE_NOOP("planetovka::TForm2", "Konec"), QRect(798, 494, 87, 32)},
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
void MakeLabels(QWidget* parent, const LabelSpec (&labels)[N])
{
    for (const LabelSpec& s : labels) {
        auto* label = new QLabel(QCoreApplication::translate("planetovka::TForm2", s.text), parent);
        label->setObjectName(QString::fromLatin1(s.name));
        label->setFont(PixelFont(s.pixelSize));
        KeepCzechWidth(label, s.text);
        label->adjustSize();
        label->move(s.x, s.y);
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
    }
    MakeLabels(this, kFieldCaptions);

    for (const ButtonSpec& b : kButtons) {
        auto* button = new QPushButton(tr(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setFont(PixelFont(kMainFontSize));
        button->setGeometry(b.geometry);
        // Enter belongs to the fields and the list; it never clicks a button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    const std::pair<QPushButton * TForm2::*, const char*> buttons[] = {
        {&TForm2::SearchButton, "Button1"}, {&TForm2::BackButton, "Button2"},  {&TForm2::EndButton, "Button3"},
        {&TForm2::ClearButton, "Button4"},  {&TForm2::PauseButton, "Button5"},
    };
    for (const auto& [member, name] : buttons)
        this->*member = findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);

    ChosenBox = new QGroupBox(tr("Vybrané řešení"), this);
    ChosenBox->setObjectName(QStringLiteral("GroupBox1"));
    ChosenBox->setFont(PixelFont(kGroupTitleFontSize, true));
    ChosenBox->setGeometry(13, 256, 373, 96);
    MakeLabels(ChosenBox, kChosenSolution);
    const auto chosen = [this](const char* name) {
        return ChosenBox->findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    for (const ValueRoom& r : kChosenSolutionRooms) {
        QLabel* label = chosen(r.label);
        const int end = r.next ? chosen(r.next)->x() : ChosenBox->width();
        SetLabelRoom(label, end - kRoomGap - label->x(), r.subscript ? chosen(r.subscript) : nullptr);
    }
    const std::pair<QLabel * TForm2::*, const char*> values[] = {
        {&TForm2::ChosenZ1, "Label28"},    {&TForm2::ChosenZS, "Label30"},
        {&TForm2::ChosenZ2, "Label32"},    {&TForm2::ChosenX1, "Label34"},
        {&TForm2::ChosenXS, "Label36"},    {&TForm2::ChosenX2, "Label38"},
        {&TForm2::ChosenRatio, "Label49"}, {&TForm2::ChosenCentreDistance, "Label59"},
    };
    for (const auto& [member, name] : values) this->*member = chosen(name);

    DetailsButton = new QPushButton(tr("Podrobnosti…"), ChosenBox);
    DetailsButton->setObjectName(QStringLiteral("DetailsButton"));
    DetailsButton->setFont(PixelFont(kUnitFontSize));
    const int detailsWidth = DetailsButton->sizeHint().width();
    DetailsButton->setGeometry(ChosenBox->width() - kDetailsButtonRight - detailsWidth, 0, detailsWidth,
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

    MakeLabels(this, kResultLine);
    FoundCaption = findChild<QLabel*>(QStringLiteral("Label56"), Qt::FindDirectChildrenOnly);
    FoundCount = findChild<QLabel*>(QStringLiteral("Label39"), Qt::FindDirectChildrenOnly);
    // The count follows its caption, which a face wider than the one the
    // positions were made for would otherwise run under it.
    FoundCount->move(std::max(FoundCount->x(), FoundCaption->x() + FoundCaption->width() + 2), FoundCount->y());

    // Scrolled by pixels (solution_list_view.h), so that a row the user looks
    // at can be kept at its place to the pixel as rows are merged in above it.
    SolutionList = new SolutionListView(this);
    SolutionList->setObjectName(QStringLiteral("ListView1"));
    SolutionList->setFont(PixelFont(kMainFontSize));
    SolutionList->setGeometry(15, 396, 751, 167);
    SolutionList->setModel(solutions_);
    SolutionList->setItemDelegate(new SolutionDelegate(SolutionList));
    SolutionList->setShowGrid(true);
    SolutionList->setSelectionBehavior(QAbstractItemView::SelectRows);
    SolutionList->setSelectionMode(QAbstractItemView::SingleSelection);
    SolutionList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SolutionList->setTabKeyNavigation(false);  // Tab leaves the list for the next control
    SolutionList->setRowHeight(QFontMetrics(SolutionList->font()).height() + 2);
    QHeaderView* header = SolutionList->horizontalHeader();
    // A click sorts by the column (TForm2::HeaderClicked).
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < SolutionModel::kColumns; ++c) SolutionList->setColumnWidth(c, kSolutionColumns[c].width);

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
    action(CopyAction, "CopyAction", QT_TR_NOOP("Kopírovat"), QKeySequence::Copy, SolutionList, Qt::WidgetShortcut);
    action(CopyAllAction, "CopyAllAction", QT_TR_NOOP("Kopírovat vše"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           SolutionList, Qt::WidgetShortcut);
    action(SaveAction, "SaveAction", QT_TR_NOOP("Uložit jako…"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
           Qt::WindowShortcut);
    // Shown while a copy or a save runs, named after it; Escape does the same.
    action(CancelExportAction, "CancelExportAction", QT_TR_NOOP("Zrušit kopírování"), QKeySequence(), SolutionList,
           Qt::WidgetShortcut);
    CancelExportAction->setVisible(false);
    action(LimitsAction, "LimitsAction", QT_TR_NOOP("Meze kontrol…"), QKeySequence(), SolutionList, Qt::WidgetShortcut);
    // Shown while a sort, a copy or a save waits for the rows' checks;
    // Escape does the same.
    action(CancelChecksAction, "CancelChecksAction", QT_TR_NOOP("Zrušit kontroly"), QKeySequence(), SolutionList,
           Qt::WidgetShortcut);
    CancelChecksAction->setVisible(false);
    ListMenu = new QMenu(SolutionList);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ListMenu->addActions({CopyAction, CopyAllAction, SaveAction});
    ListMenu->addSeparator();
    ListMenu->addAction(LimitsAction);
    ListMenu->addSeparator();
    ListMenu->addActions({CancelExportAction, CancelChecksAction});
    Limits = new LimitsDialog(session_, this);
    Load = InstallLoadDialog(session_, this, ListMenu);

    PassingOnly = new QCheckBox(tr("Jen vyhovující"), this);
    PassingOnly->setObjectName(QStringLiteral("PassingOnly"));
    PassingOnly->setFont(PixelFont(kUnitFontSize));
    PassingOnly->setToolTip(tr("Jen řešení, která vyhovují všem kontrolám"));
    PassingOnly->adjustSize();
    PassingOnly->move(kPassingOnlyRight - PassingOnly->width(), kPassingOnlyTop);
    SolutionList->setContextMenuPolicy(Qt::CustomContextMenu);
    SetFlatStyle(SolutionList, {SolutionList->verticalScrollBar(), SolutionList->horizontalScrollBar()});

    SketchPanel = new QFrame(this);
    SketchPanel->setObjectName(QStringLiteral("Panel1"));
    SketchPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SketchPanel->setLineWidth(1);
    SketchPanel->setGeometry(585, 14, 320, 320);
    SketchArea = new PaintBox(SketchPanel);
    SketchArea->setObjectName(QStringLiteral("PaintBox1"));
    SketchArea->setGeometry(QRect(QPoint(8, 8), kSketchSize));
    sketchBitmap_ = QImage(kSketchSize, QImage::Format_RGB32);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar->setGeometry(kProgressBarGeometry);
    ProgressBar->setRange(0, kProgressSteps);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    SetFlatStyle(ProgressBar, {ProgressBar});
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
        {SolutionList, Grows::List},    {SketchPanel, Grows::Sketch},      {SketchArea, Grows::SketchBox},
        {ProgressBar, Grows::Down},     {TargetLine, Grows::Down},         {FoundCaption, Grows::Down},
        {FoundCount, Grows::Down},      {ProgressLabel, Grows::DownRight}, {PassingOnly, Grows::DownRight},
        {BackButton, Grows::DownRight}, {EndButton, Grows::DownRight},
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
    if (sketchBitmap_.size() != SketchArea->size()) {
        sketchBitmap_ = QImage(SketchArea->size(), QImage::Format_RGB32);
        SketchArea->update();
    }
}

void TForm2::SetTabOrder()
{
    // The parameter fields, Edit1 to Edit18, then the buttons and the list.
    std::vector<QWidget*> order;
    for (const FieldSpec& f : kFields) order.push_back(ParameterField(f.name));
    order.insert(order.end(), {SearchButton, ClearButton, PauseButton, SolutionList, BackButton, EndButton,
                               DetailsButton, PassingOnly});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace planetovka
