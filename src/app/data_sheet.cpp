#include "data_sheet.h"

#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculator_window.h"
#include "design_files.h"
#include "designer_window.h"
#include "details_dialog.h"
#include "entry_controller.h"
#include "field_rule.h"
#include "geometry.h"
#include "look.h"
#include "modes.h"
#include "numformat.h"
#include "state.h"

namespace planetovka {

namespace {

constexpr double kMargin = 18;      // mm
constexpr double kLine = 5.2;       // mm between lines of the body
constexpr double kBodyPoints = 9.5;
constexpr double kTitlePoints = 14;
constexpr double kSketchMost = 70;  // mm, the sketch's side at most

QString Fixed(double v, int decimals) { return QString::fromStdString(FormatFixed(v, decimals)); }

QString ModeText(int mode)
{
    if (IsSingleBlocked(mode)) {
        static const char* const kHeld[] = {"centrální kolo 1 blokováno", "věnec 2 blokován", "unášeč U blokován"};
        const SingleBlockedMode& m = SingleBlocked(mode);
        return QStringLiteral("verze %1: %2, vstup momentu %3, výstup %4")
            .arg(mode)
            .arg(QString::fromUtf8(kHeld[IndexOf(m.blocked)]), QLatin1String(NameOf(m.input)),
                 QLatin1String(NameOf(m.output)));
    }
    return QStringLiteral("verze %1: diferenciál").arg(mode);
}

// Scales of a drawing, paper millimetres per millimetre of the set.
double DrawingScale(double setMm, double paperMm, QString& text)
{
    static const struct {
        double scale;
        const char* text;
    } kScales[] = {{10, "10 : 1"}, {5, "5 : 1"}, {2, "2 : 1"}, {1, "1 : 1"}, {0.5, "1 : 2"}, {0.2, "1 : 5"},
                   {0.1, "1 : 10"}, {0.05, "1 : 20"}, {0.02, "1 : 50"}, {0.01, "1 : 100"}};
    for (const auto& s : kScales)
        if (setMm * s.scale <= paperMm) {
            text = QString::fromLatin1(s.text);
            return s.scale;
        }
    text = QStringLiteral("1 : %1").arg(std::ceil(setMm / paperMm));
    return 1 / std::ceil(setMm / paperMm);
}

// Paints in millimetres of the page.
class Page {
public:
    explicit Page(QPagedPaintDevice& device) : painter_(&device)
    {
        mm_ = device.logicalDpiX() / 25.4;
        body_ = QFont(QStringLiteral("Liberation Sans"));
        body_.setPointSizeF(kBodyPoints);
        bold_ = body_;
        bold_.setBold(true);
        title_ = bold_;
        title_.setPointSizeF(kTitlePoints);
    }
    QPainter& Painter() { return painter_; }
    double Dots(double mm) const { return mm * mm_; }
    QPointF At(double x, double y) const { return {Dots(x), Dots(y)}; }

