// SPDX-License-Identifier: MIT
#include "Cp932.h"
#include "FakeDialogs.h"
#include "GamePage.h"
#include "GameRandom.h"
#include "SymbolGame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace {

// Index i in every selector is symbols[i], so the digit i in an answer and selector index i name
// the same symbol.
const QStringList symbols{"☆", "○", "◎", "□", "◇", "△"};

// The page's controls, filled as the layout fills them.
struct GameControls {
    // Each of the three selectors is filled with the six symbols in the same order.
    GameControls()
    {
        for (QComboBox &selector : selectors)
            selector.addItems(symbols);
    }
    // GamePage keeps these addresses, so a GameControls must outlive the page built on it, as it
    // does in every test below.
    std::array<QComboBox *, 3> selectorPointers() { return {&selectors[0], &selectors[1], &selectors[2]}; }
    void choose(int first, int second, int third)
    {
        selectors[0].setCurrentIndex(first);
        selectors[1].setCurrentIndex(second);
        selectors[2].setCurrentIndex(third);
    }
    // Reads every row of the view's model; it dereferences model(), so a GamePage must have set a
    // model on the view first.
    QStringList history() const
    {
        QStringList lines;
        for (int row = 0; row < historyList.model()->rowCount(); ++row)
            lines << historyList.model()->index(row, 0).data().toString();
        return lines;
    }

    std::array<QComboBox, 3> selectors;
    QLineEdit answer;
    QListView historyList;
};

} // namespace

class GameTest : public QObject {
    Q_OBJECT
private slots:
    void generator_data();
    void generator();
    void dealsThreeDifferentSymbols();
    void score_data();
    void score();
    void historyLineBytes();
    void guessesOfAGame();
    void checksNoGameBeforeRepeatedSymbols();
    void newGameAsksFirst();
    void giveUpRevealsTheAnswer();
};

void GameTest::generator_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<qint32>>("values");
    // Fixed draws for two seeds pin the generator, so the same seed keeps dealing the same
    // answers.
    QTest::newRow("12345") << quint32(12345) << QList<qint32>{4271370, 1382990846, 2021515706, 1387358403};
    QTest::newRow("0") << quint32(0) << QList<qint32>{0, 346, 13854878};
}

void GameTest::generator()
{
    QFETCH(quint32, seed);
    QFETCH(QList<qint32>, values);
    GameRandom random;
    random.seed(seed);
    QList<qint32> drawn;
    for (qsizetype i = 0; i < values.size(); ++i)
        drawn << random.next();
    QCOMPARE(drawn, values);
}

void GameTest::dealsThreeDifferentSymbols()
{
    GameRandom random;
    random.seed(12345);
    // deal returns three digits, each an index into the symbols; seed 12345 deals 023.
    QCOMPARE(SymbolGame::deal(random, {6, 6, 6}), QStringLiteral("023"));

    // Whatever the seed, three different digits from 0 to 5.
    for (quint32 seed = 0; seed < 2000; ++seed) {
        random.seed(seed * 7919);
        const QString answer = SymbolGame::deal(random, {6, 6, 6});
        // Every answer must be three digits from 0 to 5, with no digit used twice.
        QVERIFY(QRegularExpression("^[0-5]{3}$").match(answer).hasMatch());
        QVERIFY(answer[0] != answer[1] && answer[0] != answer[2] && answer[1] != answer[2]);
    }
}

void GameTest::score_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("guess");
    QTest::addColumn<int>("hits");
    QTest::addColumn<int>("nearMisses");
    // A hit is the right symbol in the right place, and a near miss is a symbol of the answer in
    // another place: against 012, the 0 hits while 2 and 1 are swapped.
    QTest::newRow("one hit, two near") << "012" << QList<int>{0, 2, 1} << 1 << 2;
    QTest::newRow("none shared") << "012" << QList<int>{3, 4, 5} << 0 << 0;
    QTest::newRow("all hit") << "012" << QList<int>{0, 1, 2} << 3 << 0;
    QTest::newRow("all near") << "012" << QList<int>{1, 2, 0} << 0 << 3;
    QTest::newRow("one near") << "012" << QList<int>{5, 0, 4} << 0 << 1;
    // Against 345, the 3 and the 4 hit, and 0 is not in the answer.
    QTest::newRow("two hits") << "345" << QList<int>{3, 4, 0} << 2 << 0;
}

void GameTest::score()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, guess);
    QFETCH(int, hits);
    QFETCH(int, nearMisses);
    // answerOf turns the digit string into the answer that score compares with; every row uses a
    // valid answer.
    const SymbolGame::Score result = SymbolGame::score(*SymbolGame::answerOf(answer), {guess[0], guess[1], guess[2]});
    QCOMPARE(result.hits, hits);
    QCOMPARE(result.nearMisses, nearMisses);
}

void GameTest::historyLineBytes()
{
    // Joins the symbols and the two counts 0 and 2 into one line; comparing its CP932 bytes pins
    // the encoding, the spacing and the digits that end each count.
    const QString line = SymbolGame::historyLine(QStringLiteral("○☆△"), {0, 2});
    QCOMPARE(Cp932::encode(line).bytes, QByteArray("\x81\x9b\x81\x99\x81\xa2"
                                                   "\x81\x40\x82\xa0\x82\xbd\x82\xe8\x81\x46 0"
                                                   "\x81\x40\x81\x40\x82\xa8\x82\xb5\x82\xa2\x81\x46 2"));
}

