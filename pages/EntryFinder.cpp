// SPDX-License-Identifier: MIT
#include "EntryFinder.h"

#include "Cp932.h"

QString foldedForFind(QStringView text)
{
    return text.toString().normalized(QString::NormalizationForm_KC).toCaseFolded();
}

std::vector<int> EntryFinder::find(const EntryArray &entries, const QString &text)
{
    if (folded.size() != size_t(entries.size())) {
        folded.clear();
        folded.reserve(size_t(entries.size()));
        for (qsizetype i = 0; i < entries.size(); ++i)
            folded.push_back(foldedForFind(Cp932::decode(entries.at(i))));
        lastText.clear();
        lastFound.clear();
    }
    const QString wanted = foldedForFind(text);
    std::vector<int> found;
    const auto look = [&](int index) {
        if (folded[size_t(index)].contains(wanted))
            found.push_back(index);
    };
    // A longer text can only be found where the shorter one was.
    if (!lastText.isEmpty() && wanted.contains(lastText)) {
        for (int index : lastFound)
            look(index);
    } else {
        for (int index = 0; index < int(folded.size()); ++index)
            look(index);
    }
    lastText = wanted;
    lastFound = found;
    return found;
}

void EntryFinder::forget()
{
    folded.clear();
    lastText.clear();
    lastFound.clear();
}
