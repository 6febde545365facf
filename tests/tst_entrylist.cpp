// SPDX-License-Identifier: MIT
#include "EntryListHistory.h"
#include "EntryListProcedures.h"

#include <QTest>

namespace {

// "ABCDE" with "BD" selected -> one letter per entry.
EntryListState listOf(const QByteArray &letters, const QByteArray &selectedLetters)
{
    // Builds the entries and the selection flags side by side, so selected[i] describes
    // entries[i]; current is not set here, and each test that needs it sets it after the call.
    EntryListState list;
    for (char letter : letters) {
        // Each character becomes a one-byte entry, so these tests use distinct letters: a repeated
        // letter would give equal entries that lettersOf could not tell apart.
        list.entries.append(QByteArrayView(&letter, 1));
        // A flag is set for every entry whose letter occurs anywhere in selectedLetters, so "DB"
        // selects the same entries as "BD".
        list.selected.push_back(selectedLetters.contains(letter));
    }
    return list;
}

QByteArray lettersOf(const EntryListState &list)
{
    // Joining the one-letter entries back into a string lets a whole list be compared with a
    // literal such as "BADCE".
    QByteArray letters;
    for (qsizetype i = 0; i < list.entries.size(); ++i)
        letters += list.entries.at(i).toByteArray();
    return letters;
}

QByteArray selectedOf(const EntryListState &list)
{
    // Collects the selected entries in list order, not in the order they were given: "DB" on ABCDE
    // reads back as "BD". It indexes entries by each flag's position, so it expects no more flags
    // than entries.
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
    void dragMovesTheSelectedBlock_data();
    void dragMovesTheSelectedBlock();
    void undoAndRedoEveryKindOfChange_data();
    void undoAndRedoEveryKindOfChange();
    void historyTakesBackStepsInOrder();
    void historyHoldsOnlyWhatChanged_data();
    void historyHoldsOnlyWhatChanged();
};

// Each row names a procedure, gives the list, its selection and current index before it, and the
// expected list, selection and current index after it; -1 as current means no current entry.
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
    // B and D each swap with the entry above them, so ABCDE becomes BADCE, and current 3, which
    // was D, follows it to 2.
    QTest::newRow("up: apart") << "up" << abcde << QByteArray("BD") << 3 << QByteArray("BADCE") << QByteArray("BD") << 2;
    QTest::newRow("up: block") << "up" << abcde << QByteArray("BC") << 1 << QByteArray("BCADE") << QByteArray("BC") << 0;
    // An unselected current entry is pushed by its neighbour: A at 0 is passed by B and ends at 1.
    QTest::newRow("up: current comes down") << "up" << abcde << QByteArray("BD") << 0 << QByteArray("BADCE") << QByteArray("BD") << 1;
    // With the first entry selected nothing moves at all, not even D, which had room above it.
    QTest::newRow("up: first selected") << "up" << abcde << QByteArray("AD") << 3 << abcde << QByteArray("AD") << 3;
    // E moves above D, and current 4 follows E to 3.
    QTest::newRow("up: last selected") << "up" << abcde << QByteArray("E") << 4 << QByteArray("ABCED") << QByteArray("E") << 3;
    QTest::newRow("up: one entry") << "up" << QByteArray("A") << QByteArray("A") << 0 << QByteArray("A") << QByteArray("A") << 0;
    QTest::newRow("up: none selected") << "up" << QByteArray("ABC") << QByteArray() << 1 << QByteArray("ABC") << QByteArray() << 1;
    QTest::newRow("up: all selected") << "up" << QByteArray("ABC") << QByteArray("ABC") << 2 << QByteArray("ABC") << QByteArray("ABC") << 2;
    QTest::newRow("down: apart") << "down" << abcde << QByteArray("BD") << 1 << QByteArray("ACBED") << QByteArray("BD") << 2;
    QTest::newRow("down: block") << "down" << abcde << QByteArray("BC") << 2 << QByteArray("ADBCE") << QByteArray("BC") << 3;
    // With the last entry selected, the move down is refused as a whole, so B stays where it is
    // too.
    QTest::newRow("down: last selected") << "down" << abcde << QByteArray("BE") << 1 << abcde << QByteArray("BE") << 1;
    QTest::newRow("down: first selected") << "down" << abcde << QByteArray("A") << 0 << QByteArray("BACDE") << QByteArray("A") << 1;
    QTest::newRow("down: one entry") << "down" << QByteArray("A") << QByteArray("A") << 0 << QByteArray("A") << QByteArray("A") << 0;
    QTest::newRow("down: all selected") << "down" << QByteArray("ABC") << QByteArray("ABC") << 0 << QByteArray("ABC") << QByteArray("ABC") << 0;
    // With nothing selected, a current of -1 is kept as it is.
    QTest::newRow("down: none selected") << "down" << QByteArray("ABC") << QByteArray() << -1 << QByteArray("ABC") << QByteArray() << -1;
    // Deleting clears the whole selection: B and D go, leaving ACE, and current 3 becomes 2.
    QTest::newRow("delete: some") << "delete" << abcde << QByteArray("BD") << 3 << QByteArray("ACE") << QByteArray() << 2;
    QTest::newRow("delete: adjacent") << "delete" << abcde << QByteArray("BC") << 0 << QByteArray("ADE") << QByteArray() << 0;
    // When the deleted entry was last, current falls back to the new last entry, index 3 in ABCD.
    QTest::newRow("delete: current was last") << "delete" << abcde << QByteArray("E") << 4 << QByteArray("ABCD") << QByteArray() << 3;
    QTest::newRow("delete: none selected") << "delete" << QByteArray("ABC") << QByteArray() << 2 << QByteArray("ABC") << QByteArray() << 2;
    // An emptied list has no current entry, so current becomes -1.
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
    // Any procedure name other than up and down runs deleteSelected.
    const EntryListState result = procedure == "up"     ? EntryListProcedures::moveUp(list)
                                  : procedure == "down" ? EntryListProcedures::moveDown(list)
                                                        : EntryListProcedures::deleteSelected(list);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
    QCOMPARE(result.current, resultCurrent);
    // Every procedure must leave exactly one selection flag per entry.
    QCOMPARE(result.selected.size(), size_t(result.entries.size()));
}

