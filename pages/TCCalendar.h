#pragma once

#include <QDate>
#include <QWidget>

// A month grid holding one date, today's when it is created.
class TCCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TCCalendar(QWidget *parent = nullptr);

    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }

private:
    QDate m_date;
};
