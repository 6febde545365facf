// SPDX-License-Identifier: MIT
#include "ListFile.h"
#include "Placement.h"

#include <QTest>

namespace {

// Stores the raw bytes as they are, with no encoding step, so the rows can hold exact file bytes.
EntryArray entriesOf(const QList<QByteArray> &texts)
{
    EntryArray entries;
    for (const QByteArray &text : texts)
        entries.append(text);
    return entries;
}

// Turns the entries back into raw bytes so that the results can be compared with the rows.
QList<QByteArray> textsOf(const EntryArray &entries)
{
    QList<QByteArray> texts;
    for (qsizetype i = 0; i < entries.size(); ++i)
        texts << entries.at(i).toByteArray();
    return texts;
}

} // namespace

class ListFileTest : public QObject {
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void writesEveryEntryWithCrLf_data();
    void writesEveryEntryWithCrLf();
    void placement_data();
    void placement();
    void writesPlacement();
};

void ListFileTest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("entries");
    QTest::addColumn<bool>("complete");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QList<QByteArray>{"a", "b"} << true;
    QTest::newRow("double-byte") << QByteArray("\x81\x99\r\n") << QList<QByteArray>{"\x81\x99"} << true;
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{} << true;
    QTest::newRow("no final line end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"} << true;
    // A lone CR ends a line and the CR LF after it ends another, so an empty entry lies between a
    // and b.
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QList<QByteArray>{"a", "", "b"} << true;
    // LF followed by CR is not one line end but two, giving an empty entry as well.
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QList<QByteArray>{"a", "", "b"} << true;
    QTest::newRow("empty line before the end") << QByteArray("a\r\n\r\n") << QList<QByteArray>{"a", ""} << true;
    // Reading stops at the NUL: b and everything after it are dropped and the content is marked
    // incomplete.
    QTest::newRow("NUL ends the text") << QByteArray("a\0b\r\n", 5) << QList<QByteArray>{"a"} << false;
    // A line end at the very end of the file adds no empty entry after it.
    QTest::newRow("CR alone at the end") << QByteArray("a\r") << QList<QByteArray>{"a"} << true;
    // A file that is only a line end still holds a single empty entry.
    QTest::newRow("only a line end") << QByteArray("\r\n") << QList<QByteArray>{""} << true;
    const QByteArray longEntry(5000, 'x');
    // No line length limit applies: a 5000-byte entry comes back whole.
    QTest::newRow("longer than 4095 bytes") << longEntry + "\r\n" << QList<QByteArray>{longEntry} << true;
}

void ListFileTest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, entries);
    QFETCH(bool, complete);
    // readListFile parses bytes in memory, so no file is touched.
    const ListFileContent content = readListFile(bytes);
    QCOMPARE(textsOf(content.entries), entries);
    QCOMPARE(content.complete, complete);
}

void ListFileTest::writesEveryEntryWithCrLf_data()
{
    QTest::addColumn<QList<QByteArray>>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two entries") << QList<QByteArray>{"a", "b"} << QByteArray("a\r\nb\r\n");
    QTest::newRow("double-byte") << QList<QByteArray>{"\x81\x99"} << QByteArray("\x81\x99\r\n");
    // An empty list writes no bytes at all, not a lone CR LF.
    QTest::newRow("empty list") << QList<QByteArray>{} << QByteArray();
    QTest::newRow("empty entry") << QList<QByteArray>{"a", ""} << QByteArray("a\r\n\r\n");
}

void ListFileTest::writesEveryEntryWithCrLf()
{
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QByteArray, bytes);
    // Checks the written bytes, then reads them back to show that writing and reading invert each
    // other.
    QCOMPARE(writeListFile(entriesOf(entries)), bytes);
    QCOMPARE(textsOf(readListFile(bytes).entries), entries);
}

void ListFileTest::placement_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("state");
    // Sixteen bytes for the four bounds; each row appends a 4-byte state field, so a full record
    // is 20 bytes.
    const QByteArray bounds = QByteArray::fromHex("22010000f0000000" "64000000c8ffffff");
    QTest::newRow("20 bytes, normal") << bounds + QByteArray::fromHex("00000000") << true << 0;
    QTest::newRow("maximized") << bounds + QByteArray::fromHex("02000000") << true << 2;
    QTest::newRow("minimized") << bounds + QByteArray::fromHex("01000000") << true << 1;
    // The upper three bytes of the state field are ignored and only the low byte decides the
    // state.
    QTest::newRow("only the low byte counts") << bounds + QByteArray::fromHex("02ffffff") << true << 2;
    // A state value outside the known ones reads as normal, 0.
    QTest::newRow("unknown state is normal") << bounds + QByteArray::fromHex("07000000") << true << 0;
    // Bytes past the 20th are ignored.
    QTest::newRow("24 bytes") << bounds + QByteArray::fromHex("0200000099999999") << true << 2;
    // One byte short of 20 is not read at all, and readPlacement gives nullopt.
    QTest::newRow("19 bytes") << bounds + QByteArray::fromHex("020000") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void ListFileTest::placement()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    QFETCH(int, state);
    const std::optional<Placement> placement = readPlacement(bytes);
    QCOMPARE(placement.has_value(), read);
    if (read)
        QCOMPARE(*placement, (Placement{290, 240, 100, -56, static_cast<Placement::State>(state)}));
}

void ListFileTest::writesPlacement()
{
    // Writing gives exactly 20 bytes: the bounds bytes of placement_data followed by the state
    // field of the maximized row.
    QCOMPARE(writePlacement({290, 240, 100, -56, Placement::Maximized}),
             QByteArray::fromHex("22010000f000000064000000c8ffffff02000000"));
}

// Needs no application object, because only byte-level functions are tested.
QTEST_APPLESS_MAIN(ListFileTest)
#include "tst_listfile.moc"
