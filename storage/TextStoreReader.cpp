// SPDX-License-Identifier: MIT
// Reads the short-text store record by record, handing each to the sink as
// soon as it is read.
#include "TextStore.h"
#include "TextStoreSchema.h"

#include "AppError.h"
#include "Cp932.h"

#include <QtEndian>

#include <optional>

using namespace TextStoreSchema;
using enum TextStoreSchema::Owner;
using enum TextStoreSchema::Type;

namespace {

// Accepts only ASCII: the first character must be a letter or underscore, and the rest may also be
// digits, so an empty name or "1abc" returns false.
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

const QString streamReadMessage = QStringLiteral("ｽﾄﾘｰﾑからの読み込みｴﾗｰ");
const QString badFormatMessage = QStringLiteral("不正なｽﾄﾘｰﾑ ﾌｫｰﾏｯﾄ");
const QString badValueMessage = QStringLiteral("不正なﾌﾟﾛﾊﾟﾃｨの値です");

// Every reader error goes through here. Kind defaults to Read; only the name checks pass
// Component.
[[noreturn]] void fail(const QString &message, AppError::Kind kind = AppError::Kind::Read)
{
    throw AppError(kind, message);
}

// Bounds-checked cursor over the file's bytes; running out is a read error.
class Input {
public:
    explicit Input(QByteArrayView bytes) : m_bytes(bytes) {}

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
    // The count is qint64 so that a 32-bit length from longString cannot overflow the comparison
    // in need. A length of 0xFFFFFFFF with 10 bytes left fails as a read error instead.
    QByteArrayView take(qint64 count)
    {
        need(count);
        const QByteArrayView view = m_bytes.sliced(m_pos, qsizetype(count));
        m_pos += qsizetype(count);
        return view;
    }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }
    QByteArrayView shortString() { return take(byte()); }
    // Reads a 4-byte little-endian length and then that many bytes.
    QByteArrayView longString() { return take(qFromLittleEndian<quint32>(take(4).data())); }

    // The payload of an integer tag.
    std::optional<qint32> integer(quint8 tag)
    {
        switch (tag) {
        case Int8Tag: return qint8(byte());
        case Int16Tag: return qFromLittleEndian<qint16>(take(2).data());
        case Int32Tag: return qFromLittleEndian<qint32>(take(4).data());
        default: return std::nullopt;
        }
    }

private:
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
    if (wanted == current)
        return std::nullopt;
    const auto bornBy = [](const QList<QByteArray> &list, QByteArrayView name) {
        for (const QByteArray &other : list)
            if (sameText(other, name))
                return true;
        return false;
    };
    QByteArray name = wanted.toByteArray();
    for (int suffix = 1; bornBy(names.windowNames, name); ++suffix)
        name = wanted.toByteArray() + '_' + QByteArray::number(suffix);
    if (!isIdentifier(name))
        fail(QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名に ''") + Cp932::decode(name) + QStringLiteral("'' は使えません"),
             AppError::Kind::Component);
    if (bornBy(names.componentNames, name))
        fail(QStringLiteral("ｺﾝﾎﾟｰﾈﾝﾄ名 ") + Cp932::decode(name) + QStringLiteral(" はすでに使われています"),
             AppError::Kind::Component);
    if (name == current)
        return std::nullopt;
    return name;
}

