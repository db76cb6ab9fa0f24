#include "check_cells.h"

#include <QCoreApplication>
#include <cmath>

#include "core_texts.h"
#include "load_fields.h"
#include "numformat.h"
#include "solution_model.h"

namespace planetovka {

namespace {

constexpr const char* kContext = "planetovka::CheckCells";

QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// A figure as the checks' cells write it: three significant digits, "–" for
// what is not a number.
QString Figure(double value, const QString& decimalPoint)
{
    if (!std::isfinite(value)) return QStringLiteral("–");
    return QString::fromStdString(FormatGeneral(value, 3, decimalPoint.toStdString()));
}

}  // namespace

QString CheckCaption(CheckColumn column) { return CoreText(CheckColumnCaption(column)); }

QString VerdictText(const std::string& coreText)
{
    // The core joins the short names with ", ", which no name holds.
    const QStringList names = QString::fromStdString(coreText).split(QStringLiteral(", "));
    QStringList shown;
    for (const QString& name : names) shown << CoreText(name.toStdString());
    return shown.join(QStringLiteral(", "));
}

QString CheckCell(ListChecks& checks, std::int64_t row, CheckColumn column)
{
    const std::string text = CheckCellText(checks.Row(row), column, DecimalSeparator());
    if (column == CheckColumn::Verdict) return VerdictText(text);
    return QString::fromStdString(text);
}

QString CheckToolTipText(const RowChecks& row, const CheckLimits& limits, const QString& decimalPoint,
                         const RatingInputs& rating)
{
    if (!row.Any()) return QString();
    const auto figure = [&](double v) { return Figure(v, decimalPoint); };
    QString text = QCoreApplication::translate("planetovka::CheckCells", "Nevyhovuje:");
    for (int i = 0; i < kCheckCount; ++i) {
        const auto c = static_cast<Check>(i);
        if (!row.failures.Has(c)) continue;
        const double value = row.figures.Of(c);
        const CheckReading read = ReadCheck(CheckFigures{}, limits, c);
        const QString name = CoreText(CheckName(c)), meaning = CoreText(CheckMeaning(c));
        text += QLatin1Char('\n');
        if (value > read.upper)
            text += QCoreApplication::translate("planetovka::CheckCells", "%1: %2, mez ≤ %3, přebývá %4 – %5")
                        .arg(name, figure(value), figure(read.upper), figure(value - read.upper), meaning);
        else if (std::isfinite(value))
            text += QCoreApplication::translate("planetovka::CheckCells", "%1: %2, mez %3, chybí %4 – %5")
                        .arg(name, figure(value), figure(read.limit), figure(read.limit - value), meaning);
        else
            text += QCoreApplication::translate("planetovka::CheckCells", "%1: %2, mez %3 – %4")
                        .arg(name, figure(value), figure(read.limit), meaning);
    }
    const RowRating& r = row.figures.rating;
    if (r.rated && !std::isfinite(r.SH))
        return text + QLatin1Char('\n') +
               QCoreApplication::translate("planetovka::CheckCells",
                                           "SH, SF: – – sadu nelze hodnotit (nekonečná nebo neurčená hodnota napětí)");
    const auto safety = [&](const char* name, double value, double least, const QString& meaning) {
        text += QLatin1Char('\n');
        text += QCoreApplication::translate("planetovka::CheckCells", "%1: %2, mez %3, chybí %4 – %5")
                    .arg(QString::fromLatin1(name), figure(value), figure(least), figure(least - value), meaning);
    };
    if (r.SHFails)
        safety("SH", r.SH, rating.SHmin,
               QCoreApplication::translate("planetovka::CheckCells", "nejmenší bezpečnost v dotyku (pitting) ze čtyř boků"));
    if (r.SFFails)
        safety("SF", r.SF, rating.SFmin,
               QCoreApplication::translate("planetovka::CheckCells", "nejmenší bezpečnost v ohybu paty zubu ze tří kol"));
    return text;
}

QString CheckRowToolTip(ListChecks& checks, std::int64_t row)
{
    return CheckToolTipText(checks.Row(row), checks.Limits(), QString::fromStdString(std::string(DecimalSeparator())),
                            checks.Load());
}

QString OperatingPointToolTip(int mode, double T1, double n1U)
{
    if (mode < 1 || mode > 6) return CoreText(kDifferentialMessage);
    if (!(T1 > 0)) return CoreText(kNoTorqueMessage);
    const QString whose = mode <= 2 ? Tr(QT_TRANSLATE_NOOP("planetovka::CheckCells", "reakční moment drženého kola 1"))
                                    : Tr(QT_TRANSLATE_NOOP("planetovka::CheckCells", "moment centrálního kola 1"));
    return QCoreApplication::translate("planetovka::CheckCells", "Hodnotí se T1 = %1 N·m (%2), n1 − nU = %3 ot/min")
        .arg(QString::fromStdString(FormatFixed(T1, 2)), whose, QString::fromStdString(FormatFixed(n1U, 1)));
}

}  // namespace planetovka
