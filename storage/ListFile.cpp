#include "ListFile.h"

ListFileContent readListFile(QByteArrayView bytes)
{
    ListFileContent content;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes = bytes.first(nul);
        content.complete = false;
    }
    qsizetype start = 0;
    qsizetype lines = 0;
    for (char c : bytes)
        lines += (c == '\n' || c == '\r');
    content.entries.reserve(lines + 1, bytes.size());

    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        content.entries.append(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        content.entries.append(bytes.sliced(start));
    return content;
}

QByteArray writeListFile(const EntryArray &entries)
{
    QByteArray bytes;
    bytes.reserve(entries.totalBytes() + 2 * entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        bytes.append(entries.at(i));
        bytes.append("\r\n", 2);
    }
    return bytes;
}
