// SPDX-License-Identifier: MIT
#include "BenchEntries.h"

#include "Cp932.h"
#include "ListBox3Store.h"
#include "ListFile.h"
#include "TextStore.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

// Eleven bytes each in code page 932.
const std::array<QByteArray, 5> &faces()
{
    // Built once on first use and shared by every call.
    static const std::array<QByteArray, 5> encoded = {
        Cp932::encode(u"（＾ω＾）ﾉ").bytes, Cp932::encode(u"(´・ω・`)").bytes,
        Cp932::encode(u"ありがとう!").bytes, Cp932::encode(u"☆彡 (ﾟ∀ﾟ)").bytes,
        Cp932::encode(u"orz ｵﾂｶﾚｻﾏ").bytes,
    };
    return encoded;
}

EntryArray benchEntries(qsizetype count, int lineBreakEvery)
{
    EntryArray entries;
    entries.reserve(count, count * 20);
    for (qsizetype i = 0; i < count; ++i) {
        // A lineBreakEvery of 0 gives no breaks; a value of 4 breaks entries 0, 4, 8 and so on.
        const bool lineBreak = lineBreakEvery > 0 && i % lineBreakEvery == 0;
        // Each entry is a six-digit index, a separator and a face in turn. Entry 7 is "000007 "
        // followed by the third face, 18 bytes in all; a CRLF separator makes it 19.
        const QByteArray entry = QByteArray::number(i).rightJustified(6, '0') + (lineBreak ? "\r\n" : " ")
                                 + faces()[static_cast<size_t>(i) % faces().size()];
        entries.append(entry);
    }
    return entries;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns false when the file cannot be opened or not every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

EntryArray benchEmoticons(qsizetype count)
{
    return benchEntries(count, 0);
}

EntryArray benchShortTexts(qsizetype count)
{
    return benchEntries(count, 4);
}

bool writeBenchStateFiles(const QString &directory, qsizetype count)
{
    const QDir dir(directory);
    // The list is encoded once and written to both list1.dat and list2.dat, and the && stops at
    // the first file that fails.
    const QByteArray emoticons = writeListFile(benchEmoticons(count));
    return writeFile(dir.filePath(QStringLiteral("list1.dat")), emoticons)
           && writeFile(dir.filePath(QStringLiteral("list2.dat")), emoticons)
           && writeFile(dir.filePath(QStringLiteral("list3.dat")),
                        writeTextStore(ListBox3Store::declared(), benchShortTexts(count)));
}
