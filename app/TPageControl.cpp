#include "TPageControl.h"

#include "TabStrip.h"

#include <QStyleOptionTabWidgetFrame>

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent), tabStrip(new TabStrip)
{
    setTabBar(tabStrip);
}

QSize TPageControl::pageSizeFor(QSize size) const
{
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(), size);
    option.tabBarSize = tabStrip->sizeForWidth(size.width());
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}
