// SPDX-License-Identifier: MIT
#include "TextStore.h"

#include "AppError.h"
#include "Cp932.h"

#include <QtEndian>

#include <optional>
#include <span>

namespace {

// Each value in the store starts with one of these bytes, which says how its payload is laid out.
// readValue accepts only the tags that fit the property's Type. A zero byte also ends the records,
// the entries and the members of a set.
enum Tag : quint8 {
    EndTag = 0x00, ListTag = 0x01, Int8Tag = 0x02, Int16Tag = 0x03, Int32Tag = 0x04,
    StringTag = 0x06, IdentTag = 0x07, FalseTag = 0x08, TrueTag = 0x09, SetTag = 0x0B,
    LongStringTag = 0x0C, NilTag = 0x0D
};

// One name that a value may be stored as. When writing, the first entry in a table whose value
// matches wins. When reading, a name is matched without regard to ASCII case.
struct NamedValue {
    const char *name;
    qint32 value;
};

// Sets the top bit over the index. For example, index 5 gives 0x80000005, which as a qint32 is
// -2147483643.
constexpr qint32 systemColour(int index) { return qint32(0x80000000u | unsigned(index)); }

// Used by Font.Charset. A charset is read either as a plain integer or as one of these names, and
// it is written by name whenever its value appears here.
constexpr NamedValue charsets[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186}, {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

constexpr NamedValue colours[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clScrollBar", systemColour(0)}, {"clBackground", systemColour(1)},
    {"clActiveCaption", systemColour(2)}, {"clInactiveCaption", systemColour(3)},
    {"clMenu", systemColour(4)}, {"clWindow", systemColour(5)}, {"clWindowFrame", systemColour(6)},
    {"clMenuText", systemColour(7)}, {"clWindowText", systemColour(8)},
    {"clCaptionText", systemColour(9)}, {"clActiveBorder", systemColour(10)},
    {"clInactiveBorder", systemColour(11)}, {"clAppWorkSpace", systemColour(12)},
    {"clHighlight", systemColour(13)}, {"clHighlightText", systemColour(14)},
    {"clBtnFace", systemColour(15)}, {"clBtnShadow", systemColour(16)},
    {"clGrayText", systemColour(17)}, {"clBtnText", systemColour(18)},
    {"clInactiveCaptionText", systemColour(19)}, {"clBtnHighlight", systemColour(20)},
    {"cl3DDkShadow", systemColour(21)}, {"cl3DLight", systemColour(22)},
    {"clInfoText", systemColour(23)}, {"clInfoBk", systemColour(24)},
    {"clNone", 0x1FFFFFFF},
};

// Shared by Cursor and DragCursor, so both read and write the same names.
constexpr NamedValue cursors[] = {
    {"crDefault", 0}, {"crNone", -1}, {"crArrow", -2}, {"crCross", -3}, {"crIBeam", -4},
    {"crSize", -5}, {"crSizeNESW", -6}, {"crSizeNS", -7}, {"crSizeNWSE", -8}, {"crSizeWE", -9},
    {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12}, {"crNoDrop", -13},
    {"crHSplit", -14}, {"crVSplit", -15}, {"crMultiDrag", -16}, {"crSQLWait", -17},
    {"crNo", -18}, {"crAppStart", -19}, {"crHelp", -20}, {"crHandPoint", -21},
};

// In member order: the index is the bit.
constexpr const char *fontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

// The names that an Enum property accepts. The read value is this table's own spelling, so "ALTOP"
// is stored as "alTop". Any name not listed is a bad value.
constexpr const char *alignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
constexpr const char *borderStyleNames[] = {"bsNone", "bsSingle"};
constexpr const char *dragModeNames[] = {"dmManual", "dmAutomatic"};
constexpr const char *imeModeNames[] = {
    "imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
    "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel",
};
constexpr const char *listStyleNames[] = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
constexpr const char *pitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};

// The object that a path part belongs to. resolve starts at List and moves to Font or Items
// through an Object row.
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

// One row for each path part. named is read only for Named, enumNames only for Enum, and target
// only for Object.
struct PropertyInfo {
    Owner owner;
    const char *name;
    Type type;
    StoreProperty property;           // unused for Object
    std::span<const NamedValue> named = {};
    std::span<const char *const> enumNames = {};
    Owner target = Owner::List;       // for Object
};

// The property slot is filled with P::Name only because it must hold something. storePropertyPath
// skips Object rows, so this value is never returned for P::Name.
constexpr PropertyInfo object(const char *name, Owner target)
{
    return {Owner::List, name, Type::Object, StoreProperty::Name, {}, {}, target};
}
constexpr PropertyInfo plain(Owner owner, const char *name, Type type, StoreProperty property)
{
    return {owner, name, type, property};
}
constexpr PropertyInfo named(Owner owner, const char *name, StoreProperty property, std::span<const NamedValue> values)
{
    return {owner, name, Type::Named, property, values};
}
constexpr PropertyInfo enumeration(Owner owner, const char *name, StoreProperty property, std::span<const char *const> values)
{
    return {owner, name, Type::Enum, property, {}, values};
}

using enum Owner;
using enum Type;
using P = StoreProperty;

// Searched in order by resolve and by storePropertyPath, and the first match is taken. Color
// appears twice; the two rows are told apart only by their owner. The Items.Strings row also holds
// P::Name as a filler, which is skipped in the same way as the Object rows.
const PropertyInfo properties[] = {
    object("Font", Owner::Font),
    object("Items", Items),
    plain(List, "Name", Name, P::Name),
    plain(List, "Left", Integer, P::Left),
    plain(List, "Top", Integer, P::Top),
    plain(List, "Width", Integer, P::Width),
    plain(List, "Height", Integer, P::Height),
    plain(List, "Hint", String, P::Hint),
    plain(List, "ImeName", String, P::ImeName),
    plain(List, "Tag", Integer, P::Tag),
    named(List, "Cursor", P::Cursor, cursors),
    plain(List, "HelpContext", Integer, P::HelpContext),
    plain(List, "TabStop", Boolean, P::TabStop),
    enumeration(List, "Align", P::Align, alignNames),
    enumeration(List, "BorderStyle", P::BorderStyle, borderStyleNames),
    named(List, "Color", P::Color, colours),
    plain(List, "Columns", Integer, P::Columns),
    plain(List, "Ctl3D", Boolean, P::Ctl3D),
    named(List, "DragCursor", P::DragCursor, cursors),
    enumeration(List, "DragMode", P::DragMode, dragModeNames),
    plain(List, "Enabled", Boolean, P::Enabled),
    plain(List, "ExtendedSelect", Boolean, P::ExtendedSelect),
    enumeration(List, "ImeMode", P::ImeMode, imeModeNames),
    plain(List, "IntegralHeight", Boolean, P::IntegralHeight),
    plain(List, "ItemHeight", Integer, P::ItemHeight),
    plain(List, "MultiSelect", Boolean, P::MultiSelect),
    plain(List, "ParentColor", Boolean, P::ParentColor),
    plain(List, "ParentCtl3D", Boolean, P::ParentCtl3D),
    plain(List, "ParentFont", Boolean, P::ParentFont),
    plain(List, "ParentShowHint", Boolean, P::ParentShowHint),
    plain(List, "PopupMenu", Reference, P::PopupMenu),
    plain(List, "ShowHint", Boolean, P::ShowHint),
    plain(List, "Sorted", Boolean, P::Sorted),
    enumeration(List, "Style", P::Style, listStyleNames),
    plain(List, "TabOrder", Integer, P::TabOrder),
    plain(List, "TabWidth", Integer, P::TabWidth),
    plain(List, "Visible", Boolean, P::Visible),
    named(Owner::Font, "Charset", P::FontCharset, charsets),
    named(Owner::Font, "Color", P::FontColor, colours),
    plain(Owner::Font, "Height", Integer, P::FontHeight),
    plain(Owner::Font, "Name", String, P::FontName),
    enumeration(Owner::Font, "Pitch", P::FontPitch, pitchNames),
    plain(Owner::Font, "Size", Integer, P::FontSize),
    plain(Owner::Font, "Style", Set, P::FontStyle),
    plain(Items, "Strings", Strings, P::Name),
    plain(List, "OnClick", Event, P::OnClick),
    plain(List, "OnDblClick", Event, P::OnDblClick),
    plain(List, "OnDragDrop", Event, P::OnDragDrop),
    plain(List, "OnDragOver", Event, P::OnDragOver),
    plain(List, "OnDrawItem", Event, P::OnDrawItem),
    plain(List, "OnEndDrag", Event, P::OnEndDrag),
    plain(List, "OnEnter", Event, P::OnEnter),
    plain(List, "OnExit", Event, P::OnExit),
    plain(List, "OnKeyDown", Event, P::OnKeyDown),
    plain(List, "OnKeyPress", Event, P::OnKeyPress),
    plain(List, "OnKeyUp", Event, P::OnKeyUp),
    plain(List, "OnMeasureItem", Event, P::OnMeasureItem),
    plain(List, "OnMouseDown", Event, P::OnMouseDown),
    plain(List, "OnMouseMove", Event, P::OnMouseMove),
    plain(List, "OnMouseUp", Event, P::OnMouseUp),
    plain(List, "OnStartDrag", Event, P::OnStartDrag),
};

// ASCII only: bytes of 0x80 and above are parts of code page 932 characters.
char foldCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Equal only when both have the same length and differ at most in ASCII case. For example,
// "fsbold" matches "fsBold", but "fsBold " does not.
bool sameText(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

// The first character must be an ASCII letter or an underscore, and the rest may also be digits.
// For example, "_a1" passes, while "2nd" and the empty name fail.
bool isIdentifier(QByteArrayView name)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (name.isEmpty() || !letter(name.front()))
        return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

// These are the shared reading failures; fail throws each of them as a Kind::Read error unless it
// is told otherwise.
const QString streamReadMessage = QStringLiteral("ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
const QString badFormatMessage = QStringLiteral("不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ");
const QString badValueMessage = QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨの値です");

// Because fail never returns, readValue and stringPayload can end with it and need no return
// statement.
[[noreturn]] void fail(const QString &message, AppError::Kind kind = AppError::Kind::Read)
{
    throw AppError(kind, message);
}

// Bounds-checked cursor over the file's bytes; running out is a read error.
class Input {
public:
    // Only a view is kept, so the bytes must outlive the Input. m_pos only ever moves forward.
    explicit Input(QByteArrayView bytes) : m_bytes(bytes) {}

    // Looking at the end of the bytes is a read error, not a zero value.
    quint8 peek() const
    {
        need(1);
        return quint8(m_bytes[m_pos]);
    }
    quint8 byte()
    {
        const quint8 value = peek();
        ++m_pos;
        return value;
    }
    // count is a qint64, so a 4-byte length of up to 4294967295 reaches need intact. need then
    // refuses it before any slicing happens.
    QByteArrayView take(qint64 count)
    {
        need(count);
        const QByteArrayView view = m_bytes.sliced(m_pos, qsizetype(count));
        m_pos += qsizetype(count);
        return view;
    }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    // One length byte is followed by 0 to 255 bytes.
    QByteArrayView shortString() { return take(byte()); }
    // The inner take(4) is evaluated first, which consumes the little-endian length. The payload
    // is then taken after it.
    QByteArrayView longString() { return take(qFromLittleEndian<quint32>(take(4).data())); }

    // The payload of an integer tag.
    std::optional<qint32> integer(quint8 tag)
    {
        // Returns nothing for a tag that is not an integer tag, and reads nothing in that case, so
        // the caller can try other forms for the same tag. An Int8 payload is sign-extended: the
        // byte 0xFF gives -1.
        switch (tag) {
        case Int8Tag: return qint8(byte());
        case Int16Tag: return qFromLittleEndian<qint16>(take(2).data());
        case Int32Tag: return qFromLittleEndian<qint32>(take(4).data());
        default: return std::nullopt;
        }
    }

private:
    // Compared against what remains, not as m_pos + count, so a huge count cannot overflow the
    // sum.
    void need(qint64 count) const
    {
        if (count > m_bytes.size() - m_pos)
            fail(streamReadMessage);
    }

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

// The name the list takes, or nothing when it keeps its current name.
std::optional<QByteArray> checkedName(QByteArrayView wanted, const QByteArray &current, const StoreNames &names)
{
    // Only an exact, case-sensitive match keeps the current name without further checks.
    if (wanted == current)
        return std::nullopt;
    // The comparison ignores ASCII case, so "list" counts as taken when "List" is in the list.
    const auto bornBy = [](const QList<QByteArray> &list, QByteArrayView name) {
        for (const QByteArray &other : list)
            if (sameText(other, name))
                return true;
        return false;
    };
    QByteArray name = wanted.toByteArray();
    // Each try appends a suffix to the wanted name, not to the previous try. For example, with
    // "List" and "List_1" among the window names, a wanted "List" becomes "List_2".
    for (int suffix = 1; bornBy(names.windowNames, name); ++suffix)
        name = wanted.toByteArray() + '_' + QByteArray::number(suffix);
    // The checks run on the suffixed name. A name that is not an identifier, or that clashes with
    // a component name, is a Component error rather than a read error.
    if (!isIdentifier(name))
        fail(QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名に ''") + Cp932::decode(name) + QStringLiteral("'' は使えません"),
             AppError::Kind::Component);
    if (bornBy(names.componentNames, name))
        fail(QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名 ") + Cp932::decode(name) + QStringLiteral(" はすでに使われています"),
             AppError::Kind::Component);
    // The suffixing may land back on the current name, which is then kept.
    if (name == current)
        return std::nullopt;
    return name;
}

// The path is split at the dots, and each part is looked up among the rows of the current owner.
// For example, "Font.Color" goes through the Font Object row to the Font owner's Color row.
// "Left.X" fails because Left is not an Object, and an empty part never matches anything.
const PropertyInfo &resolve(QByteArrayView path)
{
    Owner owner = List;
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = path.indexOf('.', start);
        const QByteArrayView part = path.sliced(start, (dot < 0 ? path.size() : dot) - start);
        const PropertyInfo *found = nullptr;
        for (const PropertyInfo &info : properties)
            if (info.owner == owner && sameText(part, info.name)) {
                found = &info;
                break;
            }
        if (!found)
            fail(QStringLiteral("ﾌﾟﾛﾊﾟﾃｨが存在しません"));
        if (dot < 0)
            return *found;
        if (found->type != Object)
            fail(QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨのﾊﾟｽです"));
        owner = found->target;
        start = dot + 1;
    }
}

// Reads one value for a property other than Name and Items.Strings.
StoreValue readValue(Input &in, const PropertyInfo &info)
{
    // The tag is always consumed first. Any tag that a type does not accept falls through to the
    // bad-value failure at the end.
    const quint8 tag = in.byte();
    switch (info.type) {
    // A plain Integer takes only integer tags. A Named property also takes a name from its table,
    // resolved to that name's value.
    case Integer:
    case Named:
        if (const std::optional<qint32> number = in.integer(tag))
            return *number;
        if (info.type == Named && tag == IdentTag) {
            const QByteArrayView name = in.shortString();
            for (const NamedValue &value : info.named)
                if (sameText(name, value.name))
                    return value.value;
        }
        break;
    case Enum:
        if (tag == IdentTag) {
            const QByteArrayView name = in.shortString();
            for (const char *value : info.enumNames)
                if (sameText(name, value))
                    return QByteArray(value);
        }
        break;
    case Boolean:
        if (tag == FalseTag || tag == TrueTag)
            return tag == TrueTag;
        if (tag == IdentTag) {
            const QByteArrayView name = in.shortString();
            if (sameText(name, "False"))
                return false;
            if (sameText(name, "True"))
                return true;
        }
        break;
    case String:
        if (tag == StringTag)
            return in.shortString().toByteArray();
        if (tag == LongStringTag)
            return in.longString().toByteArray();
        break;
    // Names are read until an empty one is found, which is the zero end byte read as a zero
    // length. Each name sets its bit, and a repeated name changes nothing. For example, fsItalic
    // and fsStrikeOut give 10.
    case Set:
        if (tag == SetTag) {
            quint8 members = 0;
            for (QByteArrayView name = in.shortString(); !name.isEmpty(); name = in.shortString()) {
                int bit = 0;
                while (bit < 4 && !sameText(name, fontStyleNames[bit]))
                    ++bit;
                if (bit == 4)
                    fail(badValueMessage);
                members |= quint8(1u << bit);
            }
            return members;
        }
        break;
    // An Event takes only nil. A handler name is read past and then falls through to the Reference
    // case, where its tag is refused as a bad value.
    case Event:
        // The list control has no methods that a handler name could bind.
        if (tag == IdentTag)
            in.shortString();
        [[fallthrough]];
    case Reference:
        if (tag == NilTag)
            return Nil{};
        break;
    // Object, Name and Strings are all handled by readRecord and never reach this point.
    case Object:
    case Name:
    case Strings:
        break;
    }
    fail(badValueMessage);
}

// Used for the Name record and for each entry. It takes a short or a long string; any other tag is
// a bad value.
QByteArrayView stringPayload(Input &in, quint8 tag)
{
    if (tag == StringTag)
        return in.shortString();
    if (tag == LongStringTag)
        return in.longString();
    fail(badValueMessage);
}

// Reads the whole store and hands each record to the sink as soon as it is parsed. Because of
// this, records before a damaged one stay applied when a later one throws.
class Reader {
public:
    Reader(QByteArrayView bytes, const StoreNames &names, TextStoreSink &sink)
        : m_in(bytes), m_names(names), m_sink(sink), m_name(names.ownName)
    {
    }

    void read()
    {
        // The first four bytes must be exactly this signature.
        if (m_in.take(4) != "TPF0")
            fail(badFormatMessage);
        // A byte of 0xF0 or above is taken as flags rather than as the class name's length. When
        // its bit of value 2 is set, an integer-tagged value must follow, and it is read and
        // dropped.
        if (m_in.peek() >= 0xF0) {
            const quint8 flags = m_in.byte();
            if ((flags & 2) && !m_in.integer(m_in.byte()))
                fail(badValueMessage);
        }
        // The class name is read but not checked.
        m_in.shortString(); // class name
        if (const std::optional<QByteArray> name = checkedName(m_in.shortString(), m_names.ownName, m_names))
            rename(*name);
        // peek does not consume the byte, so the end tag that stops this loop is consumed
        // separately on the next line.
        while (m_in.peek() != EndTag)
            readRecord();
        m_in.byte();
        // The list owns no child components; what one would create is unknown.
        if (m_in.byte() != EndTag)
            fail(badFormatMessage);
    }

private:
    // m_name is updated as well, so later Name records are compared against the new name and later
    // error messages show it.
    void rename(const QByteArray &name)
    {
        m_sink.setName(name);
        m_name = name;
    }

    // Prefixes the message with the list's current name and the record's path, both decoded from
    // code page 932.
    AppError wrapped(QByteArrayView path, const QString &message) const
    {
        return AppError(AppError::Kind::Read, Cp932::decode(m_name) + u'.' + Cp932::decode(path)
                                                  + QStringLiteral(" の読み込み中のｴﾗｰ : ") + message);
    }

    // Parsing runs inside the try, so every parsing failure gets the path prefix. The entries
    // themselves are read later, by readEntries, which does its own wrapping.
    void readRecord()
    {
        const QByteArrayView path = m_in.shortString();
        const PropertyInfo *info = nullptr;
        std::optional<StoreValue> value;
        std::optional<QByteArray> newName;
        try {
            info = &resolve(path);
            // Items.Strings must open with a ListTag; the entries follow it.
            if (info->type == Strings) {
                if (m_in.byte() != ListTag)
                    fail(badValueMessage);
            } else if (info->type == Name) {
                // Compared against the current name, which an earlier Name record may already have
                // changed.
                newName = checkedName(stringPayload(m_in, m_in.byte()), m_name, m_names);
            } else if (info->type == Object) {
                // A record for an Object path itself, such as "Font", has its tag read and is then
                // refused.
                m_in.byte();
                fail(badValueMessage);
            } else {
                value = readValue(m_in, *info);
            }
        } catch (const AppError &error) {
            throw wrapped(path, error.message());
        }

        // The sink is called outside the wrapping: its own errors pass unchanged.
        if (info->type == Strings) {
            readEntries(path);
        } else if (newName) {
            rename(*newName);
        } else if (value && !(info->property == P::ItemHeight && std::get<qint32>(*value) < 1)) {
            m_sink.setProperty(info->property, *value);
        }
    }

    // Entries are read until an end tag. On damage, the entries read so far are still handed to
    // the sink before the wrapped error is thrown, so a break in the fourth entry leaves three.
    void readEntries(QByteArrayView path)
    {
        EntryArray entries;
        // The entries' bytes cannot be more than what is left of the store.
        entries.reserve(0, m_in.remaining());
        std::optional<QString> failure;
        try {
            for (quint8 tag = m_in.byte(); tag != EndTag; tag = m_in.byte())
                entries.append(stringPayload(m_in, tag));
        } catch (const AppError &error) {
            failure = error.message();
        }
        m_sink.setEntries(std::move(entries));
        if (failure)
            throw wrapped(path, *failure);
    }

    Input m_in;
    const StoreNames &m_names;
    TextStoreSink &m_sink;
    QByteArray m_name;
};

// Builds the stored bytes in memory. result moves them out, so it is meant to be called once.
class Writer {
public:
    explicit Writer(qsizetype expected) { m_out.reserve(expected); }

    void shortString(QByteArrayView text)
    {
        // Checked only in debug builds, so callers must keep the texts they pass to at most 255
        // bytes.
        Q_ASSERT(text.size() <= 255);
        m_out.append(char(text.size()));
        m_out.append(text);
    }
    void path(const char *path) { shortString(path); }

    // Uses the smallest tag that fits. For example, 100 is Int8Tag followed by 64, 200 is Int16Tag
    // followed by C8 00, and 40000 takes Int32Tag.
    void integer(qint32 value)
    {
        if (value >= -128 && value <= 127) {
            m_out.append(char(Int8Tag));
            m_out.append(char(value));
        } else if (value >= -32768 && value <= 32767) {
            m_out.append(char(Int16Tag));
            append(qToLittleEndian(qint16(value)));
        } else {
            m_out.append(char(Int32Tag));
            append(qToLittleEndian(value));
        }
    }
    // A text of up to 255 bytes takes the short form. A text of 300 bytes is written as
    // LongStringTag, then 2C 01 00 00, then the bytes.
    void string(QByteArrayView text)
    {
        if (text.size() <= 255) {
            m_out.append(char(StringTag));
            shortString(text);
        } else {
            m_out.append(char(LongStringTag));
            append(qToLittleEndian(quint32(text.size())));
            m_out.append(text);
        }
    }
    void boolean(bool value) { m_out.append(char(value ? TrueTag : FalseTag)); }
    // A value found in the table is written as its first matching name, so systemColour(8) is
    // written as clWindowText. Any other value is written as a plain integer.
    void namedOrInteger(qint32 value, std::span<const NamedValue> names)
    {
        for (const NamedValue &named : names)
            if (named.value == value) {
                m_out.append(char(IdentTag));
                shortString(named.name);
                return;
            }
        integer(value);
    }
    // Only bits 0 to 3 are written, in the table's order. The closing zero byte is what readValue
    // reads as the empty name that ends the set.
    void fontStyle(quint8 members)
    {
        m_out.append(char(SetTag));
        for (int bit = 0; bit < 4; ++bit)
            if (members & (1u << bit))
                shortString(fontStyleNames[bit]);
        m_out.append(char(EndTag));
    }
    void end() { m_out.append(char(EndTag)); }
    void raw(QByteArrayView bytes) { m_out.append(bytes); }

    QByteArray result() { return std::move(m_out); }

private:
    // Copies the value's bytes exactly as they are in memory, so callers pass values already
    // converted with qToLittleEndian.
    template<typename T>
    void append(T littleEndian)
    {
        m_out.append(reinterpret_cast<const char *>(&littleEndian), sizeof littleEndian);
    }

    QByteArray m_out;
};

} // namespace

// Object and Strings rows are skipped, so their filler properties never match. A Font row is
// prefixed with its owner; for example, FontColor gives "Font.Color". A property with no row at
// all is outside what this function handles.
QByteArray storePropertyPath(StoreProperty property)
{
    for (const PropertyInfo &info : properties)
        if (info.type != Object && info.type != Strings && info.property == property)
            return (info.owner == Owner::Font ? QByteArray("Font.") : QByteArray()) + info.name;
    Q_UNREACHABLE();
}

// Records reach the sink as they are read, and the first failure is thrown after any earlier
// records have already been applied.
void readTextStore(QByteArrayView bytes, const StoreNames &names, TextStoreSink &sink)
{
    Reader(bytes, names, sink).read();
}

QByteArray writeTextStore(const TextStoreContent &content, const EntryArray &entries)
{
    // This is a size estimate to reserve. Each entry costs at most five bytes beyond its text: one
    // tag byte and up to four length bytes.
    Writer out(400 + content.hint.size() + content.imeName.size() + content.fontName.size()
               + entries.totalBytes() + 5 * entries.size());
    // Always writes the same class name and list name, with no flags byte. The Reader accepts this
    // form.
    out.raw("TPF0");
    out.shortString("TListBox");
    out.shortString("ListBox3");

    out.path("Left");
    out.integer(content.left);
    out.path("Top");
    out.integer(content.top);
    out.path("Width");
    out.integer(content.width);
    out.path("Height");
    out.integer(content.height);
    // An empty hint is left out rather than stored as an empty string; the same holds for ImeName
    // and Font.Name.
    if (!content.hint.isEmpty()) {
        out.path("Hint");
        out.string(content.hint);
    }
    if (!content.imeName.isEmpty()) {
        out.path("ImeName");
        out.string(content.imeName);
    }
    // The font records are written only when the list does not take its parent's font. ParentFont
    // false is written further down to match.
    if (!content.parentFont) {
        out.path("Font.Charset");
        out.namedOrInteger(content.fontCharset, charsets);
        out.path("Font.Color");
        out.namedOrInteger(content.fontColor, colours);
        out.path("Font.Height");
        out.integer(content.fontHeight);
        if (!content.fontName.isEmpty()) {
            out.path("Font.Name");
            out.string(content.fontName);
        }
        out.path("Font.Style");
        out.fontStyle(content.fontStyle);
    }
    out.path("ItemHeight");
    out.integer(content.itemHeight);
    // An empty list writes no Items.Strings record at all.
    if (!entries.isEmpty()) {
        out.path("Items.Strings");
        // This is the ListTag that readRecord requires before the entries.
        out.raw("\x01");
        for (qsizetype i = 0; i < entries.size(); ++i)
            out.string(entries.at(i));
        out.end();
    }
    if (content.multiSelect) {
        out.path("MultiSelect");
        out.boolean(true);
    }
    if (!content.parentFont) {
        out.path("ParentFont");
        out.boolean(false);
    }
    // ShowHint is stored only when the list does not take its parent's setting.
    if (!content.parentShowHint) {
        out.path("ParentShowHint");
        out.boolean(false);
        out.path("ShowHint");
        out.boolean(content.showHint);
    }
    // A tab order of -1 is left out.
    if (content.tabOrder != -1) {
        out.path("TabOrder");
        out.integer(content.tabOrder);
    }
    // The first end byte closes the records. The second is the empty child list, which
    // Reader::read insists on.
    out.end(); // properties
    out.end(); // child list
    return out.result();
}
