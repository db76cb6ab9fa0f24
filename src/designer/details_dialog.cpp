#include "details_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <numbers>

#include "check_texts.h"
#include "look.h"
#include "numformat.h"

namespace planetovka {

namespace {

constexpr int kFontSize = 13;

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
    double GearDetails::* value;  // nullptr: the tooth number
    int decimals;
};
constexpr GearRow kGearRows[] = {
    {"počet zubů z", nullptr, 0},
    {"korekce x", &GearDetails::x, 4},
    {"roztečný průměr d [mm]", &GearDetails::d, 3},
    {"základní průměr db [mm]", &GearDetails::db, 3},
    {"valivý průměr dw [mm]", &GearDetails::dw, 3},
    {"hlavový průměr da [mm]", &GearDetails::da, 3},
    {"patní průměr df [mm]", &GearDetails::df, 3},
    {"průměr tvarové kružnice dFf [mm]", &GearDetails::dFf, 3},
    {"tloušťka zubu na hlavě san [mm]", &GearDetails::tipThickness, 3},
};

struct MeshRow {
    const char* caption;
    double (*value)(const MeshDetails&);
    int decimals;
};
const MeshRow kMeshRows[] = {
    {"provozní úhel záběru αtw [°]", [](const MeshDetails& m) { return Degrees(m.alphaTw); }, 4},
    {"součinitel záběru profilu εα", [](const MeshDetails& m) { return m.contactRatio; }, 3},
    {"valivý průměr satelitu dwS [mm]", [](const MeshDetails& m) { return m.dwSatellite; }, 3},
};

// The decimals of each check's figure and limit, by Check: the interference
// figures are small angles and ratios.
constexpr int kCheckDecimals[kCheckCount] = {3, 3, 3, 3, 3, 3, 3, 4, 3, 2, 2, 3, 3, 3, 3, 3};

// A check's limits as the table gives them: "≥ 15.00", or "15.00 až 30.00"
// where an upper limit is set.
QString LimitCell(const CheckReading& read, int decimals)
{
    if (read.upper < kNoUpperAngle) return Fixed(read.limit, decimals) + QStringLiteral(" až ") + Fixed(read.upper, decimals);
    return QStringLiteral("≥ ") + Fixed(read.limit, decimals);
}

struct InterferenceRow {
    const char* name;
    double CheckFigures::* figure;
    const char* meaning;
};
constexpr InterferenceRow kInterferenceRows[] = {
    {"evolventní", &CheckFigures::involuteS2, "evolventní interference: zS/z2 − (1 − tan αa2 / tan αtw)"},
    {"trochoidní", &CheckFigures::trochoidS2, "trochoidní interference: θ1·zS/z2 + inv αtw − inv αa2 − θ2 [rad]"},
};

}  // namespace

DetailsDialog::DetailsDialog(QWidget* parent) : QDialog(parent)
{
    CreateControls();
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(TableText()); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::hide);
    // The details belong to the designer's choice: they go when it goes.
    if (parent) parent->installEventFilter(this);
    Refresh();
}

void DetailsDialog::CreateControls()
{
    setObjectName(QStringLiteral("DetailsDialog"));
    setWindowTitle(QStringLiteral("Podrobnosti vybraného řešení"));
    setFont(PixelFont(Face::Designer, kFontSize));
    setModal(false);

    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("DetailsHeading"));

    // One box per table, the shape of each fixed by its rows with no set
    // chosen.
    const std::vector<DetailsTable> tables = Tables();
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
                const bool figure = r > 0 && c > 0 && t < 2;
                cell->setAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                grid->addWidget(cell, static_cast<int>(r), c);
                cells.push_back(cell);
            }
            rows.push_back(std::move(cells));
        }
        cells_.push_back(std::move(rows));
        boxes.push_back(box);
    }

    CopyButton = new QPushButton(QStringLiteral("Kopírovat"), this);
    CopyButton->setObjectName(QStringLiteral("DetailsCopyButton"));
    CloseButton = new QPushButton(QStringLiteral("Zavřít"), this);
    CloseButton->setObjectName(QStringLiteral("DetailsCloseButton"));

    auto* top = new QHBoxLayout;
    top->addWidget(boxes[0]);
    top->addWidget(boxes[1], 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    auto* all = new QVBoxLayout(this);
    all->addWidget(HeadingLabel);
    all->addLayout(top);
    all->addWidget(boxes[2]);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);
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

