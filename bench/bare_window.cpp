// SPDX-License-Identifier: MIT
// The yardstick of the start-up benchmark: a bare Qt window with six empty
// tabs, as small as a Qt program with a window gets.
#include <QApplication>
#include <QTabWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTabWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    for (int tab = 1; tab <= 6; ++tab)
        window.addTab(new QWidget, QString::number(tab));
    window.resize(290, 240);
    window.show();
    return QApplication::exec();
}
