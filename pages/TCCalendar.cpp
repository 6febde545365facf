#include "TCCalendar.h"

TCCalendar::TCCalendar(QWidget *parent) : QWidget(parent), m_date(QDate::currentDate())
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}
