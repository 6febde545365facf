// SPDX-License-Identifier: MIT
#include "TEntryListBox.h"

#include "EntryRowDelegate.h"
#include "FilterField.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

// A key that starts a filter: it types text and is no list gesture. Space
// stays the list's, to select.
bool typesText(const QKeyEvent *event)
{
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const QString text = event->text();
    if (text.isEmpty() || text == QLatin1String(" "))
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// What a drag of entries carries: nothing but its kind; the entries stay in
// the list and only this list takes the drop.
const QString entriesFormat = QStringLiteral("application/x-pokerotto-entries");

} // namespace

TEntryListBox::TEntryListBox(QWidget *parent) : QListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The list draws its own line where a drop goes (paintDropLine).
    setDropIndicatorShown(false);
    setItemDelegate(new EntryRowDelegate(this));
    takeInputMethodInput();
}

// Input from an input method goes on to the filter field. The base class
// turns it off again wherever the current entry cannot be edited in place.
void TEntryListBox::takeInputMethodInput()
{
    setAttribute(Qt::WA_InputMethodEnabled);
}

void TEntryListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    takeInputMethodInput();
    emit filterMayOpen();
}

template <typename Input>
void TEntryListBox::asUserInput(Input &&input)
{
    {
        const QScopedValueRollback<int> inside(userInputDepth, userInputDepth + 1);
        input();
    }
    if (userInputDepth == 0 && changedByUser) {
        changedByUser = false;
        emit userSelectionChanged();
    }
}

void TEntryListBox::placeCaret(const QModelIndex &index)
{
    const QScopedValueRollback<bool> placing(placingCaret, true);
    setCurrentIndex(index);
}

QItemSelectionModel::SelectionFlags TEntryListBox::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    return placingCaret ? QItemSelectionModel::NoUpdate : QListView::selectionCommand(index, event);
}

// Clearing first spares Qt comparing a scattered selection with the whole list.
void TEntryListBox::selectAll()
{
    selectionModel()->clearSelection();
    QListView::selectAll();
}

void TEntryListBox::selectAllByUser()
{
    asUserInput([&] { selectAll(); });
}

void TEntryListBox::setHistorySteps(bool canUndo, bool canRedo)
{
    if (std::exchange(historySteps, {canUndo, canRedo}) != std::pair(canUndo, canRedo))
        emit historyStepsChanged(canUndo, canRedo);
}

void TEntryListBox::mousePressEvent(QMouseEvent *event)
{
    asUserInput([&] { QListView::mousePressEvent(event); });
}

void TEntryListBox::mouseMoveEvent(QMouseEvent *event)
{
    hoverPoint = event->position().toPoint();
    asUserInput([&] { QListView::mouseMoveEvent(event); });
}

void TEntryListBox::mouseReleaseEvent(QMouseEvent *event)
{
    asUserInput([&] { QListView::mouseReleaseEvent(event); });
}

void TEntryListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    asUserInput([&] { QListView::mouseDoubleClickEvent(event); });
}

void TEntryListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && field && field->isVisible()) {
        closeFilter();
        return;
    }
    if (typesText(event)) {
        openFilter(event->text());
        return;
    }
    asUserInput([&] { QListView::keyPressEvent(event); });
}

FilterField &TEntryListBox::ensureFilterField()
{
    if (!field) {
        // Beside the list rather than in it, so that assistive technology,
        // which sees a list's rows as its children, sees the field too.
        field = new FilterField(parentWidget());
        field->hide();
        connect(field, &QLineEdit::textChanged, this, &TEntryListBox::onFilterEdited);
        connect(field, &FilterField::dismissed, this, &TEntryListBox::closeFilter);
        connect(field, &FilterField::accepted, this, &TEntryListBox::filterAccepted);
        setTabOrder(this, field);
        // The field leaves the scroll bar free: it follows whether one shows.
        verticalScrollBar()->parentWidget()->installEventFilter(this);
        connect(field, &FilterField::leftDown, this, [this] {
            setFocus(Qt::OtherFocusReason);
            if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
                asUserInput([&] { setCurrentIndex(model()->index(0, 0)); });
        });
    }
    return *field;
}

