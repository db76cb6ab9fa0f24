#include "designer/details_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/check_texts.h"
#include "core/numformat.h"
#include "entry/core_texts.h"
#include "entry/look.h"

namespace planetovka {

namespace {

constexpr int kFontSize = 13;
// The rating's lines beside its tables, wrapped within this many pixels.
constexpr int kRatingLineWidth = 300;

// Fixed decimals and a point, as the window's labels write numbers.
QString Fixed(double value, int decimals)
{
    if (!std::isfinite(value)) return QStringLiteral("–");
    return QString::fromStdString(FormatFixed(value, decimals));
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

// The rows of the gears' table: a caption and where its value is.
struct GearRow {
    const char* caption;
    double GearDetails::*value;  // nullptr: the tooth number
    int decimals;
};
constexpr GearRow kGearRows[] = {
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "počet zubů z"), nullptr, 0},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "korekce x"), &GearDetails::x, 4},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "roztečný průměr d [mm]"), &GearDetails::d, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "základní průměr db [mm]"), &GearDetails::db, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "valivý průměr dw [mm]"), &GearDetails::dw, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "hlavový průměr da [mm]"), &GearDetails::da, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "patní průměr df [mm]"), &GearDetails::df, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "průměr tvarové kružnice dFf [mm]"), &GearDetails::dFf, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "tloušťka zubu na hlavě san [mm]"), &GearDetails::tipThickness, 3},
};

struct MeshRow {
    const char* caption;
    double (*value)(const MeshDetails&);
    int decimals;
};
const MeshRow kMeshRows[] = {
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "provozní úhel záběru αtw [°]"),
     [](const MeshDetails& m) { return Degrees(m.alphaTw); }, 4},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "součinitel záběru profilu εα"),
     [](const MeshDetails& m) { return m.contactRatio; }, 3},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "valivý průměr satelitu dwS [mm]"),
     [](const MeshDetails& m) { return m.dwSatellite; }, 3},
};

// The decimals of each check's figure and limit, by Check: the interference
// figures are small angles and ratios.
constexpr int kCheckDecimals[kCheckCount] = {3, 3, 3, 3, 3, 3, 3, 4, 3, 2, 2, 3, 3, 3, 3, 3};

// A check's limits as the table gives them: "≥ 15.00", or "15.00 až 30.00"
// where an upper limit is set.
QString LimitCell(const CheckReading& read, int decimals)
{
    if (read.upper < kNoUpperAngle)
        return Fixed(read.limit, decimals) + QCoreApplication::translate("planetovka::DetailsDialog", " až ") +
               Fixed(read.upper, decimals);
    return QStringLiteral("≥ ") + Fixed(read.limit, decimals);
}

struct InterferenceRow {
    const char* name;
    double CheckFigures::*figure;
    const char* meaning;
};
constexpr InterferenceRow kInterferenceRows[] = {
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "evolventní"), &CheckFigures::involuteS2,
     QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "evolventní interference: zS/z2 − (1 − tan αa2 / tan αtw)")},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "trochoidní"), &CheckFigures::trochoidS2,
     QT_TRANSLATE_NOOP("planetovka::DetailsDialog",
                       "trochoidní interference: θ1·zS/z2 + inv αtw − inv αa2 − θ2 [rad]")},
};

