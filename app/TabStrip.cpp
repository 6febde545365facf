// SPDX-License-Identifier: MIT
#include "TabStrip.h"

#include "TabStripAccessible.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

TabStrip::TabStrip(QWidget *parent) : QTabBar(parent)
{
    // The accessibility factory is installed once per process, on the first strip built. The comma
    // expression runs install() and yields true, so a function-local static can hold it.
    static const bool accessibleInstalled = (TabStripAccessible::install(), true);
    Q_UNUSED(accessibleInstalled);
    // Captions are never elided or scrolled, because the strip wraps into rows instead. Hover
    // events are switched on so that event() can track the tab under the mouse.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    setAttribute(Qt::WA_Hover);
    // A new current tab moves its row to the bottom, so any tab may now be drawn elsewhere. The
    // number of rows stays the same, since it depends only on the widths.
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

int TabStrip::rowHeight() const
{
    // Every row is as high as the tallest tab; with no tabs the height is 0.
    int height = 0;
    for (int i = 0; i < count(); ++i)
        height = std::max(height, wholeTabSize(i).height());
    return height;
}

// The page control lays the strip out over its whole width.
int TabStrip::availableWidth() const
{
    return parentWidget() ? parentWidget()->width() : width();
}

TabRows TabStrip::rowsFor(int width) const
{
    // Each tab's unelided size is used, so the rows come from whole captions. A current index of
    // -1 is clamped to the first tab by layoutTabRows.
    std::vector<int> widths;
    widths.reserve(size_t(count()));
    for (int i = 0; i < count(); ++i)
        widths.push_back(wholeTabSize(i).width());
    return layoutTabRows(widths, width, currentIndex());
}

QSize TabStrip::sizeForWidth(int width) const
{
    // For example, three rows of 24-pixel tabs give a height of 72, and no tabs give a height of
    // 0.
    return {width, rowsFor(width).rowCount * rowHeight()};
}

QSize TabStrip::sizeHint() const
{
    // The parent's width is used, so the hint follows the page control rather than the strip's
    // present width.
    return sizeForWidth(availableWidth());
}

// Never wider than its widest tab, so the strip never holds the window wide.
QSize TabStrip::minimumSizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, wholeTabSize(i).width());
    return {widest, rowHeight()};
}

QRect TabStrip::rectOf(const TabPlace &place) const
{
    return {place.left, place.row * rowHeight(), place.width, rowHeight()};
}

QRect TabStrip::placeOf(int index) const
{
    // The rows are laid out afresh for the current width at each call. An index out of range, such
    // as -1, gives an empty rect.
    const TabRows rows = rowsFor(width());
    if (index < 0 || size_t(index) >= rows.tabs.size())
        return {};
    return rectOf(rows.tabs[size_t(index)]);
}

int TabStrip::tabUnder(QPoint point) const
{
    const TabRows rows = rowsFor(width());
    for (size_t i = 0; i < rows.tabs.size(); ++i)
        if (rectOf(rows.tabs[i]).contains(point))
            return int(i);
    return -1;
}

void TabStrip::setHovered(int index)
{
    if (index == hovered)
        return;
    hovered = index;
    update();
}

// Hover is tracked here against the row layout, and the event still goes on to QTabBar.
bool TabStrip::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        setHovered(tabUnder(static_cast<QHoverEvent *>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
        setHovered(-1);
        break;
    default:
        break;
    }
    return QTabBar::event(event);
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    const TabRows rows = rowsFor(width());
    const auto option = [&](int index) {
        QStyleOptionTab tab;
        initStyleOption(&tab, index);
        const TabPlace &place = rows.tabs[size_t(index)];
        tab.rect = rectOf(place);
        // A tab begins or ends a row where its neighbour in index order stands in another row, so
        // each row is styled as a run of its own.
        const bool first = index == 0 || rows.tabs[size_t(index - 1)].row != place.row;
        const bool last = index == count() - 1 || rows.tabs[size_t(index + 1)].row != place.row;
        tab.position = first && last ? QStyleOptionTab::OnlyOneTab
                       : first       ? QStyleOptionTab::Beginning
                       : last        ? QStyleOptionTab::End
                                     : QStyleOptionTab::Middle;
        // Neighbours are reported as selected only within the selected tab's row.
        const bool besideSelected = rows.tabs[size_t(currentIndex())].row == place.row;
        tab.selectedPosition = !besideSelected                 ? QStyleOptionTab::NotAdjacent
                               : index + 1 == currentIndex()   ? QStyleOptionTab::NextIsSelected
                               : index - 1 == currentIndex()   ? QStyleOptionTab::PreviousIsSelected
                                                               : QStyleOptionTab::NotAdjacent;
        tab.state.setFlag(QStyle::State_MouseOver, index == hovered);
        // The tab under the mouse shows its caption in the highlight colour.
        if (index == hovered && index != currentIndex())
            tab.palette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        return tab;
    };
    // The selected tab last, so that it overlaps its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            painter.drawControl(QStyle::CE_TabBarTab, option(i));
    if (currentIndex() < 0)
        return;
    painter.drawControl(QStyle::CE_TabBarTab, option(currentIndex()));
    // With the keyboard's focus, the selected tab says so: the arrow keys
    // turn the pages from here, and the page's list keys act on its list.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Shown from the start, not only once the keyboard moved the focus.
        focus.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = palette().color(QPalette::Window);
        // The frame sits inside the selected tab's rect, 3 pixels in at the sides and top and 2 at
        // the bottom.
        focus.rect = placeOf(currentIndex()).adjusted(3, 3, -3, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The tab bar's own mouse handling knows only its one-row places.
void TabStrip::mousePressEvent(QMouseEvent *event)
{
    // QTabBar's press handler is not called, and the event is accepted so it does not reach the
    // page control.
    if (event->button() == Qt::LeftButton) {
        const int index = tabUnder(event->position().toPoint());
        if (index >= 0)
            setCurrentIndex(index);
    }
    event->accept();
}

// Moves and releases are swallowed as well, so QTabBar never acts on them with its own tab rects.
void TabStrip::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void TabStrip::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
