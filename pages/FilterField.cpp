// SPDX-License-Identifier: MIT
#include "FilterField.h"

#include <QKeyEvent>

FilterField::FilterField(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("FilterField"));
    setAccessibleName(QStringLiteral("絞り込み"));
    setPlaceholderText(QStringLiteral("絞り込み"));
    setClearButtonEnabled(true);
}

// Enter is taken here: let through, it would press the page's default button
// as well.
void FilterField::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        emit dismissed();
        return;
    case Qt::Key_Down:
        emit leftDown();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit accepted();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}
