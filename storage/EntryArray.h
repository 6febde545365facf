// SPDX-License-Identifier: MIT
#pragma once

#include "Prefault.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHashFunctions>

#include <algorithm>
#include <vector>

// An Entry list's texts: every entry's bytes in one buffer, so that lists of
// hundreds of thousands of entries stay small and fast to walk.
class EntryArray {
public:
    EntryArray() = default;
    // Takes entries already laid end to end in one buffer, with where each
    // one ends.
    EntryArray(QByteArray bytes, std::vector<qsizetype> ends) : m_bytes(std::move(bytes)), m_ends(std::move(ends))
    {
        Q_ASSERT(m_ends.empty() ? m_bytes.isEmpty() : m_ends.back() == m_bytes.size());
    }

    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }

    QByteArrayView at(qsizetype index) const
    {
        const qsizetype begin = index == 0 ? 0 : m_ends[index - 1];
        return QByteArrayView(m_bytes.constData() + begin, m_ends[index] - begin);
    }

    void append(QByteArrayView entry)
    {
        m_bytes.append(entry);
        m_ends.push_back(m_bytes.size());
    }

    void reserve(qsizetype entries, qsizetype bytes)
    {
        m_ends.reserve(static_cast<size_t>(entries));
        m_bytes.reserve(bytes);
        const auto moreEnds = static_cast<size_t>(std::max<qsizetype>(entries - size(), 0));
        const auto moreBytes = static_cast<size_t>(std::max<qsizetype>(bytes - m_bytes.size(), 0));
        prefault(m_ends.data() + m_ends.size(), moreEnds * sizeof(qsizetype));
        prefault(m_bytes.data() + m_bytes.size(), moreBytes);
    }

    qsizetype totalBytes() const { return m_bytes.size(); }

    // A hash of the entries and where each ends, in one pass over two blocks.
    size_t hash(size_t seed = 0) const
    {
        seed = qHashBits(m_bytes.constData(), size_t(m_bytes.size()), seed);
        return qHashBits(m_ends.data(), m_ends.size() * sizeof(qsizetype), seed);
    }

    friend bool operator==(const EntryArray &a, const EntryArray &b)
    {
        return a.m_ends == b.m_ends && a.m_bytes == b.m_bytes;
    }

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
};
