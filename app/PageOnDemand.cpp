// SPDX-License-Identifier: MIT
#include "PageOnDemand.h"

PageOnDemand::PageOnDemand(QWidget *parent) : QWidget(parent) {}

void PageOnDemand::setBuilder(std::function<void()> pageBuilder)
{
    builder = std::move(pageBuilder);
}

void PageOnDemand::build()
{
    if (built || !builder)
        return;
    built = true;
    builder();
}

void PageOnDemand::setVisible(bool visible)
{
    // Built before it is shown, so that its controls are shown with it.
    if (visible)
        build();
    QWidget::setVisible(visible);
}
