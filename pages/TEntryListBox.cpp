// SPDX-License-Identifier: MIT
#include "TEntryListBox.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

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
