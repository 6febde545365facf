#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// An Entry list's texts: every entry's bytes in one buffer, so that lists of
// hundreds of thousands of entries stay small and fast to walk.
class EntryArray {
public:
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
    }

    qsizetype totalBytes() const { return m_bytes.size(); }

    friend bool operator==(const EntryArray &a, const EntryArray &b)
    {
        return a.m_ends == b.m_ends && a.m_bytes == b.m_bytes;
    }

private:
    QByteArray m_bytes;
    std::vector<qsizetype> m_ends;
};
