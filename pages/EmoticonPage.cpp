// SPDX-License-Identifier: MIT
#include "EmoticonPage.h"

#include "ClipboardCopy.h"
#include "Dialogs.h"
#include "EntryText.h"
#include "PastedText.h"
#include "TEntryListBox.h"

#include <QClipboard>
#include <QGuiApplication>

EmoticonPage::EmoticonPage(TEntryListBox &listBox, EntryListModel &model, ClipboardCopy &clipboard)
    : listBox(listBox), list(listBox, model), clipboard(clipboard)
{
}

void EmoticonPage::add()
{
    const QByteArray text =
        Dialogs::current().inputText(QStringLiteral("文字列の入力"), QStringLiteral("追加する文字列を入力してください"), {});
    if (!text.isEmpty())
        list.append(text);
}

// Works on the current item, which need not be selected; a cancelled dialog
// gives the entry's own text, which still replaces it.
void EmoticonPage::edit()
{
    const qsizetype current = list.currentIndex();
    if (current < 0)
        return;
    const QByteArray text = Dialogs::current().inputText(
        QStringLiteral("文字列の更新"), QStringLiteral("文字列を編集してください"), list.entryAt(current).toByteArray());
    if (!text.isEmpty())
        list.replaceAndSelectNext(current, text);
}

void EmoticonPage::deleteSelected()
{
    if (list.confirmDelete())
        list.deleteSelected();
}

void EmoticonPage::moveUp()
{
    list.moveUp();
}

void EmoticonPage::moveDown()
{
    list.moveDown();
}

// With nothing selected the edit keeps the last copy, made on any page, and
// that is copied again.
void EmoticonPage::copySelected()
{
    if (list.count() == 0)
        return;
    if (const std::optional<QByteArray> joined = list.joinSelected())
        clipboard.copy(*joined);
    else
        clipboard.copyAgain();
}

void EmoticonPage::copyEntry(qsizetype row)
{
    list.selectOnly(row);
    copySelected();
}

void EmoticonPage::moveSelectedTo(qsizetype row)
{
    list.moveSelectedTo(row);
}

void EmoticonPage::undo()
{
    list.undo();
}

void EmoticonPage::redo()
{
    list.redo();
}

// A line with a character an entry may not hold refuses the whole paste, as
// typed text is refused.
void EmoticonPage::paste()
{
    const PastedEntries pasted = entriesFromLines(QGuiApplication::clipboard()->text());
    if (pasted.refused)
        Dialogs::current().notice(Dialogs::Notice::Caution, refusedCharacterMessage(*pasted.refused));
    else
        list.append(pasted.entries);
}

// The hint shows what the row shows, however long the entry.
void EmoticonPage::showCurrentInHint()
{
    const QModelIndex current = listBox.currentIndex();
    if (current.isValid())
        listBox.setToolTip(current.data().toString());
}

void EmoticonPage::copyFound()
{
    const qsizetype first = list.firstShown();
    if (!list.hasSelection() && first >= 0)
        copyEntry(first);
    else
        copySelected();
}
