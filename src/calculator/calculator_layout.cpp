// Creation and placement of the calculator window's controls.  Positions are
// logical pixels (Qt scales them on HiDPI screens); font sizes are pixel sizes.
// The texts given here size and place the labels; what the window shows at
// start, FormCreate sets from the start mode.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "calculator/calculator_window.h"
#include "calculator/pictures.h"
#include "calculator/radio_group.h"
#include "core/member_colours.h"
#include "entry/look.h"
#include "entry/shown_text.h"

namespace planetovka {

namespace {

// The window's outer size is 799 by 546; this is its client area inside a
// 4-pixel border and a 19-pixel caption.
constexpr QSize kClientSize(791, 519);

constexpr int kWindowFontSize = 16;
constexpr int kSymbolFontSize = 23;  // P, n, T of the grid
constexpr int kSubscriptFontSize = 13;
constexpr int kDashFontSize = 32;    // the stem of a branching symbol
constexpr int kBranchFontSize = 29;  // its slash and backslash
constexpr int kArrowFontSize = 19;
constexpr QSize kFieldSize(72, 28);

constexpr const char* kTurningNote = QT_TRANSLATE_NOOP(
    "planetovka::TForm1",
    "Smysl otáčení členů: v diferenciálu podle součtového členu (se znaménky n1 + i·n2 = (1 + i)·nU), "
    "s blokovaným unášečem se výstup otáčí proti vstupu.");

// The grid: three rows (power, speed, torque); in each, member 1 on the
// middle line, member 2 above it and member U below it.
constexpr int kGridLeft = 392;
constexpr int kGridTop = 124;
constexpr int kRowPitch = 98;
constexpr int kBranchSpread = 22;  // from the middle line to an upper or lower line
// The least blank between a label the display rewrites and what follows it.
constexpr int kRoomGap = 4;

QFont PixelFont(int pixelSize, bool bold = false) { return planetovka::PixelFont(Face::Calculator, pixelSize, bold); }

// Labels size themselves to their text, so that a longer text never gets cut.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int pixelSize,
                  const QColor& colour = QColor(), bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(PixelFont(pixelSize, bold));
    if (colour.isValid()) SetColour(label, colour);
    label->adjustSize();
    return label;
}

// Places a label with its left edge at x and its middle at cy.
void PlaceAt(QLabel* label, int x, int cy)
{
    label->adjustSize();
    label->move(x, cy - label->height() / 2);
}

int RightOf(const QWidget* w) { return w->x() + w->width(); }

// A subscript after the first letter of base: it sits in the blanks that the
// base text leaves after that letter, dropped below the line.
void PlaceSubscript(QLabel* sub, const QLabel* base, int drop)
{
    const QFontMetrics fm(base->font());
    const int letter = fm.horizontalAdvance(base->text().left(1));
    sub->adjustSize();
    sub->move(base->x() + letter, base->y() + base->height() / 2 - sub->height() / 2 + drop);
}

QLineEdit* MakeField(QWidget* parent, const char* name, int x, int y)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(QRect(QPoint(x, y), kFieldSize));
    return edit;
}

QLabel* MakeImage(QWidget* parent, const char* name, const QPixmap& picture)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setPixmap(picture);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

}  // namespace

