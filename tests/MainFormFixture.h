// SPDX-License-Identifier: MIT
#pragma once

#include "ConfirmingEditor.h"
#include "EntryListModel.h"
#include "FakeDialogs.h"
#include "StateFilesOnDisk.h"
#include "TEntryListBox.h"
#include "TMainForm.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A row for each list page, in the column "page".
inline void addEveryListPage()
{
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 0;
    QTest::newRow("page 2") << 1;
    QTest::newRow("page 3") << 2;
}

// The real main window, shown and active, over an empty data folder of its
// own, with fake boxes and a short-text editor that confirms what it is given.
struct MainFormFixture {
    // Call from the test's init(); QVERIFY needs a function that returns nothing.
    void setUp()
    {
        previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        dialogs = std::make_unique<FakeDialogs>();
        stateFiles = std::make_unique<StateFilesOnDisk>();
        form = std::make_unique<TMainForm>(*stateFiles);
        dialogs->exceptions.clear(); // no state files here
        editor = ConfirmingEditor();
        form->setEditForm(editor);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void tearDown()
    {
        form.reset();
        stateFiles.reset();
        dialogs.reset();
        QDir::setCurrent(previousDir);
    }

    TEntryListBox *list(int page) const
    {
        return form->findChild<TEntryListBox *>(QStringLiteral("ListBox%1").arg(page + 1));
    }
    EntryListModel *model(int page) const { return static_cast<EntryListModel *>(list(page)->model()); }

    // The texts the list's rows show, and those of the selected rows.
    QStringList rows(int page) const
    {
        QStringList texts;
        for (int row = 0; row < model(page)->rowCount(); ++row)
            texts << model(page)->index(row, 0).data().toString();
        return texts;
    }

    QTemporaryDir dir;
    QString previousDir;
    std::unique_ptr<FakeDialogs> dialogs;
    std::unique_ptr<StateFilesOnDisk> stateFiles;
    std::unique_ptr<TMainForm> form;
    ConfirmingEditor editor;
};
