// SPDX-License-Identifier: MIT
#include "FontSubstitutes.h"
#include "TPageControl.h"
#include "TabRows.h"
#include "TabStrip.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <QToolButton>

namespace {

using Places = std::vector<TabPlace>;

// The page control of the main window with its six pages.
struct SixPages {
    // The font is fixed at 12 pixels, so tab widths, and with them the row counts the tests
    // expect, do not depend on the system font.
    SixPages()
    {
        QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
        font.setPixelSize(12);
        control.setFont(font);
        // The six captions of the main window's pages, in page order.
        for (const char *caption : {"顔文字（その壱）", "（その弐）", "短文", "文字当てゲーム", "カレンダー", "ﾊﾞｰｼﾞｮﾝ情報"})
            control.addTab(new QWidget, QString::fromUtf8(caption));
    }
    // control.strip() is dereferenced without a check.
    TabStrip &strip() const { return *control.strip(); }
    TPageControl control;
};

} // namespace

class TabStripTest : public QObject {
    Q_OBJECT
private slots:
    // The substitutes are installed once, before any strip is built, so the fixture's font name
    // resolves to an installed font.
    void initTestCase() { installJapaneseFontSubstitutes(); }
    void rowsOfWidths_data();
    void rowsOfWidths();
    void stripAtWidths_data();
    void stripAtWidths();
    void clickAndHoverFindTheTabDrawnThere();
    void pagesTakeTheComputedSize_data();
    void pagesTakeTheComputedSize();
    void assistiveTechnologySeesPageTabsWhereTheyAreDrawn();
    void focusIsMarkedOnTheSelectedTab_data();
    void focusIsMarkedOnTheSelectedTab();
};

void TabStripTest::rowsOfWidths_data()
{
    QTest::addColumn<std::vector<int>>("widths");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<Places>("places");

    QTest::newRow("none") << std::vector<int>{} << 100 << 0 << 0 << Places{};
    QTest::newRow("one row keeps natural widths")
        << std::vector<int>{50, 60, 70} << 200 << 2 << 1 << Places{{0, 0, 50}, {0, 50, 60}, {0, 110, 70}};
    QTest::newRow("exactly the width") << std::vector<int>{50, 50} << 100 << 0 << 1 << Places{{0, 0, 50}, {0, 50, 50}};
    // 50 + 51 = 101 is more than 100, so each tab takes a row of its own, stretched to the full
    // 100; the selected tab's row is numbered last.
    QTest::newRow("one pixel over: two rows, stretched")
        << std::vector<int>{50, 51} << 100 << 0 << 2 << Places{{1, 0, 100}, {0, 0, 100}};
    // Six tabs in two rows of three, the spare pixels shared, the remainder
    // to the first tabs of a row.
    const std::vector<int> six{100, 80, 60, 90, 70, 60};
    // 100 + 80 + 60 + 90 = 330 is more than 282, so the first row ends after three tabs. Its spare
    // 282 - 240 = 42 gives 14 each. The second row's 62 spare gives 20 each, with the 2 left over
    // going to its first two tabs: 111, 91, 80. Rows count from the top, so the selected tab's row
    // comes last.
    QTest::newRow("selected in the first row")
        << six << 282 << 0 << 2
        << Places{{1, 0, 114}, {1, 114, 94}, {1, 208, 74}, {0, 0, 111}, {0, 111, 91}, {0, 202, 80}};
    QTest::newRow("selected in the second row")
        << six << 282 << 4 << 2
        << Places{{0, 0, 114}, {0, 114, 94}, {0, 208, 74}, {1, 0, 111}, {1, 111, 91}, {1, 202, 80}};
    // With three rows, the rows are turned so that the selected tab's row is last and the rows
    // after it come first: the rows of tabs 1 and 2 become 0 and 1.
    QTest::newRow("three rows, the first selected")
        << std::vector<int>{100, 100, 100} << 150 << 0 << 3 << Places{{2, 0, 150}, {0, 0, 150}, {1, 0, 150}};
    QTest::newRow("three rows, the middle selected")
        << std::vector<int>{100, 100, 100} << 150 << 1 << 3 << Places{{1, 0, 150}, {2, 0, 150}, {0, 0, 150}};
    // The 300-pixel tab keeps its width rather than being shrunk; only the narrower tab is
    // stretched to 100.
    QTest::newRow("a tab wider than the strip has its own row")
        << std::vector<int>{300, 50} << 100 << 1 << 2 << Places{{0, 0, 300}, {1, 0, 100}};
    // -1 gives the same places as selecting tab 0.
    QTest::newRow("no tab selected counts as the first")
        << std::vector<int>{60, 60} << 100 << -1 << 2 << Places{{1, 0, 100}, {0, 0, 100}};
}