// The load rating's rows: a caption and the figure of a flank (of gear 1 and
// the satellite in the mesh 1–S, of the satellite and the ring in S–2) or of a
// gear's root.
struct FlankCell {
    const MeshRating* mesh;
    const FlankRating* flank;
    double ZBD;  // the flank's gear's single pair contact factor, ZB or ZD
};
struct FlankRow {
    const char* caption;
    int decimals;
    double (*value)(const FlankCell&);
};
const FlankRow kFlankRows[] = {
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "obvodová síla na satelit Ft [N]"), 1,
     [](const FlankCell& c) { return c.mesh->Ft; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "součinitel záběru profilu εα"), 3,
     [](const FlankCell& c) { return c.mesh->epsAlpha; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "součinitel záběru kroku εβ"), 3,
     [](const FlankCell& c) { return c.mesh->epsBeta; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "převodové číslo zubů u"), 3,
     [](const FlankCell& c) { return c.mesh->u; }},
    {"ZH", 4, [](const FlankCell& c) { return c.mesh->ZH; }},
    {"ZE [√(N/mm²)]", 1, [](const FlankCell& c) { return c.mesh->ZE; }},
    {"Zε", 4, [](const FlankCell& c) { return c.mesh->Zeps; }},
    {"Zβ", 4, [](const FlankCell& c) { return c.mesh->Zbeta; }},
    {"ZB, ZD", 4, [](const FlankCell& c) { return c.ZBD; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "jmenovité napětí σH0 [N/mm²]"), 1,
     [](const FlankCell& c) { return c.mesh->sigmaH0; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "napětí v dotyku σH [N/mm²]"), 1,
     [](const FlankCell& c) { return c.flank->sigmaH; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "počet cyklů NL (vůči unášeči)"), 0,
     [](const FlankCell& c) { return c.flank->NL; }},
    {"ZNT", 4, [](const FlankCell& c) { return c.flank->ZNT; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "přípustné napětí σHP [N/mm²]"), 1,
     [](const FlankCell& c) { return c.flank->sigmaHP; }},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "bezpečnost SH"), 3,
     [](const FlankCell& c) { return c.flank->SH; }},
};
struct RootRow {
    const char* caption;
    int decimals;
    double GearRootRating::*value;
};
const RootRow kRootRows[] = {
    {"YF", 4, &GearRootRating::YF},
    {"YS", 4, &GearRootRating::YS},
    {"Yβ", 4, &GearRootRating::Ybeta},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "YM (střídavý ohyb satelitu)"), 2, &GearRootRating::YM},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "počet cyklů NL (vůči unášeči)"), 0, &GearRootRating::NL},
    {"YNT", 4, &GearRootRating::YNT},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "napětí v patě σF [N/mm²]"), 1, &GearRootRating::sigmaF},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "přípustné napětí σFP [N/mm²]"), 1, &GearRootRating::sigmaFP},
    {QT_TRANSLATE_NOOP("planetovka::DetailsDialog", "bezpečnost SF"), 3, &GearRootRating::SF},
};

// A number of load cycles, large: "1.234e+08".
QString Cycles(double n)
{
    if (!std::isfinite(n)) return QStringLiteral("–");
    return QString::number(n, 'e', 3);
}

}  // namespace

DetailsDialog::DetailsDialog(QWidget* parent) : QDialog(parent)
{
    CreateControls();
    connect(CopyButton, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(TableText()); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::hide);
    connect(LoadButton, &QPushButton::clicked, this, &DetailsDialog::LoadRequested);
    // The details belong to the designer's choice: they go when it goes.
    if (parent) parent->installEventFilter(this);
    Refresh();
}

