// SPDX-License-Identifier: MIT
#pragma once

#include "EntryListModel.h"
#include "StateFilesOnDisk.h"
#include "TMainForm.h"

#include <QFile>
#include <QListView>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

// What the tests of the state files need around the real main window.

inline QByteArray contents(const QString &path)
{
    // Gives "<missing>" when the file cannot be opened, so a comparison shows a value no test
    // writes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// On failure, QVERIFY and QCOMPARE return from put only. The calling test goes on unless it checks
// QTest::currentTestFailed().
inline void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline EntryListModel *listModel(TMainForm &form, const char *name)
{
    // The list is found by its object name, and its model is cast to EntryListModel.
    return static_cast<EntryListModel *>(form.findChild<QListView *>(QLatin1String(name))->model());
}

inline QList<QByteArray> texts(TMainForm &form, const char *name)
{
    // Copies each entry out as bytes, in list order.
    const EntryArray &entries = listModel(form, name)->entries();
    QList<QByteArray> result;
    for (qsizetype i = 0; i < entries.size(); ++i)
        result << entries.at(i).toByteArray();
    return result;
}

inline void setTexts(TMainForm &form, const char *name, const QList<QByteArray> &texts)
{
    EntryArray entries;
    for (const QByteArray &text : texts)
        entries.append(text);
    // Replaces all of the list's entries at once.
    listModel(form, name)->setEntries(std::move(entries));
}

// As the program does before it builds its window.
inline void startReadingAhead(StateFilesOnDisk &steps)
{
    // Starts the read-ahead of the same files the window will ask for.
    const TMainForm::FilesToRead files = TMainForm::filesToRead();
    steps.readAhead(files.listFiles, files.textStore, files.textStoreList);
}

// A file-size limit for this process, so that writes come up short.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so a write past the limit fails or comes up short instead of ending the
    // process. Only the soft limit changes, and the destructor puts the previous limits back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous{};
};
