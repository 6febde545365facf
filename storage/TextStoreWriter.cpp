// SPDX-License-Identifier: MIT
// Writes the short-text store: the list's properties in the order the format
// keeps them, then its entries.
#include "TextStore.h"
#include "TextStoreSchema.h"

#include <QtEndian>

using namespace TextStoreSchema;

namespace {

// Appends tagged values to one buffer. result() moves the buffer out, so it is the last call.
class Writer {
public:
    // The expected size only sets the initial capacity; the buffer still grows past it.
    explicit Writer(qsizetype expected) { m_out.reserve(expected); }

    // One length byte, then the bytes. The 255 limit is checked only in debug builds.
    void shortString(QByteArrayView text)
    {
        Q_ASSERT(text.size() <= 255);
        m_out.append(char(text.size()));
        m_out.append(text);
    }
    void path(const char *path) { shortString(path); }

    // Picks the narrowest form. -21 becomes Int8Tag followed by 0xEB. 200 becomes Int16Tag
    // followed by C8 00. 40000 becomes Int32Tag followed by four little-endian bytes.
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
    // Texts longer than 255 bytes take the long form, with a 4-byte little-endian length instead
    // of one byte.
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
    // The first table row with an equal value is written as an identifier. For example, 0x0000FF
    // against the colours gives IdentTag and "clRed", while 0x123456 falls through to Int32Tag.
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
    // Set bits 0 to 3 become names in bit order, and the end tag closes the set. Higher bits are
    // not written.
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
    template<typename T>
    void append(T littleEndian)
    {
        // The value has already been put in little-endian order by the caller, so its bytes are
        // copied as they lie.
        m_out.append(reinterpret_cast<const char *>(&littleEndian), sizeof littleEndian);
    }

    QByteArray m_out;
};

} // namespace

QByteArray writeTextStore(const TextStoreContent &content, const EntryArray &entries)
{
    // The estimate is 400 bytes for the fixed part, plus the variable texts, plus 5 bytes per
    // entry for its tag and length prefix.
    Writer out(400 + content.hint.size() + content.imeName.size() + content.fontName.size()
               + entries.totalBytes() + 5 * entries.size());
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
    if (!content.hint.isEmpty()) {
        out.path("Hint");
        out.string(content.hint);
    }
    if (!content.imeName.isEmpty()) {
        out.path("ImeName");
        out.string(content.imeName);
    }
    // The font block is written only when the list has its own font. ParentFont false is written
    // for the same case further down.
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
    if (!entries.isEmpty()) {
        out.path("Items.Strings");
        // This byte is ListTag, which opens the list of entries. end() closes it.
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
    // ShowHint is written only together with ParentShowHint false.
    if (!content.parentShowHint) {
        out.path("ParentShowHint");
        out.boolean(false);
        out.path("ShowHint");
        out.boolean(content.showHint);
    }
    // -1 leaves TabOrder out of the store.
    if (content.tabOrder != -1) {
        out.path("TabOrder");
        out.integer(content.tabOrder);
    }
    // Closes the properties and then the empty list of children. The reader expects both end tags.
    out.end(); // properties
    out.end(); // child list
    return out.result();
}
