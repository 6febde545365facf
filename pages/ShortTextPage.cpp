// SPDX-License-Identifier: MIT
#include "ShortTextPage.h"

#include "ClipboardCopy.h"
#include "Cp932.h"
#include "Dialogs.h"
#include "EntryText.h"
#include "PastedText.h"
#include "PreviewLines.h"
#include "ShortTextEditor.h"
#include "TEntryListBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

ShortTextPage::ShortTextPage(TEntryListBox &listBox, EntryListModel &model, QPlainTextEdit &preview,
                             ClipboardCopy &clipboard)
    : list(listBox, model), preview(preview), clipboard(clipboard)
{
}

void ShortTextPage::setEditor(ShortTextEditor &shortTextEditor)
{
    editor = &shortTextEditor;
}

void ShortTextPage::add()
{
    if (!editor)
        return;
    editor->setText({});
    if (editor->showModal() != ShortTextEditor::Confirm)
        return;
    const QByteArray text = editor->text();
    if (!text.isEmpty())
        list.append(text);
}

// Works on the current item, which need not be selected.
void ShortTextPage::edit()
{
    const qsizetype current = list.currentIndex();
    if (current < 0 || !editor)
        return;
    editor->setText(list.entryAt(current).toByteArray());
    if (editor->showModal() != ShortTextEditor::Confirm)
        return;
    const QByteArray text = editor->text();
    if (text.isEmpty())
        return;
    list.replaceAndSelectNext(current, text);
    // The program's own selection change raises no click, so the preview
    // follows here.
    showSelectedTexts();
}

void ShortTextPage::deleteSelected()
{
    if (!list.confirmDelete())
        return;
    setPreview({});
    list.deleteSelected();
}

void ShortTextPage::moveUp()
{
    list.moveUp();
}

void ShortTextPage::moveDown()
{
    list.moveDown();
}

void ShortTextPage::copyEntry(qsizetype row)
{
    list.selectOnly(row);
    showSelectedTexts();
    copyPreview();
}

void ShortTextPage::moveSelectedTo(qsizetype row)
{
    list.moveSelectedTo(row);
}

void ShortTextPage::undo()
{
    if (list.undo())
        showSelectedTexts();
}

void ShortTextPage::redo()
{
    if (list.redo())
        showSelectedTexts();
}

void ShortTextPage::paste()
{
    const PastedEntries pasted = entryFromText(QGuiApplication::clipboard()->text());
    if (pasted.refused)
        Dialogs::current().notice(Dialogs::Notice::Caution, refusedCharacterMessage(*pasted.refused));
    else
        list.append(pasted.entries);
}

// Takes what the preview shows, not the list's selection.
void ShortTextPage::copyPreview()
{
    clipboard.copy(previewText);
}

// With nothing selected the preview keeps what it showed.
void ShortTextPage::showSelectedTexts()
{
    if (const std::optional<QByteArray> joined = list.joinSelected())
        setPreview(*joined);
}

void ShortTextPage::showFilteredSelection()
{
    setPreview(list.joinSelected().value_or(QByteArray()));
}

void ShortTextPage::setPreview(const QByteArray &text)
{
    previewText = text;
    preview.setPlainText(previewLines(Cp932::decode(text)));
}

void ShortTextPage::copyFound()
{
    const qsizetype first = list.firstShown();
    if (!list.hasSelection() && first >= 0)
        copyEntry(first);
    else
        copyPreview();
}
