// SPDX-License-Identifier: MIT
// The list paints its rows itself (to read a large selection once a paint,
// not once a row): every row in sight must come out as Qt's own paint draws
// it, with the same place, state and colours, and the same pixels.
#include "EntryListModel.h"
#include "EntryRowDelegate.h"
#include "TEntryListBox.h"

#include <QHoverEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

// What a row was painted with.
struct PaintedRow {
    // Row index taken from the model index the delegate was asked to paint.
    int row;
    QRect rect;
    // The style state exactly as handed to the delegate; describe prints it in hex so flag
    // differences are easy to read.
    QStyle::State state;
    // The palette's current colour group, so greyed or unfocused painting that picks another group
    // shows up as a difference.
    QPalette::ColorGroup colours;

    // Defaulted equality compares all four fields member by member.
    bool operator==(const PaintedRow &) const = default;
};

// Gives one text line per painted row, so a failing QCOMPARE shows the first row that differs
// instead of just reporting unequal vectors; an empty vector gives an empty string.
QString describe(const std::vector<PaintedRow> &rows)
{
    QStringList lines;
    for (const PaintedRow &row : rows)
        lines << QStringLiteral("row %1 at %2,%3 %4x%5 state %6 colours %7")
                     .arg(row.row)
                     .arg(row.rect.x())
                     .arg(row.rect.y())
                     .arg(row.rect.width())
                     .arg(row.rect.height())
                     .arg(int(row.state), 0, 16)
                     .arg(int(row.colours));
    return lines.join(QLatin1Char('\n'));
}

// Logs the option of every paint call, then paints as usual, so both paint paths are recorded and
// also produce pixels to compare.
class RecordingDelegate : public EntryRowDelegate {
public:
    using EntryRowDelegate::EntryRowDelegate;
    // Mutable because paint is const; the paint lambda clears it before each render, and entries
    // keep the order of the paint calls.
    mutable std::vector<PaintedRow> painted;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painted.push_back({index.row(), option.rect, option.state, option.palette.currentColorGroup()});
        // Still paints, so the image comparison covers what the delegate drew and not just what it
        // was given.
        EntryRowDelegate::paint(painter, option, index);
    }
};

// The list, painting either its own way or Qt's.
class ComparedList : public TEntryListBox {
public:
    using TEntryListBox::TEntryListBox;
    // Flipped by the test between its two renders of the same view state.
    bool paintsAsQt = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Calling QListView::paintEvent directly skips TEntryListBox's override and gives the
        // reference drawing.
        if (paintsAsQt)
            QListView::paintEvent(event);
        else
            TEntryListBox::paintEvent(event);
    }
};

// EveryOther selects the odd rows, OneRange rows 490 to 501, All every row, None nothing.
enum class Selection { None, EveryOther, OneRange, All };
// Sideways also scrolls to the bottom so the long last entry is in view, then sets the horizontal
// bar to half its maximum.
enum class Scroll { Top, Middle, Bottom, Sideways };

} // namespace

// Needed so QTest columns and QFETCH can carry these enum types.
Q_DECLARE_METATYPE(Selection)
Q_DECLARE_METATYPE(Scroll)

class ListPaintTest : public QObject {
    Q_OBJECT
private slots:
    void rowsPaintAsQtPaintsThem_data();
    void rowsPaintAsQtPaintsThem();
};

// Each row is one view state to render both ways; the cases mix list size, selection shape, scroll
// position, focus, hover, painted area and enabled state.
void ListPaintTest::rowsPaintAsQtPaintsThem_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<Scroll>("scroll");
    QTest::addColumn<int>("caret"); // -1: none
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("partArea"); // a band cutting through rows, not the whole view
    QTest::addColumn<bool>("enabled");

    // No rows at all: only the images and the two empty row logs are compared.
    QTest::newRow("empty") << 0 << Selection::None << Scroll::Top << -1 << true << false << false << true;
    QTest::newRow("one entry, selected, caret") << 1 << Selection::All << Scroll::Top << 0 << true << false << false
                                                << true;
    QTest::newRow("fewer than fill the view") << 5 << Selection::EveryOther << Scroll::Top << 2 << true << true
                                              << false << true;
    QTest::newRow("every other, top") << 1000 << Selection::EveryOther << Scroll::Top << 3 << true << false
                                      << false << true;
    QTest::newRow("every other, middle, hover") << 1000 << Selection::EveryOther << Scroll::Middle << 500 << true
                                                << true << false << true;
    QTest::newRow("every other, bottom, part") << 1000 << Selection::EveryOther << Scroll::Bottom << 999 << true
                                               << false << true << true;
    QTest::newRow("one range, middle, part, hover")
        << 1000 << Selection::OneRange << Scroll::Middle << 495 << true << true << true << true;
    QTest::newRow("all, no focus") << 1000 << Selection::All << Scroll::Middle << 500 << false << false << false
                                   << true;
    QTest::newRow("none, no caret") << 1000 << Selection::None << Scroll::Middle << -1 << true << true << false
                                    << true;
    QTest::newRow("greyed") << 1000 << Selection::EveryOther << Scroll::Middle << 500 << false << false << false
                            << false;
    QTest::newRow("long last entry, scrolled sideways, hover")
        << 1000 << Selection::EveryOther << Scroll::Sideways << 999 << true << true << false << true;
    // A large list with a large selection; the caret sits on the second-to-last row.
    QTest::newRow("100,000, every other, bottom") << 100'000 << Selection::EveryOther << Scroll::Bottom << 99'998
                                                  << true << true << false << true;
}

