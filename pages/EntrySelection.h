// SPDX-License-Identifier: MIT
#pragma once

#include <QItemSelection>

#include <utility>
#include <vector>

class QAbstractItemModel;

// The selection of a list's rows in runs (first and last row of each), built
// at the least cost: each range holds persistent indexes, which the model
// keeps in a table, and a list with every other entry selected has a range
// for each of them.
QItemSelection selectionOf(const QAbstractItemModel &model, const std::vector<std::pair<qsizetype, qsizetype>> &runs);