// The field takes the foot of the frame; the rows keep the rest.
void TEntryListBox::placeFilterField()
{
    if (!field || field->isHidden()) {
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    const QRect inside = contentsRect();
    const int height = std::min(field->sizeHint().height(), inside.height());
    const int scrollBar = verticalScrollBar()->isVisibleTo(this) ? verticalScrollBar()->width() : 0;
    setViewportMargins(0, 0, 0, height);
    field->setGeometry(QRect(mapToParent(QPoint(inside.left(), inside.bottom() + 1 - height)),
                             QSize(inside.width() - scrollBar, height)));
    field->raise();
}

void TEntryListBox::openFilter(const QString &text)
{
    FilterField &filter = ensureFilterField();
    if (filter.isHidden()) {
        filter.show();
        placeFilterField();
    }
    emit filterMayOpen();
    if (text.isEmpty()) {
        // As a find key does: what the field holds, selected to type over.
        filter.setFocus(Qt::ShortcutFocusReason);
        filter.selectAll();
        return;
    }
    filter.setFocus(Qt::OtherFocusReason);
    filter.end(false);
    filter.insert(text);
}

void TEntryListBox::closeFilter()
{
    if (!field)
        return;
    const bool hadFocus = field->hasFocus();
    field->clear();
    field->hide();
    placeFilterField();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

QString TEntryListBox::filterText() const
{
    return field ? field->text() : QString();
}

void TEntryListBox::onFilterEdited(const QString &text)
{
    emit filterTextChanged(text);
    const bool active = !text.isEmpty();
    if (std::exchange(filterActive, active) == active)
        return;
    // Rows dropped among a filtered list would land between hidden entries.
    setDragEnabled(!active);
    emit filterActiveChanged(active);
}

// A composition is shown, and confirmed, in the filter field. The focus moves
// there only once nothing is being composed: moving it earlier would have
// the input method drop what it holds.
void TEntryListBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() && event->preeditString().isEmpty() && (!field || field->isHidden())) {
        QListView::inputMethodEvent(event);
        return;
    }
    FilterField &filter = ensureFilterField();
    if (filter.isHidden()) {
        filter.show();
        placeFilterField();
    }
    QCoreApplication::sendEvent(&filter, event);
    const bool composing = !event->preeditString().isEmpty();
    const bool committed = !event->commitString().isEmpty();
    // A composition given up (Esc in the input method) leaves no empty field.
    if (!composing && !committed && filter.text().isEmpty())
        closeFilter();
    // Later, not while the input method hands over its text: a focus change
    // now would have it hand the same text over again.
    if (!composing && committed)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && field)
                    field->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    event->accept();
}

// While the field shows a composition, the input method's window follows
// its caret, not the list's.
QVariant TEntryListBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return true;
    if (!field || field->isHidden())
        return QListView::inputMethodQuery(query);
    const QVariant answer = field->inputMethodQuery(query);
    const QPoint offset = field->pos() - pos();
    switch (answer.userType()) {
    case QMetaType::QRect:
        return answer.toRect().translated(offset);
    case QMetaType::QRectF:
        return answer.toRectF().translated(offset);
    default:
        return answer;
    }
}

bool TEntryListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == verticalScrollBar()->parentWidget()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        placeFilterField();
    return QListView::eventFilter(watched, event);
}

void TEntryListBox::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    placeFilterField();
}

void TEntryListBox::moveEvent(QMoveEvent *event)
{
    QListView::moveEvent(event);
    placeFilterField();
}

void TEntryListBox::startDrag(Qt::DropActions)
{
    auto *data = new QMimeData;
    data->setData(entriesFormat, {});
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
}

bool TEntryListBox::isOwnDrag(const QDropEvent *event) const
{
    return event->source() == this && event->mimeData()->hasFormat(entriesFormat);
}

int TEntryListBox::dropRowAt(QPoint point) const
{
    const QModelIndex under = indexAt(point);
    if (!under.isValid())
        return model() ? model()->rowCount() : 0;
    const QRect rect = visualRect(under);
    return under.row() + (point.y() >= rect.center().y() ? 1 : 0);
}

void TEntryListBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    setState(DraggingState);
    event->acceptProposedAction();
}

void TEntryListBox::dragMoveEvent(QDragMoveEvent *event)
{
    // The base class scrolls near the edges; the drop itself is the list's.
    QListView::dragMoveEvent(event);
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    dropRow = dropRowAt(event->position().toPoint());
    event->setDropAction(Qt::MoveAction);
    event->accept();
    viewport()->update();
}

void TEntryListBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    QListView::dragLeaveEvent(event);
    dropRow = -1;
    viewport()->update();
}

void TEntryListBox::dropEvent(QDropEvent *event)
{
    stopAutoScroll();
    setState(NoState);
    dropRow = -1;
    viewport()->update();
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit entriesDropped(dropRowAt(event->position().toPoint()));
}

void TEntryListBox::paintEvent(QPaintEvent *event)
{
    paintRows(event->rect());
    paintDropLine();
}

