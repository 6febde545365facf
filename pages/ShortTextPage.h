// SPDX-License-Identifier: MIT
#pragma once

#include "EntryList.h"

class ClipboardCopy;
class EntryListModel;
class QPlainTextEdit;
class ShortTextEditor;
class TEntryListBox;

// The short-text page: texts of several lines written in the editor window,
// the selected ones shown in a preview, which is what a copy takes.
class ShortTextPage {
public:
    ShortTextPage(TEntryListBox &listBox, EntryListModel &model, QPlainTextEdit &preview, ClipboardCopy &clipboard);

    // The editor window comes to life after the main window.
    void setEditor(ShortTextEditor &editor);

    void add();
    void edit();
    void deleteSelected();
    void moveUp();
    void moveDown();
    void copyPreview();
    void showSelectedTexts();
    // A filter changed what is selected: the preview shows the selected
    // entries that are shown, and nothing when none is, so no copy takes
    // a text the filter hides.
    void showFilteredSelection();

    // Beyond the buttons: what people expect of a list.
    // A double-click on an entry copies its preview.
    void copyEntry(qsizetype row);
    // The selected entries dragged before the entry at `row`.
    void moveSelectedTo(qsizetype row);
    // The preview follows the selection taken back or made again.
    void undo();
    void redo();
    // Enter in the filter: what the copy button takes, or with nothing
    // selected the first entry shown.
    void copyFound();
    // The clipboard's text as one new short text.
    void paste();

private:
    void setPreview(const QByteArray &text);

    EntryList list;
    QPlainTextEdit &preview;
    // The preview's text as bytes: the memo would turn CR LF into its own breaks.
    QByteArray previewText;
    ClipboardCopy &clipboard;
    ShortTextEditor *editor = nullptr;
};
