// SPDX-License-Identifier: MIT
#include "EditedText.h"

#include "Cp932.h"

EditedText::EditedText(QByteArray stored, EntryLines lines) : lines(lines), bytes(std::move(stored))
{
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size;) {
        const char byte = bytes[at];
        // Any line break shows as CR LF, with one byteAt entry per shown unit; when a single byte
        // stood for it, the second entry is -1.
        if (lines == EntryLines::Several && (byte == '\r' || byte == '\n')) {
            text += QLatin1String("\r\n");
            byteAt.push_back(at);
            if (byte == '\r' && at + 1 < size && bytes[at + 1] == '\n') {
                byteAt.push_back(at + 1);
                at += 2;
            } else {
                byteAt.push_back(-1);
                at += 1;
            }
            continue;
        }
        // Character by character, as the whole text would decode.
        if (Cp932::isLeadByte(static_cast<unsigned char>(byte)) && at + 1 < size) {
            const QString pair = Cp932::decode(QByteArrayView(bytes).sliced(at, 2));
            if (pair.size() == 1 && pair[0] != QChar::ReplacementCharacter) {
                text += pair;
                byteAt.push_back(at);
                at += 2;
                continue;
            }
        }
        text += Cp932::decode(QByteArrayView(bytes).sliced(at, 1));
        byteAt.push_back(at);
        at += 1;
    }
    // The last entry maps the text's end to the bytes' end, so byteAt[text.size()] is always
    // valid.
    byteAt.push_back(size);
}

EntryEncoding EditedText::bytesFor(QStringView edited) const
{
    if (edited == text)
        return {bytes, std::nullopt};

    const qsizetype most = std::min(text.size(), edited.size());
    qsizetype prefix = 0;
    while (prefix < most && text[prefix] == edited[prefix])
        ++prefix;
    // A common start or end that stops inside a one-byte line break widens the changed middle to
    // the whole break, so the break is never split.
    while (byteAt[static_cast<size_t>(prefix)] < 0)
        --prefix;
    qsizetype suffix = 0;
    // Bounded by most - prefix, the common end never overlaps the common start.
    while (suffix < most - prefix && text[text.size() - 1 - suffix] == edited[edited.size() - 1 - suffix])
        ++suffix;
    while (byteAt[static_cast<size_t>(text.size() - suffix)] < 0)
        --suffix;

    EntryEncoding middle = encodeEntry(edited.mid(prefix, edited.size() - prefix - suffix), lines);
    const qsizetype keptStart = byteAt[static_cast<size_t>(prefix)];
    const qsizetype keptEnd = byteAt[static_cast<size_t>(text.size() - suffix)];
    return {bytes.left(keptStart) + middle.bytes + bytes.mid(keptEnd), middle.refused};
}