// Qt's own paint asks the selection model row by row, and for a row not
// selected that walks every range of the selection: with every other entry of
// 100,000 selected, a move spent a sixth of its time painting the rows in
// sight. Here those rows learn theirs from one walk; the rest is Qt's loop.
void TEntryListBox::paintRows(const QRect &area)
{
    if (!model() || !itemDelegate())
        return;
    const auto [first, last] = rowsIn(area);
    if (first > last)
        return;
    std::vector<bool> selected(size_t(last - first + 1), false);
    // Entries are rows of one column: a range is a run of rows.
    for (const QItemSelectionRange &range : selectionModel()->selection())
        for (int row = std::max(range.top(), first); row <= std::min(range.bottom(), last); ++row)
            selected[size_t(row - first)] = true;

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QModelIndex hover = hoverPoint ? indexAt(*hoverPoint) : QModelIndex();
    const QStyle::State state = option.state;
    const int widest = std::max(viewport()->width(), contentsSize().width()) - 2 * spacing();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(widest, option.rect.width()));
        const Qt::ItemFlags flags = model()->flags(index);
        option.state = state;
        option.state.setFlag(QStyle::State_Selected, selected[size_t(row - first)] && (flags & Qt::ItemIsSelectable));
        if (state & QStyle::State_Enabled) {
            const bool enabled = flags & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, enabled);
            option.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
        }
        option.state.setFlag(QStyle::State_HasFocus, focus && index == current);
        option.state.setFlag(QStyle::State_MouseOver, index == hover);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

// The rows whose places meet the area, first and last; rows of one size in
// one column, so a search by their tops finds the first.
std::pair<int, int> TEntryListBox::rowsIn(const QRect &area) const
{
    const int rows = model()->rowCount(rootIndex());
    const auto rectOf = [this](int row) { return visualRect(model()->index(row, modelColumn(), rootIndex())); };
    int first = 0;
    int after = rows;
    while (first < after) {
        const int middle = first + (after - first) / 2;
        if (rectOf(middle).bottom() < area.top())
            first = middle + 1;
        else
            after = middle;
    }
    int last = first;
    while (last < rows && rectOf(last).top() <= area.bottom())
        ++last;
    return {first, last - 1};
}

// While entries are dragged over the list, a line shows where they go.
void TEntryListBox::paintDropLine()
{
    if (dropRow < 0 || !model())
        return;
    const int rows = model()->rowCount();
    int y = 0;
    if (rows > 0)
        y = dropRow < rows ? visualRect(model()->index(dropRow, 0)).top()
                           : visualRect(model()->index(rows - 1, 0)).bottom() + 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

// The row under the pointer shows as such where the style draws it; the row
// is looked up at paint, so it stays the one under the pointer as rows move
// or scroll.
bool TEntryListBox::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        hoverPoint = static_cast<QHoverEvent *>(event)->position().toPoint();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        hoverPoint.reset();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

// A scroll brings another row under a pointer that rests on the list, as Qt
// itself finds it, with or without hover events.
void TEntryListBox::verticalScrollbarValueChanged(int value)
{
    QListView::verticalScrollbarValueChanged(value);
    findPointerAfterScroll();
}

void TEntryListBox::horizontalScrollbarValueChanged(int value)
{
    QListView::horizontalScrollbarValueChanged(value);
    findPointerAfterScroll();
}

void TEntryListBox::findPointerAfterScroll()
{
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(pointer))
        hoverPoint = pointer;
}

void TEntryListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (userInputDepth > 0)
        changedByUser = true;
}

void TEntryListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    takeInputMethodInput();
    if (userInputDepth > 0)
        changedByUser = true;
}

// Rows of one size keep their places when their text changes, and the list
// takes that size from its last row: a change that leaves the last row alone
// needs only the rows in sight repainted, where Qt would lay out every row of
// the list and then look for the changed ones on screen one by one, which a
// long list pays for at each move.
void TEntryListBox::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    const int lastRow = model() ? model()->rowCount(rootIndex()) - 1 : -1;
    if (!uniformItemSizes() || viewMode() != ListMode || topLeft.parent() != rootIndex()
        || bottomRight.row() >= lastRow) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QModelIndex firstShown = indexAt(QPoint(0, 0));
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int top = std::max(topLeft.row(), firstShown.isValid() ? firstShown.row() : 0);
    const int bottom = std::min(bottomRight.row(), lastShown.isValid() ? lastShown.row() : lastRow);
    if (top <= bottom)
        QAbstractItemView::dataChanged(topLeft.siblingAtRow(top), bottomRight.siblingAtRow(bottom), roles);
}

// A selection of many ranges would cost a rectangle per entry; repainting
// the few rows in sight is cheaper.
QRegion TEntryListBox::visualRegionForSelection(const QItemSelection &selection) const
{
    return selection.isEmpty() ? QRegion() : QRegion(viewport()->rect());
}

// Entries are the user's own text: a hint that looks like markup is still
// shown as it is.
bool TEntryListBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty() && Qt::mightBeRichText(toolTip())) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString plain = QStringLiteral("<p style='white-space:pre'>") + toolTip().toHtmlEscaped()
                              + QStringLiteral("</p>");
        QToolTip::showText(help->globalPos(), plain, this);
        return true;
    }
    return QListView::event(event);
}
