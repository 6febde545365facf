// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>
#include <optional>

class GameRandom;

// The rules of the symbol-guessing game, apart from its controls.
namespace SymbolGame {

// A symbol index (0 to 5) for each of the three positions.
using Symbols = std::array<int, 3>;

struct Score {
    int hits = 0;       // right symbol, right place
    int nearMisses = 0; // symbol of the answer in another place
};

Score score(const Symbols &answer, const Symbols &guess);

// Three different symbols, each drawn below its position's number of items,
// as the answer's text: "023" for 0, 2 and 3.
QString deal(GameRandom &random, const std::array<int, 3> &itemCounts);

// The answer held by its text; nothing while no game runs.
std::optional<Symbols> answerOf(const QString &text);

// The history line of a scored guess, e.g. "○☆△　あたり： 0　　おしい： 2".
QString historyLine(const QString &guessText, const Score &score);

} // namespace SymbolGame
