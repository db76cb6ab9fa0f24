#include "app/settings.h"

#include <QFileInfo>
#include <QSettings>

#include "core/limit_fields.h"

namespace planetovka {

namespace {

const QString kRecentKey = QStringLiteral("soubory/nedavne");
const QString kDesignFolderKey = QStringLiteral("slozky/navrhy");
const QString kListFolderKey = QStringLiteral("slozky/seznamy");
const QString kLanguageKey = QStringLiteral("jazyk");
const QStringList kLanguages = {QStringLiteral("cs"), QStringLiteral("en")};

QString GeometryKey(const QString& window) { return QStringLiteral("okna/%1").arg(window); }
QString LimitKey(const LimitField& f) { return QStringLiteral("meze/%1").arg(QLatin1String(f.name)); }

// Two names of one file count once.
QString Canonical(const QString& path)
{
    const QString c = QFileInfo(path).absoluteFilePath();
    return c.isEmpty() ? path : c;
}

}  // namespace

QByteArray Settings::WindowGeometry(const QString& window) const
{
    return store_.value(GeometryKey(window)).toByteArray();
}

void Settings::SetWindowGeometry(const QString& window, const QByteArray& geometry)
{
    store_.setValue(GeometryKey(window), geometry);
}

QString Settings::DesignFolder() const { return store_.value(kDesignFolderKey).toString(); }
void Settings::SetDesignFolder(const QString& folder) { store_.setValue(kDesignFolderKey, folder); }
QString Settings::ListFolder() const { return store_.value(kListFolderKey).toString(); }
void Settings::SetListFolder(const QString& folder) { store_.setValue(kListFolderKey, folder); }

QStringList Settings::RecentFiles() const
{
    QStringList files = store_.value(kRecentKey).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    while (files.size() > kMostRecentFiles) files.removeLast();
    return files;
}

void Settings::AddRecentFile(const QString& path)
{
    const QString file = Canonical(path);
    QStringList files = RecentFiles();
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > kMostRecentFiles) files.removeLast();
    store_.setValue(kRecentKey, files);
}

void Settings::RemoveRecentFile(const QString& path)
{
    QStringList files = RecentFiles();
    files.removeAll(Canonical(path));
    files.removeAll(path);
    store_.setValue(kRecentKey, files);
}

CheckLimits Settings::Limits() const
{
    CheckLimits limits;
    for (const LimitField& f : kLimitFields) {
        bool ok = false;
        const double v = store_.value(LimitKey(f)).toDouble(&ok);
        if (ok && v >= f.least && v <= f.most) limits.*f.limit = v;
    }
    return limits;
}

void Settings::SetLimits(const CheckLimits& limits)
{
    for (const LimitField& f : kLimitFields) store_.setValue(LimitKey(f), limits.*f.limit);
}

QString Settings::Language() const
{
    const QString language = store_.value(kLanguageKey).toString();
    return kLanguages.contains(language) ? language : kLanguages.first();
}

void Settings::SetLanguage(const QString& language)
{
    if (kLanguages.contains(language)) store_.setValue(kLanguageKey, language);
}

}  // namespace planetovka
