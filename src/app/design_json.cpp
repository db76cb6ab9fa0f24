/*
 * Turns a Design into JSON text and back, and moves that text to and from a file. Tables pair each
 * key with a pointer to the member it stands for, and the writer and the reader walk the same
 * tables, so the two stay in step. Reading passes through size, JSON syntax, format name, version,
 * the sections one by one and at last CheckDesign; the first thing wrong ends it with a Czech text
 * in place of a design. Writing returns such a text too, empty on success.
 */
#include "app/design_json.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/list_export.h"
#include "entry/core_texts.h"

namespace planetovka {

namespace {

// The keys of each section, one table for the writer and the reader.
struct IntKey {
    // The name in the file and the member it fills: with {"z1", &CalculatorDesign::z1},
    // d.calculator.*k.value is d.calculator.z1, to write from or to read into.
    const char* key;
    int CalculatorDesign::*value;
};
// The reader demands each key of this table. Renaming one, or adding one, would make files already
// saved be refused for a missing value; a later addition needs optional reading, as
// kLaterLimitKeys has.
constexpr IntKey kCalculatorInts[] = {
    {"mode", &CalculatorDesign::ModeCode},
    {"prevMode", &CalculatorDesign::PrevModeCode},
    {"savedMode", &CalculatorDesign::SavedModeCode},
    {"diffMode", &CalculatorDesign::DiffModeCode},
    {"lastInput", &CalculatorDesign::LastInput},
    {"z1", &CalculatorDesign::z1},
    {"zS", &CalculatorDesign::zS},
    {"z2", &CalculatorDesign::z2},
};
struct RatioKey {
    const char* key;
    double CalculatorDesign::*value;
};
constexpr RatioKey kCalculatorRatios[] = {
    {"u", &CalculatorDesign::u}, {"uTarget", &CalculatorDesign::uTarget}, {"u1U", &CalculatorDesign::u1U}};
struct MemberKey {
    const char* key;
    double MemberQuantities::*value;
};
// These members sit in the nested q but are written straight into the "calculator" section, so
// their keys must differ from those of the two tables above. Keys are case-sensitive.
constexpr MemberKey kMemberValues[] = {
    {"P1", &MemberQuantities::P1}, {"P2", &MemberQuantities::P2}, {"PU", &MemberQuantities::PU},
    {"n1", &MemberQuantities::n1}, {"n2", &MemberQuantities::n2}, {"nU", &MemberQuantities::nU},
    {"T1", &MemberQuantities::T1}, {"T2", &MemberQuantities::T2}, {"TU", &MemberQuantities::TU},
};

struct ParamIntKey {
    const char* key;
    int DesignParams::*value;
};
constexpr ParamIntKey kParamInts[] = {
    {"k", &DesignParams::k},         {"z1min", &DesignParams::z1min}, {"z1max", &DesignParams::z1max},
    {"zSmin", &DesignParams::zSmin}, {"zSmax", &DesignParams::zSmax}, {"z2max", &DesignParams::z2max},
};
struct ParamRealKey {
    const char* key;
    double DesignParams::*value;
};
// Two keys are shorter than their members: "alphaN" stands for alphaNDeg and "beta" for betaDeg.
// The file therefore does not say that these values are in degrees.
constexpr ParamRealKey kParamReals[] = {
    {"Delta", &DesignParams::Delta},  {"mn", &DesignParams::mn},       {"alphaN", &DesignParams::alphaNDeg},
    {"beta", &DesignParams::betaDeg}, {"haS", &DesignParams::haS},     {"xStep", &DesignParams::xStep},
    {"x1min", &DesignParams::x1min},  {"x1max", &DesignParams::x1max}, {"xSmin", &DesignParams::xSmin},
    {"xSmax", &DesignParams::xSmax},  {"x2min", &DesignParams::x2min}, {"x2max", &DesignParams::x2max},
};

struct LimitKey {
    const char* key;
    double CheckLimits::*value;
};
// Required in each file, unlike the table that follows.
constexpr LimitKey kLimitKeys[] = {
    {"contactRatio1S", &CheckLimits::contactRatio1S}, {"contactRatioS2", &CheckLimits::contactRatioS2},
    {"tipThickness", &CheckLimits::tipThickness},     {"undercut", &CheckLimits::undercut},
    {"interference", &CheckLimits::interference},
};
// The limits and the tool added after the first files: read where a file
// has them, else left at their defaults.
constexpr LimitKey kLaterLimitKeys[] = {
    {"workingAngleMin", &CheckLimits::workingAngleMin},
    {"workingAngleMax", &CheckLimits::workingAngleMax},
    {"clearance", &CheckLimits::clearance},
    {"form", &CheckLimits::form},
    {"toolAddendum", &CheckLimits::toolAddendum},
    {"toolTipRadius", &CheckLimits::toolTipRadius},
    {"ringAddendum", &CheckLimits::ringAddendum},
};

struct LoadRealKey {
    const char* key;
    double RatingInputs::*value;
};
// Required as soon as a file has a "load" section; a file may lack the whole section, but not a
// part of it.
constexpr LoadRealKey kLoadReals[] = {
    {"b", &RatingInputs::b},
    {"bPerD1", &RatingInputs::bPerD1},
    {"KA", &RatingInputs::KA},
    {"Kgamma", &RatingInputs::Kgamma},
    {"KV", &RatingInputs::KV},
    {"KHbeta", &RatingInputs::KHbeta},
    {"KHalpha", &RatingInputs::KHalpha},
    {"lifeHours", &RatingInputs::lifeHours},
    {"SHmin", &RatingInputs::SHmin},
    {"SFmin", &RatingInputs::SFmin},
};
// What is stored is a position, not a name, so reordering the materials would give saved files
// other ones.
struct LoadIntKey {
    const char* key;
    int RatingInputs::*value;
};
// A material by its place in the program's table of materials.
constexpr LoadIntKey kLoadInts[] = {
    {"material1", &RatingInputs::material1},
    {"materialS", &RatingInputs::materialS},
    {"material2", &RatingInputs::material2},
};
// Which face width is in force.
struct WidthModeKey {
    const char* text;
    FaceWidthMode mode;
};
// The texts are compared exactly on reading. A new mode needs a row here: without one the writer
// would leave "widthMode" out, and the reader would refuse the file.
constexpr WidthModeKey kWidthModes[] = {{"mm", FaceWidthMode::Millimetres}, {"b/d1", FaceWidthMode::PerD1}};

struct ChosenIntKey {
    const char* key;
    int SolutionRecord::*value;
};
// Of a chosen set, the file holds the three tooth counts here and the six reals of the next table,
// nothing else of the record.
constexpr ChosenIntKey kChosenInts[] = {
    {"z1", &SolutionRecord::z1}, {"zS", &SolutionRecord::zS}, {"z2", &SolutionRecord::z2}};
struct ChosenRealKey {
    const char* key;
    double SolutionRecord::*value;
};
constexpr ChosenRealKey kChosenReals[] = {
    {"x1", &SolutionRecord::x1},   {"xS", &SolutionRecord::xS}, {"x2", &SolutionRecord::x2},
    {"gap", &SolutionRecord::gap}, {"D", &SolutionRecord::D},   {"aw", &SolutionRecord::aw},
};

// Names a value for the messages, for example "load.KA".
QString Key(const char* section, const char* key)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(section), QLatin1String(key));
}

