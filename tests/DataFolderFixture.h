// SPDX-License-Identifier: MIT
#pragma once

#include "FakeDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// An empty data folder for each test, made the current folder as the
// program's data folder is, with fake boxes that answer as told.
struct DataFolderFixture {
    // Call from the test's init(); QVERIFY needs a function that returns nothing.
    void enterFreshFolder()
    {
        dir = std::make_unique<QTemporaryDir>();
        previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir->path()));
        dialogs = std::make_unique<FakeDialogs>();
    }

    // Call from the test's cleanup().
    void leaveFolder()
    {
        dialogs.reset();
        QDir::setCurrent(previousDir);
        dir.reset();
    }

    QString path(const QString &name) const { return dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDialogs> dialogs;
    QString previousDir;
};
