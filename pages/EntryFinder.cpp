// SPDX-License-Identifier: MIT
#include "EntryFinder.h"

#include "Cp932.h"

#include <QHash>

#include <array>
#include <memory>

namespace {

QString foldedWhole(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// A character that may join the one before it when a text is composed: a
// combining mark, a voiced-sound mark, a Hangul vowel or final, and the
// scripts whose vowel signs compose.
bool mayJoinTheOneBefore(char16_t c)
{
    return QChar::combiningClass(c) != 0 || (c >= 0x3099 && c <= 0x309A) || (c >= 0x0B00 && c <= 0x0DFF)
           || (c >= 0x1000 && c <= 0x11FF) || (c >= 0x1B00 && c <= 0x1B7F) || QChar::isSurrogate(c);
}

// Whether a character that may join is left alone after the one before it.
bool staysApart(QChar before, QChar joining)
{
    static QHash<quint32, bool> known;
    const quint32 key = quint32(before.unicode()) << 16 | joining.unicode();
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const QString pair = QString(before) + joining;
    const bool apart = !mayJoinTheOneBefore(before.unicode()) && pair.normalized(QString::NormalizationForm_C) == pair;
    known.insert(key, apart);
    return apart;
}

// Folds a list a character of code page 932 at a time, each character
// decoded and folded once: many times faster than text by text. A text
// whose characters would join across their folds, or that does not decode
// cleanly, folds whole.
class CodeFolds {
public:
    bool append(QString &out, QByteArrayView bytes)
    {
        const qsizetype start = out.size();
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto lead = static_cast<unsigned char>(bytes[i]);
            const bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
            if (twoBytes && i + 1 == bytes.size())
                return false;
            const Fold &fold = foldOf(bytes.sliced(i, twoBytes ? 2 : 1));
            if (!fold.clean || (fold.joins && (out.size() == start || !staysApart(out.back(), fold.text.front()))))
                return false;
            out += fold.text;
            i += twoBytes ? 1 : 0;
        }
        return true;
    }

private:
    struct Fold {
        QString text;
        bool known = false;
        bool clean = false; // one character, decoded
        bool joins = false; // its fold may join what comes before
    };

    const Fold &foldOf(QByteArrayView code)
    {
        const auto first = static_cast<unsigned char>(code[0]);
        Fold &fold = folds[code.size() == 1 ? first : first << 8 | static_cast<unsigned char>(code[1])];
        if (!fold.known) {
            fold.known = true;
            const QString decoded = Cp932::decode(code);
            const QString composed = decoded.normalized(QString::NormalizationForm_KC);
            fold.text = composed.toCaseFolded();
            fold.clean = decoded.size() == 1 && decoded.front() != QChar::ReplacementCharacter && !fold.text.isEmpty();
            fold.joins = fold.clean
                         && (mayJoinTheOneBefore(decoded.front().unicode()) || mayJoinTheOneBefore(composed.front().unicode())
                             || mayJoinTheOneBefore(fold.text.front().unicode()));
        }
        return fold;
    }

    std::array<Fold, 0x10000> folds;
};

CodeFolds &codeFolds()
{
    static const auto folds = std::make_unique<CodeFolds>();
    return *folds;
}

} // namespace

QString foldedForFind(QStringView text)
{
    return foldedWhole(text);
}

void EntryFinder::fold(const EntryArray &entries)
{
    folded.clear();
    folded.reserve(entries.totalBytes());
    ends.clear();
    ends.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype begin = folded.size();
        if (!codeFolds().append(folded, entries.at(i))) {
            folded.truncate(begin);
            folded += foldedWhole(Cp932::decode(entries.at(i)));
        }
        ends.push_back(folded.size());
    }
    isFolded = true;
}

QStringView EntryFinder::foldedEntry(qsizetype index) const
{
    const qsizetype begin = index == 0 ? 0 : ends[size_t(index - 1)];
    return QStringView(folded).sliced(begin, ends[size_t(index)] - begin);
}

void EntryFinder::prepare(const EntryArray &entries)
{
    if (!isFolded || ends.size() != size_t(entries.size())) {
        fold(entries);
        lastText.clear();
        lastFound.clear();
    }
}

std::vector<int> EntryFinder::find(const EntryArray &entries, const QString &text)
{
    prepare(entries);
    const QString wanted = foldedForFind(text);
    std::vector<int> found;
    const auto look = [&](int index) {
        if (foldedEntry(index).contains(wanted))
            found.push_back(index);
    };
    // A longer text can only be found where the shorter one was.
    if (!lastText.isEmpty() && wanted.contains(lastText)) {
        for (int index : lastFound)
            look(index);
    } else {
        for (int index = 0; index < int(ends.size()); ++index)
            look(index);
    }
    lastText = wanted;
    lastFound = found;
    return found;
}

void EntryFinder::forget()
{
    folded.clear();
    folded.squeeze();
    ends.clear();
    ends.shrink_to_fit();
    isFolded = false;
    lastText.clear();
    lastFound.clear();
}
