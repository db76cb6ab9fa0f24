/*
 * Gives both windows the same context menu and carries out its entries for saving, opening and
 * reopening designs. A save gathers one Design from the session and the designer, checks it and
 * hands it to the JSON writer. An open goes the other way: the file is read and checked as a whole
 * before the session and then the windows are changed, so a refused file leaves them as they were.
 * The settings take the recent files and the folder after a success, and supply window places,
 * limits and list folder at start. Printing and PDF export go through handlers set from outside.
 */
#include "app/design_files.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "app/design_json.h"
#include "app/settings.h"
#include "calculator/calculator_window.h"
#include "core/field_rule.h"
#include "core/state.h"
#include "designer/designer_window.h"
#include "designer/limits_dialog.h"
#include "entry/core_texts.h"
#include "entry/entry_controller.h"

namespace planetovka {

namespace {

// TakeSettings and KeepSettings share these keys; with a changed text, a window place kept by an
// earlier run would no longer be found.
const QString kCalculatorKey = QStringLiteral("Form1");
const QString kDesignerKey = QStringLiteral("Form2");

// An entry of the window's menu, its keys working anywhere in the window.
QAction* Entry(QWidget* window, QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {})
{
    auto* action = new QAction(text, window);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The window must carry the action too: a context menu that is closed does not make its
    // entries' shortcuts work.
    window->addAction(action);
    menu->addAction(action);
    return action;
}

}  // namespace

// Keeps references to all four objects, so they must outlive this one. The stored settings are not
// applied here but in TakeSettings.
DesignFiles::DesignFiles(SessionState& session, TForm1& calculator, TForm2& designer, Settings& settings,
                         QObject* parent)
    : QObject(parent), session_(session), calculator_(calculator), designer_(designer), settings_(settings)
{
    AddEntries(&calculator_);
    AddEntries(&designer_);
    // The limits the user accepts are kept for the next run.
    connect(&designer_.LimitsEditor(), &LimitsDialog::LimitsAccepted, this,
            [this](const CheckLimits& limits) { settings_.SetLimits(limits); });
}

DesignFiles::~DesignFiles() = default;

// Both windows get the same object names, so an action has to be looked up from its own window. A
// second call for one window would give it a second menu and the same shortcuts twice.
void DesignFiles::AddEntries(QWidget* window)
{
    // The window's own menu, on a right click on its background (the fields
    // and the list keep theirs).
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("DesignMenu"));
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point comes in the window's coordinates, while popup wants the screen's. popup returns
    // at once, so the entries work through their signals, not through a return value.
    connect(window, &QWidget::customContextMenuRequested, menu,
            [menu, window](const QPoint& at) { menu->popup(window->mapToGlobal(at)); });
    QAction* save =
        Entry(window, menu, "SaveDesignAction", tr("Uložit návrh…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction* open = Entry(window, menu, "OpenDesignAction", tr("Otevřít návrh…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    auto* recentMenu = menu->addMenu(tr("Nedávné návrhy"));
    recentMenu->setObjectName(QStringLiteral("RecentDesignsMenu"));
    recentMenu->menuAction()->setObjectName(QStringLiteral("RecentDesignsAction"));
    menu->addSeparator();
    QAction* print = Entry(window, menu, "PrintAction", tr("Tisk…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* pdf = Entry(window, menu, "PdfAction", tr("Exportovat PDF…"));

    // The actions belong to the window and may outlive this object; with `this` as the context,
    // the connections end when it is destroyed.
    connect(save, &QAction::triggered, this, [this, window] { Save(window); });
    connect(open, &QAction::triggered, this, [this, window] { Open(window); });
    // Refilled at each showing, because a file opened or saved from either window changes the one
    // list in the settings.
    connect(recentMenu, &QMenu::aboutToShow, this, [this, recentMenu, window] { FillRecentMenu(recentMenu, window); });
    // print_ and pdf_ are looked at when the entry is triggered, so SetSheetHandlers may be called
    // after the menus are built; until then the entries do nothing.
    connect(print, &QAction::triggered, this, [this, window] {
        if (print_) print_(window);
    });
    connect(pdf, &QAction::triggered, this, [this, window] {
        if (pdf_) pdf_(window);
    });
    FillRecentMenu(recentMenu, window);
}

void DesignFiles::FillRecentMenu(QMenu* menu, QWidget* window)
{
    // clear also deletes the old entries, which the menu owns, and their connections with them.
    menu->clear();
    const QStringList files = settings_.RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // "&1 ložisko.planetovka", the whole name in the tooltip.
        QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(file).fileName()));
        a->setObjectName(QStringLiteral("RecentDesign%1").arg(i + 1));
        a->setData(file);
        a->setToolTip(file);
        // The lambda holds its own copy of the name, since `files` is gone by the time the entry
        // is clicked.
        connect(a, &QAction::triggered, this, [this, file, window] { OpenFile(file, window); });
    }
    if (files.isEmpty()) menu->addAction(tr("(žádné)"))->setEnabled(false);
}

void DesignFiles::SetSheetHandlers(std::function<void(QWidget*)> print, std::function<void(QWidget*)> pdf)
{
    print_ = std::move(print);
    pdf_ = std::move(pdf);
}

// Nothing is checked here: the result may hold refused values or a chosen set that no longer fits
// the parameters. SaveFile sorts that out before writing.
Design DesignFiles::Current() const
{
    Design d;
    d.calculator = TakeCalculator(session_);
    d.params = designer_.Params();
    d.limits = designer_.LimitsInForce();
    d.load = designer_.LoadInputs();
    d.chosen = designer_.ChosenSet();
    return d;
}

// Returns an empty name when the user cancels, which Save and Open take as nothing to do.
QString DesignFiles::Ask(QWidget* from, bool save)
{
    if (ask_) return ask_(from, save);
    QFileDialog dialog(from, save ? tr("Uložit návrh") : tr("Otevřít návrh"));
    dialog.setObjectName(save ? QStringLiteral("SaveDesignDialog") : QStringLiteral("OpenDesignDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {tr("Návrhy planetovky (*.%1)").arg(QLatin1String(kDesignSuffix)), tr("Všechny soubory (*)")});
    dialog.setDefaultSuffix(QLatin1String(kDesignSuffix));
    const QString folder = settings_.DesignFolder();
    // A remembered folder that has since been removed falls back to the home folder, as does an
    // empty one.
    dialog.setDirectory(folder.isEmpty() || !QFileInfo(folder).isDir() ? QDir::homePath() : folder);
    if (save) dialog.selectFile(tr("navrh.%1").arg(QLatin1String(kDesignSuffix)));
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

void DesignFiles::Refuse(QWidget* from, const QString& text) { ShowMessage(from, CoreText(kErrorCaption), text); }

void DesignFiles::Save(QWidget* from)
{
    const QString path = Ask(from, true);
    if (!path.isEmpty()) SaveFile(path, from);
}

void DesignFiles::Open(QWidget* from)
{
    const QString path = Ask(from, false);
    if (!path.isEmpty()) OpenFile(path, from);
}

// Entry 0 is the program's own name, so a list of one opens nothing; arguments after the first
// file are ignored.
void DesignFiles::OpenFromArguments(const QStringList& arguments, QWidget* from)
{
    if (arguments.size() > 1) OpenFile(arguments.at(1), from);
}

bool DesignFiles::SaveFile(const QString& path, QWidget* from)
{
    // What is written is what the file can give back: a value refused by its
    // field still stands behind it, and a set chosen before the parameters
    // changed is not a set of the new ones.
    Design design = Current();
    // The check runs on a copy, so that what is written is the design as gathered.
    Design checked = design;
    std::string broken = CheckDesign(checked, CoreTextUtf8);
    // If the design passes once the chosen set is taken out, the set alone was at fault and the
    // rest can be saved. If it still fails, the message from the first check is the one shown.
    if (!broken.empty() && design.chosen) {
        Design without = design;
        without.chosen.reset();
        if (CheckDesign(without).empty()) {
            ShowMessage(from, CoreText(kInfoCaption),
                        tr("Vybrané řešení neodpovídá změněným parametrům návrhu; návrh se uloží bez "
                           "něj."));
            design.chosen.reset();
            broken.clear();
        }
    }
    if (!broken.empty()) {
        Refuse(from, tr("Návrh nelze uložit: %1.").arg(QString::fromStdString(broken)));
        return false;
    }
    if (const QString problem = WriteDesignFile(path, design); !problem.isEmpty()) {
        Refuse(from, problem);
        return false;
    }
    // Reached after a successful write, so a failed save changes neither the recent files nor the
    // folder.
    settings_.AddRecentFile(path);
    settings_.SetDesignFolder(QFileInfo(path).absolutePath());
    return true;
}

bool DesignFiles::OpenFile(const QString& path, QWidget* from)
{
    // A search or a bulk run works on the designer's parameters and list.
    if (designer_.Searching() || designer_.Exporting() || designer_.WaitsForChecks()) {
        Refuse(from, tr("Návrh nelze otevřít, dokud běží výpočet nebo ukládání seznamu. "
                        "Výpočet zastaví „Vymazat“."));
        return false;
    }
    const DesignRead read = ReadDesignFile(path);
    if (!read.design) {
        Refuse(from, read.problem);
        // A file that is gone leaves the recent list; one that exists but is damaged or unreadable
        // stays in it.
        if (!QFileInfo::exists(path)) settings_.RemoveRecentFile(path);
        return false;
    }
    const Design& d = *read.design;
    SessionState& g = session_;
    // The session is filled before ShowState, which has the calculator show it.
    PutCalculator(d.calculator, g);
    // These flags belong to the design being replaced, so they are cleared before either window is
    // brought up to date.
    g.ResultsStale = false;
    g.SolutionChosen = false;
    calculator_.ShowState();
    designer_.RestoreDesign(d.params, d.limits, d.load, d.chosen);
    settings_.AddRecentFile(path);
    settings_.SetDesignFolder(QFileInfo(path).absolutePath());
    return true;
}

void DesignFiles::TakeSettings()
{
    // Empty bytes mean no place was kept, as on a first run; the window then stays where it is by
    // default.
    if (const QByteArray g = settings_.WindowGeometry(kCalculatorKey); !g.isEmpty()) calculator_.restoreGeometry(g);
    if (const QByteArray g = settings_.WindowGeometry(kDesignerKey); !g.isEmpty()) designer_.restoreGeometry(g);
    designer_.SetSaveFolder(settings_.ListFolder());
    designer_.ApplyLimits(settings_.Limits());
}

// The limits are missing here because they are stored as soon as the user accepts them.
void DesignFiles::KeepSettings()
{
    settings_.SetWindowGeometry(kCalculatorKey, calculator_.saveGeometry());
    settings_.SetWindowGeometry(kDesignerKey, designer_.saveGeometry());
    // An empty folder is not stored, so it cannot wipe out the one remembered from an earlier run.
    if (!designer_.SaveFolder().isEmpty()) settings_.SetListFolder(designer_.SaveFolder());
}

}  // namespace planetovka
