// SPDX-License-Identifier: MIT
#include "EntryList.h"

#include "Dialogs.h"
#include "EntryListModel.h"
#include "EntrySelection.h"
#include "TEntryListBox.h"

#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

EntryList::EntryList(TEntryListBox &view, EntryListModel &model) : view(view), model(model)
{
    // Entries replaced from outside, as a load does, leave nothing to take back.
    const auto forget = [this] {
        if (!changing) {
            history.clear();
            tellHistory();
        }
    };
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &view, forget);
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &view, forget);
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &view, forget);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &view, forget);
    QObject::connect(&view, &TEntryListBox::filterTextChanged, &view, [this](const QString &text) { setFilter(text); });
    // Folded once the focus is in, not at the first key: a long list takes a
    // moment, which the first key should not wait for.
    QObject::connect(&view, &TEntryListBox::filterMayOpen, &view,
                     [this] { QTimer::singleShot(0, &this->view, [this] { this->model.prepareFilter(); }); });
}

qsizetype EntryList::count() const
{
    return model.entries().size();
}

qsizetype EntryList::currentIndex() const
{
    const QModelIndex current = view.selectionModel()->currentIndex();
    return current.isValid() ? model.entryOfRow(current.row()) : -1;
}

qsizetype EntryList::firstShown() const
{
    return model.rowCount() > 0 ? model.entryOfRow(0) : -1;
}

bool EntryList::hasSelection() const
{
    return view.selectionModel()->hasSelection();
}

QByteArrayView EntryList::entryAt(qsizetype index) const
{
    return model.entries().at(index);
}

