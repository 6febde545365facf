// SPDX-License-Identifier: MIT
#pragma once

#include <QTabWidget>

class TabStrip;

// The tab control of the main window: pages behind a tab strip whose tabs
// wrap into rows.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent = nullptr);

    TabStrip *strip() const { return tabStrip; }
    // The size the control gives each of its pages when it has the given
    // size, whether it is shown or not.
    QSize pageSizeFor(QSize size) const;

private:
    TabStrip *tabStrip;
};