    void Text(double x, double y, const QString& text, const QFont& font)
    {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(At(x, y), text);
    }
    const QFont& Body() const { return body_; }
    const QFont& Bold() const { return bold_; }
    const QFont& Title() const { return title_; }

private:
    QPainter painter_;
    double mm_ = 1;
    QFont body_, bold_, title_;
};

// A table: its title, then rows of cells in columns of the given widths.
double DrawTable(Page& page, double x, double y, const DetailsTable& table, const std::vector<double>& widths)
{
    page.Text(x, y, table.title, page.Bold());
    y += kLine;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        double cx = x;
        for (int c = 0; c < table.rows[r].size(); ++c) {
            page.Text(cx, y, table.rows[r][c], r == 0 ? page.Bold() : page.Body());
            cx += c < static_cast<int>(widths.size()) ? widths[c] : widths.back();
        }
        y += kLine;
    }
    return y + kLine / 2;
}

void DrawSketchTo(Page& page, double x, double y, double side, const Diameters& d, int k, QString& scaleText)
{
    const double setMm = std::max({d.da2, d.dw2, d.da1 + 2 * d.daS}) + 4;
    const double s = DrawingScale(setMm, side, scaleText);
    QPainter& p = page.Painter();
    const QPointF centre = page.At(x + side / 2, y + side / 2);
    const auto circle = [&](const QColor& colour, const QPointF& at, double diameterMm, double penMm) {
        if (!std::isfinite(diameterMm) || diameterMm <= 0) return;
        p.setPen(QPen(colour, page.Dots(penMm)));
        p.setBrush(Qt::NoBrush);
        const double r = page.Dots(s * diameterMm / 2);
        p.drawEllipse(at, r, r);
    };
    circle(kRingGearQColor, centre, d.da2, 0.35);
    circle(kRingGearQColor, centre, d.dw2, 0.15);
    circle(kCentralGearQColor, centre, d.da1, 0.35);
    circle(kCentralGearQColor, centre, d.dw1, 0.15);
    circle(kCentralGearQColor, centre, 0.25 * d.da1, 0.25);
    const double R = (d.dw1 + d.dwS) / 2;
    const int drawn = std::min(k, 360);
    for (int i = 0; i < drawn && std::isfinite(R); ++i) {
        const double phi = i * 2 * std::numbers::pi / drawn;
        const QPointF at = centre + QPointF(page.Dots(s * R * std::sin(phi)), -page.Dots(s * R * std::cos(phi)));
        circle(kSatelliteQColor, at, d.daS, 0.35);
        circle(kSatelliteQColor, at, d.dwS, 0.15);
        circle(kCarrierQColor, at, 0.25 * d.dwS, 0.25);
    }
}

}  // namespace

DataSheet::DataSheet(TForm1& calculator, TForm2& designer, DesignFiles& files, QObject* parent)
    : QObject(parent), calculator_(calculator), designer_(designer)
{
    files.SetSheetHandlers([this](QWidget* from) { Print(from); }, [this](QWidget* from) { ExportPdf(from); });
}

