// The design files of both windows: "Uložit návrh…" (Ctrl+Shift+S),
// "Otevřít návrh…" (Ctrl+O) and "Nedávné návrhy", in each window's context
// menu (a right click on the window's background) beside the data sheet's
// "Tisk…" and "Exportovat PDF…"; and the remembered settings the windows
// take at start and leave at the end.
//
// Opening a file restores the calculator's mode and values, the designer's
// parameters, the limits of the checks, the load rating's inputs and the
// chosen set alone: the list is
// empty until the next "Výpočet".  A file that cannot be taken in changes
// nothing and says why in a box captioned "  Chyba !".
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "core/design_file.h"

class QAction;
class QMenu;
class QWidget;

namespace planetovka {

class Settings;
struct SessionState;
class TForm1;
class TForm2;

class DesignFiles : public QObject {
    Q_OBJECT
public:
    DesignFiles(SessionState& session, TForm1& calculator, TForm2& designer, Settings& settings,
                QObject* parent = nullptr);
    ~DesignFiles() override;

    // The design both windows show now.
    Design Current() const;

    // The menu entries' work; `from` is the window the user asked in.
    void Save(QWidget* from);
    void Open(QWidget* from);
    bool SaveFile(const QString& path, QWidget* from);
    bool OpenFile(const QString& path, QWidget* from);
    // The program's arguments: the first after its name, if any, is a design
    // file to open (the desktop hands one over so).
    void OpenFromArguments(const QStringList& arguments, QWidget* from);

    // Where the file dialogs ask (an empty name: cancelled); a file dialog
    // unless set.  save: the dialog of "Uložit návrh…".
    using FileNameAsker = std::function<QString(QWidget* from, bool save)>;
    void SetFileNameAsker(FileNameAsker ask) { ask_ = std::move(ask); }

    // The print and PDF entries run these (the data sheet).
    void SetSheetHandlers(std::function<void(QWidget*)> print, std::function<void(QWidget*)> pdf);

    // The windows' places, the designer's size, the list's folder and the
    // limits from the settings, at start; and back into them at the end.
    void TakeSettings();
    void KeepSettings();

private:
    void AddEntries(QWidget* window);
    void FillRecentMenu(QMenu* menu, QWidget* window);
    QString Ask(QWidget* from, bool save);
    void Refuse(QWidget* from, const QString& text);

    SessionState& session_;
    TForm1& calculator_;
    TForm2& designer_;
    Settings& settings_;
    FileNameAsker ask_;
    std::function<void(QWidget*)> print_, pdf_;
};

}  // namespace planetovka
