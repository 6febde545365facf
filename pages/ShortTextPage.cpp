// SPDX-License-Identifier: MIT
#include "ShortTextPage.h"

#include "ClipboardCopy.h"
#include "Cp932.h"
#include "PastedText.h"
#include "PreviewLines.h"
#include "ShortTextEditor.h"
#include "TEntryListBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

ShortTextPage::ShortTextPage(TEntryListBox &listBox, EntryListModel &model, QPlainTextEdit &preview,
                             ClipboardCopy &clipboard)
    : ListPage(listBox, model), preview(preview), clipboard(clipboard)
{
}

void ShortTextPage::setEditor(ShortTextEditor &shortTextEditor)
{
    editor = &shortTextEditor;
}

void ShortTextPage::add()
{
    // Without an editor set, adding does nothing.
    if (!editor)
        return;
    // The editor starts empty; a confirm that leaves it empty adds nothing.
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
    // A negative index means no item is current.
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
    // The preview and its bytes are cleared before the entries go, so a later copy takes nothing
    // of the deleted texts.
    setPreview({});
    list.deleteSelected();
}

void ShortTextPage::paste()
{
    // Breaks of any form become CR LF, so the whole clipboard text makes at most one entry.
    appendPasted(entryFromText(QGuiApplication::clipboard()->text()));
}

void ShortTextPage::copy()
{
    // The stored bytes are copied, not the memo's text, so the breaks stay CR LF and the text
    // stays as the entries hold it.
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
    // Unlike showSelectedTexts, an empty selection here clears the preview.
    setPreview(list.joinSelected().value_or(QByteArray()));
}

void ShortTextPage::setPreview(const QByteArray &text)
{
    // The bytes are kept beside the decoded text because copy reads them back.
    previewText = text;
    preview.setPlainText(previewLines(Cp932::decode(text)));
}
