// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class TabStrip;

// What assistive technology sees of the tab strip: a page tab list whose
// page tabs stand where the strip draws them, in their rows, each named by
// its caption; pressing one shows its page.
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip *strip);
    ~TabStripAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // Gives the strip this interface; installed once at start.
    static void install();

private:
    TabStrip *strip() const;

    mutable QHash<int, QAccessible::Id> tabs;
};
