// SPDX-License-Identifier: MIT
#include "Cp932.h"

#include <QList>

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// Owns one iconv descriptor, opened in the constructor and closed in the destructor; copying is
// deleted so the descriptor is closed once.
class Converter {
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between code page 932 and UTF-16");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts as much as it can; returns false at the first byte sequence it
    // cannot convert, with in/inLeft pointing at it.
    bool convert(const char *&in, size_t &inLeft, char *&out, size_t &outLeft)
    {
        // Resets the descriptor's shift state, so a sequence left half-read by an earlier failed
        // call does not carry into this input.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            // A return of -1 ends the call with false and leaves in and out where conversion
            // stopped, so the caller can resume from there.
            if (iconv(m_cd, const_cast<char **>(&in), &inLeft, &out, &outLeft) == static_cast<size_t>(-1))
                return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

Converter &decoder()
{
    // thread_local gives each thread its own descriptor, since a descriptor keeps state between
    // calls.
    thread_local Converter converter("UTF-16LE", "CP932");
    return converter;
}

Converter &encoder()
{
    thread_local Converter converter("CP932", "UTF-16LE");
    return converter;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

namespace Cp932 {

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);

    // One byte of code page 932 never becomes more than one UTF-16 unit.
    QString result(bytes.size(), Qt::Uninitialized);
    const char *in = bytes.data();
    size_t inLeft = static_cast<size_t>(bytes.size());
    char *outStart = reinterpret_cast<char *>(result.data());
    char *out = outStart;
    // Room in bytes: two per input byte, one UTF-16 unit each.
    size_t outLeft = static_cast<size_t>(bytes.size()) * 2;
    while (!decoder().convert(in, inLeft, out, outLeft)) {
        // An undecodable or cut-off sequence: mark it and go on after its first byte.
        *reinterpret_cast<char16_t *>(out) = u'\uFFFD';
        out += 2;
        outLeft -= 2;
        // Only the first byte of the bad sequence is skipped, so a byte after it that starts a
        // valid character still decodes.
        ++in;
        --inLeft;
    }
    result.truncate((out - outStart) / 2);
    return result;
}

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A trail byte can look like a lead byte, so the characters are counted from
// the start.
QByteArrayView leadingCharacters(QByteArrayView bytes, qsizetype most)
{
    if (bytes.size() <= most)
        return bytes;
    qsizetype end = 0;
    while (end < most) {
        // A lead byte claims two bytes, and a character that would pass `most` is left out whole:
        // bytes 41 82 A0 with most 2 stop at the lead byte and keep only 41.
        const qsizetype next = end + (isLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1);
        if (next > most)
            break;
        end = next;
    }
    return bytes.first(end);
}

Encoding encode(QStringView text)
{
    Encoding result;
    result.bytes.resize(text.size() * 2);
    const char *in = reinterpret_cast<const char *>(text.utf16());
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char *out = result.bytes.data();
    size_t outLeft = static_cast<size_t>(result.bytes.size());
    if (!encoder().convert(in, inLeft, out, outLeft)) {
        // The refused position is counted in UTF-16 units, and toUcs4 joins a surrogate pair there
        // into the one code point reported.
        const qsizetype at = (reinterpret_cast<const char16_t *>(in) - text.utf16());
        result.unencodable = QStringView(text).mid(at).toUcs4().value(0);
    }
    // After a refusal the bytes hold only what converted before the refused character.
    result.bytes.truncate(out - result.bytes.data());
    return result;
}

qsizetype encodedLength(QStringView text)
{
    qsizetype length = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype units = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(at, units);
        // ASCII counts one byte without calling encode; any other character is encoded alone, so
        // one refused character costs two and the rest still count.
        if (character[0].unicode() < 0x80)
            ++length;
        else {
            const Encoding encoded = encode(character);
            length += encoded.unencodable ? 2 : encoded.bytes.size();
        }
        at += units;
    }
    return length;
}

} // namespace Cp932
