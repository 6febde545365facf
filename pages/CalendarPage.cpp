// SPDX-License-Identifier: MIT
#include "CalendarPage.h"

#include "TCCalendar.h"

#include <QComboBox>
#include <QSpinBox>

CalendarPage::CalendarPage(QComboBox &monthList, QSpinBox &yearUpDown, TCCalendar &grid)
    : monthList(monthList), yearUpDown(yearUpDown), grid(grid)
{
}

void CalendarPage::setSelectorsFromGrid()
{
    monthList.setCurrentIndex(grid.month() - 1);
    yearUpDown.setValue(grid.year());
}

void CalendarPage::monthChanged()
{
    grid.setMonth(monthList.currentIndex() + 1);
}

// The year comes from the spin box's position, never from parsing the field.
void CalendarPage::yearChanged()
{
    grid.setYear(yearUpDown.value());
}
