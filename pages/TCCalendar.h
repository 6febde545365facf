// SPDX-License-Identifier: MIT
#pragma once

#include "MonthGrid.h"

#include <QWidget>

// A month grid holding one date, today's when it is created: a header row of
// weekday names and the month's days, the date's day highlighted.
class TCCalendar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int startOfWeek READ startOfWeek WRITE setStartOfWeek)
public:
    explicit TCCalendar(QWidget *parent = nullptr);

    int year() const { return date.year; }
    int month() const { return date.month; }
    int day() const { return date.day; }
    // Ignored when 0 or below, beyond the date's range or equal; a month or
    // year that cannot hold the day takes the month's last day.
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);

    // The weekday of the first column, 1 (Monday) to 7 (Sunday); other values
    // are taken as 1.
    int startOfWeek() const { return m_startOfWeek; }
    void setStartOfWeek(int startOfWeek);

    // True while the date is still the day the grid was created on.
    bool useCurrentDate() const { return m_useCurrentDate; }

    // The cell's rectangle, row 0 being the header.
    QRect cellRect(int column, int row) const;

signals:
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setDate(const std::optional<MonthGrid::Date> &newDate);

    MonthGrid::Date date;
    int m_startOfWeek = 1;
    bool m_useCurrentDate = true;
};
