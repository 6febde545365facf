// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CalendarPage.h"
#include "ClipboardCopy.h"
#include "EmoticonPage.h"
#include "GamePage.h"
#include "ListBox3Store.h"
#include "OuterFrame.h"
#include "Placement.h"
#include "Sequence.h"
#include "ShortTextPage.h"

namespace Ui {
class TMainForm;
class TabSheet4;
class TabSheet5;
class TabSheet6;
}
class EntryListModel;
class QPushButton;
class TEntryListBox;
class ShortTextEditor;
class StateFiles;

// The main window: wires the pages, the life cycle and the layout together.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // The creation sequence runs as the last act of construction.
    explicit TMainForm(StateFiles &stateFiles, QWidget *parent = nullptr);
    ~TMainForm() override;

    const QString &baseDir() const { return BaseDir; }
    // The files the creation sequence will load, where it will look for
    // them, and the name the short-text list has when its store is read:
    // what can be read ahead while the window is built.
    struct FilesToRead {
        QStringList listFiles;
        QString textStore;
        QByteArray textStoreList;
    };
    static FilesToRead filesToRead();

    // Another start in the same folder: the window comes up as it was before
    // it was minimized, in front and with the focus, as far as the window
    // manager lets it.
    void bringUp();

    // The short-text editor is created after the main window.
    void setEditForm(ShortTextEditor &editForm);

    std::vector<SequenceStep> creationSequence();
    std::vector<SequenceStep> closeSequence();

    // The desktop session ends or asks for a checkpoint, or the program is
    // told to end: the close sequence's saves, showing nothing and leaving
    // the window as it is. A failure is handed to report; false then.
    bool saveAtSessionEnd(const std::function<void(const QString &)> &report = {});

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose(QCloseEvent *event);
    void FormResize();

    void AddList1BtnClick() { page1.add(); }
    void EditList1BtnClick() { page1.edit(); }
    void DelList1BtnClick() { page1.deleteSelected(); }
    void UpList1BtnClick() { page1.moveUp(); }
    void DownList1BtnClick() { page1.moveDown(); }
    void CwList1BtnClick() { page1.copy(); }
    void ListBox1Click() { page1.showCurrentInHint(); }

    void AddList2BtnClick() { page2.add(); }
    void EditList2BtnClick() { page2.edit(); }
    void DelList2BtnClick() { page2.deleteSelected(); }
    void UpList2BtnClick() { page2.moveUp(); }
    void DownList2BtnClick() { page2.moveDown(); }
    void CwList2BtnClick() { page2.copy(); }
    void ListBox2Click() { page2.showCurrentInHint(); }

    void AddList3BtnClick() { page3.add(); }
    void EditList3BtnClick() { page3.edit(); }
    void DelList3BtnClick() { page3.deleteSelected(); }
    void UpList3BtnClick() { page3.moveUp(); }
    void DownList3BtnClick() { page3.moveDown(); }
    void CwList3BtnClick() { page3.copy(); }
    void ListBox3Click() { ShowSelectedTexts(); }
    void ShowSelectedTexts() { page3.showSelectedTexts(); }

    void TabSheet4Show() { game->seedFromClock(); }
    void Button2Click() { game->newGame(); }
    void Button1Click() { game->guess(); }
    void Button3Click() { game->giveUp(); }

    void MonthListChange() { calendar->monthChanged(); }
    void Edit1Change() { calendar->yearChanged(); }

    void connectHandlers();
    // The game, calendar and version pages are built when first shown.
    void buildTabSheet4();
    void buildTabSheet5();
    void buildTabSheet6();
    void onClick(QPushButton *button, void (TMainForm::*handler)());
    // The page's ▲ and ▼ are greyed while its list is filtered.
    void greyMovesWhileFiltered(TEntryListBox *list, QPushButton *up, QPushButton *down);
    void lendListKeysToTabs();
    void captureBaseDir();
    // The stored placement: outer bounds of the normal state, then the state.
    void applyPlacement(const Placement &placement);
    // The saves of the close sequence, with the placement they store.
    std::vector<SequenceStep> saveSequence(const std::function<Placement()> &placement);
    // The outer bounds of the normal state with the window's state.
    Placement notedPlacement() const;
    // The same, and the window returned to the normal state.
    Placement takeNormalPlacement();
    void loadListFile(EntryListModel &list, const QString &fileName);
    QString statePath(const QString &fileName) const;

    std::unique_ptr<Ui::TMainForm> ui;
    StateFiles &stateFiles;
    EntryListModel *list1;
    EntryListModel *list2;
    EntryListModel *list3;
    ClipboardCopy clipboard;
    EmoticonPage page1;
    EmoticonPage page2;
    ShortTextPage page3;
    ListBox3Store listBox3Store;
    std::unique_ptr<Ui::TabSheet4> gameUi;
    std::optional<GamePage> game;
    std::unique_ptr<Ui::TabSheet5> calendarUi;
    std::optional<CalendarPage> calendar;
    std::unique_ptr<Ui::TabSheet6> versionUi;
    QString BaseDir;
    OuterFrame outerFrame;
    // Left and top as read from the placement file.
    std::optional<QPoint> storedPosition;
};
