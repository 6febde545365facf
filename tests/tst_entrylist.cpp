// SPDX-License-Identifier: MIT
#include "EntryListProcedures.h"

#include <QTest>

namespace {

// "ABCDE" with "BD" selected -> one letter per entry.
EntryListState listOf(const QByteArray &letters, const QByteArray &selectedLetters)
{
    EntryListState list;
    for (char letter : letters) {
        list.entries.append(QByteArrayView(&letter, 1));
        list.selected.push_back(selectedLetters.contains(letter));
    }
    return list;
}

QByteArray lettersOf(const EntryListState &list)
{
    QByteArray letters;
    for (qsizetype i = 0; i < list.entries.size(); ++i)
        letters += list.entries.at(i).toByteArray();
    return letters;
}

QByteArray selectedOf(const EntryListState &list)
{
    QByteArray letters;
    for (size_t i = 0; i < list.selected.size(); ++i)
        if (list.selected[i])
            letters += list.entries.at(static_cast<qsizetype>(i)).toByteArray();
    return letters;
}

} // namespace

class EntryListTest : public QObject {
    Q_OBJECT
private slots:
    void procedures_data();
    void procedures();
    void editReplacesAndSelectsNext_data();
    void editReplacesAndSelectsNext();
    void joinsSelectedWithCrLf_data();
    void joinsSelectedWithCrLf();
};

void EntryListTest::procedures_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArray>("resultEntries");
    QTest::addColumn<QByteArray>("resultSelected");
    QTest::addColumn<int>("resultCurrent");

    const QByteArray abcde("ABCDE");
    QTest::newRow("up: apart") << "up" << abcde << QByteArray("BD") << 3 << QByteArray("BADCE") << QByteArray("BD") << 2;
    QTest::newRow("up: block") << "up" << abcde << QByteArray("BC") << 1 << QByteArray("BCADE") << QByteArray("BC") << 0;
    QTest::newRow("up: current comes down") << "up" << abcde << QByteArray("BD") << 0 << QByteArray("BADCE") << QByteArray("BD") << 1;
    QTest::newRow("up: first selected") << "up" << abcde << QByteArray("AD") << 3 << abcde << QByteArray("AD") << 3;
    QTest::newRow("up: last selected") << "up" << abcde << QByteArray("E") << 4 << QByteArray("ABCED") << QByteArray("E") << 3;
    QTest::newRow("up: one entry") << "up" << QByteArray("A") << QByteArray("A") << 0 << QByteArray("A") << QByteArray("A") << 0;
    QTest::newRow("up: none selected") << "up" << QByteArray("ABC") << QByteArray() << 1 << QByteArray("ABC") << QByteArray() << 1;
    QTest::newRow("up: all selected") << "up" << QByteArray("ABC") << QByteArray("ABC") << 2 << QByteArray("ABC") << QByteArray("ABC") << 2;
    QTest::newRow("down: apart") << "down" << abcde << QByteArray("BD") << 1 << QByteArray("ACBED") << QByteArray("BD") << 2;
    QTest::newRow("down: block") << "down" << abcde << QByteArray("BC") << 2 << QByteArray("ADBCE") << QByteArray("BC") << 3;
    QTest::newRow("down: last selected") << "down" << abcde << QByteArray("BE") << 1 << abcde << QByteArray("BE") << 1;
    QTest::newRow("down: first selected") << "down" << abcde << QByteArray("A") << 0 << QByteArray("BACDE") << QByteArray("A") << 1;
    QTest::newRow("down: one entry") << "down" << QByteArray("A") << QByteArray("A") << 0 << QByteArray("A") << QByteArray("A") << 0;
    QTest::newRow("down: all selected") << "down" << QByteArray("ABC") << QByteArray("ABC") << 0 << QByteArray("ABC") << QByteArray("ABC") << 0;
    QTest::newRow("down: none selected") << "down" << QByteArray("ABC") << QByteArray() << -1 << QByteArray("ABC") << QByteArray() << -1;
    QTest::newRow("delete: some") << "delete" << abcde << QByteArray("BD") << 3 << QByteArray("ACE") << QByteArray() << 2;
    QTest::newRow("delete: adjacent") << "delete" << abcde << QByteArray("BC") << 0 << QByteArray("ADE") << QByteArray() << 0;
    QTest::newRow("delete: current was last") << "delete" << abcde << QByteArray("E") << 4 << QByteArray("ABCD") << QByteArray() << 3;
    QTest::newRow("delete: none selected") << "delete" << QByteArray("ABC") << QByteArray() << 2 << QByteArray("ABC") << QByteArray() << 2;
    QTest::newRow("delete: one entry") << "delete" << QByteArray("A") << QByteArray("A") << 0 << QByteArray() << QByteArray() << -1;
    QTest::newRow("delete: all selected") << "delete" << QByteArray("ABC") << QByteArray("ABC") << 1 << QByteArray() << QByteArray() << -1;
}

void EntryListTest::procedures()
{
    QFETCH(QString, procedure);
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(QByteArray, resultEntries);
    QFETCH(QByteArray, resultSelected);
    QFETCH(int, resultCurrent);

    EntryListState list = listOf(entries, selected);
    list.current = current;
    const EntryListState result = procedure == "up"     ? EntryListProcedures::moveUp(list)
                                  : procedure == "down" ? EntryListProcedures::moveDown(list)
                                                        : EntryListProcedures::deleteSelected(list);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
    QCOMPARE(result.current, resultCurrent);
    QCOMPARE(result.selected.size(), size_t(result.entries.size()));
}

void EntryListTest::editReplacesAndSelectsNext_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("resultEntries");
    QTest::addColumn<QByteArray>("resultSelected");

    QTest::newRow("second of five") << QByteArray("B") << 1 << QByteArray("X") << QByteArray("AXCDE") << QByteArray("C");
    QTest::newRow("others stay selected") << QByteArray("BE") << 1 << QByteArray("X") << QByteArray("AXCDE") << QByteArray("CE");
    QTest::newRow("current not selected") << QByteArray("BD") << 3 << QByteArray("X") << QByteArray("ABCXE") << QByteArray("BE");
    QTest::newRow("own text") << QByteArray("B") << 1 << QByteArray("B") << QByteArray("ABCDE") << QByteArray("C");
    QTest::newRow("last entry") << QByteArray("E") << 4 << QByteArray("X") << QByteArray("ABCDX") << QByteArray();
}

void EntryListTest::editReplacesAndSelectsNext()
{
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, resultEntries);
    QFETCH(QByteArray, resultSelected);

    EntryListState list = listOf("ABCDE", selected);
    list.current = current;
    const EntryListState result = EntryListProcedures::replaceAndSelectNext(list, current, text);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
    QCOMPARE(result.current, current);
}

void EntryListTest::joinsSelectedWithCrLf_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QByteArray>("joined");
    QTest::newRow("one") << QByteArray("B") << QByteArray("B");
    QTest::newRow("two in list order") << QByteArray("DB") << QByteArray("B\r\nD");
    QTest::newRow("none") << QByteArray() << QByteArray();
}

void EntryListTest::joinsSelectedWithCrLf()
{
    QFETCH(QByteArray, selected);
    QFETCH(QByteArray, joined);
    QCOMPARE(EntryListProcedures::joinSelected(listOf("ABCDE", selected)), joined);
}

QTEST_APPLESS_MAIN(EntryListTest)
#include "tst_entrylist.moc"
