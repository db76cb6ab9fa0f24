// The list's view over a model of its own: rows of one height, as many as a
// full list holds (fifty million) reached, painted, clicked and walked with
// the keys as a table's; rows added behind the last reach the scroll bar at
// once; the columns scroll by whole columns.
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QtTest>

#include "designer/solution_list_view.h"
#include "designer/solution_model.h"
#include "tests/ui/support/window_fixture.h"

using planetovka::SolutionListView;

namespace {

constexpr int kRowHeight = 20;
constexpr int kColumns = 6;
constexpr int kColumnWidth = 70;
constexpr int kFullList = 50'000'000;

// Rows that cost nothing to hold: each cell's text is made when asked.
class CountedRows : public QAbstractTableModel {
public:
    explicit CountedRows(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole) return QVariant();
        return QStringLiteral("%1:%2").arg(index.row()).arg(index.column());
    }
    void Append(int rows)
    {
        beginInsertRows(QModelIndex(), rows_, rows_ + rows - 1);
        rows_ += rows;
        endInsertRows();
    }

private:
    int rows_;
};

}  // namespace

class SolutionListViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CountedRows> model_;
    std::unique_ptr<SolutionListView> view_;

    // A view whose viewport is `columnsInView` columns wide and ten rows high.
    void Open(int rows, int columnsInView = kColumns)
    {
        model_ = std::make_unique<CountedRows>(rows);
        view_ = std::make_unique<SolutionListView>();
        view_->setModel(model_.get());
        // The list's own delegate: the selection painted in the highlight.
        view_->setItemDelegate(new planetovka::SolutionDelegate(view_.get()));
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setRowHeight(kRowHeight);
        for (int c = 0; c < kColumns; ++c) view_->setColumnWidth(c, kColumnWidth);
        view_->resize(columnsInView * kColumnWidth + 40, 300);
        QVERIFY(uitest::ShowActive(view_.get()));
        // The scroll bars the view needs, then the viewport made 10 rows high
        // and the given columns wide.
        for (int i = 0; i < 3; ++i) {
            const QSize extra = view_->size() - view_->viewport()->size();
            view_->resize(QSize(columnsInView * kColumnWidth, 10 * kRowHeight) + extra);
            QCoreApplication::processEvents();
        }
        QCOMPARE(view_->viewport()->size(), QSize(columnsInView * kColumnWidth, 10 * kRowHeight));
        view_->setFocus(Qt::OtherFocusReason);
    }
    int CurrentRow() const { return view_->currentIndex().row(); }
    void MakeCurrent(int row, int column = 0)
    {
        view_->selectionModel()->setCurrentIndex(model_->index(row, column),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QColor PixelInRow(int row)
    {
        const QImage image = view_->viewport()->grab().toImage();
        const QRect r = view_->visualRect(model_->index(row, 1));
        // Above the text, which stands in the middle of the row.
        return image.pixelColor(r.center().x(), r.top() + 1);
    }

private slots:
    void cleanup()
    {
        view_.reset();
        model_.reset();
    }

    // The last of fifty million rows: scrolled to, in place to the pixel,
    // painted selected where a click selects it, and reached by the keys.
    void reachesEveryRowOfAFullList()
    {
        Open(kFullList);
        QScrollBar* bar = view_->verticalScrollBar();
        QCOMPARE(bar->maximum(), 999'999'800);  // 50 000 000 rows of 20 pixels, less a viewport of 200

        view_->scrollToBottom();
        QCOMPARE(view_->rowAt(199), kFullList - 1);
        QCOMPARE(view_->rowAt(0), kFullList - 10);
        QCOMPARE(view_->rowViewportPosition(kFullList - 1), 180);
        QCOMPARE(view_->visualRect(model_->index(kFullList - 1, 2)), QRect(140, 180, 69, 19));
        QVERIFY(!view_->indexAt(QPoint(10, 200)).isValid());

        const QColor unselected = PixelInRow(kFullList - 1);
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 190));
        const QModelIndexList selected = view_->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), kFullList - 1);
        QCOMPARE(view_->selectionModel()->selectedIndexes().size(), kColumns);
        QCOMPARE(PixelInRow(kFullList - 1), view_->palette().color(QPalette::Active, QPalette::Highlight));
        QVERIFY(PixelInRow(kFullList - 2) == unselected);

        QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(CurrentRow(), 0);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(CurrentRow(), kFullList - 1);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(view_.get(), Qt::Key_Down);
        QCOMPARE(CurrentRow(), kFullList - 1);
    }

    // The keys move the current row as in a table, ten rows in view.
    void keys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("rowAfter");
        QTest::addColumn<int>("columnAfter");
        QTest::newRow("down") << 0 << 0 << int(Qt::Key_Down) << 0 << 1 << 0;
        QTest::newRow("up from the first") << 0 << 0 << int(Qt::Key_Up) << 0 << 0 << 0;
        QTest::newRow("up") << 7 << 0 << int(Qt::Key_Up) << 0 << 6 << 0;
        QTest::newRow("page down: the row a viewport lower") << 0 << 0 << int(Qt::Key_PageDown) << 0 << 10 << 0;
        QTest::newRow("page up near the top: the first") << 3 << 0 << int(Qt::Key_PageUp) << 0 << 0 << 0;
        QTest::newRow("page down near the end: the last") << 995 << 0 << int(Qt::Key_PageDown) << 0 << 999 << 0;
        QTest::newRow("home: the row's first cell") << 5 << 3 << int(Qt::Key_Home) << 0 << 5 << 0;
        QTest::newRow("end: the row's last cell") << 5 << 0 << int(Qt::Key_End) << 0 << 5 << kColumns - 1;
        QTest::newRow("ctrl+home: the first row") << 5 << 0 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << 0;
        QTest::newRow("ctrl+end: the last row")
            << 5 << 0 << int(Qt::Key_End) << int(Qt::ControlModifier) << 999 << kColumns - 1;
        QTest::newRow("right") << 5 << 0 << int(Qt::Key_Right) << 0 << 5 << 1;
    }
    void keys()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, rowAfter);
        QFETCH(int, columnAfter);
        Open(1000);
        MakeCurrent(row, column);
        QTest::keyClick(view_.get(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(CurrentRow(), rowAfter);
        QCOMPARE(view_->currentIndex().column(), columnAfter);
        // The new current row is selected whole, and in view.
        QCOMPARE(view_->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view_->selectionModel()->selectedRows().first().row(), rowAfter);
        const QRect r = view_->visualRect(view_->currentIndex());
        QVERIFY(r.top() >= 0 && r.bottom() < view_->viewport()->height());
    }

    // Rows added behind the last are in the scroll bar's range at once, as
    // a search's rows are followed right after they are listed; a list the
    // user has scrolled stays where it is.
    void rowsAddedReachTheScrollBarAtOnce()
    {
        Open(100);
        view_->scrollToBottom();
        QCOMPARE(view_->rowAt(199), 99);
        model_->Append(1'000'000);
        view_->scrollToBottom();
        QCOMPARE(view_->rowAt(199), 1'000'099);

        view_->scrollTo(model_->index(5000, 0), QAbstractItemView::PositionAtTop);
        QCOMPARE(view_->rowAt(0), 5000);
        model_->Append(1000);
        QCOMPARE(view_->rowAt(0), 5000);
        QCOMPARE(view_->verticalScrollBar()->maximum(), 20'021'800);  // 1 001 100 rows of 20 pixels, less 200
    }

    // With three of six columns in view, the columns scroll by whole columns:
    // the last cell brought into view leaves its column's right edge at the
    // viewport's, the header scrolled with it.
    void columnsScrollByWholeColumns()
    {
        Open(50, 3);
        QScrollBar* bar = view_->horizontalScrollBar();
        QCOMPARE(bar->maximum(), 3);
        view_->scrollTo(model_->index(5, kColumns - 1));
        QCOMPARE(bar->value(), 3);
        QCOMPARE(view_->horizontalHeader()->offset(), 3 * kColumnWidth);
        QCOMPARE(view_->columnViewportPosition(kColumns - 1), 2 * kColumnWidth);
        QCOMPARE(view_->columnAt(0), 3);
        QCOMPARE(view_->indexAt(QPoint(5, 5)), model_->index(0, 3));
        bar->setValue(1);
        QCOMPARE(view_->horizontalHeader()->offset(), kColumnWidth);
        QCOMPARE(view_->columnAt(0), 1);
        view_->scrollTo(model_->index(5, 0));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view_->columnAt(0), 0);
    }
};

QTEST_MAIN(SolutionListViewTest)
#include "test_solution_list_view.moc"
