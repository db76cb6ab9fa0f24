// "Podrobnosti…": the table of a chosen set that a designer copies into a
// drawing.  For gear 1, a satellite and the ring: tooth numbers, shifts, the
// reference, base, working, tip, root and form diameters and the tooth
// thickness at the tip; for both meshes: the working pressure angle, the contact ratio and
// the satellite's working diameter; then every check with its figure, limit
// and result; with a load, the set's load rating: per flank the contact
// stress, its permissible stress, the safety and the factors behind them, per
// gear the same of the tooth root.  The set and its checks are one page, the
// rating another.  "Kopírovat" puts the tables of both on the clipboard as
// tab-separated text; "Zatížení…" opens the rating's inputs.
//
// Not modal, so that it follows each new choice in the designer while open;
// it hides with the designer.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/checks.h"
#include "core/rating.h"
#include "core/search.h"

class QLabel;
class QTabWidget;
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
    // What the chosen set is rated with: the basis of its search's
    // parameters and the load inputs (its checks' basis is the details'
    // own, with the tool of the limits).  Unrated when the inputs have no
    // torque; `why` says so then.
    void SetLoad(const RatingBasis& basis, bool rated, const QString& why);
    // The chosen set's ring tip diameter in force, mm; not a number without
    // a chosen set.
    double RingTipDiameter() const;

    // The line above the tables: the set's data, or that none is chosen.
    QString Heading() const;
    std::vector<DetailsTable> Tables() const;
    // The line above the load rating's tables: what the set is rated with
    // and its least safeties, or why it is not rated.
    QString RatingHeading() const;
    // The load rating's tables: the flanks' pitting, the roots' bending;
    // empty cells without a rated set.
    std::vector<DetailsTable> RatingTables() const;
    // A set is chosen and rated: the tables hold its figures.
    bool HasRating() const { return Rated().has_value(); }
    // The heading and the tables, a line for each row, cells separated by
    // tabs, a blank line between tables; a rated set's rating after them.
    QString TableText() const;

signals:
    // "Zatížení…": the window opens the load dialog.
    void LoadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls, each under its object name (the tests find them by it).
    QLabel* HeadingLabel{};  // DetailsHeading
    // "Sada a kontroly" (the set's tables and its checks), "Únosnost" (the
    // rating's line, "Zatížení…" and the rating's tables).
    QTabWidget* Pages{};
    QLabel* RatingLabel{};
    QPushButton* LoadButton{};
    QPushButton* CopyButton{};
    QPushButton* CloseButton{};

    void CreateControls();
    void Refresh();

    struct Chosen {
        CheckBasis basis;
        SolutionRecord set;
        SetDetails details;
    };
    std::optional<Chosen> chosen_;
    CheckLimits limits_;
    RatingBasis rating_;
    bool rated_ = false;
    QString unrated_;
    std::optional<SetRating> Rated() const;
    // The cells' labels, table by table and row by row.
    std::vector<std::vector<std::vector<QLabel*>>> cells_;
};

}  // namespace planetovka
