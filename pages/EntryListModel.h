// SPDX-License-Identifier: MIT
#pragma once

#include "EntryArray.h"

#include <QAbstractListModel>

// The entries of one list control: their bytes are the truth, the view shows
// them decoded, a long one only as far as a row can show it.
class EntryListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const EntryArray &entries() const { return m_entries; }
    // Replaces every entry in one reset.
    void setEntries(EntryArray entries);
    // Replaces every entry by as many others, keeping the rows (and with them
    // the view's place) in one change.
    void rewriteEntries(EntryArray entries);
    void append(QByteArrayView entry);
    // Appends the entries in one change.
    void append(const EntryArray &entries);

    // The declared height of every row in pixels, which the list's rows
    // exceed only where their line needs it; 0 leaves it to the style.
    void setRowHeight(int height);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Entries can be dragged within their list.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    EntryArray m_entries;
    int m_rowHeight = 0;
};
