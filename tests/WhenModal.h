// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// Acts on the modal window once it is up; the test goes on when it closes.
// Without one, every running loop is ended so that the test fails instead
// of waiting for ever.
inline void whenModal(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            QCoreApplication::exit(1);
        QVERIFY(modal);
        act(modal);
    });
}
