// The English catalogue against the sources: lupdate run over the windows'
// sources into a copy of the catalogue in the tree finds every text of the
// contexts finished; placeholders and edge blanks survive the
// translation; the table of the core's texts holds exactly the core's texts
// in words; and the language is chosen as the command line asks.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <map>
#include <vector>

#include "app/language.h"
#include "core/check_texts.h"
#include "core/checks.h"
#include "core/design_file.h"
#include "core/design_params.h"
#include "core/field_rule.h"
#include "core/limit_fields.h"
#include "core/list_columns.h"
#include "core/load_fields.h"
#include "core/materials.h"
#include "core/modes.h"
#include "entry/core_texts.h"

using namespace planetovka;

namespace {

// One message of a catalogue, as lupdate wrote it.
struct Message {
    QString context, source, comment, translation, type;  // type: "", "unfinished", "vanished", "obsolete"
};

std::vector<Message> ReadCatalogue(const QString& path, QString* error)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            m = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            messages.push_back(m);
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// The contexts of the catalogue, every one translated.  A context lupdate
// finds that this table does not list fails the test, so that a new window's
// texts are not forgotten.
constexpr const char* kContexts[] = {
    "planetovka::TForm1",     "planetovka::CoreTexts",     "planetovka::EntryController",
    "planetovka::TForm2",     "planetovka::DetailsDialog", "planetovka::LimitsDialog",
    "planetovka::LoadDialog", "planetovka::DesignFiles",   "planetovka::DataSheet",
};

bool Listed(const QString& name)
{
    for (const char* context : kContexts)
        if (name == QLatin1String(context)) return true;
    return false;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

int LeadingBlanks(const QString& s)
{
    return int(s.size() - QString(s).remove(QRegularExpression(QStringLiteral("^ +"))).size());
}
int TrailingBlanks(const QString& s)
{
    return int(s.size() - QString(s).remove(QRegularExpression(QStringLiteral(" +$"))).size());
}

// A core text in words (a run of three letters, or a decimal comma) is one
// the table must translate; symbols and figures read the same in English.
bool InWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[a-zA-Záčďéěíňóřšťúůýž]{3,}"));
    static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
    return text.contains(word) || text.contains(comma);
}

// Core texts in words that read the same in English.
const QSet<QString> kSameInEnglish = {QStringLiteral("interference S-2"), QStringLiteral("b min")};

// Every text the core hands to a window, from the core's own tables.
QStringList CoreTextsOfTheCore()
{
    QStringList texts = {QString::fromUtf8(kFormatErrorMessage), QString::fromUtf8(kErrorCaption),
                         QString::fromUtf8(kInfoCaption)};
    for (const SingleBlockedMode& m : kSingleBlockedModes) texts << QString::fromUtf8(m.rangeText);
    DesignParams params;
    const double u = 4;
    for (const DesignField& f : DesignFields(params, u))
        for (const LimitTest& t : f.rule.tests) texts << QString::fromStdString(t.message);
    for (const LimitField& f : kLimitFields) texts << QString::fromUtf8(f.caption) << QString::fromUtf8(f.message);
    for (int c = 0; c < kCheckCount; ++c) {
        texts << QString::fromUtf8(CheckName(static_cast<Check>(c)));
        texts << QString::fromUtf8(CheckMeaning(static_cast<Check>(c)));
    }
    for (int c = 0; c < kCheckColumns; ++c) texts << QString::fromUtf8(CheckColumnCaption(static_cast<CheckColumn>(c)));
    for (const SolutionColumn& c : kSolutionColumns) texts << QString::fromUtf8(c.caption);
    for (const LoadField& f : kLoadFields) texts << QString::fromUtf8(f.caption) << QString::fromUtf8(f.message);
    for (const Material& m : kMaterials) texts << QString::fromUtf8(m.name);
    for (const char* t : {kNoTorqueMessage,
                          kDifferentialMessage,
                          kOperatingPoint,
                          kHeldGearTorque,
                          kSunGearTorque,
                          kFailsHeading,
                          kAboveUpperLimit,
                          kBelowLimit,
                          kNoFigure,
                          kNotRated,
                          kContactSafetyMeaning,
                          kBendingSafetyMeaning,
                          kUnknownModeMessage,
                          kModesDisagreeMessage,
                          kTeethOutOfRangeMessage,
                          kRatioOutOfRangeMessage,
                          kNegativeValuesMessage,
                          kHeldMemberTurnsMessage,
                          kNoWorkingSetMessage,
                          kMemberDisagreesMessage,
                          kNotASetMessage,
                          kUnknownMaterialMessage,
                          kWidthModeMessage})
        texts << QString::fromUtf8(t);
    texts.removeDuplicates();
    return texts;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::vector<Message> fresh_;  // the catalogue as lupdate leaves it after reading the sources
    std::vector<Message> kept_;   // the catalogue in the tree
    QString error_;

private slots:
    void initTestCase()
    {
        QString error;
        kept_ = ReadCatalogue(QStringLiteral(PLANETOVKA_CATALOGUE), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!kept_.empty(), "the catalogue in the tree holds no message");

        // lupdate over the sources into a copy: what a developer's
        // `update_translations` would write.
        if (!QFile::exists(QStringLiteral(PLANETOVKA_LUPDATE))) {
            error_ = QStringLiteral("lupdate is not installed (qt6-l10n-tools): ") + QStringLiteral(PLANETOVKA_LUPDATE);
            return;
        }
        QVERIFY(dir_.isValid());
        const QString copy = dir_.filePath(QStringLiteral("planetovka_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(PLANETOVKA_CATALOGUE), copy));
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QStringList args = QStringLiteral(PLANETOVKA_TRANSLATED_DIRS).split(QLatin1Char('|'));
        // The sources include the headers by their folder ("designer/…").
        args << QStringLiteral("-I") << QStringLiteral(PLANETOVKA_SOURCE_ROOT);
        args << QStringLiteral("-locations") << QStringLiteral("none") << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QStringLiteral(PLANETOVKA_LUPDATE), args);
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        fresh_ = ReadCatalogue(copy, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Every context lupdate finds is listed.
    void everyContextIsListed()
    {
        for (const auto* messages : {&kept_, &fresh_})
            for (const Message& m : *messages)
                QVERIFY2(Listed(m.context), qPrintable(QStringLiteral("unlisted context ") + m.context));
    }

    void contextFinished_data()
    {
        QTest::addColumn<QString>("context");
        for (const char* context : kContexts) QTest::newRow(context) << QString::fromLatin1(context);
    }

    // Every context has no unfinished text, none vanished from the
    // sources, none the sources hold that the catalogue lacks.
    void contextFinished()
    {
        QFETCH(QString, context);
        if (!error_.isEmpty()) QSKIP(qPrintable(error_));
        int seen = 0;
        for (const auto& [what, messages] : {std::pair{"in the tree", &kept_}, std::pair{"after lupdate", &fresh_}}) {
            for (const Message& m : *messages) {
                if (m.context != context) continue;
                ++seen;
                QVERIFY2(m.type.isEmpty() && !m.translation.isEmpty(),
                         qPrintable(QStringLiteral("%1 %2: \"%3\" is %4")
                                        .arg(QLatin1String(what), context, m.source,
                                             m.type.isEmpty() ? QStringLiteral("empty") : m.type)));
            }
        }
        // EntryController writes the core's texts and none of its own.
        if (context != QLatin1String("planetovka::EntryController"))
            QVERIFY2(seen > 0, qPrintable(QStringLiteral("no text of ") + context));
    }

    // The texts are assembled from pieces and arguments: every %n of the
    // source stays, and so do the blanks that join a piece to the next.
    void placeholdersAndBlanksKept()
    {
        for (const Message& m : kept_) {
            if (m.translation.isEmpty()) continue;
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(Placeholders(m.source) == Placeholders(m.translation), qPrintable(where));
            QVERIFY2(LeadingBlanks(m.source) == LeadingBlanks(m.translation), qPrintable(where));
            QVERIFY2(TrailingBlanks(m.source) == TrailingBlanks(m.translation), qPrintable(where));
        }
    }

    // The table of the core's texts holds each text in words that the core
    // hands to a window, character for character, and nothing else.
    void coreTableMatchesTheCore()
    {
        const QStringList core = CoreTextsOfTheCore();
        QSet<QString> table;
        for (const char* t : CoreTexts()) table.insert(QString::fromUtf8(t));
        for (const QString& t : core) {
            if (!InWords(t) || kSameInEnglish.contains(t)) continue;
            QVERIFY2(table.contains(t), qPrintable(QStringLiteral("the core's \"%1\" is not in the table").arg(t)));
        }
        for (const QString& t : table)
            QVERIFY2(core.contains(t), qPrintable(QStringLiteral("the table's \"%1\" is no text of the core").arg(t)));
    }

    void coreTextsInEnglish_data()
    {
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        QTest::newRow("format error") << QString::fromUtf8(kFormatErrorMessage)
                                      << QStringLiteral("Invalid number format, enter the value again");
        QTest::newRow("error caption") << QString::fromUtf8(kErrorCaption) << QStringLiteral("  Error !");
        QTest::newRow("range, decimal comma")
            << QString::fromUtf8(SingleBlocked(2).rangeText) << QStringLiteral("( 0.5 ... 1)");
        QTest::newRow("range, figures only") << QString::fromUtf8(SingleBlocked(3).rangeText) << QStringLiteral("> 2");
        QTest::newRow("check name") << QString::fromUtf8(CheckName(Check::Undercut1)) << QStringLiteral("undercut 1");
        QTest::newRow("symbol") << QString::fromUtf8(CheckName(Check::ContactRatio1S)) << QStringLiteral("εα1S");
        QTest::newRow("limit caption") << QString::fromUtf8(kLimitFields[2].caption)
                                       << QStringLiteral("Tooth thickness at the tip sa/mn ≥");
        QTest::newRow("column") << QString::fromUtf8(kSolutionColumns[6].caption) << QStringLiteral(" gap");
        QTest::newRow("not the core's") << QStringLiteral("Power P1 must be smaller")
                                        << QStringLiteral("Power P1 must be smaller");
    }

    // With English in force, the core's Czech texts read in English; back in
    // Czech, as the core wrote them.
    void coreTextsInEnglish()
    {
        QFETCH(QString, czech);
        QFETCH(QString, english);
        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(InstallLanguage(app, QStringLiteral("en")));
        QCOMPARE(CoreText(czech.toStdString()), english);
        QVERIFY(InstallLanguage(app, QStringLiteral("cs")));
        QCOMPARE(CoreText(czech.toStdString()), czech);
    }

    void languageFromArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        QTest::newRow("none") << QStringList{"planetovka"} << QString();
        QTest::newRow("--lang en") << QStringList{"planetovka", "--lang", "en"} << QStringLiteral("en");
        QTest::newRow("--lang=cs") << QStringList{"planetovka", "--lang=cs"} << QStringLiteral("cs");
        QTest::newRow("after a file") << QStringList{"planetovka", "a.planetovka", "--lang", "en"}
                                      << QStringLiteral("en");
        QTest::newRow("--lang without a value") << QStringList{"planetovka", "--lang"} << QString();
        QTest::newRow("the program's own name") << QStringList{"--lang=en"} << QString();
    }

    void languageFromArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QCOMPARE(LanguageFromArguments(arguments), language);
    }

    // What is left for the design file: the option and its value gone,
    // wherever they stand.
    void withoutLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("none") << QStringList{"planetovka"} << QStringList{"planetovka"};
        QTest::newRow("a file") << QStringList{"planetovka", "a.planetovka"}
                                << QStringList{"planetovka", "a.planetovka"};
        QTest::newRow("--lang en, a file")
            << QStringList{"planetovka", "--lang", "en", "a.planetovka"} << QStringList{"planetovka", "a.planetovka"};
        QTest::newRow("a file, --lang=en")
            << QStringList{"planetovka", "a.planetovka", "--lang=en"} << QStringList{"planetovka", "a.planetovka"};
        QTest::newRow("--lang without a value") << QStringList{"planetovka", "--lang"} << QStringList{"planetovka"};
    }

    void withoutLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, rest);
        QCOMPARE(WithoutLanguage(arguments), rest);
    }

    void installLanguage_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("caption");  // of the core's error box
        QTest::newRow("en") << QStringLiteral("en") << true << QStringLiteral("en") << QStringLiteral("  Error !");
        QTest::newRow("EN, blanks") << QStringLiteral(" EN ") << true << QStringLiteral("en")
                                    << QStringLiteral("  Error !");
        QTest::newRow("cs") << QStringLiteral("cs") << true << QStringLiteral("cs") << QStringLiteral("  Chyba !");
        // A language without texts leaves the one in force (here English).
        QTest::newRow("de") << QStringLiteral("de") << false << QStringLiteral("en") << QStringLiteral("  Error !");
        QTest::newRow("empty") << QString() << false << QStringLiteral("en") << QStringLiteral("  Error !");
    }

    void installLanguage()
    {
        QFETCH(QString, asked);
        QFETCH(bool, installed);
        QFETCH(QString, inForce);
        QFETCH(QString, caption);
        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        QVERIFY(InstallLanguage(app, QStringLiteral("en")));
        QCOMPARE(InstallLanguage(app, asked), installed);
        QCOMPARE(LanguageInForce(), inForce);
        QCOMPARE(CoreText(kErrorCaption), caption);
        QVERIFY(InstallLanguage(app, QStringLiteral("cs")));
    }

    // Czech is in force with Qt's own Czech texts where the system has them
    // (Debian's qt6-translations-l10n): the standard buttons of a dialog.
    void czechQtDialogs()
    {
        auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
        const QString qtCatalogue =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
        if (!QFile::exists(qtCatalogue)) QSKIP(qPrintable(QStringLiteral("no Qt catalogue ") + qtCatalogue));
        QVERIFY(InstallLanguage(app, QStringLiteral("cs")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
        QVERIFY(InstallLanguage(app, QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(InstallLanguage(app, QStringLiteral("cs")));
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
