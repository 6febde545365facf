// SPDX-License-Identifier: MIT
#include "ListGestures.h"

#include "EntryListModel.h"
#include "Failure.h"
#include "ListPage.h"
#include "TEntryListBox.h"

#include <QAction>

void connectListGestures(TEntryListBox &list, ListPage &page, const ListButtons &buttons)
{
    // The handler is captured by value in the connection, so the action keeps its own copy after
    // the ListButtons argument is gone. The WidgetShortcut context limits the keys to the list
    // while it has focus.
    const auto addAction = [&list](const QString &text, const QList<QKeySequence> &keys,
                                   const std::function<void()> &handler) {
        auto *action = new QAction(text, &list);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        QObject::connect(action, &QAction::triggered, &list, [handler] { runHandler(handler); });
        list.addAction(action);
        return action;
    };
    const auto separator = [&list] {
        auto *line = new QAction(&list);
        line->setSeparator(true);
        list.addAction(line);
    };
    // The common actions take the desktop's keys for them (Ctrl+C, and
    // Ctrl+Insert where that copies too); the design's own keys are its own.
    const auto standard = [](QKeySequence::StandardKey key) { return QKeySequence::keyBindings(key); };
    // Insert and F2 are single fixed keys, while the standard bindings can give several sequences
    // per action, or none on some desktops.
    addAction(QStringLiteral("追加(&A)"), {Qt::Key_Insert}, buttons.add);
    addAction(QStringLiteral("編集(&E)"), {Qt::Key_F2}, buttons.edit);
    addAction(QStringLiteral("削除(&D)"), standard(QKeySequence::Delete), buttons.del);
    addAction(QStringLiteral("クリップボードへ(&C)"), standard(QKeySequence::Copy), buttons.copy);
    QAction *up = addAction(QStringLiteral("上へ(&U)"), {Qt::ALT | Qt::Key_Up}, buttons.up);
    QAction *down = addAction(QStringLiteral("下へ(&N)"), {Qt::ALT | Qt::Key_Down}, buttons.down);
    // The moves start enabled and from then on follow each filterActiveChanged signal.
    QObject::connect(&list, &TEntryListBox::filterActiveChanged, &list, [up, down](bool active) {
        up->setEnabled(!active);
        down->setEnabled(!active);
    });
    separator();
    QAction *undo = addAction(QStringLiteral("元に戻す(&Z)"), standard(QKeySequence::Undo), [&page] { page.undo(); });
    // Ctrl+Y as well, as the program has always had it, where the desktop's
    // redo is only Ctrl+Shift+Z.
    QList<QKeySequence> redoKeys = standard(QKeySequence::Redo);
    // Checked first, so that a desktop whose redo keys already include Ctrl+Y does not get it
    // twice in the menu.
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QAction *redo = addAction(QStringLiteral("やり直し(&Y)"), redoKeys, [&page] { page.redo(); });
    // Greyed while there is nothing to take back or make again.
    undo->setEnabled(false);
    redo->setEnabled(false);
    QObject::connect(&list, &TEntryListBox::historyStepsChanged, &list, [undo, redo](bool canUndo, bool canRedo) {
        undo->setEnabled(canUndo);
        redo->setEnabled(canRedo);
    });
    addAction(QStringLiteral("貼り付け(&V)"), standard(QKeySequence::Paste), [&page] { page.paste(); });
    separator();
    addAction(QStringLiteral("すべて選択(&L)"), standard(QKeySequence::SelectAll), [&list] { list.selectAllByUser(); });
    addAction(QStringLiteral("絞り込み(&F)"), standard(QKeySequence::Find), [&list] { list.openFilter(); });
    // With this policy the right-click menu shows exactly the actions added above, separators
    // included, in the order they were added.
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    // A double-click copies the entry alone; a drag moves the selected ones.
    const auto *entries = static_cast<const EntryListModel *>(list.model());
    // The model pointer is read at click time, so the clicked row is turned into an entry by the
    // model as it stands then, not as it stood when the connection was made.
    QObject::connect(&list, &QAbstractItemView::doubleClicked, &list, [&page, entries](const QModelIndex &index) {
        runHandler([&] { page.copyEntry(entries->entryOfRow(index.row())); });
    });
    // The drop hands over the target row, and the move goes through the page within runHandler, as
    // the button handlers do.
    QObject::connect(&list, &TEntryListBox::entriesDropped, &list,
                     [&page](int row) { runHandler([&] { page.moveSelectedTo(row); }); });
    QObject::connect(&list, &TEntryListBox::filterAccepted, &list, [&page] { runHandler([&] { page.copyFound(); }); });
}