void TabStripTest::rowsOfWidths()
{
    QFETCH(std::vector<int>, widths);
    QFETCH(int, available);
    QFETCH(int, selected);
    QFETCH(int, rowCount);
    QFETCH(Places, places);

    const TabRows rows = layoutTabRows(widths, available, selected);
    QCOMPARE(rows.rowCount, rowCount);
    QCOMPARE(rows.tabs.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        QCOMPARE(rows.tabs[i].row, places[i].row);
        QCOMPARE(rows.tabs[i].left, places[i].left);
        QCOMPARE(rows.tabs[i].width, places[i].width);
    }
}

// The six pages of the main window at the widths the window can take.
void TabStripTest::stripAtWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("rowCount");
    QTest::newRow("declared width, page 1") << 288 << 0 << 2;
    QTest::newRow("declared width, page 5") << 288 << 4 << 2;
    QTest::newRow("wide: one row") << 1000 << 0 << 1;
    QTest::newRow("narrow: a tab or two a row") << 150 << 2 << 5;
}

void TabStripTest::stripAtWidths()
{
    QFETCH(int, width);
    QFETCH(int, selected);
    QFETCH(int, rowCount);

    SixPages pages;
    pages.control.resize(width, 300);
    pages.control.setCurrentIndex(selected);
    pages.control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages.control));
    TabStrip &strip = pages.strip();

    // rowsFor must agree with the counts the layout tests fix for these widths.
    QCOMPARE(strip.rowsFor(width).rowCount, rowCount);
    QCOMPARE(strip.size(), strip.sizeForWidth(width));
    // The selected tab's row is the lowest, so its top is the lowest top of all.
    const int bottom = strip.placeOf(selected).top();
    for (int i = 0; i < strip.count(); ++i) {
        const QRect place = strip.placeOf(i);
        // Every caption whole, on the strip, the selected tab's row lowest.
        QVERIFY2(place.width() >= strip.wholeTabSize(i).width() || rowCount == 1, qPrintable(strip.tabText(i)));
        // A tab wider than the strip cannot fit on it, as in the layout test's wide tab.
        QVERIFY(strip.rect().contains(place) || place.width() > width);
        QVERIFY(place.top() <= bottom);
    }
    // The selected row ends at the strip's bottom edge, next to the page.
    QCOMPARE(bottom + strip.placeOf(selected).height(), strip.height());
    // No scroll arrows, so nothing of the strip takes the focus but the tabs.
    for (const QToolButton *button : strip.findChildren<QToolButton *>())
        QVERIFY(!button->isVisible());
}

void TabStripTest::clickAndHoverFindTheTabDrawnThere()
{
    SixPages pages;
    pages.control.resize(288, 200);
    pages.control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages.control));
    TabStrip &strip = pages.strip();
    // The indices mix the two rows, so each click may bring another row down to the page.
    for (const int index : {4, 1, 5, 0}) {
        const QPoint centre = strip.placeOf(index).center();
        // Hit testing must find the tab whose drawn place holds the point.
        QCOMPARE(strip.tabUnder(centre), index);
        QTest::mouseMove(&strip, centre);
        // The hovered tab is updated from the mouse move event, so the check waits for it.
        QTRY_COMPARE(strip.hoveredTab(), index);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, centre);
        QCOMPARE(pages.control.currentIndex(), index);
        // The clicked tab's row has come down to the page.
        QCOMPARE(strip.placeOf(index).bottom(), strip.height() - 1);
    }
}

