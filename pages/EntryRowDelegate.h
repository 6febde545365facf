// SPDX-License-Identifier: MIT
#pragma once

#include "EntryRowLine.h"

#include <QFont>
#include <QStyledItemDelegate>

#include <optional>

// Draws a list row with its line placed by EntryRowLine, and makes the rows
// as tall as that line needs, never lower than the model declares them.
class EntryRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The view asks for every row's size when its rows change: the line is
    // worked out once for a font and a scale, not once a row.
    const EntryRowLine &lineOf(const QStyleOptionViewItem &option) const;

    mutable std::optional<EntryRowLine> line;
    mutable QFont lineFont;
    mutable qreal lineRatio = 0;
};
