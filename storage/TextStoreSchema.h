// SPDX-License-Identifier: MIT
#pragma once

#include "TextStore.h"

#include <QByteArrayView>

#include <optional>
#include <span>

// The short-text store's schema: the tags that mark each value, the
// properties a list has with their types, and the names some values go by.
// The reader and the writer share it; ListBox3Store shows its colours and
// cursors.
namespace TextStoreSchema {

enum Tag : quint8 {
    EndTag = 0x00, ListTag = 0x01, Int8Tag = 0x02, Int16Tag = 0x03, Int32Tag = 0x04,
    StringTag = 0x06, IdentTag = 0x07, FalseTag = 0x08, TrueTag = 0x09, SetTag = 0x0B,
    LongStringTag = 0x0C, NilTag = 0x0D
};

struct NamedValue {
    const char *name;
    qint32 value;
};

// A colour is 0x00BBGGRR, or one of the desktop's colours by its index with
// the top bit set.
enum class SystemColour {
    ScrollBar, Background, ActiveCaption, InactiveCaption, Menu, Window, WindowFrame, MenuText,
    WindowText, CaptionText, ActiveBorder, InactiveBorder, AppWorkSpace, Highlight, HighlightText,
    BtnFace, BtnShadow, GrayText, BtnText, InactiveCaptionText, BtnHighlight, DkShadow3D, Light3D,
    InfoText, InfoBk
};
constexpr qint32 colourOf(SystemColour colour) { return qint32(0x80000000u | unsigned(colour)); }
constexpr std::optional<SystemColour> systemColourOf(qint32 value)
{
    if (!(quint32(value) & 0x80000000u))
        return std::nullopt;
    return SystemColour(quint32(value) & 0xFF);
}
constexpr qint32 noColour = 0x1FFFFFFF; // clNone

enum class Cursor : qint32 {
    Default = 0, None = -1, Arrow = -2, Cross = -3, IBeam = -4, Size = -5, SizeNESW = -6,
    SizeNS = -7, SizeNWSE = -8, SizeWE = -9, UpArrow = -10, HourGlass = -11, Drag = -12,
    NoDrop = -13, HSplit = -14, VSplit = -15, MultiDrag = -16, SQLWait = -17, No = -18,
    AppStart = -19, Help = -20, HandPoint = -21
};

extern const std::span<const NamedValue> charsets;
extern const std::span<const NamedValue> colours;
extern const std::span<const NamedValue> cursors;
// In member order: the index is the bit.
extern const std::span<const char *const> fontStyleNames;

enum class Owner { List, Font, Items };

enum class Type {
    Object,   // Font, Items: only a path goes through them
    Integer,
    Named,    // integer that also takes one of its names
    Enum,
    Boolean,
    String,
    Name,
    Set,
    Reference,
    Event,
    Strings,
};

struct PropertyInfo {
    Owner owner;
    const char *name;
    Type type;
    std::optional<StoreProperty> property; // none for Font, Items and Items.Strings
    std::span<const NamedValue> named = {};
    std::span<const char *const> enumNames = {};
    Owner target = Owner::List;       // for Object
};

// The property a path such as "Font.Color" names; throws AppError (Read) for
// a path the list does not have.
const PropertyInfo &resolve(QByteArrayView path);

// Names compare as ASCII without case: bytes of 0x80 and above are parts of
// code page 932 characters.
bool sameText(QByteArrayView a, QByteArrayView b);

} // namespace TextStoreSchema
