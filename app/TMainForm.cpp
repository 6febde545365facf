// SPDX-License-Identifier: MIT
#include "TMainForm.h"

#include "BaseDir.h"
#include "DeclaredLayout.h"
#include "Dialogs.h"
#include "EntryListModel.h"
#include "Failure.h"
#include "LayoutRules.h"
#include "ListGestures.h"
#include "ReachablePlace.h"
#include "StateFiles.h"
#include "TabStrip.h"
#include "ui_TMainForm.h"
#include "ui_TabSheet4.h"
#include "ui_TabSheet5.h"
#include "ui_TabSheet6.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>

namespace {

// The controls of the game, calendar and version pages, which are built when
// first shown: a stored short-text list may not take one of their names
// before that either.
const QList<QByteArray> controlsBuiltWhenShown{
    "ComboBox1", "ComboBox2", "ComboBox3", "AnsEdit", "Button1", "Button3", "Button2", "ListBox4",
    "GroupBox1", "MonthList", "Label2", "YearUpDown", "Edit1", "CCalendar1",
    "Image1", "Label1",
};

// Searches every descendant button of the page, not only its direct children, and returns the
// first whose default flag is set. It returns null when no button is marked default, and
// keyPressEvent then lets the key go on to QWidget.
QPushButton *defaultButtonOf(QWidget *page)
{
    const auto buttons = page->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        if (button->isDefault())
            return button;
    return nullptr;
}

// The declared layout is in place before the pages take their controls.
std::unique_ptr<Ui::TMainForm> declaredLayout(TMainForm *form)
{
    // This runs as the first member initializer, so every ui-> pointer the later initializers take
    // (DummyEdit, ListBox1 to ListBox3, Memo1) already points at a built widget. This holds only
    // while ui stays declared before clipboard and the pages.
    auto ui = std::make_unique<Ui::TMainForm>();
    setUpDeclaredLayout(*ui, *form);
    return ui;
}

} // namespace

// Member order carries the dependencies: ui first, then the three models parented to this window,
// then the clipboard and pages that borrow them, and outerFrame last. Handlers are connected
// before FormCreate so that the creation sequence, which runs last, finds them in place.
TMainForm::TMainForm(StateFiles &stateFiles, QWidget *parent)
    : QWidget(parent)
    , ui(declaredLayout(this))
    , stateFiles(stateFiles)
    , list1(new EntryListModel(this))
    , list2(new EntryListModel(this))
    , list3(new EntryListModel(this))
    , clipboard(*ui->DummyEdit)
    , page1(*ui->ListBox1, *list1, clipboard)
    , page2(*ui->ListBox2, *list2, clipboard)
    , page3(*ui->ListBox3, *list3, *ui->Memo1, clipboard)
    , listBox3Store(*ui->ListBox3, *list3)
    , outerFrame(*this, minimumWindowSize)
{
    // Set before the window is first shown: changing a top-level widget's flags while it is
    // visible would hide it again.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    ui->ListBox1->setModel(list1);
    ui->ListBox2->setModel(list2);
    ui->ListBox3->setModel(list3);
    // Only the two emoticon lists get a fixed row height; list3 keeps whatever height its model
    // otherwise gives.
    list1->setRowHeight(13);
    list2->setRowHeight(13);
    // Before the creation sequence: a stored short-text list may clear
    // ListBox3's click handler.
    connectHandlers();
    // Runs once now for the starting page; the currentChanged handler below repeats it on every
    // page change.
    lendListKeysToTabs();
    // The builders are stored, not run: each page builds its controls the first time it is shown.
    // That is why FormResize and FormShow check gameUi, calendarUi and game before touching them.
    ui->TabSheet4->setBuilder([this] { buildTabSheet4(); });
    ui->TabSheet5->setBuilder([this] { buildTabSheet5(); });
    ui->TabSheet6->setBuilder([this] { buildTabSheet6(); });

    // On a page change, the lent keys move to the new page's list and the pages are laid out again
    // at the current size.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        lendListKeysToTabs();
        runHandler([this] { FormResize(); });
    });
    // The filter lets eventFilter see TabSheet4's own show events, which seed the game from the
    // clock.
    ui->TabSheet4->installEventFilter(this);
    // Called with no report callback, so a failed save at session end shows nothing. The window is
    // also left in its state.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { saveAtSessionEnd(); });

    // The declared size is set first, so the window has a defined outer size when the placement
    // step yields nothing. applyPlacement replaces it when a placement is read.
    outerFrame.setOuterSize(declaredWindowSize);
    FormCreate();
}