void TForm1::CreateControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Transformace a dělení výkonu a momentu - jednoduchá planetovka (diferenciál)"));
    setFont(PixelFont(kWindowFontSize));
    setFixedSize(kClientSize);

    // Left, upper part: the seven schematic pictures, one place.
    for (int i = 0; i < 7; ++i) {
        const QByteArray name = "Image" + QByteArray::number(i + 1);
        QLabel* picture = MakeImage(this, name.constData(), QPixmap());
        picture->setGeometry(8, 8, 300, 300);
        (i < 6 ? ModePictures[i] : DifferentialPicture) = picture;
    }

    // Top right corner: the two logos, each as large as its picture.
    NameLogo = MakeImage(this, "Image8", QPixmap());
    SetLogo = MakeImage(this, "Image9", QPixmap());
    RenderPictures();
    const QSize nameSize = NameLogo->pixmap().deviceIndependentSize().toSize();
    const QSize setSize = SetLogo->pixmap().deviceIndependentSize().toSize();
    NameLogo->setGeometry(kClientSize.width() - 10 - nameSize.width(), 10, nameSize.width(), nameSize.height());
    SetLogo->setGeometry(NameLogo->x() - 10 - setSize.width(), 10, setSize.width(), setSize.height());

    // Left, bottom: the blocked member, the torque input and the mode caption.
    HeldChoice = new RadioGroup(tr("Blokováno"),
                                {tr("Centrální kolo 1"), tr("Věnec 2"), tr("Unášeč U"), tr("Diferenciál")}, this);
    HeldChoice->setObjectName(QStringLiteral("RadioGroup1"));
    HeldChoice->setGeometry(8, 346, 180, 150);

    const QRect torqueInput(198, 346, 140, 150);
    TorqueInputChoice =
        new RadioGroup(tr("Vstup momentu"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("U")}, this);
    TorqueInputChoice->setObjectName(QStringLiteral("RadioGroup2"));
    TorqueInputChoice->setGeometry(torqueInput);

    DifferentialInputs = new QGroupBox(tr("Vstup momentu"), this);
    DifferentialInputs->setObjectName(QStringLiteral("GroupBox1"));
    DifferentialInputs->setGeometry(torqueInput);
    auto* boxes = new QVBoxLayout(DifferentialInputs);
    boxes->setContentsMargins(10, 4, 8, 6);
    boxes->setSpacing(0);
    for (Member m : kMembers) {
        auto* box = new QCheckBox(QLatin1String(NameOf(m)), DifferentialInputs);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(IndexOf(m) + 1));
        boxes->addWidget(box);
        InputBoxes[IndexOf(m)] = box;
    }

    ModeCaption = MakeLabel(this, "Label4", tr("Verze %1").arg(3), kWindowFontSize);
    PlaceAt(ModeCaption, torqueInput.x() + 4, torqueInput.y() - 16);

    // Middle, top: the ratio, its admissible range, and in the same band the
    // tooth numbers.
    constexpr int bandLeft = 334;
    constexpr int ratioLine = 34;
    constexpr int rangeLine = 76;
    RatioSymbol = MakeLabel(this, "Label44", tr("Převod  u"), kWindowFontSize);
    PlaceAt(RatioSymbol, bandLeft, ratioLine);
    RatioHeldMember = MakeLabel(this, "Label46", QStringLiteral("2"), kSubscriptFontSize);
    RatioMembers = MakeLabel(this, "Label45", QStringLiteral("1 U"), kSubscriptFontSize);
    {
        const QFontMetrics fm(RatioSymbol->font());
        const int afterU = RatioSymbol->x() + fm.horizontalAdvance(RatioSymbol->text());
        PlaceAt(RatioHeldMember, afterU + 1, ratioLine - 9);
        PlaceAt(RatioMembers, afterU + 1, ratioLine + 9);
    }
    RatioField = MakeField(this, "Edit10", RightOf(RatioMembers) + 12, ratioLine - kFieldSize.height() / 2);
    RatioRangeCaption = MakeLabel(this, "Label47", tr("Přípustný rozsah —"), kWindowFontSize);
    PlaceAt(RatioRangeCaption, bandLeft, rangeLine);
    RatioRange = MakeLabel(this, "Label48", QStringLiteral("> 2"), kWindowFontSize);
    PlaceAt(RatioRange, RightOf(RatioRangeCaption) + 6, rangeLine);

    struct ToothLine {
        QLabel* TForm1::*line;
        const char* name;
        const char* text;
        QLabel* TForm1::*sub;
        const char* subName;
        const char* subText;
    };
    const ToothLine toothLines[] = {
        // from left to right: central gear, ring gear, satellite
        {&TForm1::ToothLine1, "Label51", "z  = 30", &TForm1::ToothSubscript1, "Label52", "1"},
        {&TForm1::ToothLine2, "Label55", "z  = 90", &TForm1::ToothSubscript2, "Label56", "2"},
        {&TForm1::ToothLineS, "Label53", "z  = 30", &TForm1::ToothSubscriptS, "Label54", "S"},
    };
    int toothX = bandLeft;
    for (const ToothLine& t : toothLines) {
        QLabel* line = this->*t.line = MakeLabel(this, t.name, QString::fromLatin1(t.text), kWindowFontSize);
        QLabel* sub = this->*t.sub = MakeLabel(this, t.subName, QString::fromLatin1(t.subText), kSubscriptFontSize);
        PlaceAt(line, toothX, ratioLine);
        PlaceSubscript(sub, line, 6);
        toothX += 76;
    }

    // Right, middle: the grid of member quantities.  Of each row only the
    // fields and the arrows are the window's to rewrite (and the torque row's
    // unit, which carries a note); the rest is drawn once.
    struct GridRow {
        const char* unitName;
        const char* unitText;
        const char* symbol;
        const char* fieldName[3];  // members 1, 2, U
        const char* arrowName[3];
        const char* letterName[3];
        const char* subName[3];
        const char* dashName[2];
        const char* slashName;
        const char* backslashName;
    };
    const GridRow rows[] = {
        // power, speed, torque
        {"Label12",
         "[kW]",
         "P",
         {"Edit1", "Edit2", "Edit3"},
         {"Label8", "Label6", "Label7"},
         {"Label1", "Label2", "Label3"},
         {"Label9", "Label10", "Label11"},
         {"Label15", "Label14"},
         "Label17",
         "Label16"},
        {"Label39",
         QT_TRANSLATE_NOOP("planetovka::TForm1", "[ot/min]"),
         "n",
         {"Edit4", "Edit5", "Edit6"},
         {"Label21", "Label19", "Label20"},
         {"Label30", "Label31", "Label32"},
         {"Label36", "Label37", "Label38"},
         {"Label29", "Label26"},
         "Label28",
         "Label27"},
        {"Label25",
         "[Nm]",
         "T",
         {"Edit7", "Edit8", "Edit9"},
         {"Label35", "Label33", "Label34"},
         {"Label5", "Label13", "Label18"},
         {"Label22", "Label23", "Label24"},
         {"Label43", "Label40"},
         "Label42",
         "Label41"},
    };
    const QColor colours[3] = {kCentralGearQColor, kRingGearQColor, kCarrierQColor};
    const char* memberNames[3] = {"1", "2", "U"};
    const QString right = QStringLiteral("→");

    int middle = kGridTop + kBranchSpread;
    for (int row = 0; row < 3; ++row) {
        const GridRow& r = rows[row];
        const int lines[3] = {middle, middle - kBranchSpread, middle + kBranchSpread};

        QLabel* unit = MakeLabel(this, r.unitName, Tr(r.unitText), kWindowFontSize, QColor(0, 0, 0));
        PlaceAt(unit, kGridLeft, middle);
        if (row == kTorqueRow) TorqueUnit = unit;

        // Member 1: field, arrow, symbol.
        const int field1X = kGridLeft + 70;
        QLineEdit* field1 = MemberFields[0][row] =
            MakeField(this, r.fieldName[0], field1X, middle - kFieldSize.height() / 2);
        QLabel* arrow1 = Arrows[0][row] = MakeLabel(this, r.arrowName[0], right, kArrowFontSize);
        PlaceAt(arrow1, RightOf(field1) + 3, middle);
        QLabel* letter1 = MakeLabel(this, r.letterName[0], QString::fromLatin1(r.symbol), kSymbolFontSize, colours[0]);
        PlaceAt(letter1, RightOf(arrow1) + 2, middle);
        QLabel* sub1 =
            MakeLabel(this, r.subName[0], QString::fromLatin1(memberNames[0]), kSubscriptFontSize, colours[0]);
        PlaceAt(sub1, RightOf(letter1) - 1, middle + 8);

        // The branching symbol: two dashes overlapping into one stem, a slash
        // up and a backslash down from its right end.
        const int stemX = RightOf(sub1) + 1;
        QLabel* dashA = MakeLabel(this, r.dashName[0], QStringLiteral("—"), kDashFontSize);
        QLabel* dashB = MakeLabel(this, r.dashName[1], QStringLiteral("—"), kDashFontSize);
        PlaceAt(dashA, stemX, middle);
        PlaceAt(dashB, stemX + dashA->width() / 2, middle);
        const int stemEnd = RightOf(dashB) - 2;
        QLabel* slash = MakeLabel(this, r.slashName, QStringLiteral("/"), kBranchFontSize, QColor(), true);
        QLabel* backslash = MakeLabel(this, r.backslashName, QStringLiteral("\\"), kBranchFontSize, QColor(), true);
        PlaceAt(slash, stemEnd - 2, middle - kBranchSpread / 2 - 1);
        PlaceAt(backslash, stemEnd - 2, middle + kBranchSpread / 2 + 1);
        for (QLabel* l : {dashA, dashB, slash, backslash}) l->setAttribute(Qt::WA_TransparentForMouseEvents);

        // Members 2 (upper) and U (lower): symbol, arrow, field.
        const int symbolX = std::max(RightOf(slash), RightOf(backslash)) + 2;
        for (int m = 1; m < 3; ++m) {
            const int line = lines[m];
            QLabel* letter =
                MakeLabel(this, r.letterName[m], QString::fromLatin1(r.symbol), kSymbolFontSize, colours[m]);
            PlaceAt(letter, symbolX, line);
            QLabel* sub =
                MakeLabel(this, r.subName[m], QString::fromLatin1(memberNames[m]), kSubscriptFontSize, colours[m]);
            PlaceAt(sub, RightOf(letter) - 1, line + 8);
            QLabel* arrow = Arrows[m][row] = MakeLabel(this, r.arrowName[m], right, kArrowFontSize);
            PlaceAt(arrow, symbolX + 30, line);
            MemberFields[m][row] = MakeField(this, r.fieldName[m], RightOf(arrow) + 3, line - kFieldSize.height() / 2);
        }
        middle += kRowPitch;
    }
    // Upper and lower fields of a row sit one field height plus a gap apart.
    static_assert(2 * kBranchSpread >= kFieldSize.height() + 12);

    // Middle, bottom: the satellite speed.
    SatelliteLine = MakeLabel(this, "Label49", QStringLiteral("n  = 9750"), kWindowFontSize);
    PlaceAt(SatelliteLine, kGridLeft, 436);
    SatelliteSubscript = MakeLabel(this, "Label50", QStringLiteral("S"), kSubscriptFontSize);
    PlaceSubscript(SatelliteSubscript, SatelliteLine, 6);

    // Under the grid: which member turns against the others.
    TurningLine = MakeLabel(this, "TurningLine", QString::fromStdString(TurningText(3)), kWindowFontSize);
    PlaceAt(TurningLine, kGridLeft, 404);
    SetNote(TurningLine, Tr(kTurningNote));

    // Right, bottom: the buttons.
    QuitButton = new QPushButton(tr("Konec"), this);
    QuitButton->setObjectName(QStringLiteral("Button1"));
    QuitButton->setGeometry(kClientSize.width() - 10 - 96, 470, 96, 34);
    ToothNumbersButton = new QPushButton(tr("Počty zubů"), this);
    ToothNumbersButton->setObjectName(QStringLiteral("Button2"));
    ToothNumbersButton->setGeometry(QuitButton->x() - 16 - 124, 470, 124, 34);
    for (QPushButton* b : {QuitButton, ToothNumbersButton}) b->setAutoDefault(false);

    // The labels the display rewrites: each has the room up to the next
    // control on its line, so that a long value shrinks its font instead of
    // running into that control.
    struct Room {
        QLabel* label;
        QLabel* subscript;
        int end;  // where the next control begins
    };
    const Room rooms[] = {
        {ModeCaption, nullptr, TorqueUnit->x()},  // the torque row's unit label shares its line
        {ToothLine1, ToothSubscript1, ToothLine2->x()},   {ToothLine2, ToothSubscript2, ToothLineS->x()},
        {ToothLineS, ToothSubscriptS, SetLogo->x()},      {SatelliteLine, SatelliteSubscript, kClientSize.width() - 10},
        {TurningLine, nullptr, kClientSize.width() - 10},
    };
    for (const Room& r : rooms) SetLabelRoom(r.label, r.end - kRoomGap - r.label->x(), r.subscript);

    SetTabOrder();
}

