// The README's pictures: the calculator at its start, and the designer after
// the default search with the solution (30, 30, 90) chosen.
//
//     planetovka_screenshots [folder] [language]     (default: docs, Czech)
//
// The windows are made as at start-up and drawn off screen, so the pictures
// come out the same on every machine; the list shows the Czech decimal comma
// that the program's users see.
#include <QApplication>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

#include "app/language.h"
#include "calculator/calculator_window.h"
#include "designer/designer_window.h"
#include "designer/solution_list_view.h"
#include "designer/solution_model.h"

namespace {

// Active, so that the focus and the selection are drawn as a user sees them.
void Settle(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

bool Save(QWidget* window, const QString& path)
{
    Settle(window);
    if (window->grab().save(path)) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

int FindRow(const planetovka::SolutionModel& list, int z1, int zS, int z2)
{
    for (int r = 0; r < list.Count(); ++r) {
        const std::optional<planetovka::SolutionRecord> rec = list.Record(r);
        if (rec->z1 == z1 && rec->zS == zS && rec->z2 == z2) return r;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    if (!planetovka::InstallLanguage(app, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("cs"))) {
        std::fprintf(stderr, "no such language: %s\n", argv[2]);
        return 1;
    }

    planetovka::SessionState session;
    planetovka::TForm1 calculator(session);
    planetovka::TForm2 designer(session, &calculator);

    calculator.show();
    if (!Save(&calculator, folder + QStringLiteral("/calculator.png"))) return 1;

    designer.show();
    Settle(&designer);
    designer.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    const int row = FindRow(designer.Solutions(), 30, 30, 90);
    if (row < 0) {
        std::fprintf(stderr, "the default search did not find (30, 30, 90)\n");
        return 1;
    }
    auto* list = designer.findChild<planetovka::SolutionListView*>(QStringLiteral("ListView1"));
    list->setFocus(Qt::OtherFocusReason);
    const QModelIndex at = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(at);
    designer.ChooseSolution();
    return Save(&designer, folder + QStringLiteral("/designer.png")) ? 0 : 1;
}
