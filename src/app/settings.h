// What the program remembers between runs, in one typed place over a
// QSettings store: the windows' places and the designer's size, the last
// folders, the recent design files, the limits of the checks and the
// language.  Nothing of a design itself: its values start from the start
// values every run, until the user opens a design file.
//
// A value missing from the store, or one that is not what it should be (a
// limit outside its field's range, a language the program does not know),
// reads as its default.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/checks.h"

class QSettings;

namespace planetovka {

class Settings {
public:
    // The store is the caller's (a test gives one of its own).
    explicit Settings(QSettings& store) : store_(store) {}

    // QWidget::saveGeometry of a window, by its object name; empty: never kept.
    QByteArray WindowGeometry(const QString& window) const;
    void SetWindowGeometry(const QString& window, const QByteArray& geometry);

    // Where the last design file was opened or saved, and the list's last
    // CSV file; empty: none yet.
    QString DesignFolder() const;
    void SetDesignFolder(const QString& folder);
    QString ListFolder() const;
    void SetListFolder(const QString& folder);

    // The design files opened or saved last, the newest first, at most
    // kMostRecentFiles.
    static constexpr int kMostRecentFiles = 8;
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);

    // The limits of the checks last accepted in "Meze kontrol…".
    CheckLimits Limits() const;
    void SetLimits(const CheckLimits& limits);

    // "cs" (the default) or "en": the language the program starts in when its
    // command line names none.
    QString Language() const;
    void SetLanguage(const QString& language);

private:
    QSettings& store_;
};

}  // namespace planetovka