// The list is always ABCDE; each row gives the selection, the index that is edited and made
// current, the new text, and the expected entries and selection.
void EntryListTest::editReplacesAndSelectsNext_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("resultEntries");
    QTest::addColumn<QByteArray>("resultSelected");

    // Replacing B with X deselects it and selects the next entry, C.
    QTest::newRow("second of five") << QByteArray("B") << 1 << QByteArray("X") << QByteArray("AXCDE") << QByteArray("C");
    // Only the edited entry loses its flag, so E keeps its own.
    QTest::newRow("others stay selected") << QByteArray("BE") << 1 << QByteArray("X") << QByteArray("AXCDE") << QByteArray("CE");
    // B is not the edited entry and stays selected, while the flag passes from D at 3 to E.
    QTest::newRow("current not selected") << QByteArray("BD") << 3 << QByteArray("X") << QByteArray("ABCXE") << QByteArray("BE");
    // Writing back the same text still moves the selection on.
    QTest::newRow("own text") << QByteArray("B") << 1 << QByteArray("B") << QByteArray("ABCDE") << QByteArray("C");
    // The last entry has no next one, so the selection ends up empty.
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
    // Editing leaves current where it was, even though the selection moved on.
    QCOMPARE(result.current, current);
}

void EntryListTest::joinsSelectedWithCrLf_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QByteArray>("joined");
    QTest::newRow("one") << QByteArray("B") << QByteArray("B");
    // Entries are joined in list order whatever order they were selected in, with CR LF between
    // them and none after the last.
    QTest::newRow("two in list order") << QByteArray("DB") << QByteArray("B\r\nD");
    QTest::newRow("none") << QByteArray() << QByteArray();
}

