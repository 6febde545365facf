// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;
class QSpinBox;
class TCCalendar;

// The calendar page: the month list and the year field choose the month that
// the grid shows.
class CalendarPage {
public:
    CalendarPage(QComboBox &monthList, QSpinBox &yearUpDown, TCCalendar &grid);

    // Sets the month list and the year field from the grid's date.
    void setSelectorsFromGrid();
    void monthChanged();
    void yearChanged();

private:
    QComboBox &monthList;
    QSpinBox &yearUpDown;
    TCCalendar &grid;
};
