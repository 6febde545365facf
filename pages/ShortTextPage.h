// SPDX-License-Identifier: MIT
#pragma once

#include "ListPage.h"

class ClipboardCopy;
class QPlainTextEdit;
class ShortTextEditor;

// The short-text page: texts of several lines written in the editor window,
// the selected ones shown in a preview, which is what a copy takes.
class ShortTextPage : public ListPage {
public:
    ShortTextPage(TEntryListBox &listBox, EntryListModel &model, QPlainTextEdit &preview, ClipboardCopy &clipboard);

    // The editor window comes to life after the main window.
    void setEditor(ShortTextEditor &editor);

    void add();
    void edit();
    void deleteSelected();
    // Takes what the preview shows, not the list's selection.
    void copy() override;
    void showSelectedTexts();
    // A filter changed what is selected: the preview shows the selected
    // entries that are shown, and nothing when none is, so no copy takes
    // a text the filter hides.
    void showFilteredSelection();
    // The clipboard's text as one new short text.
    void paste() override;

protected:
    // The preview follows a selection taken back, made again or double-clicked.
    void selectionChangedByList() override { showSelectedTexts(); }

private:
    void setPreview(const QByteArray &text);

    QPlainTextEdit &preview;
    // The preview's text as bytes: the memo would turn CR LF into its own breaks.
    QByteArray previewText;
    ClipboardCopy &clipboard;
    ShortTextEditor *editor = nullptr;
};
