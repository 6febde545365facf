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
    QTest::addColumn<QByteArray>("resultEntries");
    QTest::addColumn<QByteArray>("resultSelected");

    QTest::newRow("up: apart") << "up" << QByteArray("ABCDE") << QByteArray("BD") << QByteArray("BADCE") << QByteArray("BD");
    QTest::newRow("up: block") << "up" << QByteArray("ABCDE") << QByteArray("BC") << QByteArray("BCADE") << QByteArray("BC");
    QTest::newRow("up: first selected") << "up" << QByteArray("ABCDE") << QByteArray("AD") << QByteArray("ABCDE") << QByteArray("AD");
    QTest::newRow("up: last selected") << "up" << QByteArray("ABCDE") << QByteArray("E") << QByteArray("ABCED") << QByteArray("E");
    QTest::newRow("up: one entry") << "up" << QByteArray("A") << QByteArray("A") << QByteArray("A") << QByteArray("A");
    QTest::newRow("up: none selected") << "up" << QByteArray("ABC") << QByteArray() << QByteArray("ABC") << QByteArray();
    QTest::newRow("up: all selected") << "up" << QByteArray("ABC") << QByteArray("ABC") << QByteArray("ABC") << QByteArray("ABC");
    QTest::newRow("down: apart") << "down" << QByteArray("ABCDE") << QByteArray("BD") << QByteArray("ACBED") << QByteArray("BD");
    QTest::newRow("down: block") << "down" << QByteArray("ABCDE") << QByteArray("BC") << QByteArray("ADBCE") << QByteArray("BC");
    QTest::newRow("down: last selected") << "down" << QByteArray("ABCDE") << QByteArray("BE") << QByteArray("ABCDE") << QByteArray("BE");
    QTest::newRow("down: first selected") << "down" << QByteArray("ABCDE") << QByteArray("A") << QByteArray("BACDE") << QByteArray("A");
    QTest::newRow("down: one entry") << "down" << QByteArray("A") << QByteArray("A") << QByteArray("A") << QByteArray("A");
    QTest::newRow("down: none selected") << "down" << QByteArray("ABC") << QByteArray() << QByteArray("ABC") << QByteArray();
    QTest::newRow("delete: some") << "delete" << QByteArray("ABCDE") << QByteArray("BD") << QByteArray("ACE") << QByteArray();
    QTest::newRow("delete: adjacent") << "delete" << QByteArray("ABCDE") << QByteArray("BC") << QByteArray("ADE") << QByteArray();
    QTest::newRow("delete: none selected") << "delete" << QByteArray("ABC") << QByteArray() << QByteArray("ABC") << QByteArray();
    QTest::newRow("delete: all selected") << "delete" << QByteArray("ABC") << QByteArray("ABC") << QByteArray() << QByteArray();
}

void EntryListTest::procedures()
{
    QFETCH(QString, procedure);
    QFETCH(QByteArray, entries);
    QFETCH(QByteArray, selected);
    QFETCH(QByteArray, resultEntries);
    QFETCH(QByteArray, resultSelected);

    const EntryListState list = listOf(entries, selected);
    const EntryListState result = procedure == "up"     ? EntryListProcedures::moveUp(list)
                                  : procedure == "down" ? EntryListProcedures::moveDown(list)
                                                        : EntryListProcedures::deleteSelected(list);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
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

    const EntryListState result = EntryListProcedures::replaceAndSelectNext(listOf("ABCDE", selected), current, text);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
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