// Reads one value for a property other than Name and Items.Strings.
StoreValue readValue(Input &in, const PropertyInfo &info)
{
    // The tag is always consumed before the type is checked. Any tag the type does not accept
    // falls through to the fail at the end.
    const quint8 tag = in.byte();
    switch (info.type) {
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
            // Returns the table's spelling, not the file's, so the sink always sees the canonical
            // value name.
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
    case Set:
        if (tag == SetTag) {
            quint8 members = 0;
            // A set is a run of short strings ended by an empty one. Each name's index among the
            // first four fontStyleNames is its bit: {"Bold","Underline"} gives bits 0 and 2, so 5.
            // A repeated name sets the same bit again, and an unknown name fails.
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
    case Event:
        // The list control has no methods that a handler name could bind.
        if (tag == IdentTag)
            in.shortString();
        [[fallthrough]];
    case Reference:
        if (tag == NilTag)
            return Nil{};
        break;
    case Object:
    // These types are handled by readRecord itself, so reaching here is a value error.
    case Name:
    case Strings:
        break;
    }
    fail(badValueMessage);
}

QByteArrayView stringPayload(Input &in, quint8 tag)
{
    if (tag == StringTag)
        return in.shortString();
    if (tag == LongStringTag)
        return in.longString();
    fail(badValueMessage);
}

class Reader {
public:
    Reader(QByteArrayView bytes, const StoreNames &names, TextStoreSink &sink)
        : m_in(bytes), m_names(names), m_sink(sink), m_name(names.ownName)
    {
    }

    // Steps must run in this order. First come the signature and the optional flag byte (0xF0 or
    // above; when bit value 2 is set, an integer follows). Next the class name, which is ignored,
    // and the component name, which is checked against ownName. Then property records until
    // EndTag. Last, a second EndTag closes the empty child list.
    void read()
    {
        if (m_in.take(4) != "TPF0")
            fail(badFormatMessage);
        if (m_in.peek() >= 0xF0) {
            const quint8 flags = m_in.byte();
            if ((flags & 2) && !m_in.integer(m_in.byte()))
                fail(badValueMessage);
        }
        m_in.shortString(); // class name
        // Errors from this name check are not wrapped, so they keep their Component kind.
        if (const std::optional<QByteArray> name = checkedName(m_in.shortString(), m_names.ownName, m_names))
            rename(*name);
        while (m_in.peek() != EndTag)
            readRecord();
        m_in.byte();
        // The list owns no child components; what one would create is unknown.
        if (m_in.byte() != EndTag)
            fail(badFormatMessage);
    }

private:
    void rename(const QByteArray &name)
    {
        m_sink.setName(name);
        m_name = name;
    }

    // Uses m_name as it stands when the error occurs, so errors after a rename show the new name.
    // The result is always of Read kind.
    AppError wrapped(QByteArrayView path, const QString &message) const
    {
        return AppError(AppError::Kind::Read, Cp932::decode(m_name) + u'.' + Cp932::decode(path)
                                                  + QStringLiteral(" の読み込み中のｴﾗｰ : ") + message);
    }

    void readRecord()
    {
        const QByteArrayView path = m_in.shortString();
        const PropertyInfo *info = nullptr;
        std::optional<StoreValue> value;
        std::optional<QByteArray> newName;
        // Everything read for this record, including the property lookup and the name check, is
        // wrapped with the record's path. A Component error from the Name property therefore comes
        // out as a Read error with a prefixed message.
        try {
            info = &resolve(path);
            if (info->type == Strings) {
                if (m_in.byte() != ListTag)
                    fail(badValueMessage);
            } else if (info->type == Name) {
                newName = checkedName(stringPayload(m_in, m_in.byte()), m_name, m_names);
            } else if (info->type == Object) {
                // The object's tag is consumed only so that the value error is reported; objects
                // are never read.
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
        } else if (value && !(info->property == StoreProperty::ItemHeight && std::get<qint32>(*value) < 1)) {
            m_sink.setProperty(*info->property, *value);
        }
    }

    // The ListTag has already been consumed by readRecord. Strings follow until EndTag, each as a
    // short or long string.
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
        // Entries read before a failure are still handed over, and only then is the read error
        // rethrown with the path.
        m_sink.setEntries(std::move(entries));
        if (failure)
            throw wrapped(path, *failure);
    }

    Input m_in;
    const StoreNames &m_names;
    TextStoreSink &m_sink;
    QByteArray m_name;
};

} // namespace

void readTextStore(QByteArrayView bytes, const StoreNames &names, TextStoreSink &sink)
{
    // Each call uses a fresh Reader, so no state is shared between reads.
    Reader(bytes, names, sink).read();
}
