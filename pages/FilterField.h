// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// The one-line field that filters a list as the user types. The keys that
// lead back to the list are the list's to act on.
class FilterField : public QLineEdit {
    Q_OBJECT
public:
    explicit FilterField(QWidget *parent = nullptr);

signals:
    // Esc: the filter is to go.
    void dismissed();
    // Down: on into the list.
    void leftDown();
    // Enter: the entry found is wanted.
    void accepted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
