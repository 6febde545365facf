// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>

// A page of the page control whose controls are built the first time it is
// shown, not at every start: most starts only ever show the list pages.
class PageOnDemand : public QWidget {
    Q_OBJECT
public:
    explicit PageOnDemand(QWidget *parent = nullptr);

    // Runs once, before the page is first shown.
    void setBuilder(std::function<void()> builder);

    void setVisible(bool visible) override;

private:
    void build();

    std::function<void()> builder;
    bool built = false;
};
