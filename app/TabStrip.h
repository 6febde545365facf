// SPDX-License-Identifier: MIT
#pragma once

#include "TabRows.h"

#include <QTabBar>

// The page control's tab strip: the tabs wrap into as many rows as the width
// needs, every caption whole and no scroll arrows, the row of the selected
// tab next to the page, and the tab under the mouse highlighted. It stays a
// tab bar, so keys and assistive technology see page tabs as before.
class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);

    // The size a tab needs for its whole caption.
    QSize wholeTabSize(int index) const { return QTabBar::tabSizeHint(index); }
    // The rows of a strip of the given width.
    TabRows rowsFor(int width) const;
    QSize sizeForWidth(int width) const;
    // Where the tab is drawn on the strip as it is now.
    QRect placeOf(int index) const;
    // The tab drawn at the point, -1 where there is none.
    int tabUnder(QPoint point) const;
    // The tab under the mouse, -1 when there is none.
    int hoveredTab() const { return hovered; }

    // As wide as the page control, as high as its rows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int rowHeight() const;
    QRect rectOf(const TabPlace &place) const;
    int availableWidth() const;
    void setHovered(int index);

    int hovered = -1;
};
