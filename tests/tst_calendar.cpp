// SPDX-License-Identifier: MIT
#include "MonthGrid.h"
#include "TCCalendar.h"

#include <QDate>
#include <QSignalSpy>
#include <QTest>

using MonthGrid::Date;

// Lets MonthGrid::Date be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Date)

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void headerNames_data();
    void headerNames();
    void monthLengths_data();
    void monthLengths();
    void writes_data();
    void writes();
    void gridStartsTodayAndChangesOnlyOnAChange();
    void clicksAndKeysChooseADay();
    void cellsShareTheArea();
};

void CalendarTest::cells_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    // Judging by the rows, 1 means Monday first and 7 Sunday first. Columns count from 0 at the
    // first day of the week; rows count from 1, with row 0 the header.
    QTest::addColumn<int>("startOfWeek");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<int>("lastRow");

    // 1 February 2015 is a Sunday, so with Sunday first its 28 days fill rows 1 to 4 exactly, the
    // 28th in column 6.
    QTest::newRow("February 2015 fills rows 1 to 4") << 2015 << 2 << 7 << 0 << 6 << 4;
    // With Sunday first, Saturday the 1st sits in column 6. Rows 2 to 5 then hold the 2nd to the
    // 29th, and the 30th and 31st spill to row 6, the 31st in column 1.
    QTest::newRow("January 2022 reaches row 6") << 2022 << 1 << 7 << 6 << 1 << 6;
    QTest::newRow("Monday first") << 2022 << 1 << 1 << 5 << 0 << 6;
    QTest::newRow("Monday first, Sunday the 1st") << 2015 << 2 << 1 << 6 << 5 << 5;
    QTest::newRow("Saturday first") << 2022 << 1 << 6 << 0 << 2 << 5;
    // Both 0 and 8 give the same layout as startOfWeek 1: Saturday the 1st in column 5 and the
    // 31st alone at column 0 of row 6.
    QTest::newRow("out of range taken as 1") << 2022 << 1 << 0 << 5 << 0 << 6;
    QTest::newRow("out of range above") << 2022 << 1 << 8 << 5 << 0 << 6;
}

void CalendarTest::cells()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, startOfWeek);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    QFETCH(int, lastRow);

    const int length = MonthGrid::monthLength(year, month);
    const MonthGrid::Cell first = MonthGrid::cellOf({year, month, 1}, startOfWeek);
    QCOMPARE(first.column, firstColumn);
    QCOMPARE(first.row, 1);
    const MonthGrid::Cell last = MonthGrid::cellOf({year, month, length}, startOfWeek);
    QCOMPARE(last.column, lastColumn);
    QCOMPARE(last.row, lastRow);

    // Every day once, in order, and blank cells elsewhere.
    int expected = 1;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            // The expected day is counted alongside. A cell is in the month from firstColumn on
            // row 1 onwards, until the count passes the month's length.
            const int day = MonthGrid::dayAt({year, month, 1}, startOfWeek, column, row);
            const bool inMonth = (row > 1 || column >= firstColumn) && expected <= length;
            QCOMPARE(day, inMonth ? expected : 0);
            if (inMonth)
                ++expected;
        }
    }
    // One past the length means every day appeared exactly once.
    QCOMPARE(expected, length + 1);
}

void CalendarTest::headerNames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("startOfWeek");
    QTest::addColumn<QStringList>("names");
    // The C locale rows expect three-letter names rotated to start on the chosen day, and the
    // Japanese row expects single characters.
    QTest::newRow("C, Sunday first") << QLocale::c() << 7 << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QTest::newRow("C, Monday first") << QLocale::c() << 1 << QStringList{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << 7
                              << QStringList{"日", "月", "火", "水", "木", "金", "土"};
}

void CalendarTest::headerNames()
{
    QFETCH(QLocale, locale);
    QFETCH(int, startOfWeek);
    QFETCH(QStringList, names);
    QCOMPARE(MonthGrid::headerNames(startOfWeek, locale), names);
}

void CalendarTest::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("length");
    QTest::newRow("leap year") << 2016 << 2 << 29;
    QTest::newRow("common year") << 2015 << 2 << 28;
    // 1900 is a century not divisible by 400, so it is not leap; 2000 is. 9999 is the highest year
    // withYear accepts, as writes_data shows.
    QTest::newRow("century") << 1900 << 2 << 28;
    QTest::newRow("four centuries") << 2000 << 2 << 29;
    QTest::newRow("April") << 2015 << 4 << 30;
    QTest::newRow("December") << 9999 << 12 << 31;
}

void CalendarTest::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, length);
    QCOMPARE(MonthGrid::monthLength(year, month), length);
}

