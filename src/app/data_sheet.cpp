/*
 * Lays out one report sheet, for a printer or a PDF file, from the session's values and the
 * designer's chosen set. Printing and PDF export differ only in the device they prepare, as both
 * end in the same painting routine. That routine carries a y position in millimetres down the
 * page: each table drawn returns the y for the next block, and a block that doesn't fit starts a
 * new page. A page object turns millimetres into device dots, so the layout doesn't depend on
 * resolution. With no set chosen, the sheet ends after the parameters.
 */
#include "app/data_sheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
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

#include "app/design_files.h"
#include "calculator/calculator_window.h"
#include "core/field_rule.h"
#include "core/geometry.h"
#include "core/modes.h"
#include "core/numformat.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/details_dialog.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"
#include "entry/look.h"

namespace planetovka {

namespace {

constexpr double kMargin = 18;  // mm
constexpr double kLine = 5.2;   // mm between lines of the body
constexpr double kBodyPoints = 9.5;
constexpr double kTitlePoints = 14;
constexpr double kSketchMost = 70;    // mm, the sketch's side at most
// Text is placed by its baseline, so the first one lies below the margin to leave room for the
// letters above it.
constexpr double kTop = kMargin + 4;  // mm, the first line of a page

QString Fixed(double v, int decimals) { return QString::fromStdString(FormatFixed(v, decimals)); }

QString ModeText(int mode)
{
    if (IsSingleBlocked(mode)) {
        // Indexed by IndexOf of the blocked member, so the texts must stay in that order.
        static const char* const kHeld[] = {QT_TRANSLATE_NOOP("planetovka::DataSheet", "centrální kolo 1 blokováno"),
                                            QT_TRANSLATE_NOOP("planetovka::DataSheet", "věnec 2 blokován"),
                                            QT_TRANSLATE_NOOP("planetovka::DataSheet", "unášeč U blokován")};
        const SingleBlockedMode& m = SingleBlocked(mode);
        // The number fills %1 first; the three texts then fill %2 to %4 in one call.
        return QCoreApplication::translate("planetovka::DataSheet", "verze %1: %2, vstup momentu %3, výstup %4")
            .arg(mode)
            .arg(QCoreApplication::translate("planetovka::DataSheet", kHeld[IndexOf(m.blocked)]),
                 QLatin1String(NameOf(m.input)), QLatin1String(NameOf(m.output)));
    }
    return QCoreApplication::translate("planetovka::DataSheet", "verze %1: diferenciál").arg(mode);
}

// Scales of a drawing, paper millimetres per millimetre of the set.
double DrawingScale(double setMm, double paperMm, QString& text)
{
    // Largest scale first, because the first one that fits is taken. A set of 134 mm on 70 mm of
    // paper fails at 1 : 1 and fits at 1 : 2 with 67 mm.
    static const struct {
        double scale;
        const char* text;
    } kScales[] = {{10, "10 : 1"}, {5, "5 : 1"},    {2, "2 : 1"},     {1, "1 : 1"},     {0.5, "1 : 2"},
                   {0.2, "1 : 5"}, {0.1, "1 : 10"}, {0.05, "1 : 20"}, {0.02, "1 : 50"}, {0.01, "1 : 100"}};
    for (const auto& s : kScales)
        if (setMm * s.scale <= paperMm) {
            text = QString::fromLatin1(s.text);
            return s.scale;
        }
    // Past 1 : 100 the ratio is rounded up to a whole number, so the set still fits: 7100 mm on 70
    // mm gives 101.4, hence 1 : 102 and 69.6 mm on paper.
    text = QStringLiteral("1 : %1").arg(std::ceil(setMm / paperMm));
    return 1 / std::ceil(setMm / paperMm);
}

// Paints in millimetres of the page, page after page.
class Page {
public:
    // The painter is active on the device for the whole life of this object and ends painting when
    // it is destroyed, so a Page must go out of scope before its device is closed.
    explicit Page(QPagedPaintDevice& device) : device_(device), painter_(&device)
    {
        // Dots per millimetre, used for both axes; 600 dpi gives about 23.6.
        mm_ = device.logicalDpiX() / 25.4;
        // The page size comes in points of 1/72 inch: an A4 height of 842 points becomes 297 mm.
        const QRectF full = device.pageLayout().fullRectPoints();
        width_ = full.width() * 25.4 / 72;
        height_ = full.height() * 25.4 / 72;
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
    // The lowest line of text and the right edge of the text, in mm.
    double Bottom() const { return height_ - kMargin; }
    double Right() const { return width_ - kMargin; }
    // A new page; the first line's place on it.
    double NewPage()
    {
        device_.newPage();
        return kTop;
    }

    // y is the baseline. Font and pen are set on every call because the sketch leaves a coloured
    // pen behind.
    void Text(double x, double y, const QString& text, const QFont& font)
    {
        if (text.isEmpty()) return;
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(At(x, y), text);
    }
    // The text in lines at most width mm wide, broken at blanks; a word
    // wider than that stands on a line of its own.
    QStringList Lines(const QString& text, const QFont& font, double width) const
    {
        // Measured for the painter's own device, so the advance is in its dots and dividing by mm_
        // gives millimetres.
        const QFontMetricsF metrics(font, painter_.device());
        const auto fits = [&](const QString& t) { return metrics.horizontalAdvance(t) / mm_ <= width; };
        if (fits(text)) return {text};
        QStringList lines;
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '))) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // An empty line takes any word, even one too wide, so no blank line is put out before
            // a long word.
            if (line.isEmpty() || fits(longer)) {
                line = longer;
                continue;
            }
            lines << line;
            line = word;
        }
        // The last line is still pending here. The result therefore has at least one line, even
        // for an empty text.
        lines << line;
        return lines;
    }
    const QFont& Body() const { return body_; }
    const QFont& Bold() const { return bold_; }
    const QFont& Title() const { return title_; }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    double mm_ = 1, width_ = 210, height_ = 297;
    QFont body_, bold_, title_;
};

// A table: its title, then rows of cells in columns of the given widths, the
// last cell of a row reaching to the right margin.  A cell wider than its
// column goes on in lines below it; a row that would pass the foot of the
// page starts the next, under the table's header row again.
double DrawTable(Page& page, double x, double y, const DetailsTable& table, const std::vector<double>& widths)
{
    constexpr double kCellGap = 1.5;  // mm
    // A row's cells broken into lines, and where each cell starts.
    struct Laid {
        std::vector<QStringList> cells;
        std::vector<double> at;
        // Starts at 1 so that a row without cells still takes up one line.
        qsizetype lines = 1;
    };
    const auto lay = [&](const QStringList& row, const QFont& font) {
        Laid laid;
        double cx = x;
        for (int c = 0; c < row.size(); ++c) {
            // Columns beyond the given widths reuse the last one, so widths must not be empty.
            const double width = c < static_cast<int>(widths.size()) ? widths[c] : widths.back();
            laid.cells.push_back(page.Lines(row[c], font, c + 1 < row.size() ? width - kCellGap : page.Right() - cx));
            laid.at.push_back(cx);
            // The cell with the most lines sets the height of the whole row.
            laid.lines = std::max(laid.lines, laid.cells.back().size());
            cx += width;
        }
        return laid;
    };
    const auto draw = [&](const Laid& laid, const QFont& font) {
        for (std::size_t c = 0; c < laid.cells.size(); ++c)
            for (qsizetype l = 0; l < laid.cells[c].size(); ++l)
                page.Text(laid.at[c], y + static_cast<double>(l) * kLine, laid.cells[c][l], font);
        // y is captured by reference, so each row drawn moves the start of the next one down.
        y += static_cast<double>(laid.lines) * kLine;
    };

    // Asks for room for the title and one line below it, so that a title isn't left alone at the
    // foot of a page.
    if (y + kLine > page.Bottom()) y = page.NewPage();
    page.Text(x, y, table.title, page.Bold());
    y += kLine;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const QFont& font = r == 0 ? page.Bold() : page.Body();
        const Laid laid = lay(table.rows[r], font);
        // The first line stands on y itself, so only the others add height. With the foot at 279
        // mm, three lines from y = 270 would end at 280.4 and move to a new page.
        if (y + static_cast<double>(laid.lines - 1) * kLine > page.Bottom()) {
            y = page.NewPage();
            // The header is repeated only above later rows; row 0 is the header and is drawn just
            // below.
            if (r > 0) draw(lay(table.rows[0], page.Bold()), page.Bold());
        }
        draw(laid, font);
    }
    return y + kLine / 2;
}

void DrawSketchTo(Page& page, double x, double y, double side, const Diameters& d, int k, QString& scaleText)
{
    // The widest of the ring's circles and the sun with a satellite on either side; the extra 4 mm
    // leave a border round the set. With da2 = 120 as the widest, 124 mm goes into a side of 70 at
    // 1 : 2.
    const double setMm = std::max({d.da2, d.dw2, d.da1 + 2 * d.daS}) + 4;
    const double s = DrawingScale(setMm, side, scaleText);
    QPainter& p = page.Painter();
    const QPointF centre = page.At(x + side / 2, y + side / 2);
    const auto circle = [&](const QColor& colour, const QPointF& at, double diameterMm, double penMm) {
        // A diameter that is undefined or not positive drops only its own circle.
        if (!std::isfinite(diameterMm) || diameterMm <= 0) return;
        // Pen widths are paper millimetres and stay the same at every scale; only the diameters
        // are multiplied by s.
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
    // At this distance the dw circles of sun and satellite touch: dw1 = 40 and dwS = 30 give R =
    // 35, which is 20 + 15.
    const double R = (d.dw1 + d.dwS) / 2;
    // Bounds the loop for a large k; the angle below divides by the same number, so the circles
    // stay evenly spread.
    const int drawn = std::min(k, 360);
    for (int i = 0; i < drawn && std::isfinite(R); ++i) {
        const double phi = i * 2 * std::numbers::pi / drawn;
        // Starts at the top and goes clockwise. The cosine is negated because y grows downwards on
        // the page.
        const QPointF at = centre + QPointF(page.Dots(s * R * std::sin(phi)), -page.Dots(s * R * std::cos(phi)));
        circle(kSatelliteQColor, at, d.daS, 0.35);
        circle(kSatelliteQColor, at, d.dwS, 0.15);
        circle(kCarrierQColor, at, 0.25 * d.dwS, 0.25);
    }
}

}  // namespace

DataSheet::DataSheet(const SessionState& session, TForm2& designer, DesignFiles& files, QObject* parent)
    : QObject(parent), session_(session), designer_(designer)
{
    // The handlers keep this object's pointer, so it must live as long as files can call them.
    files.SetSheetHandlers([this](QWidget* from) { Print(from); }, [this](QWidget* from) { ExportPdf(from); });
}

void DataSheet::Paint(QPagedPaintDevice& device) const
{
    const SessionState& g = session_;
    Page page(device);
    double y = kTop;
    const double x = kMargin;
    page.Text(x, y, tr("Jednoduchá planetovka – list vybraného řešení"), page.Title());
    y += 2 * kLine;

    page.Text(x, y, tr("Cíl"), page.Bold());
    y += kLine;
    page.Text(x, y, tr("Převod u = %1 (zadaný %2), %3").arg(Fixed(g.u, 3), Fixed(g.uTarget, 3), ModeText(g.ModeCode)),
              page.Body());
    y += 1.5 * kLine;

    // The calculator's values, member by member.
    DetailsTable members{tr("Výkon, otáčky a moment členů"),
                         {{tr("člen"), QStringLiteral("P [kW]"), tr("n [ot/min]"), QStringLiteral("T [Nm]")}}};
    for (Member m : kMembers)
        members.rows.push_back(
            {QLatin1String(NameOf(m)), Fixed(PowerOf(g, m), 3), Fixed(SpeedOf(g, m), 3), Fixed(TorqueOf(g, m), 3)});
    y = DrawTable(page, x, y, members, {20, 35, 35, 35});

    // The designer's parameters as its fields show them.
    const DesignParams& p = designer_.Params();
    // The fields are built over a copy, which leaves the designer's own parameters untouched.
    DesignParams shown = p;
    // Paired with the fields by position alone: a field added, removed or moved in DesignFields
    // needs the same change here.
    static const char* const kNames[] = {"k",     "z1min",   "z1max",  "zSmin", "zSmax", "z2max",
                                         "Δ [%]", "mn [mm]", "αn [°]", "β [°]", "haS*",  QT_TR_NOOP("krok x"),
                                         "x1min", "x1max",   "xSmin",  "xSmax", "x2min", "x2max"};
    // The single empty row takes the header's place, so the parameters below it print in the body
    // font.
    DetailsTable params{tr("Parametry návrhu"), {{}}};
    QStringList line;
    int i = 0;
    for (const DesignField& f : DesignFields(shown, g.uTarget)) {
        line << QStringLiteral("%1 = %2").arg(tr(kNames[i++]), QString::fromStdString(ParameterText(f)));
        // Only full rows of six are stored. The 18 names make three; keep the count a multiple of
        // six or add the remainder after the loop.
        if (line.size() == 6) {
            params.rows.push_back(line);
            line.clear();
        }
    }
    // Every column takes this one width: six of 29 mm span 174 mm, the A4 width between the
    // margins.
    y = DrawTable(page, x, y, params, {29});

    const std::optional<SolutionRecord> chosen = designer_.ChosenSet();
    if (!chosen) {
        page.Text(x, y, tr("Není vybráno žádné řešení."), page.Body());
        return;
    }
    // The chosen set's tables, as the details window shows them, then its
    // load rating, on a page of its own where it does not fit under them.
    const DetailsDialog& details = designer_.ChosenDetails();
    page.Text(x, y, details.Heading(), page.Body());
    y += 1.5 * kLine;
    const std::vector<DetailsTable> tables = details.Tables();
    // The last table has its own narrower columns; the others share one set of widths.
    for (std::size_t t = 0; t < tables.size(); ++t)
        y = DrawTable(
            page, x, y, tables[t],
            t + 1 < tables.size() ? std::vector<double>{62, 30, 30, 30} : std::vector<double>{30, 18, 26, 22});
    const QStringList ratingLines = details.RatingHeading().split(QLatin1Char('\n'));
    // The heading is printed in either case; without a rating only its tables are left out.
    const std::vector<DetailsTable> ratingTables = details.HasRating() ? details.RatingTables()
                                                                       : std::vector<DetailsTable>{};
    // Estimates the height with every cell on one line: a table needs its rows, a title and half a
    // line of gap. Two heading lines and one table of five rows make 9.5 lines, or 49.4 mm.
    // Wrapped cells aren't counted, but DrawTable still breaks pages by itself.
    double ratingHeight = static_cast<double>(ratingLines.size() + 1) * kLine;
    for (const DetailsTable& t : ratingTables) ratingHeight += (static_cast<double>(t.rows.size()) + 1.5) * kLine;
    if (y + ratingHeight > page.Bottom()) y = page.NewPage();
    for (const QString& ratingLine : ratingLines) {
        page.Text(x, y, ratingLine, page.Body());
        y += kLine;
    }
    y += kLine / 2;
    for (const DetailsTable& t : ratingTables) y = DrawTable(page, x, y, t, {62, 28, 28, 28, 28});

    // The sketch to scale, under the tables or on a page of its own.
    if (y + kSketchMost + 2 * kLine > page.Bottom()) y = page.NewPage();
    const Candidate c{chosen->z1, chosen->zS, chosen->z2, chosen->x1, chosen->xS};
    MeshState mesh;
    // The diameters are worked out again from the chosen set and the designer's current
    // parameters; sketch and caption share this result.
    const Diameters d = SolutionDiameters(c, p, PrepareTransverse(p.alphaN, p.beta), mesh);
    QString scale;
    // Must come before the caption, as it fills in the scale text printed there.
    DrawSketchTo(page, x, y + kLine, kSketchMost, d, p.k, scale);
    page.Text(x + kSketchMost + 6, y + 2 * kLine, tr("Náčrt v měřítku %1").arg(scale), page.Body());
    page.Text(
        x + kSketchMost + 6, y + 3 * kLine,
        QStringLiteral("da1 = %1 mm, da2 = %2 mm, daS = %3 mm").arg(Fixed(d.da1, 3), Fixed(d.da2, 3), Fixed(d.daS, 3)),
        page.Body());
}

// Returns an empty string on success, otherwise the message to show the user.
QString DataSheet::WritePdf(const QString& path) const
{
    // Written beside the file and renamed when complete, as the other files.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return tr("PDF nelze uložit do souboru „%1“ (%2).").arg(path, file.errorString());
    {
        // The inner block destroys the writer, which finishes the document, before commit() puts
        // the file in place.
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setTitle(tr("Planetovka – list vybraného řešení"));
        pdf.setCreator(QStringLiteral("planetovka"));
        Paint(pdf);
    }
    if (!file.commit()) return tr("PDF nelze uložit do souboru „%1“ (%2).").arg(path, file.errorString());
    return {};
}

void DataSheet::Print(QWidget* from)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, from);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Cancelling leaves the printer unused, since painting would start the job.
    if (dialog.exec() != QDialog::Accepted) return;
    Paint(printer);
}

void DataSheet::ExportPdf(QWidget* from)
{
    QString path;
    // When ask_ is set, it supplies the path and no file dialog opens.
    if (ask_) {
        path = ask_(from);
    } else {
        QFileDialog dialog(from, tr("Exportovat PDF"));
        dialog.setObjectName(QStringLiteral("PdfDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({tr("Dokumenty PDF (*.pdf)"), tr("Všechny soubory (*)")});
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(QStringLiteral("planetovka.pdf"));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            path = dialog.selectedFiles().first();
    }
    // An empty path means the user cancelled, so nothing is written and no message appears.
    if (path.isEmpty()) return;
    if (const QString problem = WritePdf(path); !problem.isEmpty()) ShowMessage(from, CoreText(kErrorCaption), problem);
}

}  // namespace planetovka