// Defined here, where the Ui types are complete, so the unique_ptr members can destroy them.
TMainForm::~TMainForm() = default;

void TMainForm::setEditForm(ShortTextEditor &editForm)
{
    page3.setEditor(editForm);
}

void TMainForm::onClick(QPushButton *button, void (TMainForm::*handler)())
{
    // Every button click goes through runHandler. The handler is a member-function pointer, so one
    // helper serves all buttons.
    connect(button, &QPushButton::clicked, this, [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void TMainForm::connectHandlers()
{
    onClick(ui->AddList1Btn, &TMainForm::AddList1BtnClick);
    onClick(ui->EditList1Btn, &TMainForm::EditList1BtnClick);
    onClick(ui->DelList1Btn, &TMainForm::DelList1BtnClick);
    onClick(ui->UpList1Btn, &TMainForm::UpList1BtnClick);
    onClick(ui->DownList1Btn, &TMainForm::DownList1BtnClick);
    onClick(ui->CwList1Btn, &TMainForm::CwList1BtnClick);
    onClick(ui->AddList2Btn, &TMainForm::AddList2BtnClick);
    onClick(ui->EditList2Btn, &TMainForm::EditList2BtnClick);
    onClick(ui->DelList2Btn, &TMainForm::DelList2BtnClick);
    onClick(ui->UpList2Btn, &TMainForm::UpList2BtnClick);
    onClick(ui->DownList2Btn, &TMainForm::DownList2BtnClick);
    onClick(ui->CwList2Btn, &TMainForm::CwList2BtnClick);
    onClick(ui->AddList3Btn, &TMainForm::AddList3BtnClick);
    onClick(ui->EditList3Btn, &TMainForm::EditList3BtnClick);
    onClick(ui->DelList3Btn, &TMainForm::DelList3BtnClick);
    onClick(ui->UpList3Btn, &TMainForm::UpList3BtnClick);
    onClick(ui->DownList3Btn, &TMainForm::DownList3BtnClick);
    onClick(ui->CwList3Btn, &TMainForm::CwList3BtnClick);
    // Unlike onClick, these callbacks call the handler directly, not through runHandler.
    // connectListGestures receives them in the order add, edit, delete, copy, up, down.
    const auto button = [this](void (TMainForm::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    connectListGestures(*ui->ListBox1, page1,
                        {button(&TMainForm::AddList1BtnClick), button(&TMainForm::EditList1BtnClick),
                         button(&TMainForm::DelList1BtnClick), button(&TMainForm::CwList1BtnClick),
                         button(&TMainForm::UpList1BtnClick), button(&TMainForm::DownList1BtnClick)});
    connectListGestures(*ui->ListBox2, page2,
                        {button(&TMainForm::AddList2BtnClick), button(&TMainForm::EditList2BtnClick),
                         button(&TMainForm::DelList2BtnClick), button(&TMainForm::CwList2BtnClick),
                         button(&TMainForm::UpList2BtnClick), button(&TMainForm::DownList2BtnClick)});
    connectListGestures(*ui->ListBox3, page3,
                        {button(&TMainForm::AddList3BtnClick), button(&TMainForm::EditList3BtnClick),
                         button(&TMainForm::DelList3BtnClick), button(&TMainForm::CwList3BtnClick),
                         button(&TMainForm::UpList3BtnClick), button(&TMainForm::DownList3BtnClick)});
    // Each list's filterActiveChanged drives its own page's up and down buttons, so moving entries
    // by position is off while that list is filtered.
    greyMovesWhileFiltered(ui->ListBox1, ui->UpList1Btn, ui->DownList1Btn);
    greyMovesWhileFiltered(ui->ListBox2, ui->UpList2Btn, ui->DownList2Btn);
    greyMovesWhileFiltered(ui->ListBox3, ui->UpList3Btn, ui->DownList3Btn);
    connect(ui->ListBox1, &TEntryListBox::userSelectionChanged, this, [this] { runHandler([this] { ListBox1Click(); }); });
    connect(ui->ListBox2, &TEntryListBox::userSelectionChanged, this, [this] { runHandler([this] { ListBox2Click(); }); });
    connect(ui->ListBox3, &TEntryListBox::userSelectionChanged, this, [this] { runHandler([this] { ListBox3Click(); }); });
    // A filter drops what it hides from the selection: the preview follows.
    connect(ui->ListBox3, &TEntryListBox::filterTextChanged, this,
            [this] { runHandler([this] { page3.showFilteredSelection(); }); });
}

void TMainForm::buildTabSheet4()
{
    // gameUi is declared before game, so game, which holds references into these widgets, is
    // destroyed first.
    gameUi = std::make_unique<Ui::TabSheet4>();
    setUpDeclaredLayout(*gameUi, *ui->TabSheet4);
    game.emplace(std::array{gameUi->ComboBox1, gameUi->ComboBox2, gameUi->ComboBox3}, *gameUi->AnsEdit,
                 *gameUi->ListBox4);
    // As the window's show would have set them.
    game->presetSelectors();
    onClick(gameUi->Button2, &TMainForm::Button2Click);
    onClick(gameUi->Button1, &TMainForm::Button1Click);
    onClick(gameUi->Button3, &TMainForm::Button3Click);
    // Lays the new ListBox4 out at once: FormResize skipped it while gameUi was null.
    runHandler([this] { FormResize(); });
}

void TMainForm::buildTabSheet5()
{
    calendarUi = std::make_unique<Ui::TabSheet5>();
    setUpDeclaredLayout(*calendarUi, *ui->TabSheet5);
    calendar.emplace(*calendarUi->MonthList, *calendarUi->YearUpDown, *calendarUi->CCalendar1);
    // Selectors left blank beside a grid that shows today would be wrong.
    runHandler([this] { calendar->setSelectorsFromGrid(); });
    // Connected after setSelectorsFromGrid, so presetting the selectors runs neither change
    // handler. activated also fires only on user choices.
    connect(calendarUi->MonthList, &QComboBox::activated, this, [this] { runHandler([this] { MonthListChange(); }); });
    // The spin box's own text signal: it also tells its steps, which the year
    // field's line edit does not.
    connect(calendarUi->YearUpDown, &QSpinBox::textChanged, this, [this] { runHandler([this] { Edit1Change(); }); });
    // Lays the new calendar controls out now; FormResize skipped them while calendarUi was null.
    runHandler([this] { FormResize(); });
}

void TMainForm::buildTabSheet6()
{
    // The version page gets no handlers and takes no part in FormResize. Its Ui object is only
    // kept alive here.
    versionUi = std::make_unique<Ui::TabSheet6>();
    setUpDeclaredLayout(*versionUi, *ui->TabSheet6);
}

void TMainForm::greyMovesWhileFiltered(TEntryListBox *list, QPushButton *up, QPushButton *down)
{
    // The lambda captures only the two buttons. Using this as the context ends the connection with
    // the window.
    connect(list, &TEntryListBox::filterActiveChanged, this, [up, down](bool active) {
        up->setEnabled(!active);
        down->setEnabled(!active);
    });
}

// The focus starts on the tabs; the page's list keys work from there too, on
// the page's list, without a click into it first.
void TMainForm::lendListKeysToTabs()
{
    // Actions lent earlier are taken back first, so the strip holds only the current list's
    // actions. Without this, a key on the tabs would reach every list visited so far.
    TabStrip *tabs = ui->PageControl1->strip();
    const QList<QAction *> lent = tabs->actions();
    for (QAction *action : lent)
        tabs->removeAction(action);
    const std::array<QWidget *, 3> lists{ui->ListBox1, ui->ListBox2, ui->ListBox3};
    const int page = ui->PageControl1->currentIndex();
    // With no current page (-1), or on a page without a list (index 3 and up), the strip is left
    // with no lent actions.
    if (page >= 0 && page < int(lists.size()))
        tabs->addActions(lists[size_t(page)]->actions());
}

QString TMainForm::statePath(const QString &fileName) const
{
    // Rests on BaseDir, which captureBaseDir sets in the first creation step; every file step
    // comes after it for that reason.
    return stateFilePath(BaseDir, fileName);
}

std::vector<SequenceStep> TMainForm::creationSequence()
{
    return {
        {QStringLiteral("BaseDir"), [this] { captureBaseDir(); }},
        {QStringLiteral("list1.dat"), [this] { loadListFile(*list1, QStringLiteral("list1.dat")); }},
        {QStringLiteral("list2.dat"), [this] { loadListFile(*list2, QStringLiteral("list2.dat")); }},
        {QStringLiteral("list3.dat"),
         [this] {
             // The sink lives only for this step and is dropped when the load returns.
             const std::unique_ptr<TextStoreSink> sink = listBox3Store.sink();
             StoreNames names = listBox3Store.names();
             // names is a local copy, so adding the lazily built controls here leaves
             // listBox3Store's own names unchanged.
             names.componentNames += controlsBuiltWhenShown;
             stateFiles.loadTextStore(statePath(QStringLiteral("list3.dat")), names, *sink);
         }},
        {QStringLiteral("kimarune.ini"),
         [this] {
             // When loadPlacement gives no placement, the window keeps the declared size set in
             // the constructor.
             if (const std::optional<Placement> placement = stateFiles.loadPlacement(statePath(QStringLiteral("kimarune.ini"))))
                 applyPlacement(*placement);
         }},
    };
}

std::vector<SequenceStep> TMainForm::closeSequence()
{
    // Differs from the session-end save only in the placement it stores: takeNormalPlacement also
    // returns the window to its normal state.
    return saveSequence([this] { return takeNormalPlacement(); });
}

std::vector<SequenceStep> TMainForm::saveSequence(const std::function<Placement()> &placement)
{
    // placement is captured by copy into the last step, since the returned steps run after this
    // call has returned.
    return {
        {QStringLiteral("list1.dat"),
         [this] { stateFiles.saveListFile(statePath(QStringLiteral("list1.dat")), list1->entries()); }},
        {QStringLiteral("list2.dat"),
         [this] { stateFiles.saveListFile(statePath(QStringLiteral("list2.dat")), list2->entries()); }},
        {QStringLiteral("list3.dat"),
         [this] {
             // content() and entries() are read when the step runs, not when the sequence is
             // built, so later edits are saved.
             stateFiles.saveTextStore(statePath(QStringLiteral("list3.dat")), listBox3Store.content(),
                                      listBox3Store.entries());
         }},
        {QStringLiteral("kimarune.ini"),
         [this, placement] { stateFiles.savePlacement(statePath(QStringLiteral("kimarune.ini")), placement); }},
    };
}

void TMainForm::loadListFile(EntryListModel &list, const QString &fileName)
{
    // Only the entries of what loadListFile returns are kept.
    list.setEntries(stateFiles.loadListFile(statePath(fileName)).entries);
}

void TMainForm::FormCreate()
{
    // Runs inside the constructor, so an exception box can appear before the window is ever shown.
    runSequence(creationSequence(), [](const QString &message) { Dialogs::current().exceptionBox(message); });
}

void TMainForm::FormShow()
{
    // game exists only once TabSheet4 has been built; before that, buildTabSheet4 presets the
    // selectors itself.
    if (game)
        game->presetSelectors();
}

void TMainForm::FormClose(QCloseEvent *event)
{
    const bool saved =
        runSequence(closeSequence(), [](const QString &message) { Dialogs::current().exceptionBox(message); });
    // The close is accepted only when runSequence reports success; otherwise the window stays open
    // with its unsaved lists.
    event->setAccepted(saved);
}

bool TMainForm::saveAtSessionEnd(const std::function<void(const QString &)> &report)
{
    // The session may go on after a checkpoint: the window stays as it is.
    return runSequence(saveSequence([this] { return notedPlacement(); }),
                       [&report](const QString &message) {
                           // With no report, failures are dropped, but the return value still
                           // tells whether the saves succeeded.
                           if (report)
                               report(message);
                       });
}

TMainForm::FilesToRead TMainForm::filesToRead()
{
    // Works out the same base directory captureBaseDir will, from the current directory and
    // without a window, so the files can be read ahead. A change of current directory in between
    // would make the two differ.
    const QString baseDir = baseDirFor(QDir::currentPath());
    return {{stateFilePath(baseDir, QStringLiteral("list1.dat")), stateFilePath(baseDir, QStringLiteral("list2.dat"))},
            stateFilePath(baseDir, QStringLiteral("list3.dat")),
            QByteArrayLiteral("ListBox3")};
}

void TMainForm::captureBaseDir()
{
    // Taken once, at creation; later changes of the current directory do not move the state files.
    BaseDir = baseDirFor(QDir::currentPath());
    // Leftovers are cleared in the folder that holds list1.dat.
    stateFiles.removeLeftovers(QFileInfo(statePath(QStringLiteral("list1.dat"))).absolutePath());
}

void TMainForm::bringUp()
{
    // Maximized stays maximized; a normal window returns to the bounds
    // OuterFrame keeps for it.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TMainForm::applyPlacement(const Placement &stored)
{
    // Noted before any clamping, so on Wayland the file keeps the place it held even when the
    // shown place was pulled into reach.
    storedPosition = QPoint(stored.left, stored.top);
    const Placement placement = withinWindowRange(stored);
    QList<ScreenArea> screens;
    // Each screen's full area, available area and pixel ratio go to withinReach.
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()});
    // The size below the minimum is made good by the frame; the place only
    // needs the caption in reach.
    const QSize size = QSize(placement.width, placement.height).expandedTo(minimumWindowSize);
    // Only the top-left of this rectangle is used; the size set next is the stored one. For
    // example, a stored 100×80 against a 300×200 minimum has its place checked as a 300×200
    // rectangle, while the outer size is still set to 100×80.
    const QRect outer = withinReach(QRect(QPoint(placement.left, placement.top), size), screens);
    outerFrame.setOuterSize(QSize(placement.width, placement.height));
    outerFrame.setOuterPosition(outer.topLeft());
    repaint();
    switch (placement.state) {
    case Placement::Normal:
        setWindowState(Qt::WindowNoState);
        break;
    case Placement::Minimized:
        setWindowState(Qt::WindowMinimized);
        break;
    case Placement::Maximized:
        // Shown first at its normal bounds, so that the window manager
        // returns it there when it is restored.
        outerFrame.whenFramed([this] { setWindowState(Qt::WindowMaximized); });
        break;
    }
}

Placement TMainForm::notedPlacement() const
{
    const Qt::WindowStates states = windowState();
    // Minimized wins when both flags are set. A maximize still waiting for its frame counts as
    // maximized, so a window closed in that gap is stored as it was read.
    const Placement::State noted = states & Qt::WindowMinimized                             ? Placement::Minimized
                                   : states & Qt::WindowMaximized || outerFrame.awaitingFrame() ? Placement::Maximized
                                                                                                : Placement::Normal;
    // The normal bounds are used even while maximized or minimized, so the next start can restore
    // to them.
    const QRect outer = outerFrame.normalBounds();
    // A Wayland client is never told where its window is: the stored place
    // stays as it was.
    const QPoint place = QGuiApplication::platformName() == QLatin1String("wayland")
                             ? storedPosition.value_or(outer.topLeft())
                             : outer.topLeft();
    return {outer.width(), outer.height(), place.x(), place.y(), noted};
}

Placement TMainForm::takeNormalPlacement()
{
    // Noted before the state changes, so the stored state is the one the window was in.
    const Placement placement = notedPlacement();
    // Drops a pending maximize, so it cannot fire after the window is returned to the normal
    // state.
    outerFrame.whenFramed(nullptr);
    setWindowState(Qt::WindowNoState);
    repaint();
    return placement;
}

void TMainForm::FormResize()
{
    // Every page at the size the page control gives its pages, shown or not:
    // the control fills the window.
    const QSize pageSize = ui->PageControl1->pageSizeFor(size());

    // Each row's order must match layout.listPages[page].buttons, since the results are written
    // back by the same index.
    const std::array<std::array<QPushButton *, 6>, 3> buttons{{
        {ui->AddList1Btn, ui->EditList1Btn, ui->DelList1Btn, ui->CwList1Btn, ui->UpList1Btn, ui->DownList1Btn},
        {ui->AddList2Btn, ui->EditList2Btn, ui->DelList2Btn, ui->CwList2Btn, ui->UpList2Btn, ui->DownList2Btn},
        {ui->AddList3Btn, ui->EditList3Btn, ui->DelList3Btn, ui->CwList3Btn, ui->UpList3Btn, ui->DownList3Btn},
    }};
    const std::array<QWidget *, 3> lists{ui->ListBox1, ui->ListBox2, ui->ListBox3};

    PageLayout layout;
    for (size_t page = 0; page < 3; ++page) {
        layout.listPages[page].page = pageSize;
        for (size_t b = 0; b < 6; ++b)
            layout.listPages[page].buttons[b] = buttons[page][b]->geometry();
        layout.listPages[page].list = lists[page]->geometry();
    }
    layout.memo1 = ui->Memo1->geometry();
    layout.page4 = pageSize;
    layout.page5 = pageSize;
    // A page not built yet is laid out when it is built.
    if (gameUi)
        layout.listBox4 = gameUi->ListBox4->geometry();
    if (calendarUi) {
        layout.groupBox1 = calendarUi->GroupBox1->geometry();
        layout.monthList = calendarUi->MonthList->geometry();
        layout.calendar = calendarUi->CCalendar1->geometry();
    }

    // The rules rewrite layout in place; the loops below write the results back to the widgets.
    applyLayoutRules(layout);

    for (size_t page = 0; page < 3; ++page) {
        for (size_t b = 0; b < 6; ++b)
            buttons[page][b]->setGeometry(layout.listPages[page].buttons[b]);
        lists[page]->setGeometry(layout.listPages[page].list);
    }
    ui->Memo1->setGeometry(layout.memo1);
    // monthList's geometry goes into the rules but is never written back.
    if (gameUi)
        gameUi->ListBox4->setGeometry(layout.listBox4);
    if (calendarUi) {
        calendarUi->GroupBox1->setGeometry(layout.groupBox1);
        calendarUi->CCalendar1->setGeometry(layout.calendar);
    }

    // Repaints at once rather than waiting for the event loop.
    ui->PageControl1->repaint();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Called after the base handling, so size() already holds the new size.
    runHandler([this] { FormResize(); });
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only shows the program makes count: a spontaneous show from the window system, as on
    // restoring a minimized window, does not reseed the game.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched == ui->TabSheet4)
        runHandler([this] { TabSheet4Show(); });
    return QWidget::eventFilter(watched, event);
}

void TMainForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // As for TabSheet4, a spontaneous show does not run FormShow.
    if (!event->spontaneous())
        runHandler([this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // FormClose decides whether the event is accepted.
    FormClose(event);
}

// Enter presses the default button of the page on show; controls that use
// Enter themselves (buttons, the memo, an open drop-down) never pass it here.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier; masking it out lets that key count as plain, while
    // Shift+Enter or Ctrl+Enter passes on.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // The preview is a memo: Enter is its own even while it is read-only.
    const bool memoHasFocus = qobject_cast<QPlainTextEdit *>(focusWidget()) != nullptr;
    if (enter && plain && !memoHasFocus) {
        if (QPushButton *button = defaultButtonOf(ui->PageControl1->currentWidget())) {
            // animateClick shows the press and emits clicked after a short delay, so the handler
            // runs through the button's usual connection.
            button->animateClick();
            return;
        }
    }
    // Reached when Enter is not plain, the memo has the focus or the page has no default button:
    // the base class handles the key as usual.
    QWidget::keyPressEvent(event);
}
