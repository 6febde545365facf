// SPDX-License-Identifier: MIT
#include "LayoutRules.h"
#include "ReachablePlace.h"

#include <QTest>

#include <tuple>

namespace {

// The declared geometry of the window layout.
PageLayout declaredLayout(QSize page)
{
    // All three list pages start with the same buttons and list; page 3's list is then halved with
    // memo1 below it, and pages 4 and 5 get the same page size.
    PageLayout layout;
    for (ListPageLayout &listPage : layout.listPages) {
        listPage.page = page;
        // Six buttons in one column at x 180, each 90 wide; the rules may only move them sideways.
        listPage.buttons = {QRect(180, 8, 90, 25), QRect(180, 32, 90, 25), QRect(180, 64, 90, 25),
                            QRect(180, 96, 90, 26), QRect(180, 128, 90, 17), QRect(180, 145, 90, 17)};
        listPage.list = QRect(6, 8, 167, 155);
    }
    layout.listPages[2].list = QRect(6, 8, 167, 80);
    layout.memo1 = QRect(6, 83, 167, 80);
    layout.page4 = page;
    layout.listBox4 = QRect(8, 48, 177, 113);
    layout.page5 = page;
    layout.groupBox1 = QRect(16, 8, 241, 153);
    layout.monthList = QRect(16, 20, 81, 20);
    layout.calendar = QRect(16, 50, 200, 95);
    return layout;
}

} // namespace

class LayoutRulesTest : public QObject {
    Q_OBJECT
private slots:
    void fitsPages_data();
    void fitsPages();
    void readsWhatTheStoreMoved();
    void storedPlaceWithinReach_data();
    void storedPlaceWithinReach();
    void storedPlaceAtMixedScales_data();
    void storedPlaceAtMixedScales();
};

void LayoutRulesTest::fitsPages_data()
{
    // Every expected value follows from the page size: buttons end 6 pixels short of the right
    // edge, lists end 6 short of the buttons, and margins of 8 are kept at the top and foot.
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("buttonLeft");
    QTest::addColumn<QSize>("list12");
    QTest::addColumn<QRect>("list3");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<int>("listBox4Height");
    QTest::addColumn<QSize>("groupBox");
    QTest::addColumn<QSize>("calendar");

    // For 274 x 169: buttons at 274 - 6 - 90 = 178, lists 178 - 12 = 166 wide and 169 - 16 = 153
    // high, page 3 split into 76 and 76 with the memo at 8 + 76 = 84, list box 4 169 - 56 = 113
    // high, the group box 274 - 32 = 242 wide, and the calendar 32 narrower and 60 shorter than
    // the group box.
    QTest::newRow("declared 274x169") << QSize(274, 169) << 178 << QSize(166, 153) << QRect(6, 8, 166, 76)
                                      << QRect(6, 84, 166, 76) << 113 << QSize(242, 153) << QSize(210, 93);
    // 169 leaves 153, which halves with one pixel left over; 170 leaves 154, exactly 77 and 77.
    QTest::newRow("odd page-3 remainder") << QSize(274, 170) << 178 << QSize(166, 154) << QRect(6, 8, 166, 77)
                                          << QRect(6, 85, 166, 77) << 114 << QSize(242, 154) << QSize(210, 94);
    QTest::newRow("maximized 1912x1010") << QSize(1912, 1010) << 1816 << QSize(1804, 994)
                                         << QRect(6, 8, 1804, 497) << QRect(6, 505, 1804, 497) << 954
                                         << QSize(1880, 994) << QSize(1848, 934);
    // Below the declared size the same sums shrink the controls: the calendar keeps only 84 - 60 =
    // 24 pixels of height.
    QTest::newRow("smaller than declared") << QSize(200, 100) << 104 << QSize(92, 84) << QRect(6, 8, 92, 42)
                                           << QRect(6, 50, 92, 42) << 44 << QSize(168, 84) << QSize(136, 24);
}