void DataSheet::Paint(QPagedPaintDevice& device) const
{
    const GlobalState& g = Global;
    Page page(device);
    double y = kMargin + 4;
    const double x = kMargin;
    page.Text(x, y, QStringLiteral("Jednoduchá planetovka – list vybraného řešení"), page.Title());
    y += 2 * kLine;

    page.Text(x, y, QStringLiteral("Cíl"), page.Bold());
    y += kLine;
    page.Text(x, y,
              QStringLiteral("Převod u = %1 (zadaný %2), %3").arg(Fixed(g.u, 3), Fixed(g.uTarget, 3), ModeText(g.ModeCode)),
              page.Body());
    y += 1.5 * kLine;

    // The calculator's values, member by member.
    DetailsTable members{QStringLiteral("Výkon, otáčky a moment členů"),
                         {{QStringLiteral("člen"), QStringLiteral("P [kW]"), QStringLiteral("n [ot/min]"),
                           QStringLiteral("T [Nm]")}}};
    for (Member m : kMembers)
        members.rows.push_back({QLatin1String(NameOf(m)), Fixed(PowerOf(g, m), 3), Fixed(SpeedOf(g, m), 3),
                                Fixed(TorqueOf(g, m), 3)});
    y = DrawTable(page, x, y, members, {20, 35, 35, 35});

    // The designer's parameters as its fields show them.
    const DesignParams& p = designer_.Params();
    DesignParams shown = p;
    static const char* const kNames[] = {"k", "z1min", "z1max", "zSmin", "zSmax", "z2max", "Δ [%]", "mn [mm]",
                                         "αn [°]", "β [°]", "haS*", "krok x", "x1min", "x1max", "xSmin",
                                         "xSmax", "x2min", "x2max"};
    DetailsTable params{QStringLiteral("Parametry návrhu"), {{}}};
    QStringList line;
    int i = 0;
    for (const DesignField& f : DesignFields(shown, g.uTarget)) {
        line << QStringLiteral("%1 = %2").arg(QString::fromUtf8(kNames[i++]),
                                              QString::fromStdString(ParameterText(f)));
        if (line.size() == 6) {
            params.rows.push_back(line);
            line.clear();
        }
    }
    y = DrawTable(page, x, y, params, {29});

    const std::optional<SolutionRecord> chosen = designer_.ChosenSet();
    if (!chosen) {
        page.Text(x, y, QStringLiteral("Není vybráno žádné řešení."), page.Body());
        return;
    }
    // The chosen set's tables, as the details window shows them, then its
    // load rating, on a page of its own where it does not fit under them.
    const DetailsDialog& details = *designer_.Details;
    page.Text(x, y, details.Heading(), page.Body());
    y += 1.5 * kLine;
    const std::vector<DetailsTable> tables = details.Tables();
    for (std::size_t t = 0; t < tables.size(); ++t)
        y = DrawTable(page, x, y, tables[t], t + 1 < tables.size() ? std::vector<double>{62, 30, 30, 30}
                                                                    : std::vector<double>{45, 28, 28, 40});
    const double pageHeight = device.pageLayout().fullRectPoints().height() * 25.4 / 72;
    const QStringList ratingLines = details.RatingHeading().split(QLatin1Char('\n'));
    const std::vector<DetailsTable> ratingTables = details.HasRating() ? details.RatingTables()
                                                                       : std::vector<DetailsTable>{};
    double ratingHeight = static_cast<double>(ratingLines.size() + 1) * kLine;
    for (const DetailsTable& t : ratingTables) ratingHeight += (static_cast<double>(t.rows.size()) + 1.5) * kLine;
    if (y + ratingHeight > pageHeight - kMargin) {
        device.newPage();
        y = kMargin + 4;
    }
    for (const QString& ratingLine : ratingLines) {
        page.Text(x, y, ratingLine, page.Body());
        y += kLine;
    }
    y += kLine / 2;
    for (const DetailsTable& t : ratingTables) y = DrawTable(page, x, y, t, {62, 28, 28, 28, 28});

    // The sketch to scale, under the tables or on a page of its own.
    if (y + kSketchMost + 2 * kLine > pageHeight - kMargin) {
        device.newPage();
        y = kMargin + 4;
    }
    const Candidate c{chosen->z1, chosen->zS, chosen->z2, chosen->x1, chosen->xS};
    MeshState mesh;
    const Diameters d = SolutionDiameters(c, p, PrepareTransverse(p.alphaN, p.beta), mesh);
    QString scale;
    DrawSketchTo(page, x, y + kLine, kSketchMost, d, p.k, scale);
    page.Text(x + kSketchMost + 6, y + 2 * kLine, QStringLiteral("Náčrt v měřítku %1").arg(scale), page.Body());
    page.Text(x + kSketchMost + 6, y + 3 * kLine,
              QStringLiteral("da1 = %1 mm, da2 = %2 mm, daS = %3 mm").arg(Fixed(d.da1, 3), Fixed(d.da2, 3), Fixed(d.daS, 3)),
              page.Body());
}

QString DataSheet::WritePdf(const QString& path) const
{
    // Written beside the file and renamed when complete, as the other files.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("PDF nelze uložit do souboru „%1“ (%2).").arg(path, file.errorString());
    {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("Planetovka – list vybraného řešení"));
        pdf.setCreator(QStringLiteral("planetovka"));
        Paint(pdf);
    }
    if (!file.commit()) return QStringLiteral("PDF nelze uložit do souboru „%1“ (%2).").arg(path, file.errorString());
    return {};
}

void DataSheet::Print(QWidget* from)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, from);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted) return;
    Paint(printer);
}

void DataSheet::ExportPdf(QWidget* from)
{
    QString path;
    if (ask_) {
        path = ask_(from);
    } else {
        QFileDialog dialog(from, QStringLiteral("Exportovat PDF"));
        dialog.setObjectName(QStringLiteral("PdfDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("Dokumenty PDF (*.pdf)"), QStringLiteral("Všechny soubory (*)")});
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(QStringLiteral("planetovka.pdf"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
    }
    if (path.isEmpty()) return;
    if (const QString problem = WritePdf(path); !problem.isEmpty())
        ShowMessage(from, QString::fromUtf8(kErrorCaption), problem);
}

}  // namespace planetovka
