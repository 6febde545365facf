// SPDX-License-Identifier: MIT
#include "TCCalendar.h"

#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int gridLine = 1;
constexpr int border = 1;

} // namespace

TCCalendar::TCCalendar(QWidget *parent) : QWidget(parent)
{
    const QDate today = QDate::currentDate();
    // Only year, month and day are kept; the date counts as today's until a setter changes it.
    date = {today.year(), today.month(), today.day()};
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

void TCCalendar::setYear(int year)
{
    setDate(MonthGrid::withYear(date, year));
}

void TCCalendar::setMonth(int month)
{
    setDate(MonthGrid::withMonth(date, month));
}

void TCCalendar::setDay(int day)
{
    setDate(MonthGrid::withDay(date, day));
}

void TCCalendar::setDate(const std::optional<MonthGrid::Date> &newDate)
{
    // MonthGrid gives nothing for a value it rejects; the date then stays, with no repaint and no
    // changed().
    if (!newDate)
        return;
    date = *newDate;
    // Any accepted change, even one that lands on today's date again, marks the date as no longer
    // the current one.
    m_useCurrentDate = false;
    update();
    emit changed();
}

void TCCalendar::setStartOfWeek(int startOfWeek)
{
    // MonthGrid turns a value out of range into a valid one; the whole grid repaints because its
    // columns shift.
    m_startOfWeek = MonthGrid::validStartOfWeek(startOfWeek);
    update();
}

// The cells share the area inside the border evenly; what is left over stays
// at the right and bottom.
QRect TCCalendar::cellRect(int column, int row) const
{
    // Seven rows (the header and six weeks) and seven columns, six grid lines between them. For a
    // widget 200 pixels wide: inside is 198, each cell is (198 - 6) / 7 = 27 wide, columns start
    // 28 apart, and 198 - (7 * 27 + 6) = 3 pixels stay at the right.
    const QRect inside = rect().adjusted(border, border, -border, -border);
    const int width = (inside.width() - 6 * gridLine) / 7;
    const int height = (inside.height() - 6 * gridLine) / 7;
    return QRect(inside.left() + column * (width + gridLine), inside.top() + row * (height + gridLine), width, height);
}

void TCCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // Shrunk by one pixel because a one-pixel outline drawn around a rectangle reaches one pixel
    // past its right and bottom edges.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int line = 1; line < 7; ++line) {
        // The cell on the diagonal gives both the left edge of column line and the top of row
        // line; each grid line sits in the one-pixel gap just before it.
        const QRect cell = cellRect(line, line);
        painter.drawLine(cell.left() - gridLine, border, cell.left() - gridLine, height() - 1 - border);
        painter.drawLine(border, cell.top() - gridLine, width() - 1 - border, cell.top() - gridLine);
    }

    const QStringList names = MonthGrid::headerNames(m_startOfWeek, locale());
    const MonthGrid::Cell current = MonthGrid::cellOf(date, m_startOfWeek);
    for (int column = 0; column < 7; ++column) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(cellRect(column, 0), Qt::AlignCenter, names[column]);
        for (int row = 1; row < 7; ++row) {
            // Cells outside the month give 0 and stay blank.
            const int day = MonthGrid::dayAt(date, m_startOfWeek, column, row);
            if (day == 0)
                continue;
            const QRect cell = cellRect(column, row);
            // Only the date's own cell is filled, its text drawn in the highlighted colour.
            const bool highlighted = column == current.column && row == current.row;
            if (highlighted)
                painter.fillRect(cell, palette().color(QPalette::Highlight));
            painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
            painter.drawText(cell, Qt::AlignCenter, QString::number(day));
        }
    }
}

void TCCalendar::mousePressEvent(QMouseEvent *event)
{
    // Only rows 1 to 6 are tested, so a click on the header changes nothing; a blank cell gives 0
    // and is skipped.
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column)
            if (cellRect(column, row).contains(event->position().toPoint()))
                if (const int day = MonthGrid::dayAt(date, m_startOfWeek, column, row))
                    setDay(day);
    QWidget::mousePressEvent(event);
}

// The arrow keys move among the month's days; a blank cell is never current.
void TCCalendar::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -7; break;
    case Qt::Key_Down: step = 7; break;
    default: return QWidget::keyPressEvent(event);
    }
    // Arrow keys are not passed on. Left from day 1 asks for day 0, which setDay ignores, so the
    // date stays within its month.
    setDay(date.day + step);
}
