// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

class Application : public QApplication {
public:
    Application(int &argc, char **argv);

    // The caption of every exception box.
    static QString title();
    static void setTitle(const QString &title);

    // The safety net: no failure crosses the event loop.
    bool notify(QObject *receiver, QEvent *event) override;
};