// The pictures are drawn for the screen's pixel density, and again when the
// window moves to a screen of another density.
void TForm1::RenderPictures()
{
    const qreal dpr = devicePixelRatioF();
    if (dpr == picturesDpr_) return;
    picturesDpr_ = dpr;
    for (int i = 0; i < 6; ++i) ModePictures[i]->setPixmap(SchematicPicture(i + 1, dpr));
    DifferentialPicture->setPixmap(SchematicPicture(7, dpr));
    NameLogo->setPixmap(LogoPicture(8, dpr));
    SetLogo->setPixmap(LogoPicture(9, dpr));
}

void TForm1::SetTabOrder()
{
    // The choices, the ratio, the fields from Edit1 to Edit9, the buttons,
    // the differential's boxes.
    std::vector<QWidget*> order;
    for (int i = 0; i < HeldChoice->Count(); ++i) order.push_back(HeldChoice->Item(i));
    for (int i = 0; i < TorqueInputChoice->Count(); ++i) order.push_back(TorqueInputChoice->Item(i));
    order.push_back(RatioField);
    for (int row = 0; row < 3; ++row)
        for (Member m : kMembers) order.push_back(Field(m, row));
    order.insert(order.end(), {ToothNumbersButton, QuitButton});
    order.insert(order.end(), std::begin(InputBoxes), std::end(InputBoxes));
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace planetovka
