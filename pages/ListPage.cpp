// SPDX-License-Identifier: MIT
#include "ListPage.h"

#include "Dialogs.h"
#include "EntryText.h"
#include "PastedText.h"

ListPage::ListPage(TEntryListBox &listBox, EntryListModel &model) : list(listBox, model) {}

void ListPage::moveUp()
{
    list.moveUp();
}

void ListPage::moveDown()
{
    list.moveDown();
}

void ListPage::moveSelectedTo(qsizetype row)
{
    list.moveSelectedTo(row);
}

void ListPage::undo()
{
    // The page is told only when a step was actually undone or redone.
    if (list.undo())
        selectionChangedByList();
}

void ListPage::redo()
{
    if (list.redo())
        selectionChangedByList();
}

void ListPage::copyEntry(qsizetype row)
{
    // The row is selected alone and the page told before copying, so copy() works on that single
    // entry.
    list.selectOnly(row);
    selectionChangedByList();
    copy();
}

void ListPage::copyFound()
{
    const qsizetype first = list.firstShown();
    // With a selection, or with no row shown (first below 0), the copy button's own rule decides.
    if (!list.hasSelection() && first >= 0)
        copyEntry(first);
    else
        copy();
}

void ListPage::appendPasted(const PastedEntries &pasted)
{
    // A refused paste adds none of its entries, not only the one with the character.
    if (pasted.refused)
        Dialogs::current().notice(Dialogs::Notice::Caution, refusedCharacterMessage(*pasted.refused));
    else
        list.append(pasted.entries);
}
