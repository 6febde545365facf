// SPDX-License-Identifier: MIT
// The memory of a list's undo history: 100 changes to a long list, each a
// small one, against the bytes of the list itself.
//   history_bench [ENTRIES]
#include "BenchEntries.h"
#include "EntryListHistory.h"
#include "EntryListProcedures.h"

#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int changes = 100;
constexpr double targetPercent = 3;

EntryListState listOf(qsizetype count, int selectedEvery)
{
    EntryListState list{benchEmoticons(count), std::vector<bool>(size_t(count), false), -1};
    for (qsizetype i = 0; selectedEvery > 0 && i < count; i += selectedEvery)
        list.selected[size_t(i)] = true;
    return list;
}

// The last entry alone selected and dragged to the top, again and again.
void dragLastToTop(EntryListState &list, EntryListHistory &history, int)
{
    const auto last = list.entries.size() - 1;
    list.selected.assign(list.selected.size(), false);
    list.selected[size_t(last)] = true;
    list.current = last;
    const Reordering order = EntryListProcedures::moveSelectedToOrder(list, 0);
    history.record(list, order);
    list = EntryListProcedures::reordered(list, order);
}

// One entry edited at a place of its own each time, the selection as it is.
void editOne(EntryListState &list, EntryListHistory &history, int change)
{
    const qsizetype index = qsizetype(change) * 997 % list.entries.size();
    list.current = index;
    EntryListState edited = EntryListProcedures::replaceAndSelectNext(list, index, QByteArray::number(change));
    history.record(list, edited);
    list = std::move(edited);
}

void printRow(const char *label, qsizetype count, int selectedEvery,
              const std::function<void(EntryListState &, EntryListHistory &, int)> &change)
{
    EntryListState list = listOf(count, selectedEvery);
    const qsizetype listBytes = list.entries.totalBytes();
    EntryListHistory history;
    for (int i = 0; i < changes; ++i)
        change(list, history, i);
    const double percent = 100.0 * double(history.storedBytes()) / double(listBytes);
    std::printf("%-44s%10.1f KiB%9.2f %%   ≤ %.0f %%%s\n", label, double(history.storedBytes()) / 1024, percent,
                targetPercent, percent > targetPercent ? "  (missed)" : "");
}

} // namespace

int main(int argc, char **argv)
{
    const qsizetype count = argc > 1 ? std::atoll(argv[1]) : 100'000;
    if (count < 2) {
        std::fputs("usage: history_bench [ENTRIES, at least 2]\n", stderr);
        return 2;
    }
    std::printf("Undo history after %d changes to a list of %s entries (%.2f MiB of text)\n", changes,
                qPrintable(QLocale(QLocale::English).toString(count)),
                double(benchEmoticons(count).totalBytes()) / (1024 * 1024));
    std::printf("%-44s%14s%11s   %s\n", "change", "history", "of list", "target");
    printRow("drag the last entry to the top", count, 0, dragLastToTop);
    printRow("edit one entry, every 10th selected", count, 10, editOne);
    printRow("edit one entry, every other selected", count, 2, editOne);
    return 0;
}
