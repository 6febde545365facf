// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

// A list box of entries. It tells a selection change made by the user, with
// the mouse or the keyboard, from the program's own changes.
class TEntryListBox : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

    // Makes an entry the caret as the program's own change: the selection
    // stays as it is, and a Shift gesture extends from the caret.
    void placeCaret(const QModelIndex &index);

    void selectAll() override;

signals:
    // The user changed the selection or moved to another entry.
    void userSelectionChanged();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    template <typename Input>
    void asUserInput(Input &&input);

    int userInputDepth = 0;
    bool placingCaret = false;
    bool changedByUser = false;
};
