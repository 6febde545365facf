// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"
#include "EntryFinder.h"

#include <QAbstractListModel>

#include <vector>

// The entries of one list control: their bytes are the truth, the view shows
// them decoded, a long one only as far as a row can show it. A filter shows
// only the entries that contain a text: the view's rows are then those
// entries, in list order, and the entries themselves stay as they are.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const EntryArray &entries() const { return m_entries; }
    // Replaces every entry in one reset.
    void setEntries(EntryArray entries);
    // Replaces every entry by as many others, keeping the rows (and with them
    // the view's place) in one change of the rows whose text changed.
    void rewriteEntries(EntryArray entries);
    // The rows' persistent indexes go with their entries to a new order (the
    // entry that comes to each row, by its row before); unfiltered only.
    void carryPersistentRows(const std::vector<qsizetype> &order);
    void append(QByteArrayView entry);
    // Appends the entries in one change.
    void append(const EntryArray &entries);

    // The declared height of every row in pixels, which the list's rows
    // exceed only where their line needs it; 0 leaves it to the style.
    void setRowHeight(int height);

    // Shows only the entries that contain `text`; an empty text shows all.
    void setFilter(const QString &text);
    bool isFiltered() const { return !m_filter.isEmpty(); }
    // Readies the entries for a filter ahead of the first key.
    void prepareFilter();
    // The entry a row of the view shows, and the row that shows an entry
    // (-1 when the filter hides it).
    qsizetype entryOfRow(int row) const;
    int rowOfEntry(qsizetype entry) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Entries can be dragged within their list.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void findShownRows();

    EntryArray m_entries;
    QString m_filter;
    EntryFinder m_finder;
    std::vector<int> m_shownRows; // the entries shown under a filter
    int m_rowHeight = 0;
};
