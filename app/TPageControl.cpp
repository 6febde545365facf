// SPDX-License-Identifier: MIT
#include "TPageControl.h"

#include "TabStrip.h"

#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent), tabStrip(new TabStrip)
{
    setTabBar(tabStrip);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is on
    // them: lists and drop-down lists would otherwise take the keys to
    // search their items.
    const auto turn = [this](int step) {
        if (count() > 0)
            setCurrentIndex((currentIndex() + step + count()) % count());
    };
    new QShortcut(QKeySequence::NextChild, this, this, [turn] { turn(1); }, Qt::WidgetWithChildrenShortcut);
    new QShortcut(QKeySequence::PreviousChild, this, this, [turn] { turn(-1); }, Qt::WidgetWithChildrenShortcut);
}

QSize TPageControl::pageSizeFor(QSize size) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(), size);
    option.tabBarSize = tabStrip->sizeForWidth(size.width());
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}