// Builds one list, puts it in the state given by the data row, renders the same viewport area once
// with Qt's paint and once with the list's own, and requires the same rows, options and pixels.
void ListPaintTest::rowsPaintAsQtPaintsThem()
{
    QFETCH(int, entries);
    QFETCH(Selection, selection);
    QFETCH(Scroll, scroll);
    QFETCH(int, caret);
    QFETCH(bool, focus);
    QFETCH(bool, hover);
    QFETCH(bool, partArea);
    QFETCH(bool, enabled);

    QWidget window;
    ComparedList list(&window);
    // Parented to the list, so it is destroyed with it.
    auto *delegate = new RecordingDelegate(&list);
    list.setItemDelegate(delegate);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Uniform sizes give every row the height of sizeHintForRow(0), which the hover point and the
    // partial band below are computed from.
    list.setUniformItemSizes(true);
    list.setGeometry(0, 0, 200, 160);
    EntryListModel model;
    EntryArray faces;
    for (int i = 0; i < entries; ++i)
        faces.append(QByteArray("(^_^) ") + QByteArray::number(i));
    // Rows take the width of the last: a long one makes the list scroll sideways.
    if (scroll == Scroll::Sideways)
        faces.append(QByteArray(300, 'w'));
    // The entries are moved into the model; faces is not used afterwards.
    model.setEntries(std::move(faces));
    list.setModel(&model);
    window.resize(220, 180);
    window.show();
    window.activateWindow();
    // The window must be active, or focus and the active colour group would not be what the focus
    // cases expect.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Set after showing; a disabled list paints with the disabled colour group, which is what the
    // greyed case checks.
    list.setEnabled(enabled);

    QItemSelection rows;
    // Builds every selected row into one selection and applies it in a single select call; with
    // 1000 entries, EveryOther gives 500 one-row ranges.
    for (int row = 0; row < entries; ++row) {
        const bool selected = selection == Selection::All || (selection == Selection::EveryOther && row % 2 == 1)
                              || (selection == Selection::OneRange && row >= 490 && row < 502);
        if (selected)
            rows.select(model.index(row), model.index(row));
    }
    list.selectionModel()->select(rows, QItemSelectionModel::Select);
    if (caret >= 0)
        list.placeCaret(model.index(caret));
    // Without focus on the list, the window keeps it, so the list paints as unfocused.
    if (focus)
        list.setFocus();
    else
        window.setFocus();
    // Middle centres row entries / 2, for example row 500 of 1000.
    if (scroll == Scroll::Middle)
        list.scrollTo(model.index(entries / 2), QAbstractItemView::PositionAtCenter);
    else if (scroll == Scroll::Bottom)
        list.scrollToBottom();
    else if (scroll == Scroll::Sideways) {
        list.scrollToBottom();
        // Guards the sideways case: if the long entry did not widen the rows, nothing would be
        // scrolled and the case would test nothing.
        QVERIFY(list.horizontalScrollBar()->maximum() > 0);
        list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum() / 2);
    }
    // Lets the scrolling and layout settle before row heights are measured and before painting.
    QCoreApplication::processEvents();
    // An empty model gives no positive size hint; clamping to 1 keeps the hover point and the band
    // height positive.
    const int rowHeight = std::max(list.sizeHintForRow(0), 1);
    if (hover) {
        // Halfway down the second visible row; with 16-pixel rows this is y = 24.
        const QPoint point(20, rowHeight * 3 / 2);
        // The old position is one pixel up and to the left, so the view receives a real move onto
        // the row.
        QHoverEvent move(QEvent::HoverMove, point, point, point - QPoint(1, 1));
        QCoreApplication::sendEvent(list.viewport(), &move);
    }

    const QRect view = list.viewport()->rect();
    // The band starts 2.5 rows down and is 2 rows high, so it cuts through three rows; with
    // 16-pixel rows it covers y 40 to 71, half of row 2, all of row 3 and half of row 4.
    const QRegion area = partArea ? QRegion(0, rowHeight * 5 / 2, view.width(), rowHeight * 2) : QRegion(view);
    // Sets the paint mode, clears the log, renders only the chosen area into a transparent image,
    // and returns the log together with the image.
    const auto paint = [&](bool asQt) {
        list.paintsAsQt = asQt;
        delegate->painted.clear();
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        list.viewport()->render(&image, {}, area);
        return std::pair{delegate->painted, image};
    };
    // Qt's paint first, then the list's own, with no change to the state in between.
    const auto [qtRows, qtImage] = paint(true);
    const auto [ownRows, ownImage] = paint(false);

    // Compared as text first, so a mismatch names the row and field before the pixel check runs.
    QCOMPARE(describe(ownRows), describe(qtRows));
    QVERIFY(ownImage == qtImage);
    // Stops both paths from agreeing only because neither drew a row.
    if (entries > 0)
        QVERIFY(!qtRows.empty());
    if (hover && entries > 0) {
        const bool anyHovered = std::any_of(qtRows.begin(), qtRows.end(),
                                            [](const PaintedRow &row) { return row.state & QStyle::State_MouseOver; });
        // The hovered row lies outside the band when partArea is set, and there is no second row
        // when entries < 2; only the other cases must show a hovered row.
        QVERIFY2(anyHovered || partArea || entries < 2, "the hover case shows no row under the pointer");
    }
}

QTEST_MAIN(ListPaintTest)
#include "tst_listpaint.moc"