double DetailsDialog::RingTipDiameter() const
{
    return chosen_ ? chosen_->details.ring.da : std::numeric_limits<double>::quiet_NaN();
}

QString DetailsDialog::Heading() const
{
    if (!chosen_) return QStringLiteral("Není vybráno žádné řešení: vyberte řádek seznamu dvojklikem nebo klávesou Enter.");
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

    tables[0].title = QStringLiteral("Kola");
    tables[0].rows.push_back({QString(), QStringLiteral("kolo 1"), QStringLiteral("satelit S"), QStringLiteral("věnec 2")});
    for (const GearRow& row : kGearRows) {
        QStringList cells{QString::fromUtf8(row.caption), QString(), QString(), QString()};
        if (s) {
            const GearDetails* gears[] = {&s->gear1, &s->satellite, &s->ring};
            for (int g = 0; g < 3; ++g)
                cells[g + 1] = row.value ? Fixed(gears[g]->*row.value, row.decimals) : QString::number(gears[g]->z);
        }
        tables[0].rows.push_back(cells);
    }

    tables[1].title = QStringLiteral("Záběry");
    tables[1].rows.push_back({QString(), QStringLiteral("záběr 1–S"), QStringLiteral("záběr S–2")});
    for (const MeshRow& row : kMeshRows) {
        QStringList cells{QString::fromUtf8(row.caption), QString(), QString()};
        if (s) {
            cells[1] = Fixed(row.value(s->mesh1S), row.decimals);
            cells[2] = Fixed(row.value(s->meshS2), row.decimals);
        }
        tables[1].rows.push_back(cells);
    }

    tables[2].title = QStringLiteral("Kontroly");
    tables[2].rows.push_back({QStringLiteral("kontrola"), QStringLiteral("hodnota"), QStringLiteral("mez"),
                              QStringLiteral("výsledek"), QStringLiteral("co se kontroluje")});
    const CheckFailures failed = s ? MarkChecks(s->figures, limits_) : CheckFailures{};
    for (int i = 0; i < kCheckCount; ++i) {
        const auto c = static_cast<Check>(i);
        const CheckReading read = ReadCheck(s ? s->figures : CheckFigures{}, limits_, c);
        tables[2].rows.push_back({QString::fromUtf8(CheckName(c)), s ? Fixed(read.figure, kCheckDecimals[i]) : QString(),
                                  LimitCell(read, kCheckDecimals[i]),
                                  s ? (failed.Has(c) ? QStringLiteral("nevyhovuje") : QStringLiteral("vyhovuje"))
                                    : QString(),
                                  QString::fromUtf8(CheckMeaning(c))});
        if (c != Check::InterferenceS2) continue;
        // The two figures the interference check holds the lesser of.
        for (const InterferenceRow& row : kInterferenceRows)
            tables[2].rows.push_back({QString::fromUtf8(row.name),
                                      s ? Fixed(s->figures.*row.figure, kCheckDecimals[i]) : QString(), QString(),
                                      QString(), QString::fromUtf8(row.meaning)});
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
    return text;
}

void DetailsDialog::Refresh()
{
    HeadingLabel->setText(Heading());
    const std::vector<DetailsTable> tables = Tables();
    for (std::size_t t = 0; t < tables.size(); ++t)
        for (std::size_t r = 0; r < tables[t].rows.size(); ++r)
            for (int c = 0; c < tables[t].rows[r].size(); ++c) cells_[t][r][static_cast<std::size_t>(c)]->setText(tables[t].rows[r][c]);
}

bool DetailsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Hide) hide();
    return QDialog::eventFilter(watched, event);
}

}  // namespace planetovka
