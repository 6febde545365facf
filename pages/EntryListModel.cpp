// SPDX-License-Identifier: MIT
#include "EntryListModel.h"

#include "Cp932.h"

#include <QSize>

#include <algorithm>

namespace {

// A row shows the start of an entry, no more than this many bytes of it: more
// than a row of the widest screen holds in the narrowest characters, and
// little enough for the view to lay out and elide at every paint. A longer
// entry stays whole in the list; only its shown text is cut.
constexpr qsizetype shownBytes = 2048;

// A short text of several lines stays readable in its one row: each line
// break shows as a mark between the lines.
QString oneRow(QString text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral(" ⏎ "));
    return text;
}

} // namespace

void EntryListModel::setEntries(EntryArray entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    m_finder.forget();
    findShownRows();
    endResetModel();
}

void EntryListModel::rewriteEntries(EntryArray entries)
{
    Q_ASSERT(entries.size() == m_entries.size());
    if (isFiltered()) {
        setEntries(std::move(entries));
        return;
    }
    // Only the rows whose text changed: the list lays its rows out again
    // only for a change of its last row (TEntryListBox::dataChanged).
    qsizetype first = 0;
    while (first < entries.size() && entries.at(first) == m_entries.at(first))
        ++first;
    qsizetype last = entries.size() - 1;
    while (last > first && entries.at(last) == m_entries.at(last))
        --last;
    m_entries = std::move(entries);
    m_finder.forget();
    if (first < m_entries.size())
        emit dataChanged(index(int(first)), index(int(last)), {Qt::DisplayRole});
}

void EntryListModel::carryPersistentRows(const std::vector<qsizetype> &order)
{
    Q_ASSERT(!isFiltered() && qsizetype(order.size()) == m_entries.size());
    const QModelIndexList persistent = persistentIndexList();
    if (persistent.isEmpty())
        return;
    std::vector<int> placeOf(order.size());
    for (size_t place = 0; place < order.size(); ++place)
        placeOf[size_t(order[place])] = int(place);
    // One at a time: Qt 6.4 puts a moved index back by walking its table to
    // the next one in use, which a table emptied by a whole list of moves
    // makes a walk of the table for each. An index moved onto a row whose own
    // index is still to move goes after it, so each is moved once.
    for (const QModelIndex &index : persistent) {
        const int place = placeOf[size_t(index.row())];
        if (place != index.row())
            changePersistentIndex(index, this->index(place));
    }
}

void EntryListModel::append(QByteArrayView entry)
{
    EntryArray one;
    one.append(entry);
    append(one);
}

void EntryListModel::append(const EntryArray &entries)
{
    if (entries.isEmpty())
        return;
    if (isFiltered()) {
        EntryArray all = m_entries;
        all.reserve(all.size() + entries.size(), all.totalBytes() + entries.totalBytes());
        for (qsizetype i = 0; i < entries.size(); ++i)
            all.append(entries.at(i));
        setEntries(std::move(all));
        return;
    }
    m_finder.forget();
    const int first = static_cast<int>(m_entries.size());
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    m_entries.reserve(m_entries.size() + entries.size(), m_entries.totalBytes() + entries.totalBytes());
    for (qsizetype i = 0; i < entries.size(); ++i)
        m_entries.append(entries.at(i));
    endInsertRows();
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(isFiltered() ? qsizetype(m_shownRows.size()) : m_entries.size());
}

void EntryListModel::setFilter(const QString &text)
{
    if (text == m_filter)
        return;
    beginResetModel();
    m_filter = text;
    findShownRows();
    endResetModel();
}

void EntryListModel::prepareFilter()
{
    m_finder.prepare(m_entries);
}

void EntryListModel::findShownRows()
{
    if (isFiltered())
        m_shownRows = m_finder.find(m_entries, m_filter);
    else
        m_shownRows = {};
}

qsizetype EntryListModel::entryOfRow(int row) const
{
    return isFiltered() ? m_shownRows.at(size_t(row)) : row;
}

int EntryListModel::rowOfEntry(qsizetype entry) const
{
    if (!isFiltered())
        return entry >= 0 && entry < m_entries.size() ? int(entry) : -1;
    const auto found = std::lower_bound(m_shownRows.begin(), m_shownRows.end(), entry);
    return found != m_shownRows.end() && *found == entry ? int(found - m_shownRows.begin()) : -1;
}

void EntryListModel::setRowHeight(int height)
{
    beginResetModel();
    m_rowHeight = height;
    endResetModel();
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return oneRow(Cp932::decode(Cp932::leadingCharacters(m_entries.at(entryOfRow(index.row())), shownBytes)));
    if (role == Qt::SizeHintRole && m_rowHeight > 0)
        return QSize(-1, m_rowHeight);
    return {};
}