void DetailsDialog::CreateControls()
{
    setObjectName(QStringLiteral("DetailsDialog"));
    setWindowTitle(tr("Podrobnosti vybraného řešení"));
    setFont(PixelFont(Face::Designer, kFontSize));
    setModal(false);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("DetailsHeading"));

    // One box per table, the shape of each fixed by its rows with no set
    // chosen.
    std::vector<DetailsTable> tables = Tables();
    for (DetailsTable& t : RatingTables()) tables.push_back(std::move(t));
    std::vector<QGroupBox*> boxes;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        auto* box = new QGroupBox(tables[t].title, this);
        box->setObjectName(QStringLiteral("DetailsTable%1").arg(t + 1));
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(14);
        grid->setVerticalSpacing(0);
        grid->setContentsMargins(6, 2, 6, 2);
        std::vector<std::vector<QLabel*>> rows;
        for (std::size_t r = 0; r < tables[t].rows.size(); ++r) {
            std::vector<QLabel*> cells;
            for (int c = 0; c < tables[t].rows[r].size(); ++c) {
                auto* cell = new QLabel(box);
                QFont font = cell->font();
                font.setBold(r == 0);
                cell->setFont(font);
                // Captions and texts to the left, figures to the right.
                const bool figure = r > 0 && c > 0 && t != 2;
                cell->setAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                grid->addWidget(cell, static_cast<int>(r), c);
                cells.push_back(cell);
            }
            rows.push_back(std::move(cells));
        }
        cells_.push_back(std::move(rows));
        boxes.push_back(box);
    }

    RatingLabel = new QLabel(this);
    RatingLabel->setObjectName(QStringLiteral("DetailsRating"));
    LoadButton = new QPushButton(tr("Zatížení…"), this);
    LoadButton->setObjectName(QStringLiteral("DetailsLoadButton"));
    LoadButton->setAutoDefault(false);
    CopyButton = new QPushButton(tr("Kopírovat"), this);
    CopyButton->setObjectName(QStringLiteral("DetailsCopyButton"));
    CloseButton = new QPushButton(tr("Zavřít"), this);
    CloseButton->setObjectName(QStringLiteral("DetailsCloseButton"));

    // Two pages, so that the window stays within the designer's size: the
    // set with its checks, and its load rating (the tables on the left, what
    // the set is rated with beside them).  "Kopírovat" and "Zavřít" beside
    // the pages' tabs, for either page.
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("DetailsPages"));
    auto* setPage = new QWidget;
    auto* top = new QHBoxLayout;
    top->addWidget(boxes[0]);
    top->addWidget(boxes[1], 0, Qt::AlignTop);
    auto* setLayout = new QVBoxLayout(setPage);
    setLayout->setContentsMargins(2, 2, 2, 2);
    setLayout->addLayout(top);
    setLayout->addWidget(boxes[2]);
    setLayout->addStretch();
    Pages->addTab(setPage, tr("Sada a kontroly"));

    auto* ratingPage = new QWidget;
    auto* tablesColumn = new QVBoxLayout;
    tablesColumn->addWidget(boxes[3]);
    tablesColumn->addWidget(boxes[4], 0, Qt::AlignLeft);
    tablesColumn->addStretch();
    auto* inputsColumn = new QVBoxLayout;
    RatingLabel->setWordWrap(true);
    RatingLabel->setFixedWidth(kRatingLineWidth);
    RatingLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inputsColumn->addWidget(RatingLabel);
    inputsColumn->addWidget(LoadButton, 0, Qt::AlignLeft);
    inputsColumn->addStretch();
    auto* ratingLayout = new QHBoxLayout(ratingPage);
    ratingLayout->setContentsMargins(2, 2, 2, 2);
    ratingLayout->addLayout(tablesColumn);
    ratingLayout->addLayout(inputsColumn);
    Pages->addTab(ratingPage, tr("Únosnost"));

    auto* buttonsBox = new QWidget;
    auto* buttons = new QHBoxLayout(buttonsBox);
    buttons->setContentsMargins(0, 0, 0, 2);
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    Pages->setCornerWidget(buttonsBox, Qt::TopRightCorner);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 6, 6, 6);
    all->setSpacing(4);
    all->addWidget(HeadingLabel);
    all->addWidget(Pages);
    all->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(LoadButton, CopyButton);
    setTabOrder(CopyButton, CloseButton);
}

void DetailsDialog::ShowSet(const CheckBasis& basis, const SolutionRecord& set)
{
    // Measured with the tool and the ring's tip of the limits in force.
    CheckBasis measured = basis;
    SetTool(measured, ToolOf(limits_));
    chosen_ = Chosen{measured, set, DescribeSolution(measured, set)};
    Refresh();
}

void DetailsDialog::ShowNone()
{
    chosen_.reset();
    Refresh();
}

void DetailsDialog::SetLimits(const CheckLimits& limits)
{
    limits_ = limits;
    if (chosen_) {
        SetTool(chosen_->basis, ToolOf(limits));
        chosen_->details = DescribeSolution(chosen_->basis, chosen_->set);
    }
    Refresh();
}

void DetailsDialog::SetLoad(const RatingBasis& basis, bool rated, const QString& why)
{
    rating_ = basis;
    rated_ = rated;
    unrated_ = why;
    Refresh();
}

std::optional<SetRating> DetailsDialog::Rated() const
{
    if (!chosen_ || !rated_) return std::nullopt;
    // Measured as the details measure the set: with the limits' tool.
    RatingBasis basis = rating_;
    basis.checks = chosen_->basis;
    return RateSolution(basis, chosen_->set);
}