// The answer "012" played to the end: lines, the win box, and the game over.
void GameTest::guessesOfAGame()
{
    FakeDialogs dialogs;
    GameControls controls;
    GamePage game(controls.selectorPointers(), controls.answer, controls.historyList);
    // The page reads its answer from the line edit, so setting the text starts a game with the
    // answer 012.
    controls.answer.setText(QStringLiteral("012"));

    // ☆◎○ against 012 scores one hit and two near misses, as the first history line shows.
    controls.choose(0, 2, 1);
    game.guess();
    controls.choose(3, 4, 5);
    game.guess();
    controls.choose(0, 1, 2);
    game.guess();
    QCOMPARE(controls.history(), (QStringList{"☆◎○　あたり： 1　　おしい： 2", "□◇△　あたり： 0　　おしい： 0",
                                              "☆○◎　あたり： 3　　おしい： 0"}));
    // Only the win gives a notice; the two scored guesses before it show none.
    QCOMPARE(dialogs.notices.size(), 1);
    QCOMPARE(dialogs.notices[0].first, Dialogs::Notice::Information);
    QCOMPARE(dialogs.notices[0].second,
             QStringLiteral("おめでとうございます！！\nあなたは文字当てゲームを見事クリアしました。"));
    // Winning clears the answer, which ends the game.
    QCOMPARE(controls.answer.text(), QString());

    // A guess with no game running gives the new-game notice and adds no history line.
    game.guess();
    QCOMPARE(dialogs.notices.last().second, QStringLiteral("新規ゲームを選んでください"));
    QCOMPARE(controls.history().size(), 3);
}

void GameTest::checksNoGameBeforeRepeatedSymbols()
{
    FakeDialogs dialogs;
    GameControls controls;
    GamePage game(controls.selectorPointers(), controls.answer, controls.historyList);
    // choose(0, 0, 1) repeats the first symbol.
    controls.choose(0, 0, 1);

    // With no answer yet, the missing game is reported as a warning and the repeated symbol is not
    // checked.
    game.guess();
    controls.answer.setText(QStringLiteral("012"));
    // Once a game runs, the repeated symbol gives a caution, and the guess is neither scored nor
    // listed.
    game.guess();

    QCOMPARE(dialogs.notices.size(), 2);
    QCOMPARE(dialogs.notices[0].first, Dialogs::Notice::Warning);
    QCOMPARE(dialogs.notices[0].second, QStringLiteral("新規ゲームを選んでください"));
    QCOMPARE(dialogs.notices[1].first, Dialogs::Notice::Caution);
    QCOMPARE(dialogs.notices[1].second, QStringLiteral("同じ文字は選択できません"));
    QCOMPARE(controls.history(), QStringList());
    QCOMPARE(controls.answer.text(), QStringLiteral("012"));
}

void GameTest::newGameAsksFirst()
{
    FakeDialogs dialogs;
    GameControls controls;
    GamePage game(controls.selectorPointers(), controls.answer, controls.historyList);
    controls.answer.setText(QStringLiteral("345"));
    controls.choose(3, 4, 0);
    game.guess();

    game.newGame(); // the default answer, No
    QCOMPARE(dialogs.questions.size(), 1);
    QCOMPARE(dialogs.questions[0].text, QStringLiteral("現在のゲームを破棄して、\n新規ゲームを作成してよろしいですか？"));
    QCOMPARE(dialogs.questions[0].defaultAnswer, Dialogs::Answer::No);
    QCOMPARE(controls.answer.text(), QStringLiteral("345"));
    QCOMPARE(controls.history().size(), 1);
    // Declining keeps the answer, the single history line and the selectors as they were.
    QCOMPARE(controls.selectors[2].currentIndex(), 0);

    // The fake answers Yes to the next question.
    dialogs.answers = {Dialogs::Answer::Yes};
    game.newGame();
    // Accepting clears the history, sets the selectors back to 0, 1 and 2, and deals a new answer
    // that answerOf accepts.
    QCOMPARE(controls.history(), QStringList());
    QCOMPARE(controls.selectors[0].currentIndex(), 0);
    QCOMPARE(controls.selectors[1].currentIndex(), 1);
    QCOMPARE(controls.selectors[2].currentIndex(), 2);
    QVERIFY(SymbolGame::answerOf(controls.answer.text()));
}

void GameTest::giveUpRevealsTheAnswer()
{
    FakeDialogs dialogs;
    GameControls controls;
    GamePage game(controls.selectorPointers(), controls.answer, controls.historyList);

    // Giving up with no game running shows nothing.
    game.giveUp();
    QVERIFY(dialogs.notices.isEmpty());

    controls.answer.setText(QStringLiteral("023"));
    controls.choose(0, 1, 2);
    game.guess();
    // The answer 023 is shown as its symbols: index 0 is ☆, 2 is ◎ and 3 is □.
    game.giveUp();
    QCOMPARE(dialogs.notices.size(), 1);
    QCOMPARE(dialogs.notices[0].first, Dialogs::Notice::Information);
    QCOMPARE(dialogs.notices[0].second, QStringLiteral("今回の答えは「☆◎□」でした。"));
    // Giving up clears the answer but keeps the history line.
    QCOMPARE(controls.answer.text(), QString());
    QCOMPARE(controls.history().size(), 1);
}

// QTEST_MAIN creates an application object, which these tests need because they build widgets.
QTEST_MAIN(GameTest)
#include "tst_game.moc"