// Reads the values of one section, remembering the first that is missing or
// of the wrong kind.
class SectionReader {
public:
    // `problem` is shared by the readers of all sections and must outlive them. If the section is
    // missing or is not an object, object_ stays empty and the problem is set, so the reads that
    // follow do nothing.
    SectionReader(const QJsonObject& root, const char* section, QString& problem) : section_(section), problem_(problem)
    {
        const QJsonValue v = root.value(QLatin1String(section));
        if (!v.isObject()) {
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "V souboru chybí oddíl „%1“.")
                     .arg(QLatin1String(section)));
            return;
        }
        object_ = v.toObject();
    }

    // On failure `out` keeps its former value. The test after Value covers both a key just found
    // missing and a problem left by an earlier read.
    void Real(const char* key, double& out)
    {
        const QJsonValue v = Value(key);
        if (!problem_.isEmpty()) return;
        if (!v.isDouble()) {
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "Hodnota „%1“ v souboru není číslo.")
                     .arg(Key(section_, key)));
            return;
        }
        out = v.toDouble();
    }
    // JSON has one kind of number, so the value is read as a double and then narrowed.
    void Int(const char* key, int& out)
    {
        double d = 0;
        Real(key, d);
        if (!problem_.isEmpty()) return;
        // The range is tested before the cast, because casting a double outside int's range is
        // undefined. So 17.0 is taken as 17, while 17.5 and 3000000000 are both refused as not
        // whole numbers.
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::floor(d)) {
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "Hodnota „%1“ v souboru není celé číslo.")
                     .arg(Key(section_, key)));
            return;
        }
        out = static_cast<int>(d);
    }
    void Text(const char* key, QString& out)
    {
        const QJsonValue v = Value(key);
        if (!problem_.isEmpty()) return;
        if (!v.isString()) {
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "Hodnota „%1“ v souboru není text.")
                     .arg(Key(section_, key)));
            return;
        }
        out = v.toString();
    }
    // Keeps the first problem: later ones are often its consequences, and the user is shown one
    // text.
    void Fail(const QString& text)
    {
        if (problem_.isEmpty()) problem_ = text;
    }
    void Bool(const char* key, bool& out)
    {
        const QJsonValue v = Value(key);
        if (!problem_.isEmpty()) return;
        if (!v.isBool()) {
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "Hodnota „%1“ v souboru není true ani false.")
                     .arg(Key(section_, key)));
            return;
        }
        out = v.toBool();
    }

