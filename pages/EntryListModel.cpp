#include "EntryListModel.h"

#include "Cp932.h"

#include <QSize>

void EntryListModel::setEntries(EntryArray entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    ++m_revision;
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

void EntryListModel::setRowHeight(int height)
{
    beginResetModel();
    m_rowHeight = height;
    endResetModel();
}

QVariant EntryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    if (role == Qt::DisplayRole)
        return Cp932::decode(m_entries.at(index.row()));
    if (role == Qt::SizeHintRole && m_rowHeight > 0)
        return QSize(-1, m_rowHeight);
    return {};
}