EntryListState EntryList::state() const
{
    EntryListState state{model.entries(), std::vector<bool>(static_cast<size_t>(count()), false), currentIndex()};
    // Range by range: asking row by row would cost a walk of the ranges each.
    const QItemSelection selection = view.selectionModel()->selection();
    const int rows = model.rowCount();
    for (const QItemSelectionRange &range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (row >= 0 && row < rows)
                state.selected[static_cast<size_t>(model.entryOfRow(row))] = true;
    return state;
}

void EntryList::apply(EntryListState state)
{
    const QScopedValueRollback<bool> own(changing, true);
    // The same texts leave the rows alone; as many rewrite them in place.
    if (state.entries.size() != count())
        model.setEntries(std::move(state.entries));
    else if (!(state.entries == model.entries()))
        model.rewriteEntries(std::move(state.entries));

    // Under a filter the runs are of rows on screen: entries apart in the
    // list may be neighbours there.
    std::vector<bool> shownSelected;
    if (model.isFiltered()) {
        shownSelected.resize(size_t(model.rowCount()));
        for (int row = 0; row < model.rowCount(); ++row)
            shownSelected[size_t(row)] = state.selected[size_t(model.entryOfRow(row))];
    }
    const QItemSelection selection =
        selectionOf(model, selectedRuns(model.isFiltered() ? shownSelected : state.selected));
    QItemSelectionModel &selectionModel = *view.selectionModel();
    // Cleared first: comparing a large old selection with the new one costs
    // Qt a walk of the one for every range of the other.
    selectionModel.clearSelection();
    selectionModel.select(selection, QItemSelectionModel::Select);
    // Committed, or a Shift gesture would replace it instead of extending it.
    selectionModel.select(QModelIndex(), QItemSelectionModel::Select);
    // "None" is placed too: a caret left from before would have F2 edit an
    // entry the state has no caret on.
    const int caretRow = state.current >= 0 && state.current < count() ? model.rowOfEntry(state.current) : -1;
    view.placeCaret(caretRow >= 0 ? model.index(caretRow) : QModelIndex());
}

void EntryList::setFilter(const QString &text)
{
    const EntryListState before = state();
    {
        const QScopedValueRollback<bool> own(changing, true);
        model.setFilter(text);
    }
    apply(before);
    // The caret's entry, or the first selected, stays in sight.
    QModelIndex shown = view.currentIndex();
    if (!shown.isValid()) {
        int first = -1;
        for (const QItemSelectionRange &range : view.selectionModel()->selection())
            if (first < 0 || range.top() < first)
                first = range.top();
        if (first >= 0)
            shown = model.index(first);
    }
    if (shown.isValid())
        view.scrollTo(shown);
}

void EntryList::append(QByteArrayView entry)
{
    EntryArray one;
    one.append(entry);
    append(one);
}

// Rows are inserted, not reset: the view keeps its place but for the new
// entries, which come into view; selection and current item stay.
void EntryList::append(const EntryArray &entries)
{
    if (entries.isEmpty())
        return;
    view.closeFilter();
    history.recordAppend(state(), entries);
    const QScopedValueRollback<bool> own(changing, true);
    model.append(entries);
    view.scrollTo(model.index(static_cast<int>(count() - 1)));
    tellHistory();
}

bool EntryList::confirmDelete() const
{
    if (count() == 0)
        return false;
    return Dialogs::current().confirm(QStringLiteral("選択項目を削除します。\nよろしいですか？"), Dialogs::Answer::No)
           == Dialogs::Answer::Yes;
}

void EntryList::change(const std::function<EntryListState(const EntryListState &)> &procedure)
{
    const EntryListState before = state();
    EntryListState after = procedure(before);
    history.record(before, after);
    apply(std::move(after));
    tellHistory();
}

void EntryList::deleteSelected()
{
    change(EntryListProcedures::deleteSelected);
}

void EntryList::reorder(const std::function<Reordering(const EntryListState &)> &procedure)
{
    // Committed, or a Shift gesture would replace it instead of extending it;
    // first, as the selection is then read from one list of ranges, not two.
    view.selectionModel()->select(QModelIndex(), QItemSelectionModel::Select);
    const EntryListState before = state();
    const Reordering reordering = procedure(before);
    history.record(before, reordering);
    if (!carrySelection(before, reordering))
        apply(EntryListProcedures::reordered(before, reordering));
    tellHistory();
}

// A new order in which every entry keeps its flag and every run of selected
// entries stays together, as a move up or down leaves them: the selection's
// ranges go with their entries instead of being cleared and built again,
// which for a scattered selection is most of what the move costs.
bool EntryList::carrySelection(const EntryListState &before, const Reordering &reordering)
{
    const size_t size = reordering.order.size();
    if (model.isFiltered() || size != before.selected.size() || qsizetype(size) != model.rowCount())
        return false;
    std::vector<int> placeOf(size, -1);
    bool moved = false;
    for (size_t place = 0; place < size; ++place) {
        const qsizetype from = reordering.order[place];
        if (from < 0 || size_t(from) >= size || placeOf[size_t(from)] >= 0
            || reordering.selected[place] != before.selected[size_t(from)])
            return false;
        placeOf[size_t(from)] = int(place);
        moved = moved || size_t(from) != place;
    }
    // Each run of selected entries comes to one run, and no two of them meet:
    // whatever ranges the selection holds then hold the selection after.
    for (size_t entry = 1; entry < size; ++entry)
        if (before.selected[entry] && before.selected[entry - 1] && placeOf[entry] != placeOf[entry - 1] + 1)
            return false;
    if (selectedRunCount(reordering.selected) != selectedRunCount(before.selected))
        return false;

    QItemSelectionModel &selectionModel = *view.selectionModel();
    const QScopedValueRollback<bool> own(changing, true);
    // A caret that moves is taken off first, so placing it again tells the
    // view, which brings it into sight, as a change of caret does.
    const QModelIndex caret = selectionModel.currentIndex();
    if (caret.isValid() && placeOf[size_t(caret.row())] != caret.row())
        view.placeCaret(QModelIndex());
    if (moved) {
        model.carryPersistentRows(reordering.order);
        model.rewriteEntries(EntryListProcedures::reordered(before, reordering).entries);
    }
    const qsizetype current = reordering.current;
    view.placeCaret(current >= 0 && current < count() ? model.index(int(current)) : QModelIndex());
    return true;
}

void EntryList::moveUp()
{
    if (!model.isFiltered())
        reorder(EntryListProcedures::moveUpOrder);
}

void EntryList::moveDown()
{
    if (!model.isFiltered())
        reorder(EntryListProcedures::moveDownOrder);
}

void EntryList::replaceAndSelectNext(qsizetype index, QByteArrayView entry)
{
    const int row = model.rowOfEntry(index);
    const qsizetype nextShown = row >= 0 && row + 1 < model.rowCount() ? model.entryOfRow(row + 1) : -1;
    change([&](const EntryListState &list) {
        EntryListState after = EntryListProcedures::replaceAndSelectNext(list, index, entry);
        const auto next = size_t(index + 1);
        if (model.isFiltered() && next < after.selected.size() && qsizetype(next) != nextShown) {
            after.selected[next] = list.selected[next];
            if (nextShown >= 0)
                after.selected[size_t(nextShown)] = true;
        }
        return after;
    });
}

void EntryList::moveSelectedTo(qsizetype row)
{
    if (!model.isFiltered())
        reorder([row](const EntryListState &list) { return EntryListProcedures::moveSelectedToOrder(list, row); });
}

void EntryList::selectOnly(qsizetype row)
{
    if (row < 0 || row >= count())
        return;
    EntryListState list = state();
    list.selected.assign(list.selected.size(), false);
    list.selected[static_cast<size_t>(row)] = true;
    list.current = row;
    apply(std::move(list));
}

bool EntryList::undo()
{
    if (!history.canUndo())
        return false;
    apply(history.undo(state()));
    tellHistory();
    return true;
}

bool EntryList::redo()
{
    if (!history.canRedo())
        return false;
    apply(history.redo(state()));
    tellHistory();
    return true;
}

void EntryList::tellHistory()
{
    view.setHistorySteps(history.canUndo(), history.canRedo());
}

std::optional<QByteArray> EntryList::joinSelected() const
{
    const EntryListState current = state();
    if (std::find(current.selected.begin(), current.selected.end(), true) == current.selected.end())
        return std::nullopt;
    return EntryListProcedures::joinSelected(current);
}