QString DetailsDialog::RatingHeading() const
{
    if (!rated_) return tr("Únosnost se nehodnotí: ") + unrated_;
    const std::optional<SetRating> r = Rated();
    if (!r) return tr("Únosnost: není vybráno žádné řešení.");
    const RatingInputs& in = rating_.in;
    QString text = tr("Únosnost podle ISO 6336, metoda B\n"
                      "T1 = %1 N·m, b = %2 mm, Lh = %3 h\n"
                      "KA = %4, Kγ = %5, KV = %6\n"
                      "KHβ = %7, KHα = %8")
                       .arg(Fixed(in.T1, 2), Fixed(r->b, 2), Fixed(in.lifeHours, 0), Fixed(in.KA, 2),
                            Fixed(r->Kgamma, 2), Fixed(in.KV, 2), Fixed(in.KHbeta, 2), Fixed(in.KHalpha, 2));
    if (!r->valid) return text + tr("\nSadu nelze hodnotit: některá hodnota není konečná – nevyhovuje.");
    return text + tr("\nSH = %1 (min. %2) %3\nSF = %4 (min. %5) %6\nb min = %7 mm")
                      .arg(Fixed(r->SH, 3), Fixed(in.SHmin, 2), r->SHFails ? tr("nevyhovuje") : tr("vyhovuje"),
                           Fixed(r->SF, 3), Fixed(in.SFmin, 2), r->SFFails ? tr("nevyhovuje") : tr("vyhovuje"),
                           Fixed(r->bMin, 2));
}

std::vector<DetailsTable> DetailsDialog::RatingTables() const
{
    const std::optional<SetRating> r = Rated();
    std::vector<DetailsTable> tables(2);
    tables[0].title = tr("Únosnost v dotyku (ISO 6336-2)");
    tables[0].rows.push_back(
        {QString(), tr("kolo 1 v 1–S"), tr("satelit v 1–S"), tr("satelit v S–2"), tr("věnec 2 v S–2")});
    std::vector<FlankCell> flanks;
    if (r) {
        // ZB belongs to the mesh's pinion, ZD to its wheel: in 1–S the
        // smaller of gear 1 and the satellite is the pinion.
        const bool gear1Pinion = chosen_->set.z1 <= chosen_->set.zS;
        const MeshRating& a = r->mesh1S;
        const MeshRating& b = r->meshS2;
        flanks = {{&a, &a.flank[0], gear1Pinion ? a.ZB : a.ZD},
                  {&a, &a.flank[1], gear1Pinion ? a.ZD : a.ZB},
                  {&b, &b.flank[0], b.ZB},
                  {&b, &b.flank[1], b.ZD}};
    }
    for (const FlankRow& row : kFlankRows) {
        QStringList cells{tr(row.caption), QString(), QString(), QString(), QString()};
        for (std::size_t f = 0; f < flanks.size(); ++f)
            cells[static_cast<qsizetype>(f) + 1] = row.decimals == 0 ? Cycles(row.value(flanks[f]))
                                                                     : Fixed(row.value(flanks[f]), row.decimals);
        tables[0].rows.push_back(cells);
    }

    tables[1].title = tr("Únosnost v ohybu (ISO 6336-3)");
    tables[1].rows.push_back({QString(), tr("kolo 1"), tr("satelit S"), tr("věnec 2")});
    for (const RootRow& row : kRootRows) {
        QStringList cells{tr(row.caption), QString(), QString(), QString()};
        if (r) {
            const GearRootRating* roots[] = {&r->root1, &r->rootS, &r->root2};
            for (int g = 0; g < 3; ++g)
                cells[g + 1] = row.decimals == 0 ? Cycles(roots[g]->*row.value)
                                                 : Fixed(roots[g]->*row.value, row.decimals);
        }
        tables[1].rows.push_back(cells);
    }
    return tables;
}

double DetailsDialog::RingTipDiameter() const
{
    return chosen_ ? chosen_->details.ring.da : std::numeric_limits<double>::quiet_NaN();
}

QString DetailsDialog::Heading() const
{
    if (!chosen_) return tr("Není vybráno žádné řešení: vyberte řádek seznamu dvojklikem nebo klávesou Enter.");
    const SolutionRecord& r = chosen_->set;
    const CheckBasis& b = chosen_->basis;
    return QStringLiteral("z1 = %1, zS = %2, z2 = %3, aw = %4 mm, mn = %5 mm, αn = %6°, β = %7°")
        .arg(r.z1)
        .arg(r.zS)
        .arg(r.z2)
        .arg(Fixed(r.aw, 3), Fixed(b.mn, 3), Fixed(Degrees(std::atan(b.tanAlphaN)), 4),
             Fixed(Degrees(std::atan(b.tanBeta)), 4));
}

