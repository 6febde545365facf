// SPDX-License-Identifier: MIT
#pragma once

#include "GameRandom.h"

#include <array>

class QComboBox;
class QLineEdit;
class QListView;
class QStringListModel;

// The symbol-guessing game. The answer lives only in the hidden AnsEdit:
// a game runs while its text is not empty.
class GamePage {
public:
    GamePage(std::array<QComboBox *, 3> selectors, QLineEdit &answer, QListView &history);

    // Sets the selectors to ☆ ○ ◎.
    void presetSelectors();
    // Seeds the random source with the time of day in seconds.
    void seedFromClock();
    void newGame();
    void guess();
    void giveUp();

private:
    std::array<QComboBox *, 3> selectors;
    QLineEdit &answer;
    QStringListModel *history;
    GameRandom randomSource;
};