private:
    // Returns an undefined value without a lookup once something has failed. A key that is present
    // with null is not undefined, so it passes here and is refused by the caller as the wrong
    // kind.
    QJsonValue Value(const char* key)
    {
        if (!problem_.isEmpty()) return {};
        const QJsonValue v = object_.value(QLatin1String(key));
        if (v.isUndefined())
            Fail(QCoreApplication::translate("planetovka::DesignFiles", "V souboru chybí hodnota „%1“.")
                     .arg(Key(section_, key)));
        return v;
    }

    // Held as a bare pointer, so the section name must live as long as the reader; the callers
    // pass literals.
    const char* section_;
    QString& problem_;
    QJsonObject object_;
};

// Puts the common opening before each reason, so the reasons are written as its continuation, in
// lower case and with their own full stop.
QString Refused(const QString& why)
{
    return QCoreApplication::translate("planetovka::DesignFiles", "Návrh nelze otevřít: %1").arg(why);
}

}  // namespace

// Writes what it is given without checking it; SaveFile runs CheckDesign first.
QByteArray DesignToJson(const Design& d)
{
    QJsonObject calculator;
    for (const IntKey& k : kCalculatorInts) calculator.insert(QLatin1String(k.key), d.calculator.*k.value);
    // Written by hand because it is a bool and the tables hold ints and doubles; the reader has a
    // matching line of its own.
    calculator.insert(QStringLiteral("differentialEntered"), d.calculator.DifferentialEntered);
    for (const RatioKey& k : kCalculatorRatios) calculator.insert(QLatin1String(k.key), d.calculator.*k.value);
    for (const MemberKey& k : kMemberValues) calculator.insert(QLatin1String(k.key), d.calculator.q.*k.value);

    QJsonObject designer;
    for (const ParamIntKey& k : kParamInts) designer.insert(QLatin1String(k.key), d.params.*k.value);
    for (const ParamRealKey& k : kParamReals) designer.insert(QLatin1String(k.key), d.params.*k.value);

    QJsonObject limits;
    for (const LimitKey& k : kLimitKeys) limits.insert(QLatin1String(k.key), d.limits.*k.value);
    for (const LimitKey& k : kLaterLimitKeys) limits.insert(QLatin1String(k.key), d.limits.*k.value);

    QJsonObject load;
    // Writes the text of the one row whose mode is in force, "mm" or "b/d1". Both width values are
    // written in any case, so the one not in force is kept as well.
    for (const WidthModeKey& w : kWidthModes)
        if (w.mode == d.load.widthMode) load.insert(QStringLiteral("widthMode"), QLatin1String(w.text));
    for (const LoadRealKey& k : kLoadReals) load.insert(QLatin1String(k.key), d.load.*k.value);
    for (const LoadIntKey& k : kLoadInts) load.insert(QLatin1String(k.key), d.load.*k.value);

    // Without a chosen set the key is still written, as null; the reader treats null and a missing
    // key alike.
    QJsonValue chosen(QJsonValue::Null);
    if (d.chosen) {
        QJsonObject set;
        for (const ChosenIntKey& k : kChosenInts) set.insert(QLatin1String(k.key), (*d.chosen).*k.value);
        for (const ChosenRealKey& k : kChosenReals) set.insert(QLatin1String(k.key), (*d.chosen).*k.value);
        chosen = set;
    }

    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kDesignFormatName));
    root.insert(QStringLiteral("version"), kDesignFormatVersion);
    root.insert(QStringLiteral("calculator"), calculator);
    root.insert(QStringLiteral("designer"), designer);
    root.insert(QStringLiteral("limits"), limits);
    root.insert(QStringLiteral("load"), load);
    root.insert(QStringLiteral("chosen"), chosen);
    // QJsonObject orders its keys by itself, so the order of the inserts above does not show in
    // the file.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Returns either a design and an empty text or no design and the reason. No partly read design
