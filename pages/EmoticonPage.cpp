// SPDX-License-Identifier: MIT
#include "EmoticonPage.h"

#include "ClipboardCopy.h"
#include "Dialogs.h"
#include "PastedText.h"
#include "TEntryListBox.h"

#include <QClipboard>
#include <QGuiApplication>

EmoticonPage::EmoticonPage(TEntryListBox &listBox, EntryListModel &model, ClipboardCopy &clipboard)
    : ListPage(listBox, model), listBox(listBox), clipboard(clipboard)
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

// With nothing selected the edit keeps the last copy, made on any page, and
// that is copied again.
void EmoticonPage::copy()
{
    if (list.count() == 0)
        return;
    if (const std::optional<QByteArray> joined = list.joinSelected())
        clipboard.copy(*joined);
    else
        clipboard.copyAgain();
}

// A line with a character an entry may not hold refuses the whole paste.
void EmoticonPage::paste()
{
    appendPasted(entriesFromLines(QGuiApplication::clipboard()->text()));
}

// The hint shows what the row shows, however long the entry.
void EmoticonPage::showCurrentInHint()
{
    const QModelIndex current = listBox.currentIndex();
    if (current.isValid())
        listBox.setToolTip(current.data().toString());
}
