// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <variant>

// list3.dat: the short-text list kept as a tagged component record. Reader and
// writer work on bytes and plain values only, so that they can be tested and
// fuzzed without any widget.

enum class FontStyle : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 }; // a set is a bitmask

enum class StoreProperty {
    Name, Left, Top, Width, Height, Hint, ImeName, Tag, Cursor, HelpContext, TabStop, Align,
    BorderStyle, Color, Columns, Ctl3D, DragCursor, DragMode, Enabled, ExtendedSelect, ImeMode,
    IntegralHeight, ItemHeight, MultiSelect, ParentColor, ParentCtl3D, ParentFont, ParentShowHint,
    PopupMenu, ShowHint, Sorted, Style, TabOrder, TabWidth, Visible,
    FontCharset, FontColor, FontHeight, FontName, FontPitch, FontSize, FontStyle,
    // events
    OnClick, OnDblClick, OnDragDrop, OnDragOver, OnDrawItem, OnEndDrag, OnEnter, OnExit,
    OnKeyDown, OnKeyPress, OnKeyUp, OnMeasureItem, OnMouseDown, OnMouseMove, OnMouseUp, OnStartDrag
};

// The property's path as the writer spells it, e.g. "Font.Color".
QByteArray storePropertyPath(StoreProperty property);

struct Nil {}; // 0x0D: clears a reference or an event
inline bool operator==(Nil, Nil) { return true; }

// qint32: integers, charset, colour and cursor numbers (named values arrive as
// their number). QByteArray: strings, and enumeration values as their canonical
// value name (e.g. "alClient"). quint8: a Font.Style set as a FontStyle bitmask.
using StoreValue = std::variant<Nil, qint32, bool, QByteArray, quint8>;

// Receives each record as soon as it is read, so records before an error stay applied.
// Exceptions thrown by the sink pass through unchanged.
class TextStoreSink {
public:
    virtual ~TextStoreSink() = default;
    // The list's new name, from the component name or the Name property, after
    // the name rules. Not called when the name stays as it is.
    virtual void setName(const QByteArray &name) = 0;
    virtual void setProperty(StoreProperty property, const StoreValue &value) = 0;
    // Items.Strings: replaces all entries. Also called with the entries read
    // before an error inside the list.
    virtual void setEntries(EntryArray entries) = 0;
};

struct StoreNames {
    QByteArray ownName = "ListBox3";
    QList<QByteArray> windowNames;    // e.g. MainForm, EditForm
    QList<QByteArray> componentNames; // every other component of the main window
};

// Throws AppError (Read or Component kind); everything applied before the error
// stays applied. Bytes after the final end marker are ignored.
void readTextStore(QByteArrayView bytes, const StoreNames &names, TextStoreSink &sink);

struct TextStoreContent {
    qint32 left = 6, top = 8, width = 167, height = 80;
    QByteArray hint;
    QByteArray imeName;
    bool parentFont = false;
    qint32 fontCharset = 128;
    qint32 fontColor = qint32(0x80000008u);
    qint32 fontHeight = -12;
    QByteArray fontName;
    quint8 fontStyle = 0;
    qint32 itemHeight = 12;
    bool multiSelect = true;
    bool parentShowHint = false;
    bool showHint = true;
    qint32 tabOrder = 0; // -1: no place in the tab order

    friend bool operator==(const TextStoreContent &, const TextStoreContent &) = default;
};

QByteArray writeTextStore(const TextStoreContent &content, const EntryArray &entries);