void LayoutRulesTest::fitsPages()
{
    QFETCH(QSize, page);
    QFETCH(int, buttonLeft);
    QFETCH(QSize, list12);
    QFETCH(QRect, list3);
    QFETCH(QRect, memo);
    QFETCH(int, listBox4Height);
    QFETCH(QSize, groupBox);
    QFETCH(QSize, calendar);

    PageLayout layout = declaredLayout(page);
    const PageLayout declared = layout;
    applyLayoutRules(layout);

    // Buttons keep their declared size and top; only their left edge follows the page width.
    for (size_t p = 0; p < 3; ++p) {
        for (size_t b = 0; b < 6; ++b) {
            const QRect button = layout.listPages[p].buttons[b];
            QCOMPARE(button.left(), buttonLeft);
            QCOMPARE(button.size(), declared.listPages[p].buttons[b].size());
            QCOMPARE(button.top(), declared.listPages[p].buttons[b].top());
        }
    }
    QCOMPARE(layout.listPages[0].list, QRect(QPoint(6, 8), list12));
    QCOMPARE(layout.listPages[1].list, QRect(QPoint(6, 8), list12));
    QCOMPARE(layout.listPages[2].list, list3);
    QCOMPARE(layout.memo1, memo);
    QCOMPARE(layout.listBox4, QRect(8, 48, 177, listBox4Height));
    QCOMPARE(layout.groupBox1, QRect(QPoint(16, 8), groupBox));
    QCOMPARE(layout.calendar, QRect(QPoint(16, 50), calendar));
    // The month list keeps its declared place.
    QCOMPARE(layout.monthList, declared.monthList);
}

// A stored short-text list may sit elsewhere; the rules read its place as it is.
void LayoutRulesTest::readsWhatTheStoreMoved()
{
    PageLayout layout = declaredLayout(QSize(274, 169));
    layout.listPages[2].list = QRect(20, 10, 50, 50);
    applyLayoutRules(layout);
    // From top 10 the height is (169 - 20) / 2 = 74 and the width ends 6 pixels before the buttons
    // at 178, so 152; the memo starts right under it at 84.
    QCOMPARE(layout.listPages[2].list, QRect(20, 10, 178 - 6 - 20, (169 - 20) / 2));
    QCOMPARE(layout.memo1.top(), 10 + 74);
    QCOMPARE(layout.memo1.height(), 74);
}

void LayoutRulesTest::storedPlaceWithinReach_data()
{
    // A 1280 x 1024 screen with a 30-pixel panel at its foot, and a second
    // one of 1920 x 1080 to its right.
    const ScreenArea left{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 994)};
    const ScreenArea right{QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1080)};
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("placed");
    const QList<ScreenArea> one{left};
    // Each row gives the screens, a stored window place and where that window must be shown; a
    // reachable place is kept unchanged.
    QTest::newRow("on the screen") << one << QRect(50, 60, 290, 240) << QRect(50, 60, 290, 240);
    // The window ends at 1490 and 1140, past the screen's width of 1280 and the panel at 994, and
    // is still kept.
    QTest::newRow("partly off, caption in reach") << one << QRect(1200, 900, 290, 240) << QRect(1200, 900, 290, 240);
    // y -19 is kept while y -20 in the next row moves to 0, so the top 20 rows of the window must
    // reach the screen.
    QTest::newRow("caption's last row on the screen") << one << QRect(300, -19, 290, 240) << QRect(300, -19, 290, 240);
    QTest::newRow("caption just above the screen") << one << QRect(300, -20, 290, 240) << QRect(300, 0, 290, 240);
    QTest::newRow("caption above the screen") << one << QRect(300, -200, 290, 250) << QRect(300, 0, 290, 250);
    // A place far off is pulled into the available area: 1280 - 290 = 990 and 994 - 240 = 754.
    QTest::newRow("a larger monitor's place") << one << QRect(2500, 1600, 290, 240) << QRect(990, 754, 290, 240);
    // Only the coordinate out of reach changes; y 100 stays.
    QTest::newRow("left of the screen") << one << QRect(-400, 100, 290, 240) << QRect(0, 100, 290, 240);
    // A window larger than the screen goes to the screen's corner and keeps its size.
    QTest::newRow("larger than the screen") << one << QRect(-3000, -3000, 1500, 1200) << QRect(0, 0, 1500, 1200);
    // Extreme coordinates are clamped like any others: x to 990 and y to 0.
    QTest::newRow("at the ends of the range")
        << one << QRect(16777215, -16777215, 290, 240) << QRect(990, 0, 290, 240);
    const QList<ScreenArea> two{left, right};
    // x 2500 lies on the second screen, which starts at 1280, so the place is kept.
    QTest::newRow("on the second screen") << two << QRect(2500, 500, 290, 240) << QRect(2500, 500, 290, 240);
    // x 2500 is on the second screen, so only y moves, to 1080 - 240 = 840.
    QTest::newRow("below the second screen")
        << two << QRect(2500, 1600, 290, 240) << QRect(2500, 840, 290, 240);
    // With no screen to measure against, the stored place is returned as it is.
    QTest::newRow("no screen known") << QList<ScreenArea>() << QRect(2500, 1600, 290, 240)
                                     << QRect(2500, 1600, 290, 240);
}

