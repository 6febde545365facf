// SPDX-License-Identifier: MIT
#include "SymbolGame.h"

#include "GameRandom.h"

namespace SymbolGame {

Score score(const Symbols &answer, const Symbols &guess)
{
    Score result;
    // Every pair of positions is compared; equal positions give a hit, others a near miss. With
    // the answer's symbols all different, each guessed symbol counts at most once. Answer 0,2,3
    // and guess 3,2,5 give one hit (2) and one near miss (3).
    for (size_t i = 0; i < answer.size(); ++i)
        for (size_t j = 0; j < guess.size(); ++j)
            if (answer[i] == guess[j])
                ++(i == j ? result.hits : result.nearMisses);
    return result;
}

QString deal(GameRandom &random, const std::array<int, 3> &itemCounts)
{
    const int first = random.drawBelow(itemCounts[0]);
    int second = random.drawBelow(itemCounts[1]);
    // Draws repeat until they differ from the earlier positions, so the answer's three symbols are
    // all different.
    while (second == first)
        second = random.drawBelow(itemCounts[1]);
    int third = random.drawBelow(itemCounts[2]);
    while (third == second || third == first)
        third = random.drawBelow(itemCounts[2]);
    // answerOf reads this text back one character per position, taking '0' away from each.
    return QString::number(first) + QString::number(second) + QString::number(third);
}

std::optional<Symbols> answerOf(const QString &text)
{
    // Fewer than three characters, an empty text among them, means no answer.
    if (text.size() < 3)
        return std::nullopt;
    return Symbols{text[0].unicode() - u'0', text[1].unicode() - u'0', text[2].unicode() - u'0'};
}

QString historyLine(const QString &guessText, const Score &score)
{
    return guessText + QStringLiteral("　あたり： ") + QString::number(score.hits) + QStringLiteral("　　おしい： ")
           + QString::number(score.nearMisses);
}

} // namespace SymbolGame