std::vector<DetailsTable> DetailsDialog::Tables() const
{
    const SetDetails* s = chosen_ ? &chosen_->details : nullptr;
    std::vector<DetailsTable> tables(3);

    tables[0].title = tr("Kola");
    tables[0].rows.push_back({QString(), tr("kolo 1"), tr("satelit S"), tr("věnec 2")});
    for (const GearRow& row : kGearRows) {
        QStringList cells{tr(row.caption), QString(), QString(), QString()};
        if (s) {
            const GearDetails* gears[] = {&s->gear1, &s->satellite, &s->ring};
            for (int g = 0; g < 3; ++g)
                cells[g + 1] = row.value ? Fixed(gears[g]->*row.value, row.decimals) : QString::number(gears[g]->z);
        }
        tables[0].rows.push_back(cells);
    }

    tables[1].title = tr("Záběry");
    tables[1].rows.push_back({QString(), tr("záběr 1–S"), tr("záběr S–2")});
    for (const MeshRow& row : kMeshRows) {
        QStringList cells{tr(row.caption), QString(), QString()};
        if (s) {
            cells[1] = Fixed(row.value(s->mesh1S), row.decimals);
            cells[2] = Fixed(row.value(s->meshS2), row.decimals);
        }
        tables[1].rows.push_back(cells);
    }

    tables[2].title = tr("Kontroly");
    tables[2].rows.push_back({tr("kontrola"), tr("hodnota"), tr("mez"), tr("výsledek"), tr("co se kontroluje")});
    const CheckFailures failed = s ? MarkChecks(s->figures, limits_) : CheckFailures{};
    for (int i = 0; i < kCheckCount; ++i) {
        const auto c = static_cast<Check>(i);
        const CheckReading read = ReadCheck(s ? s->figures : CheckFigures{}, limits_, c);
        tables[2].rows.push_back({CoreText(CheckName(c)), s ? Fixed(read.figure, kCheckDecimals[i]) : QString(),
                                  LimitCell(read, kCheckDecimals[i]),
                                  s ? (failed.Has(c) ? tr("nevyhovuje") : tr("vyhovuje")) : QString(),
                                  CoreText(CheckMeaning(c))});
        if (c != Check::InterferenceS2) continue;
        // The two figures the interference check holds the lesser of.
        for (const InterferenceRow& row : kInterferenceRows)
            tables[2].rows.push_back({tr(row.name), s ? Fixed(s->figures.*row.figure, kCheckDecimals[i]) : QString(),
                                      QString(), QString(), tr(row.meaning)});
    }
    return tables;
}

QString DetailsDialog::TableText() const
{
    QString text = Heading() + QLatin1Char('\n');
    for (const DetailsTable& t : Tables()) {
        text += QLatin1Char('\n') + t.title + QLatin1Char('\n');
        for (const QStringList& row : t.rows) text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    if (!HasRating()) return text;
    text += QLatin1Char('\n') + RatingHeading() + QLatin1Char('\n');
    for (const DetailsTable& t : RatingTables()) {
        text += QLatin1Char('\n') + t.title + QLatin1Char('\n');
        for (const QStringList& row : t.rows) text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void DetailsDialog::Refresh()
{
    HeadingLabel->setText(Heading());
    RatingLabel->setText(RatingHeading());
    std::vector<DetailsTable> tables = Tables();
    for (DetailsTable& t : RatingTables()) tables.push_back(std::move(t));
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (std::size_t r = 0; r < tables[t].rows.size(); ++r)
            for (int c = 0; c < tables[t].rows[r].size(); ++c)
                cells_[t][r][static_cast<std::size_t>(c)]->setText(tables[t].rows[r][c]);
    // The labels of a hidden page ask for no room when their texts change,
    // and the tables' boxes would ask only once the events are handled: the
    // boxes, the pages and the window are measured again now, inside out.
    for (const auto& table : cells_) table.front().front()->parentWidget()->layout()->activate();
    for (int i = 0; i < Pages->count(); ++i) {
        Pages->widget(i)->layout()->invalidate();
        Pages->widget(i)->layout()->activate();
    }
    Pages->updateGeometry();
    layout()->activate();
}

bool DetailsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Hide) hide();
    return QDialog::eventFilter(watched, event);
}

}  // namespace planetovka
