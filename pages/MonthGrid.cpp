// SPDX-License-Identifier: MIT
#include "MonthGrid.h"

#include <QDate>

#include <algorithm>

namespace MonthGrid {

bool isLeapYear(int year)
{
    // The Gregorian rule: 1900 is not a leap year, 2000 and 2024 are.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int monthLength(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must lie in 1 to 12, as it indexes the table at month - 1.
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// The % 7 + 1 turns Qt's Sunday 7 into 1 and Monday 1 into 2, through to Saturday 6 into 7.
int weekdayOfFirst(int year, int month)
{
    // Qt counts Monday 1 to Sunday 7.
    return QDate(year, month, 1).dayOfWeek() % 7 + 1;
}

int offset(int year, int month, int startOfWeek)
{
    // With a start of 1 column 0 is Monday; a first on Wednesday (4) gives (4 - 1 + 7) % 7 = 3 and
    // offset -1, so day 1 lands in column 2. A first on Sunday gives 0, and 2 becomes -5 so day 1
    // lands in column 6 of row 1, not in column -1.
    const int first = 2 - ((weekdayOfFirst(year, month) - validStartOfWeek(startOfWeek) + 7) % 7);
    return first == 2 ? -5 : first;
}

int dayAt(const Date &date, int startOfWeek, int column, int row)
{
    // With offset -1, column 3 of row 2 holds -1 + 3 + 7 = 9.
    const int day = offset(date.year, date.month, startOfWeek) + column + 7 * (row - 1);
    return day >= 1 && day <= monthLength(date.year, date.month) ? day : 0;
}

Cell cellOf(const Date &date, int startOfWeek)
{
    // The inverse of dayAt: day 9 with offset -1 gives 10 from the first cell, so column 3 and row
    // 2.
    const int fromFirstCell = date.day - offset(date.year, date.month, startOfWeek);
    return {fromFirstCell % 7, fromFirstCell / 7 + 1};
}

QStringList headerNames(int startOfWeek, const QLocale &locale)
{
    static const QStringList fallback{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    QStringList names;
    for (int column = 0; column < 7; ++column) {
        // Start 1 puts Monday (1) in column 0; start 7 gives 0, Sunday, which QLocale numbers 7.
        const int weekday = (validStartOfWeek(startOfWeek) + column) % 7; // 0 is Sunday
        const QString name = locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
        // A locale that gives no name falls back to the English abbreviation for the same weekday.
        names << (name.isEmpty() ? fallback[weekday] : name);
    }
    return names;
}

int validStartOfWeek(int startOfWeek)
{
    return startOfWeek >= 1 && startOfWeek <= 7 ? startOfWeek : 1;
}

std::optional<Date> withYear(const Date &date, int year)
{
    // Years outside 1 to 9999, and the same year, are ignored.
    if (year <= 0 || year > 9999 || year == date.year)
        return std::nullopt;
    // 29 February 2024 moved to 2023 becomes 28 February.
    return Date{year, date.month, std::min(date.day, monthLength(year, date.month))};
}

std::optional<Date> withMonth(const Date &date, int month)
{
    if (month <= 0 || month > 12 || month == date.month)
        return std::nullopt;
    // 31 January moved to month 4 becomes 30 April.
    return Date{date.year, month, std::min(date.day, monthLength(date.year, month))};
}

std::optional<Date> withDay(const Date &date, int day)
{
    // The day is checked against the current month's length, so 31 in April is ignored.
    if (day <= 0 || day > monthLength(date.year, date.month) || day == date.day)
        return std::nullopt;
    return Date{date.year, date.month, day};
}

} // namespace MonthGrid