void CalendarTest::writes_data()
{
    QTest::addColumn<Date>("date");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("value");
    QTest::addColumn<Date>("result"); // the date itself: ignored

    const Date jan31{2016, 1, 31};
    const Date feb29{2016, 2, 29};
    const Date mid{2015, 4, 15};
    QTest::newRow("month") << mid << "month" << 12 << Date{2015, 12, 15};
    QTest::newRow("year") << mid << "year" << 1853 << Date{1853, 4, 15};
    QTest::newRow("day") << mid << "day" << 30 << Date{2015, 4, 30};
    // Refused writes: month 0 or 13, a negative year, year 10000, or a day the month lacks. Each
    // returns no date.
    QTest::newRow("zero ignored") << mid << "month" << 0 << mid;
    QTest::newRow("below zero ignored") << mid << "year" << -1 << mid;
    QTest::newRow("month 13 ignored") << mid << "month" << 13 << mid;
    QTest::newRow("day the month lacks ignored") << mid << "day" << 31 << mid;
    QTest::newRow("year 10000 ignored") << mid << "year" << 10000 << mid;
    // Changing month or year clamps a day past the new month's end. 31 January 2016 moved to
    // February gives the 29th, and 29 February 2016 moved to 2015 gives the 28th.
    QTest::newRow("31 January to February") << jan31 << "month" << 2 << Date{2016, 2, 29};
    QTest::newRow("31 January to April") << jan31 << "month" << 4 << Date{2016, 4, 30};
    QTest::newRow("29 February to a common year") << feb29 << "year" << 2015 << Date{2015, 2, 28};
    QTest::newRow("29 February to a leap year") << feb29 << "year" << 2020 << Date{2020, 2, 29};
}

void CalendarTest::writes()
{
    QFETCH(Date, date);
    QFETCH(QString, element);
    QFETCH(int, value);
    QFETCH(Date, result);
    const std::optional<Date> written = element == "year"    ? MonthGrid::withYear(date, value)
                                        : element == "month" ? MonthGrid::withMonth(date, value)
                                                             : MonthGrid::withDay(date, value);
    // An empty result falls back to the old date. The next compare ties a refusal to exactly the
    // rows whose result equals the starting date.
    QCOMPARE(written.value_or(date), result);
    QCOMPARE(written.has_value(), !(result == date));
}

void CalendarTest::gridStartsTodayAndChangesOnlyOnAChange()
{
    TCCalendar grid;
    const QDate today = QDate::currentDate();
    QCOMPARE(grid.year(), today.year());
    QCOMPARE(grid.month(), today.month());
    QCOMPARE(grid.day(), today.day());
    QVERIFY(grid.useCurrentDate());

    QSignalSpy changes(&grid, &TCCalendar::changed);
    // Writing back the current values, or month 13, emits nothing and leaves the grid following
    // the current date.
    grid.setMonth(grid.month());
    grid.setYear(grid.year());
    grid.setDay(grid.day());
    grid.setMonth(13);
    QCOMPARE(changes.size(), 0);
    QVERIFY(grid.useCurrentDate());

    // A real change emits once and stops the grid following today.
    grid.setYear(2015);
    QCOMPARE(changes.size(), 1);
    QVERIFY(!grid.useCurrentDate());
    grid.setDay(1);
    grid.setMonth(3);
    changes.clear();
    // From 1 March 2015, month 1, day 31 and month 2 are all changes: three signals. The last one
    // clamps the 31st to the 28th of common-year February.
    grid.setMonth(1);
    grid.setDay(31);
    grid.setMonth(2);
    QCOMPARE(changes.size(), 3);
    QCOMPARE(grid.day(), 28);
}

void CalendarTest::clicksAndKeysChooseADay()
{
    TCCalendar grid;
    // Sunday first, January 2022: the 1st is a Saturday at column 6 of row 1, so row 2 begins with
    // the 2nd.
    grid.setStartOfWeek(7);
    grid.resize(210, 140);
    grid.show();
    grid.setYear(2022);
    grid.setMonth(1);
    grid.setDay(1);

    // Row 2, column 0 holds the 2nd; a blank cell and the header choose nothing.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(0, 2).center());
    QCOMPARE(grid.day(), 2);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(0, 1).center());
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cellRect(3, 0).center());
    QCOMPARE(grid.day(), 2);

    // Down adds a week and Right a day, taking the 2nd to the 9th and then the 10th.
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.day(), 10);
    // The first Up goes from the 10th to the 3rd. The second would leave the month, so the day
    // stays at 3.
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    QCOMPARE(grid.day(), 3);
    grid.setDay(31);
    // Right from the 31st would leave the month, so the day stays.
    QTest::keyClick(&grid, Qt::Key_Right);
    QCOMPARE(grid.day(), 31);
}

void CalendarTest::cellsShareTheArea()
{
    TCCalendar grid;
    grid.resize(200, 95);
    // Inside a 1-pixel border, seven cells and six 1-pixel lines each way.
    QCOMPARE(grid.cellRect(0, 0), QRect(1, 1, (198 - 6) / 7, (93 - 6) / 7));
    // At 200 × 95 a cell is (198 - 6) / 7 = 27 wide and (93 - 6) / 7 = 12 high, each step adding a
    // 1-pixel line. Column 6 thus starts at 1 + 6 × 28 = 169 and row 6 at 1 + 6 × 13 = 79.
    QCOMPARE(grid.cellRect(6, 6).topLeft(), QPoint(1 + 6 * (27 + 1), 1 + 6 * (12 + 1)));
    grid.resize(300, 200);
    // Cell size follows the widget: at 300 × 200 it is 292 / 7 = 41 by 192 / 7 = 27.
    QCOMPARE(grid.cellRect(1, 1).size(), QSize((298 - 6) / 7, (198 - 6) / 7));
}

QTEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
