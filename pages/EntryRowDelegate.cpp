// SPDX-License-Identifier: MIT
#include "EntryRowDelegate.h"

#include "EntryRowLine.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

QColor textColour(const QStyleOptionViewItem &option)
{
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : !(option.state & QStyle::State_Active) ? QPalette::Inactive
                                                                                : QPalette::Normal;
    return option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text);
}

} // namespace

const EntryRowLine &EntryRowDelegate::lineOf(const QStyleOptionViewItem &option) const
{
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : qApp->devicePixelRatio();
    if (!line || ratio != lineRatio || option.font != lineFont) {
        line.emplace(QFontMetricsF(option.font), ratio);
        lineFont = option.font;
        lineRatio = ratio;
    }
    return *line;
}

QSize EntryRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    hint.setHeight(lineOf(option).rowHeight(hint.height()));
    // A declared height comes with no width (-1), and the list keeps one size
    // for all its rows (uniformItemSizes) only when the size is valid: it
    // would ask again for every row at each layout. A row is as wide as the
    // list whatever its hint says.
    hint.setWidth(std::max(hint.width(), 0));
    return hint;
}

// The style draws the row without its text (background, selection, focus);
// the text follows on the baseline the line needs.
void EntryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    QStyle *style = styleOf(item);
    const QString text = std::exchange(item.text, QString());
    // The text may take the whole row beside what the style draws there:
    // asked with the text, the style would lay it out once more only to
    // find it as wide as it is, and cut it to the row all the same.
    QStyleOptionViewItem area = item;
    area.showDecorationSelected = true;
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &area, item.widget)
                               .adjusted(margin, 0, -margin, 0);
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QTransform toDevice = painter->deviceTransform();
    const qreal top = toDevice.map(QPointF(0, item.rect.top())).y();
    const qreal baseline = toDevice.inverted().map(QPointF(0, lineOf(item).baseline(top))).y();
    painter->save();
    painter->setClipRect(item.rect, Qt::IntersectClip);
    painter->setFont(item.font);
    painter->setPen(textColour(item));
    painter->drawText(QPointF(textRect.left(), baseline),
                      QFontMetricsF(item.font).elidedText(text, item.textElideMode, textRect.width()));
    painter->restore();
}
