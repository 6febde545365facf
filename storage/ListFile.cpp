// SPDX-License-Identifier: MIT
#include "ListFile.h"

#include "Prefault.h"

#include <cstring>
#include <utility>

ListFileContent readListFile(QByteArray bytes)
{
    ListFileContent content;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        bytes.truncate(nul);
        content.complete = false;
    }
    // CR and LF each count, so a CR LF pair counts twice: an upper bound that, plus one for an
    // unended last line, keeps ends within its prefaulted capacity.
    qsizetype lines = 0;
    for (char c : std::as_const(bytes))
        lines += (c == '\n' || c == '\r');
    std::vector<qsizetype> ends;
    ends.reserve(static_cast<size_t>(lines) + 1);
    prefault(ends.data(), ends.capacity() * sizeof(qsizetype));

    // The line ends are squeezed out where they stand: a second buffer of a
    // large list would cost a page fault for every few hundred entries.
    char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype kept = 0;
    qsizetype start = 0;
    // Moves the line down to where the kept bytes end; kept never passes start, so the copy only
    // goes backwards, which memmove allows.
    const auto keepLine = [&](qsizetype end) {
        std::memmove(data + kept, data + start, static_cast<size_t>(end - start));
        kept += end - start;
        ends.push_back(kept);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        keepLine(i);
        // A CR LF pair ends one line, not two.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // An unended last line counts too: "a\r\nb" keeps "ab" with ends 1 and 2.
    if (start < size)
        keepLine(size);
    bytes.truncate(kept);
    content.entries = EntryArray(std::move(bytes), std::move(ends));
    return content;
}

QByteArray writeListFile(const EntryArray &entries)
{
    QByteArray bytes;
    bytes.reserve(entries.totalBytes() + 2 * entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        bytes.append(entries.at(i));
        // The last entry ends with CR LF as well.
        bytes.append("\r\n", 2);
    }
    return bytes;
}