// ever leaves this method.
DesignRead DesignFromJson(const QByteArray& bytes)
{
    if (bytes.size() > kMostDesignBytes)
        return {{},
                Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor je příliš velký na návrh."))};
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // The parser's offset counts from 0 and the message from 1, so offset 41 is told as 42.
    if (error.error != QJsonParseError::NoError) {
        // A file that stops inside its text was cut off; anything else that
        // is no JSON is damaged, or no design file at all.
        if (bytes.trimmed().startsWith('{'))
            return {{},
                    Refused(QCoreApplication::translate("planetovka::DesignFiles",
                                                        "soubor je poškozený nebo neúplný (chyba na znaku %1).")
                                .arg(error.offset + 1))};
        return {{}, Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor není návrh planetovky."))};
    }
    // For a document that is an array, object() gives an empty object; valid JSON such as [1] is
    // then turned away by the next test.
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value(QStringLiteral("format")).toString() != QLatin1String(kDesignFormatName))
        return {{}, Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor není návrh planetovky."))};
    const QJsonValue version = root.value(QStringLiteral("version"));
    // A missing version, the text "1", 0 and 1.5 all end here.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        return {
            {},
            Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor neudává platnou verzi formátu."))};
    // Tested apart from the line above so that the user learns the file is newer, not damaged.
    // Older versions go on, and what they lack is left at its default.
    if (version.toDouble() > kDesignFormatVersion)
        return {{},
                Refused(QCoreApplication::translate("planetovka::DesignFiles",
                                                    "soubor je z novější verze programu (formát %1, tento program čte "
                                                    "formát %2).")
                            .arg(version.toDouble())
                            .arg(kDesignFormatVersion))};

    // Starts from the defaults of Design, which stand for each optional value the file does not
    // have.
    Design d;
    QString problem;
    {
        // No test is needed between the sections: once `problem` is set, later readers do nothing,
        // so the text shown is about the first fault in reading order.
        SectionReader r(root, "calculator", problem);
        for (const IntKey& k : kCalculatorInts) r.Int(k.key, d.calculator.*k.value);
        r.Bool("differentialEntered", d.calculator.DifferentialEntered);
        for (const RatioKey& k : kCalculatorRatios) r.Real(k.key, d.calculator.*k.value);
        for (const MemberKey& k : kMemberValues) r.Real(k.key, d.calculator.q.*k.value);
    }
    {
        SectionReader r(root, "designer", problem);
        for (const ParamIntKey& k : kParamInts) r.Int(k.key, d.params.*k.value);
        for (const ParamRealKey& k : kParamReals) r.Real(k.key, d.params.*k.value);
    }
    {
        SectionReader r(root, "limits", problem);
        for (const LimitKey& k : kLimitKeys) r.Real(k.key, d.limits.*k.value);
        // Looked up again because the reader keeps its object to itself. If "limits" is no object
        // this one is empty, and the loop below reads nothing.
        const QJsonObject limits = root.value(QStringLiteral("limits")).toObject();
        for (const LimitKey& k : kLaterLimitKeys)
            if (limits.contains(QLatin1String(k.key))) r.Real(k.key, d.limits.*k.value);
    }
    // Null or no key at all means that no set was chosen; anything else must be an object with all
    // nine values.
    const QJsonValue chosen = root.value(QStringLiteral("chosen"));
    if (problem.isEmpty() && !chosen.isNull() && !chosen.isUndefined()) {
        SolutionRecord set;
        SectionReader r(root, "chosen", problem);
        for (const ChosenIntKey& k : kChosenInts) r.Int(k.key, set.*k.value);
        for (const ChosenRealKey& k : kChosenReals) r.Real(k.key, set.*k.value);
        // Assigned even if a value failed to read, which does no harm: `problem` is then set and
        // the whole design is dropped below.
        d.chosen = set;
    }
    // The load inputs: a file written before the program rated the sets has
    // none, and is rated with the dialog's defaults.
    if (problem.isEmpty() && !root.value(QStringLiteral("load")).isUndefined()) {
        SectionReader r(root, "load", problem);
        QString width;
        r.Text("widthMode", width);
        for (const LoadRealKey& k : kLoadReals) r.Real(k.key, d.load.*k.value);
        for (const LoadIntKey& k : kLoadInts) r.Int(k.key, d.load.*k.value);
        const auto mode = std::find_if(std::begin(kWidthModes), std::end(kWidthModes),
                                       [&width](const WidthModeKey& w) { return width == QLatin1String(w.text); });
        // If "widthMode" itself could not be read, `width` is still empty and matches no row, but
        // Fail keeps the earlier and more exact problem.
        if (mode != std::end(kWidthModes))
            d.load.widthMode = mode->mode;
        else
            r.Fail(QCoreApplication::translate("planetovka::DesignFiles",
                                               "Hodnota „load.widthMode“ v souboru není „mm“ ani „b/d1“."));
    }
    // Further sections of a version 1 file are read here, each by its own
    // table.
    if (!problem.isEmpty()) return {{}, Refused(problem)};

    // Values of the right kind need not make a design, so the same check as before saving has the
    // last word. Its texts come without a full stop, which is added here.
    const std::string broken = CheckDesign(d, CoreTextUtf8);
    if (!broken.empty()) return {{}, Refused(QString::fromStdString(broken) + QLatin1Char('.'))};
    return {d, {}};
}

DesignRead ReadDesignFile(const QString& path)
{
    QFile file(path);
    // An open that fails is split in two, since a file that is gone calls for another answer from
    // the user than one that cannot be read.
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            return {
                {},
                Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor „%1“ neexistuje.").arg(path))};
        return {{},
                Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor „%1“ nelze číst (%2).")
                            .arg(path, file.errorString()))};
    }
    if (QFileInfo(path).isDir())
        return {{}, Refused(QCoreApplication::translate("planetovka::DesignFiles", "„%1“ je složka.").arg(path))};
    // One byte more than the limit is asked for: a file that is too large then yields
    // kMostDesignBytes + 1 bytes, which DesignFromJson refuses by size, and the rest is never
    // loaded.
    const QByteArray bytes = file.read(kMostDesignBytes + 1);
    // A failed read can still return some bytes; without this test they would be reported as a
    // damaged design.
    if (file.error() != QFileDevice::NoError)
        return {{},
                Refused(QCoreApplication::translate("planetovka::DesignFiles", "soubor „%1“ nelze číst (%2).")
                            .arg(path, file.errorString()))};
    return DesignFromJson(bytes);
}

// Returns an empty text when the file is written, otherwise the reason as a whole sentence ready
// to show. The design is expected to have been checked already.
QString WriteDesignFile(const QString& path, const Design& d)
{
    const QByteArray text = DesignToJson(d);
    const QString folder = QFileInfo(path).absolutePath();
    AtomicFile file;
    // The steps run in this order and stop at the first that fails, so Commit is reached after a
    // complete Write. `file` is declared outside the condition so that its reason can be asked for
    // below.
    if (file.Open(QFile::encodeName(path).toStdString()) && file.Write(text.constData(), text.size()) && file.Commit())
        return {};
    // The reasons a user can act on have their own texts, naming the folder or the file, whichever
    // is concerned.
    switch (file.Failure()) {
    case AtomicFile::Problem::NoFolder:
        return QCoreApplication::translate("planetovka::DesignFiles", "Návrh nelze uložit: složka „%1“ neexistuje.")
            .arg(folder);
    case AtomicFile::Problem::IsFolder:
        return QCoreApplication::translate("planetovka::DesignFiles", "Návrh nelze uložit: „%1“ je složka.").arg(path);
    case AtomicFile::Problem::NoPermission:
        return QCoreApplication::translate("planetovka::DesignFiles",
                                           "Návrh nelze uložit: do složky „%1“ nelze zapisovat.")
            .arg(folder);
    case AtomicFile::Problem::NoSpace:
        return QCoreApplication::translate("planetovka::DesignFiles",
                                           "Návrh nelze uložit: na disku není dost místa. Soubor „%1“ nebyl zapsán.")
            .arg(path);
    // Any other reason is told with the error number from the system.
    default:
        return QCoreApplication::translate("planetovka::DesignFiles",
                                           "Návrh nelze uložit do souboru „%1“ (chyba systému %2).")
            .arg(path)
            .arg(file.Error());
    }
}

}  // namespace planetovka
