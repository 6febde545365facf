// SPDX-License-Identifier: MIT
#include "TEntryListBox.h"

#include "EntryRowDelegate.h"

#include <QDrag>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

namespace {

// What a drag of entries carries: nothing but its kind; the entries stay in
// the list and only this list takes the drop.
const QString entriesFormat = QStringLiteral("application/x-pokerotto-entries");

} // namespace

TEntryListBox::TEntryListBox(QWidget *parent) : QListView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setItemDelegate(new EntryRowDelegate(this));
}

template <typename Input>
void TEntryListBox::asUserInput(Input &&input)
{
    ++userInputDepth;
    input();
    --userInputDepth;
    if (userInputDepth == 0 && changedByUser) {
        changedByUser = false;
        emit userSelectionChanged();
    }
}

void TEntryListBox::placeCaret(const QModelIndex &index)
{
    placingCaret = true;
    setCurrentIndex(index);
    placingCaret = false;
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
    asUserInput([&] { QListView::keyPressEvent(event); });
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

// While entries are dragged over the list, a line shows where they go.
void TEntryListBox::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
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

void TEntryListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (userInputDepth > 0)
        changedByUser = true;
}

void TEntryListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QListView::currentChanged(current, previous);
    if (userInputDepth > 0)
        changedByUser = true;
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