void EntryListTest::joinsSelectedWithCrLf()
{
    QFETCH(QByteArray, selected);
    QFETCH(QByteArray, joined);
    QCOMPARE(EntryListProcedures::joinSelected(listOf("ABCDE", selected)), joined);
}

// row is a drop position counted in the list before the move, from 0 to its size; the selected
// entries keep their list order and land together before the entry that sat at that row.
void EntryListTest::dragMovesTheSelectedBlock_data()
{
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("resultEntries");
    QTest::addColumn<QByteArray>("resultSelected");
    QTest::addColumn<int>("resultCurrent");

    // B dropped at row 4, before E, lands after C and D, giving ACDBE, and current follows B to 3.
    QTest::newRow("one down past two") << QByteArray("B") << 1 << 4 << QByteArray("ACDBE") << QByteArray("B") << 3;
    // Row 5, one past the last entry, puts B at the end.
    QTest::newRow("one to the end") << QByteArray("B") << 1 << 5 << QByteArray("ACDEB") << QByteArray("B") << 4;
    QTest::newRow("one to the top") << QByteArray("D") << 3 << 0 << QByteArray("DABCE") << QByteArray("D") << 0;
    // B and D dropped before D: A and C stay above the pair and E below it, giving ACBDE, with D
    // still at 3.
    QTest::newRow("scattered, dropped on one of them")
        << QByteArray("BD") << 3 << 3 << QByteArray("ACBDE") << QByteArray("BD") << 3;
    // B and E are gathered at the top, and current, which was E, goes to E's new index 1.
    QTest::newRow("scattered, to the top") << QByteArray("BE") << 4 << 0 << QByteArray("BEACD") << QByteArray("BE") << 1;
    QTest::newRow("dropped on itself") << QByteArray("B") << 1 << 1 << QByteArray("ABCDE") << QByteArray("B") << 1;
    // Rows 1 and 2 are the edges of B itself, so neither drop changes the list.
    QTest::newRow("dropped just below itself") << QByteArray("B") << 1 << 2 << QByteArray("ABCDE") << QByteArray("B") << 1;
    // When current is not a moved entry it goes to the first moved one: here from A to B, now at 3
    // in ACEBD.
    QTest::newRow("current not among them: the first of them")
        << QByteArray("BD") << 0 << 5 << QByteArray("ACEBD") << QByteArray("BD") << 3;
    // With every entry or no entry selected, neither the list nor current changes.
    QTest::newRow("all selected") << QByteArray("ABCDE") << 2 << 0 << QByteArray("ABCDE") << QByteArray("ABCDE") << 2;
    QTest::newRow("none selected") << QByteArray() << 2 << 0 << QByteArray("ABCDE") << QByteArray() << 2;
}

void EntryListTest::dragMovesTheSelectedBlock()
{
    QFETCH(QByteArray, selected);
    QFETCH(int, current);
    QFETCH(int, row);
    QFETCH(QByteArray, resultEntries);
    QFETCH(QByteArray, resultSelected);
    QFETCH(int, resultCurrent);

    EntryListState list = listOf("ABCDE", selected);
    list.current = current;
    const EntryListState result = EntryListProcedures::moveSelectedTo(list, row);
    QCOMPARE(lettersOf(result), resultEntries);
    QCOMPARE(selectedOf(result), resultSelected);
    QCOMPARE(result.current, resultCurrent);
}

