// "Podrobnosti…": the table of a chosen set that a designer copies into a
// drawing.  For gear 1, a satellite and the ring: tooth numbers, shifts, the
// reference, base, working, tip, root and form diameters and the tooth
// thickness at the tip; for both meshes: the working pressure angle, the contact ratio and
// the satellite's working diameter; then every check with its figure, limit
// and result.  "Kopírovat" puts the table on the clipboard as tab-separated
// text.
//
// Not modal, so that it follows each new choice in the designer while open;
// it hides with the designer.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "checks.h"
#include "search.h"

class QLabel;
class QPushButton;

namespace planetovka {

// One table of the window: a title and rows of cells, the first row its
// header.
struct DetailsTable {
    QString title;
    std::vector<QStringList> rows;
};

class DetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit DetailsDialog(QWidget* parent = nullptr);

    // The chosen set, measured with the basis of its search.
    void ShowSet(const CheckBasis& basis, const SolutionRecord& set);
    // No set is chosen: the table keeps its captions, without figures.
    void ShowNone();
    // The limits the checks' results are given against, with the tool and
    // the ring's tip the set is measured with.
    void SetLimits(const CheckLimits& limits);
    // The chosen set's ring tip diameter in force, mm; not a number without
    // a chosen set.
    double RingTipDiameter() const;

    // The line above the tables: the set's data, or that none is chosen.
    QString Heading() const;
    std::vector<DetailsTable> Tables() const;
    // The heading and the tables, a line for each row, cells separated by
    // tabs, a blank line between tables.
    QString TableText() const;

    QLabel* HeadingLabel{};
    QPushButton* CopyButton{};
    QPushButton* CloseButton{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void Refresh();

    struct Chosen {
        CheckBasis basis;
        SolutionRecord set;
        SetDetails details;
    };
    std::optional<Chosen> chosen_;
    CheckLimits limits_;
    // The cells' labels, table by table and row by row.
    std::vector<std::vector<std::vector<QLabel*>>> cells_;
};

}  // namespace planetovka