void LayoutRulesTest::storedPlaceWithinReach()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QRect, stored);
    QFETCH(QRect, placed);
    QCOMPARE(withinReach(stored, screens), placed);
}

void LayoutRulesTest::storedPlaceAtMixedScales_data()
{
    // Two monitors of 1600 x 1080 pixels side by side, as Qt gives them at
    // the scales of the row: a scaled screen keeps its corner and shrinks.
    const auto monitors = [](qreal left, qreal right) {
        // At scale 2 the left screen becomes 800 x 540 at 0,0, while the right one still starts at
        // 1600, leaving a gap from 800 to 1600.
        const QRect leftArea(0, 0, qRound(1600 / left), qRound(1080 / left));
        const QRect rightArea(1600, 0, qRound(1600 / right), qRound(1080 / right));
        // Each ScreenArea gets the same rectangle as its whole and its available area, followed by
        // its scale.
        return QList<ScreenArea>{{leftArea, leftArea, left}, {rightArea, rightArea, right}};
    };
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("placed");
    const std::tuple<const char *, qreal, qreal> scales[]{{"1/1", 1, 1}, {"1/2", 1, 2}, {"2/1", 2, 1}};
    for (const auto &[name, left, right] : scales) {
        const QList<ScreenArea> screens = monitors(left, right);
        const auto row = [&](const char *where, QRect stored, QRect placed) {
            QTest::addRow("%s, %s", name, where) << screens << stored << placed;
        };
        // A place lying wholly on one screen is kept at every pair of scales.
        row("on the left screen", QRect(100, 100, 290, 240), QRect(100, 100, 290, 240));
        row("on the right screen", QRect(1700, 100, 290, 240), QRect(1700, 100, 290, 240));
        // Its middle on the right screen, at whatever scale that has.
        row("across the boundary", QRect(1500, 200, 290, 240), QRect(1500, 200, 290, 240));
    }
    // Qt would show these by the left screen's scale and read them back by
    // the right one's, or the other way round.
    QTest::addRow("2/1, middle between the screens")
        << monitors(2, 1) << QRect(700, 200, 290, 240) << QRect(510, 200, 290, 240);
    // Unlike the row above, whose middle near x 845 fell in the gap and was moved to 800 - 290 =
    // 510, this window's middle near x 745 lies on the 800-wide left screen, so the window is kept
    // although it runs past 800.
    QTest::addRow("2/1, middle just on the left screen")
        << monitors(2, 1) << QRect(600, 101, 291, 241) << QRect(600, 101, 291, 241);
    // At 1/2 the right screen is 800 x 540 from x 1600; a middle near y 675 is below it, so the
    // window moves onto the left screen, to x 1600 - 290 = 1310, and keeps its y.
    QTest::addRow("1/2, middle below the right screen")
        << monitors(1, 2) << QRect(1555, 555, 290, 240) << QRect(1310, 555, 290, 240);
    // Hanging off the foot of both screens, the window is pulled into the left screen's corner at
    // 1310 and 1080 - 240 = 840.
    QTest::addRow("1/2, hanging off the foot of both")
        << monitors(1, 2) << QRect(1500, 1070, 290, 240) << QRect(1310, 840, 290, 240);
    // One scale everywhere keeps the places Qt maps alike both ways.
    QTest::addRow("2/2, hanging off the right screen")
        << monitors(2, 2) << QRect(2300, 300, 290, 240) << QRect(2300, 300, 290, 240);
}

void LayoutRulesTest::storedPlaceAtMixedScales()
{
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QRect, stored);
    QFETCH(QRect, placed);
    QCOMPARE(withinReach(stored, screens), placed);
}

// No application object is created, because only rectangles are computed.
QTEST_APPLESS_MAIN(LayoutRulesTest)
#include "tst_layoutrules.moc"