// Every kind of change, taken back and made again: entries, selection and
// current item come back as they were on each side.
void EntryListTest::undoAndRedoEveryKindOfChange_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"add", "paste", "edit", "delete", "up", "down", "drag", "delete all"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void EntryListTest::undoAndRedoEveryKindOfChange()
{
    QFETCH(QString, change);
    using namespace EntryListProcedures;
    // delete all selects every entry so that the list ends up empty; every other kind starts from
    // ABCDE with B and D selected and current on D.
    EntryListState start = listOf("ABCDE", change == "delete all" ? "ABCDE" : "BD");
    start.current = 3;
    // add appends X alone; paste appends X and Y.
    EntryArray added;
    added.append("X");
    if (change == "paste")
        added.append("Y");
    // Moves are noted as a new order of the same entries, as the lists do.
    EntryListHistory history;
    EntryListState after;
    if (change == "up" || change == "down" || change == "drag") {
        // A move is described by its Reordering: reordered applies it to get the new state, and
        // the history is given the order rather than the state after it.
        const Reordering order = change == "up"     ? moveUpOrder(start)
                                 : change == "down" ? moveDownOrder(start)
                                                    : moveSelectedToOrder(start, 0);
        after = reordered(start, order);
        history.record(start, order);
    } else if (change == "add" || change == "paste") {
        // Appended entries come last, unselected, the rest as it was.
        after = start;
        for (qsizetype i = 0; i < added.size(); ++i) {
            after.entries.append(added.at(i));
            after.selected.push_back(false);
        }
        // An append is recorded from the state before it and the added entries only.
        history.recordAppend(start, added);
    } else {
        // An edit replaces D at 3 with X; the remaining kind goes through deleteSelected.
        after = change == "edit" ? replaceAndSelectNext(start, 3, "X") : deleteSelected(start);
        history.record(start, after);
    }
    QVERIFY(history.canUndo());
    // undo takes the present state and returns the one before the change, whichever record
    // overload noted it.
    const EntryListState undone = history.undo(after);
    QCOMPARE(lettersOf(undone), lettersOf(start));
    QCOMPARE(undone.selected, start.selected);
    QCOMPARE(undone.current, start.current);
    // One recorded change gives exactly one undo step.
    QVERIFY(!history.canUndo());
    // redo goes forward from the undone state and must give back the changed state, with its
    // selection and current.
    const EntryListState redone = history.redo(undone);
    QCOMPARE(lettersOf(redone), lettersOf(after));
    QCOMPARE(redone.selected, after.selected);
    QCOMPARE(redone.current, after.current);
    QVERIFY(!history.canRedo());
}

void EntryListTest::historyTakesBackStepsInOrder()
{
    EntryListHistory history;
    // The list is ABC with B selected and current on B.
    EntryListState list = listOf("ABC", "B");
    list.current = 1;
    const EntryListState moved = EntryListProcedures::moveUp(list);        // BAC
    history.record(list, moved);
    const EntryListState deleted = EntryListProcedures::deleteSelected(moved); // AC
    history.record(moved, deleted);
    // A change that changes no entry is no step.
    history.record(deleted, deleted);

    // The third record added no step, so the first undo goes back past the delete to BAC, with B
    // selected again.
    EntryListState now = history.undo(deleted);
    QCOMPARE(lettersOf(now), QByteArray("BAC"));
    QCOMPARE(selectedOf(now), QByteArray("B"));
    now = history.undo(now);
    QCOMPARE(lettersOf(now), QByteArray("ABC"));
    // Both steps are undone, so nothing is left to take back.
    QVERIFY(!history.canUndo());
    now = history.redo(now);
    QCOMPARE(lettersOf(now), QByteArray("BAC"));
    // A new change drops what was taken back.
    history.record(now, EntryListProcedures::moveDown(now));
    // The undo steps stay after the new record, while every redo step is cleared.
    QVERIFY(!history.canRedo());
    QVERIFY(history.canUndo());
}

