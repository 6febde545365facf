// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

// Draws a list row with its line placed by EntryRowLine, and makes the rows
// as tall as that line needs, never lower than the model declares them.
class EntryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