void TabStripTest::pagesTakeTheComputedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("declared") << QSize(288, 215);
    QTest::newRow("wide") << QSize(900, 600);
    QTest::newRow("narrow") << QSize(150, 400);
}

void TabStripTest::pagesTakeTheComputedSize()
{
    QFETCH(QSize, size);
    SixPages pages;
    // The page size is computed before the control is shown, and every page must then take exactly
    // that size.
    const QSize computed = pages.control.pageSizeFor(size);
    pages.control.resize(size);
    pages.control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages.control));
    for (int i = 0; i < pages.control.count(); ++i) {
        pages.control.setCurrentIndex(i);
        // The layout runs after the page switch, so the size is waited for.
        QTRY_COMPARE(pages.control.currentWidget()->size(), computed);
    }
}

void TabStripTest::assistiveTechnologySeesPageTabsWhereTheyAreDrawn()
{
    // Accessibility is switched on first, so that querying an interface builds one for the strip.
    QAccessible::setActive(true);
    SixPages pages;
    pages.control.resize(288, 200);
    pages.control.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages.control));
    TabStrip &strip = pages.strip();

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&strip);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::PageTabList);
    QCOMPARE(list->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface *tab = list->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name), strip.tabText(i));
        // Accessible rectangles are in global coordinates, so the tab's place is mapped from the
        // strip.
        QCOMPARE(tab->rect(), QRect(strip.mapToGlobal(strip.placeOf(i).topLeft()), strip.placeOf(i).size()));
        QCOMPARE(tab->parent(), list);
        QCOMPARE(list->indexOfChild(tab), i);
        // childAt takes global coordinates and must hit the same tab whose centre it was given.
        QCOMPARE(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        QCOMPARE(tab->state().selected, i == pages.control.currentIndex());
    }
    // The press action selects the page, as a click would.
    list->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pages.control.currentIndex(), 3);
    QVERIFY(list->child(3)->state().selected);
}

void TabStripTest::focusIsMarkedOnTheSelectedTab_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("first row") << 0;
    QTest::newRow("second row") << 4;
}

// With the keyboard's focus the selected tab shows a mark, and only it.
void TabStripTest::focusIsMarkedOnTheSelectedTab()
{
    QFETCH(int, selected);
    SixPages pages;
    pages.control.resize(288, 200);
    pages.control.setCurrentIndex(selected);
    pages.control.show();
    // The window must be active, not merely exposed, for the strip to take the keyboard's focus.
    QVERIFY(QTest::qWaitForWindowActive(&pages.control));
    TabStrip &strip = pages.strip();
    strip.clearFocus();
    const QImage unfocused = strip.grab().toImage();
    strip.setFocus();
    QTRY_VERIFY(strip.hasFocus());
    const QImage focused = strip.grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // The grabs are in device pixels, so each pixel is scaled back to logical coordinates before
    // it is tested against the tab's place.
    const qreal scale = focused.devicePixelRatio();
    const QRect marked = strip.placeOf(selected);
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                ++(marked.contains(QPointF(x / scale, y / scale).toPoint()) ? changedInside : changedOutside);
    // More than 10 changed pixels inside the selected tab show a mark; none outside shows that
    // nothing else was redrawn differently.
    QVERIFY(changedInside > 10);
    QCOMPARE(changedOutside, 0);
}

// A full QApplication is needed, since the strip is shown, clicked and grabbed.
QTEST_MAIN(TabStripTest)
#include "tst_tabstrip.moc"
