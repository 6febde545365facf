// SPDX-License-Identifier: MIT
#include "GamePage.h"

#include "Dialogs.h"
#include "SymbolGame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include <ctime>

// The model is parented to the view, so it is deleted with the view; the page holds only a pointer
// to it.
GamePage::GamePage(std::array<QComboBox *, 3> selectors, QLineEdit &answer, QListView &history)
    : selectors(selectors), answer(answer), history(new QStringListModel(&history))
{
    history.setModel(this->history);
}

void GamePage::presetSelectors()
{
    // Selector i gets index i, so the three start on distinct symbols (0, 1, 2) and pass the
    // duplicate check in guess().
    for (int position = 0; position < 3; ++position)
        selectors[static_cast<size_t>(position)]->setCurrentIndex(position);
}

void GamePage::seedFromClock()
{
    // std::time counts seconds, cut to 32 bits here; two seedings within the same second give the
    // same sequence of deals.
    randomSource.seed(static_cast<quint32>(std::time(nullptr)));
}

void GamePage::newGame()
{
    const QString question = QStringLiteral("現在のゲームを破棄して、\n新規ゲームを作成してよろしいですか？");
    // Any answer but Yes, No being the default, keeps the running game and its history.
    if (Dialogs::current().confirm(question, Dialogs::Answer::No) != Dialogs::Answer::Yes)
        return;
    presetSelectors();
    history->setStringList({});
    // Each position is drawn within its own selector's item count, so a dealt index is always one
    // its selector can show.
    answer.setText(SymbolGame::deal(randomSource, {selectors[0]->count(), selectors[1]->count(), selectors[2]->count()}));
}

void GamePage::guess()
{
    // An empty answer text, which a win or a give-up leaves, reads as no game running.
    const std::optional<SymbolGame::Symbols> dealt = SymbolGame::answerOf(answer.text());
    if (!dealt) {
        Dialogs::current().notice(Dialogs::Notice::Warning, QStringLiteral("新規ゲームを選んでください"));
        return;
    }
    const SymbolGame::Symbols guessed{selectors[0]->currentIndex(), selectors[1]->currentIndex(),
                                      selectors[2]->currentIndex()};
    // Three distinct symbols are required: indexes 1, 1, 2 are refused before any score is taken.
    if (guessed[0] == guessed[1] || guessed[0] == guessed[2] || guessed[1] == guessed[2]) {
        Dialogs::current().notice(Dialogs::Notice::Caution, QStringLiteral("同じ文字は選択できません"));
        return;
    }
    const QString guessText = selectors[0]->itemText(guessed[0]) + selectors[1]->itemText(guessed[1])
                              + selectors[2]->itemText(guessed[2]);
    const SymbolGame::Score score = SymbolGame::score(*dealt, guessed);
    const int row = history->rowCount();
    // Inserting a row at rowCount and then setting it appends the line, so the history lists
    // guesses oldest first.
    history->insertRows(row, 1);
    history->setData(history->index(row), SymbolGame::historyLine(guessText, score));
    // Three hits means every symbol is in place; clearing the answer ends the game, so the next
    // guess asks for a new one.
    if (score.hits == 3) {
        Dialogs::current().notice(Dialogs::Notice::Information,
                                  QStringLiteral("おめでとうございます！！\nあなたは文字当てゲームを見事クリアしました。"));
        answer.clear();
    }
}

void GamePage::giveUp()
{
    const std::optional<SymbolGame::Symbols> dealt = SymbolGame::answerOf(answer.text());
    // With no game running there is nothing to reveal, and nothing is said.
    if (!dealt)
        return;
    const QString answerText = selectors[0]->itemText((*dealt)[0]) + selectors[1]->itemText((*dealt)[1])
                               + selectors[2]->itemText((*dealt)[2]);
    Dialogs::current().notice(Dialogs::Notice::Information,
                              QStringLiteral("今回の答えは「") + answerText + QStringLiteral("」でした。"));
    answer.clear();
}
