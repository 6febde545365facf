// SPDX-License-Identifier: MIT
#include "EntryList.h"
#include "EntryListModel.h"
#include "TEntryListBox.h"

#include <QTest>

#include <random>

namespace {

using Random = std::mt19937;

int below(Random &random, int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

// Few texts, so that a list holds many duplicates.
QByteArray randomEntry(Random &random)
{
    return QByteArray(1 + below(random, 3), char('a' + below(random, 4)));
}

EntryArray randomEntries(Random &random, int count)
{
    EntryArray entries;
    for (int i = 0; i < count; ++i)
        entries.append(randomEntry(random));
    return entries;
}

// Mostly short lists, whose ends every change reaches, and some long ones.
int randomCount(Random &random)
{
    switch (below(random, 4)) {
    case 0:
        return below(random, 3);
    case 3:
        return 30 + below(random, 971);
    default:
        return 3 + below(random, 27);
    }
}

// A selection as clicks leave it: none, all, one block or scattered; and a
// caret on any entry, or none.
EntryListState randomlySelected(Random &random, EntryListState list)
{
    const int count = int(list.entries.size());
    const int kind = below(random, 5);
    const int first = count > 0 ? below(random, count) : 0;
    const int last = count > 0 ? first + below(random, count - first) : 0;
    const int density = 1 + below(random, 9);
    for (int i = 0; i < count; ++i)
        list.selected[size_t(i)] = kind == 1 || (kind == 2 && i >= first && i <= last)
                                   || (kind >= 3 && below(random, 10) < density);
    list.current = count > 0 && below(random, 4) > 0 ? below(random, count) : -1;
    return list;
}

QString differences(const EntryListState &actual, const EntryListState &expected)
{
    QStringList found;
    if (!(actual.entries == expected.entries))
        found << QStringLiteral("entries differ (%1 against %2)").arg(actual.entries.size()).arg(expected.entries.size());
    if (actual.selected != expected.selected)
        found << QStringLiteral("selection differs");
    if (actual.current != expected.current)
        found << QStringLiteral("current item %1 against %2").arg(actual.current).arg(expected.current);
    return found.join(QStringLiteral(", "));
}

} // namespace

// Random changes to lists of 0 to 1,000 entries with duplicates and
// scattered selections, taken back and made again at random: every undo
// gives back the list exactly as it was before its change, every redo as it
// was after it, entries, selection and current item alike.
class ListHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoGiveBackEveryRecordedState();
};

void ListHistoryTest::undoAndRedoGiveBackEveryRecordedState()
{
    EntryListModel model;
    TEntryListBox view;
    view.setModel(&model);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    EntryList list(view, model);

    constexpr int sequences = 200;
    constexpr int stepsPerSequence = 40;
    struct Change {
        EntryListState before;
        EntryListState after;
    };
    for (int seed = 1; seed <= sequences; ++seed) {
        Random random(seed);
        model.setEntries(randomEntries(random, randomCount(random)));
        std::vector<Change> done;
        std::vector<Change> undone;
        QString step;
        const auto check = [&](const EntryListState &expected) {
            const QString found = differences(list.state(), expected);
            QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("seed %1, %2: %3").arg(seed).arg(step, found)));
        };
        const auto undo = [&] {
            QCOMPARE(list.undo(), !done.empty());
            if (done.empty())
                return;
            check(done.back().before);
            undone.push_back(std::move(done.back()));
            done.pop_back();
        };
        const auto redo = [&] {
            QCOMPARE(list.redo(), !undone.empty());
            if (undone.empty())
                return;
            check(undone.back().after);
            done.push_back(std::move(undone.back()));
            undone.pop_back();
        };
        for (int i = 0; i < stepsPerSequence; ++i) {
            if (QTest::currentTestFailed())
                return;
            const EntryListState before = list.state();
            const int count = int(before.entries.size());
            const int kind = below(random, 11);
            step = QStringLiteral("step %1 (%2) on %3 entries").arg(i).arg(kind).arg(count);
            switch (kind) {
            case 0:
            case 1:
                // The user's own selection, which is no change to take back.
                list.apply(randomlySelected(random, before));
                continue;
            case 2:
                list.append(randomEntry(random));
                break;
            case 3:
                list.append(randomEntries(random, 1 + below(random, 4)));
                break;
            case 4:
                // As 編集 does: the entry under the caret.
                if (before.current >= 0)
                    list.replaceAndSelectNext(before.current, randomEntry(random));
                break;
            case 5:
                list.deleteSelected();
                break;
            case 6:
                list.moveUp();
                break;
            case 7:
                list.moveDown();
                break;
            case 8:
                list.moveSelectedTo(below(random, count + 1));
                break;
            case 9:
                undo();
                continue;
            default:
                redo();
                continue;
            }
            // A change that leaves the entries as they were is no step.
            const EntryListState after = list.state();
            if (!(after.entries == before.entries)) {
                done.push_back({before, after});
                undone.clear();
            }
        }
        // The whole way back and forth again.
        step = QStringLiteral("at the end");
        while (!done.empty() && !QTest::currentTestFailed())
            undo();
        while (!undone.empty() && !QTest::currentTestFailed())
            redo();
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(ListHistoryTest)
#include "tst_listhistory.moc"
