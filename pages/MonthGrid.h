// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QStringList>

#include <optional>

// The arithmetic of a month grid: seven columns, a header row of weekday
// names and six rows of days.
namespace MonthGrid {

struct Date {
    int year = 1;
    int month = 1;
    int day = 1;
    friend bool operator==(const Date &, const Date &) = default;
};

bool isLeapYear(int year);
int monthLength(int year, int month);

// The weekday of the month's first day, 1 for Sunday up to 7 for Saturday.
int weekdayOfFirst(int year, int month);

// The day shown in column 0 of row 1 (zero or below: a blank cell); the day
// in column c of row r is offset + c + 7 * (r - 1).
int offset(int year, int month, int startOfWeek);

// The day in a cell of rows 1 to 6, or 0 for a blank cell.
int dayAt(const Date &date, int startOfWeek, int column, int row);

struct Cell {
    int column;
    int row;
};
Cell cellOf(const Date &date, int startOfWeek);

// The header: the abbreviated weekday names, column 0 first.
QStringList headerNames(int startOfWeek, const QLocale &locale);

// A start of the week outside 1 to 7 is taken as 1.
int validStartOfWeek(int startOfWeek);

// The date after writing one element, or nothing when the write is ignored
// (0 or below, a month above 12, a day the month lacks, the same value). A
// month or year that cannot hold the day moves it to the month's last day.
std::optional<Date> withYear(const Date &date, int year);
std::optional<Date> withMonth(const Date &date, int month);
std::optional<Date> withDay(const Date &date, int day);

} // namespace MonthGrid
