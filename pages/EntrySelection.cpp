// SPDX-License-Identifier: MIT
#include "EntrySelection.h"

#include <QAbstractItemModel>

QItemSelection selectionOf(const QAbstractItemModel &model, const std::vector<std::pair<qsizetype, qsizetype>> &runs)
{
    QItemSelection selection;
    selection.reserve(static_cast<qsizetype>(runs.size()));
    for (const auto &[first, last] : runs) {
        const QModelIndex top = model.index(static_cast<int>(first), 0);
        const QModelIndex bottom = first == last ? top : model.index(static_cast<int>(last), 0);
        // Rows the model does not have are left out, as select() does.
        if (!top.isValid() || !bottom.isValid())
            continue;
        // A range of one row shares its one persistent index, where
        // QItemSelection::select() would look it up in the model's table twice.
        if (first == last)
            selection.emplace_back(top);
        else
            selection.emplace_back(top, bottom);
    }
    return selection;
}
