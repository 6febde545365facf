// SPDX-License-Identifier: MIT
#pragma once

#include <QListView>

#include <optional>
#include <utility>

class FilterField;

// A list box of entries, every glyph of a row drawn whole (EntryRowDelegate).
// It tells a selection change made by the user, with the mouse or the
// keyboard, from the program's own changes, and lets the user drag the
// selected entries to another place in the list. Typing into it, directly or
// through an input method, opens a filter field over its foot.
class TEntryListBox : public QListView {
    Q_OBJECT
public:
    explicit TEntryListBox(QWidget *parent = nullptr);

    // Makes an entry the caret as the program's own change: the selection
    // stays as it is, and a Shift gesture extends from the caret.
    void placeCaret(const QModelIndex &index);

    void selectAll() override;
    // Select all as the user's own gesture, as Ctrl+A does.
    void selectAllByUser();

    // Whether the list's history holds a change to take back, and one to make
    // again, for the actions that do so.
    void setHistorySteps(bool canUndo, bool canRedo);

    // Opens the filter field, holding `text` after what it holds, with the focus.
    void openFilter(const QString &text = {});
    // Empties and hides the field; the focus comes back to the list.
    void closeFilter();
    QString filterText() const;
    FilterField *filterField() const { return field; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // The user changed the selection or moved to another entry.
    void userSelectionChanged();
    // The user dropped the selected entries before the entry at `row` (the
    // count: after the last).
    void entriesDropped(int row);
    void historyStepsChanged(bool canUndo, bool canRedo);
    // The filter's text changed; an empty text shows every entry.
    void filterTextChanged(const QString &text);
    // Whether a filter is on: the order on screen is then not the list's.
    void filterActiveChanged(bool active);
    // Enter in the filter field.
    void filterAccepted();
    // The list or its filter field took the focus: a filter may come next.
    void filterMayOpen();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void verticalScrollbarValueChanged(int value) override;
    void horizontalScrollbarValueChanged(int value) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

private:
    template <typename Input>
    void asUserInput(Input &&input);
    // Where a drop at the point puts the entries: before the row under it,
    // or after it in its lower half.
    int dropRowAt(QPoint point) const;
    bool isOwnDrag(const QDropEvent *event) const;
    void paintRows(const QRect &area);
    std::pair<int, int> rowsIn(const QRect &area) const;
    void paintDropLine();
    void findPointerAfterScroll();
    void takeInputMethodInput();
    FilterField &ensureFilterField();
    void placeFilterField();
    void onFilterEdited(const QString &text);

    int userInputDepth = 0;
    bool placingCaret = false;
    bool changedByUser = false;
    int dropRow = -1; // while entries are dragged over the list
    std::optional<QPoint> hoverPoint;
    std::pair<bool, bool> historySteps{false, false};
    // Made at the first filter: most starts never need one.
    FilterField *field = nullptr;
    bool filterActive = false;
};