// A long list changed a hundred times a little: the history holds what
// changed (a moved entry and its place, an edited entry, the flags that
// changed), not a copy of the list, its order or its selection per step.
void EntryListTest::historyHoldsOnlyWhatChanged_data()
{
    // change picks the kind of step, selectedEvery how densely the list is selected, and
    // percentOfList the most the history may hold, as a share of the list's entry bytes.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("selectedEvery"); // 0: only the entry the change needs
    QTest::addColumn<int>("percentOfList");
    QTest::newRow("moves up and edits, one selected") << "up and edit" << 0 << 1;
    QTest::newRow("drags of the last entry to the top") << "drag last" << 0 << 3;
    QTest::newRow("edits, every 10th selected") << "edit" << 10 << 3;
    QTest::newRow("edits, every other selected") << "edit" << 2 << 3;
}

void EntryListTest::historyHoldsOnlyWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(int, selectedEvery);
    QFETCH(int, percentOfList);
    // With a hundred thousand entries, keeping a copy of the list or of its flags at every step
    // would go far past the bounds.
    constexpr int count = 100000;
    EntryListState list;
    for (int i = 0; i < count; ++i) {
        // Each entry is its index padded with zeros to 20 characters, so entry 42 is
        // 00000000000000000042; together the entries hold 2,000,000 bytes of text.
        list.entries.append(QByteArray::number(i).rightJustified(20, '0'));
        // With selectedEvery 0 only entry 50000 is selected; with 10 it is entries 0, 10, 20 and
        // so on; with 2, every even entry.
        list.selected.push_back(selectedEvery > 0 ? i % selectedEvery == 0 : i == count / 2);
    }
    list.current = count / 2;
    const qsizetype listBytes = list.entries.totalBytes();
    EntryListHistory history;
    EntryListState first; // as it was before the first change
    // Saves the list before the first recorded step, so that the full undo at the end has a state
    // to compare with, then records the step.
    const auto noted = [&](const auto &change) {
        if (!history.canUndo())
            first = list;
        // record takes a Reordering for moves and the edited state for edits.
        history.record(list, change);
    };
    for (int step = 0; step < 100; ++step) {
        if (change == "drag last") {
            // The user selects the last entry alone and drops it on the first.
            list.selected.assign(list.selected.size(), false);
            list.selected.back() = true;
            list.current = count - 1;
        }
        // up and edit alternates: even steps move the selection up, odd steps edit entry 10.
        if (change == "drag last" || (change == "up and edit" && step % 2 == 0)) {
            const Reordering order = change == "drag last" ? EntryListProcedures::moveSelectedToOrder(list, 0)
                                                           : EntryListProcedures::moveUpOrder(list);
            noted(order);
            // The step is recorded against the list before it, and only then is the list moved on.
            list = EntryListProcedures::reordered(list, order);
        } else {
            // Edits move around the list: step 3 edits entry 2991 and step 99 entry 98703, while
            // up and edit always edits entry 10.
            const qsizetype index = change == "edit" ? step * 997 % count : 10;
            // For edit the edited entry becomes current; for up and edit, current stays as it was.
            list.current = change == "edit" ? index : list.current;
            // Each edit writes the step number, shorter than any entry, and moves the selection on
            // to the next entry.
            EntryListState edited = EntryListProcedures::replaceAndSelectNext(list, index, QByteArray::number(step));
            noted(edited);
            list = std::move(edited);
        }
    }
    // If listBytes is the 2,000,000 bytes of entry text, 1 percent leaves 20,000 bytes for a
    // hundred steps, some 200 per step, well below one copy of the 100,000 flags.
    QVERIFY2(history.storedBytes() <= listBytes * percentOfList / 100,
             qPrintable(QStringLiteral("%1 bytes for a list of %2").arg(history.storedBytes()).arg(listBytes)));
    // Undoing every step must still restore the first list exactly, so the small history keeps
    // everything it needs.
    while (history.canUndo())
        list = history.undo(list);
    QVERIFY(list.entries == first.entries);
    QCOMPARE(list.selected, first.selected);
    QCOMPARE(list.current, first.current);
}

// No application object is created, because only plain data is tested.
QTEST_APPLESS_MAIN(EntryListTest)
#include "tst_entrylist.moc"
