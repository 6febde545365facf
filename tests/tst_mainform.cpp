// SPDX-License-Identifier: MIT
#include "AppError.h"
#include "Application.h"
#include "ConfirmingEditor.h"
#include "EntryListModel.h"
#include "FakeDialogs.h"
#include "FontSubstitutes.h"
#include "StateFilesOnDisk.h"
#include "TCCalendar.h"
#include "TMainForm.h"
#include "TPageControl.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QSpinBox>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>

#include <ctime>
#include <memory>

namespace {

// Throws AppError when it gets a QEvent::User event and passes every other event to QObject, so
// the test can raise a failure in the middle of event delivery.
class ThrowingObject : public QObject {
public:
    bool event(QEvent *event) override
    {
        // The test later expects exactly this message text in the fake dialogs' list of
        // exceptions.
        if (event->type() == QEvent::User)
            throw AppError(AppError::Kind::Other, QStringLiteral("壊れました"));
        return QObject::event(event);
    }
};

} // namespace

// init gives each test a fresh form and fresh fake dialogs, and cleanup destroys them, so no state
// carries over from one test to the next.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void declaresTheWindow();
    void declaredFacesShowInTheInstalledOnes_data();
    void declaredFacesShowInTheInstalledOnes();
    void fontsAreInPixelsAsDeclared_data();
    void fontsAreInPixelsAsDeclared();
    void listRowsKeepTheTopsOfTheirMarks();
    void hintsComeFromTheNearestAncestor_data();
    void hintsComeFromTheNearestAncestor();
    void enterPressesTheDefaultButtonOfThePageOnShow();
    void mnemonicsWorkOnThePageOnShowOnly();
    void ctrlTabTurnsThePagesFromAnyControl_data();
    void ctrlTabTurnsThePagesFromAnyControl();
    void resizeFitsEveryPage_data();
    void resizeFitsEveryPage();
    void failureInAnEventReachesTheExceptionBox();
    void emoticonPageButtonsWorkOnTheirOwnList_data();
    void emoticonPageButtonsWorkOnTheirOwnList();
    void shortTextPageButtonsUseTheEditorAndThePreview();
    void newEntryIsScrolledIntoView_data();
    void newEntryIsScrolledIntoView();
    void historyLinesStayReadableToTheirEnd();
    void gameSelectorsArePresetOnShow();
    void showingTheGameTwiceInASecondDealsTheSameAnswer();
    void calendarSelectorsShowTheGridsMonthAndYear();
    void yearFieldStopsAtItsLimits_data();
    void yearFieldStopsAtItsLimits();
    void yearFieldTakesAnInputMethodsDigits_data();
    void yearFieldTakesAnInputMethodsDigits();

private:
    // Finds a descendant of the form by object name and type; Q_ASSERT stops a debug build when
    // the name is missing, while a release build gets a null pointer back.
    template <typename T>
    T *child(const char *name) const
    {
        T *widget = form->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }
    // The page control; tests use its page indexes 0 to 5.
    QTabWidget *pages() const { return child<QTabWidget>("PageControl1"); }
    // The game, calendar and version pages build their controls when first shown.
    void showEveryPage() const
    {
        // Returns to page 0 at the end, so the test starts again from the first page.
        for (int page = 0; page < pages()->count(); ++page)
            pages()->setCurrentIndex(page);
        pages()->setCurrentIndex(0);
    }
    // Reads the display text of column 0 of every row of the named list's model; an empty model
    // gives an empty list.
    QStringList rows(const char *list) const
    {
        QStringList texts;
        const QAbstractItemModel *model = child<QListView>(list)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
        return texts;
    }
    // Clicks the centre of the row's visual rectangle on the viewport, so modifiers such as Ctrl
    // change the selection as they would for a user's click.
    void clickRow(const char *list, int row, Qt::KeyboardModifiers modifiers = {})
    {
        auto *view = child<QListView>(list);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers,
                          view->visualRect(view->model()->index(row, 0)).center());
    }
    // A real mouse click, so the button emits clicked as it would for a user.
    void press(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    // Created before the form in init and reset after it in cleanup.
    std::unique_ptr<FakeDialogs> dialogs;
    // The same object is passed to every form this test object creates.
    StateFilesOnDisk stateFiles;
    std::unique_ptr<TMainForm> form;
};

void MainFormTest::init()
{
    // Made before the form, so exception boxes shown while the form is being built end up in the
    // fake dialogs; the next lines drop them.
    dialogs = std::make_unique<FakeDialogs>();
    form = std::make_unique<TMainForm>(stateFiles);
    dialogs->exceptions.clear(); // no state files here
    form->show();
    // Keyboard, focus and tooltip tests need the form to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void MainFormTest::cleanup()
{
    // The form goes first, while the fake dialogs still exist.
    form.reset();
    dialogs.reset();
}

void MainFormTest::declaresTheWindow()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("ぽけろっと"));
    QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(pages()->currentIndex(), 0);
    // Six pages; several tests below assume this count, for example the wrap-around in
    // ctrlTabTurnsThePagesFromAnyControl.
    QCOMPARE(pages()->count(), 6);
    // DummyEdit exists but is never on show.
    QVERIFY(!child<QWidget>("DummyEdit")->isVisible());
    // Not built before their pages are first shown.
    for (const char *control : {"ComboBox1", "MonthList", "Label1"})
        QVERIFY2(!form->findChild<QWidget *>(QLatin1String(control)), control);
    showEveryPage();
    // Even with its page built and shown, the answer field stays hidden.
    QVERIFY(!child<QWidget>("AnsEdit")->isVisible());
    // The year field is the spin box's own line edit.
    QCOMPARE(child<QLineEdit>("Edit1")->maxLength(), 4);
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("Version 1.10"));
    // The layout's face names show in the installed Japanese faces.
    QVERIFY(QFontInfo(child<QWidget>("ListBox1")->font()).family().startsWith(QLatin1String("IPA")));
    QVERIFY(QFontInfo(child<QWidget>("ComboBox1")->font()).family().startsWith(QLatin1String("IPA")));
    QVERIFY(QFontInfo(form->font()).family().startsWith(QLatin1String("IPA")));
}

// Pairs each declared face name with the family it should resolve to, once plain and once bold.
void MainFormTest::declaredFacesShowInTheInstalledOnes_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("bold");
    for (const bool bold : {false, true}) {
        QTest::addRow("ＭＳ ゴシック%s", bold ? ", bold" : "") << "ＭＳ ゴシック" << "IPAGothic" << bold;
        QTest::addRow("ＭＳ Ｐゴシック%s", bold ? ", bold" : "") << "ＭＳ Ｐゴシック" << "IPAPGothic" << bold;
        QTest::addRow("ＭＳ 明朝%s", bold ? ", bold" : "") << "ＭＳ 明朝" << "IPAMincho" << bold;
    }
}

// Each declared name shows in its own installed face, at every size, and
// keeps its name; text the face lacks still finds another.
void MainFormTest::declaredFacesShowInTheInstalledOnes()
{
    QFETCH(QString, declared);
    QFETCH(QString, installed);
    QFETCH(bool, bold);
    // The sizes include every pixel size the controls declare (8, 12, 13 and 16) and a large one.
    for (const int pixels : {8, 12, 13, 16, 40}) {
        QFont font(declared);
        font.setPixelSize(pixels);
        font.setBold(bold);
        // family() keeps the declared name; only QFontInfo reports the face that was actually
        // matched.
        QCOMPARE(font.family(), declared);
        QCOMPARE(QFontInfo(font).family(), installed);
        // The matched face must give the exact pixel size, with no rounding to another size.
        QCOMPARE(QFontInfo(font).pixelSize(), pixels);
        // ω is in the face; ☺ is not, and must come from another, not as a box.
        const QRawFont face = QRawFont::fromFont(font);
        QVERIFY(face.supportsCharacter(QChar(u'ω')));
        QVERIFY(!face.supportsCharacter(QChar(u'☺')));
        QTextLayout layout(QStringLiteral("☺"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // A single character must come out as one run.
        QCOMPARE(runs.size(), 1);
        // That run must use a fallback face, because the installed face does not have the
        // character.
        QVERIFY(runs.first().rawFont().familyName() != installed);
        // Glyph index 0 is the missing-glyph box in standard font files, so any other index means
        // a real glyph was found.
        QVERIFY(runs.first().glyphIndexes().value(0) != 0);
    }
}

// For each control, the pixel size, the declared face name and the weight it must carry.
void MainFormTest::fontsAreInPixelsAsDeclared_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    // "MainForm" stands for the form itself, which findChild cannot return.
    QTest::newRow("window") << "MainForm" << 12 << "ＭＳ Ｐゴシック" << false;
    QTest::newRow("a button with the window's font") << "AddList1Btn" << 12 << "ＭＳ Ｐゴシック" << false;
    QTest::newRow("list 1") << "ListBox1" << 13 << "ＭＳ 明朝" << false;
    QTest::newRow("list 2") << "ListBox2" << 13 << "ＭＳ 明朝" << false;
    QTest::newRow("short-text list") << "ListBox3" << 12 << "ＭＳ 明朝" << false;
    QTest::newRow("preview") << "Memo1" << 12 << "ＭＳ 明朝" << false;
    QTest::newRow("arrow button") << "DownList2Btn" << 8 << "ＭＳ Ｐゴシック" << false;
    QTest::newRow("game selector") << "ComboBox3" << 16 << "ＭＳ ゴシック" << false;
    QTest::newRow("year label") << "Label2" << 16 << "ＭＳ Ｐゴシック" << false;
    QTest::newRow("calendar") << "CCalendar1" << 12 << "ＭＳ Ｐゴシック" << false;
    QTest::newRow("version label") << "Label1" << 13 << "ＭＳ ゴシック" << true;
}

void MainFormTest::fontsAreInPixelsAsDeclared()
{
    QFETCH(QString, control);
    QFETCH(int, pixels);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    showEveryPage();
    // findChild searches only descendants, so the form itself is picked by hand.
    const QWidget *widget = control == "MainForm" ? form.get() : form->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().family(), face);
    QCOMPARE(widget->font().bold(), bold);
}

// A row grows to its line where the declared height is lower; the declared
// height stays the list's own (ListBox3 stores it). tst_listglyphs compares
// the ink of every glyph with the text drawn unclipped.
void MainFormTest::listRowsKeepTheTopsOfTheirMarks()
{
    // Each list is paired with its declared row height: 13, 13 and 12 pixels.
    for (const auto &[name, declared] : {std::pair{"ListBox1", 13}, std::pair{"ListBox2", 13}, std::pair{"ListBox3", 12}}) {
        auto *view = child<QListView>(name);
        auto *model = static_cast<EntryListModel *>(view->model());
        model->append("(\xDF\x81\x4F^)");
        const QModelIndex row = model->index(0, 0);
        // The model still reports the declared height as its size hint.
        QCOMPARE(row.data(Qt::SizeHintRole).toSize().height(), declared);
        // The row on screen is taller than one line of the list's font, so it has grown to fit its
        // line.
        QVERIFY2(view->visualRect(row).height() > QFontMetrics(view->font()).height(), name);
        const QFontMetrics metrics(view->font());
        // ascent plus the ink's top (negative above the baseline) is at least 0 only when no ink
        // rises above the ascent; for example, ascent 11 and top −10 give 1.
        QVERIFY2(metrics.ascent() + metrics.tightBoundingRect(row.data().toString()).top() >= 0, name);
    }
}

// For each control, the page to show first and the tooltip that must appear; an empty control name
// means the tab strip.
void MainFormTest::hintsComeFromTheNearestAncestor_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("hint");
    QTest::newRow("own hint") << "AddList1Btn" << 0 << "リストに顔文字を追加します";
    QTest::newRow("list 1 shows its page's") << "ListBox1" << 0 << "顔文字を扱えます";
    QTest::newRow("list 2 shows its page's") << "ListBox2" << 1 << "顔文字を扱えます";
    QTest::newRow("short-text list") << "ListBox3" << 2 << "短文を選択します";
    QTest::newRow("game selector") << "ComboBox1" << 3 << "文字当てゲーム";
    QTest::newRow("game history") << "ListBox4" << 3 << "文字当てゲーム";
    QTest::newRow("label in group box") << "Label2" << 4 << "カレンダー";
    QTest::newRow("month list") << "MonthList" << 4 << "月を選択します";
    QTest::newRow("year field") << "Edit1" << 4 << "年号を選択します";
    // The arrows have no hint of their own, so they show the page's hint and not the year field's.
    QTest::newRow("year arrows show the page's") << "YearUpDown" << 4 << "カレンダー";
    QTest::newRow("version label") << "Label1" << 5 << "制作情報です";
    QTest::newRow("tab strip") << "" << 0 << "使用する項目を選択してください";
}

void MainFormTest::hintsComeFromTheNearestAncestor()
{
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(QString, hint);

    // The page is shown first, so controls built on first showing exist before the lookup.
    pages()->setCurrentIndex(page);
    // An empty name picks the tab bar inside the page control.
    QWidget *target = control.isEmpty() ? static_cast<QWidget *>(pages()->findChild<QTabBar *>())
                                        : form->findChild<QWidget *>(control);
    QVERIFY(target);
    // Scroll areas get mouse events on their viewport, so the help event goes there, as a hover
    // would.
    if (auto *view = qobject_cast<QAbstractScrollArea *>(target))
        target = view->viewport();
    // The position is (2, 2) inside the target, given both locally and in global coordinates.
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    // QTRY waits while the event loop runs; hiding the tip afterwards means the next data row
    // starts with no tooltip shown.
    QTRY_COMPARE(QToolTip::text(), hint);
    QToolTip::hideText();
}

void MainFormTest::enterPressesTheDefaultButtonOfThePageOnShow()
{
    // Spies on the copy buttons of pages 1 and 3 and the add button of page 1, to count which
    // buttons Enter presses.
    QSignalSpy copy1(child<QPushButton>("CwList1Btn"), &QPushButton::clicked);
    QSignalSpy add1(child<QPushButton>("AddList1Btn"), &QPushButton::clicked);
    QSignalSpy copy3(child<QPushButton>("CwList3Btn"), &QPushButton::clicked);

    child<QWidget>("ListBox1")->setFocus();
    // Return in list 1 presses page 1's default button, the copy button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // QTRY because a press made with the keyboard emits clicked only after its click animation
    // ends.
    QTRY_COMPARE(copy1.count(), 1);

    // The copy button stays the default after it has had the focus itself,
    // by a click or by the keyboard.
    press("CwList1Btn");
    QTRY_COMPARE(copy1.count(), 2);
    clickRow("ListBox1", 0);
    // Tab from the list reaches the copy button, and Backtab returns to the list, so the button
    // has had keyboard focus in between.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("CwList1Btn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("ListBox1"));
    QVERIFY(child<QPushButton>("CwList1Btn")->isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(copy1.count(), 3);
    copy1.clear();

    // Shift+Enter presses nothing; a focused button presses itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    child<QWidget>("AddList1Btn")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(add1.count(), 1);
    // Still 0: neither Shift+Return nor Return on the focused add button pressed the copy button.
    QCOMPARE(copy1.count(), 0);
    child<QWidget>("CwList1Btn")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(copy1.count(), 1);

    pages()->setCurrentIndex(2);
    child<QWidget>("ListBox3")->setFocus();
    // The keypad's Enter presses the default button too, here on page 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTRY_COMPARE(copy3.count(), 1);
    // The preview takes the Enter itself.
    child<QWidget>("Memo1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(300); // longer than a button's animated click
    QCOMPARE(copy3.count(), 1);

    // Page 4 has no default button.
    pages()->setCurrentIndex(3);
    child<QWidget>("ListBox4")->setFocus();
    QSignalSpy guess(child<QPushButton>("Button1"), &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(300); // longer than a button's animated click
    QCOMPARE(guess.count(), 0);
    // Return with no default button leaves the copy buttons of the other pages untouched as well.
    QCOMPARE(copy1.count(), 1);
    QCOMPARE(copy3.count(), 1);
}

void MainFormTest::mnemonicsWorkOnThePageOnShowOnly()
{
    // On each of the first three pages, Alt+D must click the delete button of that page only.
    for (int page = 0; page < 3; ++page) {
        pages()->setCurrentIndex(page);
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int list = 1; list <= 3; ++list)
            spies.push_back(std::make_unique<QSignalSpy>(
                child<QPushButton>(QStringLiteral("DelList%1Btn").arg(list).toLatin1()), &QPushButton::clicked));
        // Sent to the form, not to a control, so any control of the page on show could be focused.
        QTest::keyClick(form.get(), Qt::Key_D, Qt::AltModifier);
        for (int list = 0; list < 3; ++list)
            QTRY_COMPARE(spies[list]->count(), list == page ? 1 : 0);
    }
}

// Page to start from and control to focus; an empty name means the tab bar, and the last page
// checks the wrap back to page 0.
void MainFormTest::ctrlTabTurnsThePagesFromAnyControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("list 1") << 0 << "ListBox1";
    QTest::newRow("a button") << 1 << "AddList2Btn";
    QTest::newRow("short-text preview") << 2 << "Memo1";
    QTest::newRow("game selector") << 3 << "ComboBox2";
    QTest::newRow("month list") << 4 << "MonthList";
    QTest::newRow("calendar grid") << 4 << "CCalendar1";
    QTest::newRow("tab strip on the last page") << 5 << "";
}

void MainFormTest::ctrlTabTurnsThePagesFromAnyControl()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    pages()->setCurrentIndex(page);
    QWidget *focus = control.isEmpty() ? static_cast<QWidget *>(pages()->findChild<QTabBar *>())
                                       : form->findChild<QWidget *>(control);
    focus->setFocus();
    // Focus can arrive only after events are processed, so this waits until it does.
    QTRY_VERIFY(focus->hasFocus());
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    // Wraps around: from page 5, (5 + 1) % 6 gives page 0.
    QCOMPARE(pages()->currentIndex(), (page + 1) % 6);
    // Sent to whatever has focus now, because the control focused before is on a page that is no
    // longer shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages()->currentIndex(), page);
}

void MainFormTest::resizeFitsEveryPage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("builtBefore");
    QTest::newRow("large") << QSize(900, 700) << true;
    QTest::newRow("wide and low") << QSize(800, 300) << true;
    // Same size, but the lazily built pages are created only after the resize and must still fit.
    QTest::newRow("large, pages built after") << QSize(900, 700) << false;
}

void MainFormTest::resizeFitsEveryPage()
{
    QFETCH(QSize, size);
    QFETCH(bool, builtBefore);
    if (builtBefore)
        showEveryPage();
    form->resize(size);
    // Pages not on show are laid out for the new size too, before they show.
    QTRY_COMPARE(form->size(), size);
    // Expected geometries are derived from the page size the page control computes for this form
    // size.
    const QSize computed = static_cast<TPageControl *>(pages())->pageSizeFor(size);
    // Checked while page 3 has not been shown: the list is half of the page height minus 16; a
    // 600-pixel page gives 292.
    QCOMPARE(child<QWidget>("ListBox3")->height(), (computed.height() - 16) / 2);
    if (builtBefore) {
        // The group box is 32 pixels narrower and 16 pixels lower than the page, for example
        // 16-pixel side margins and 8 at the top and bottom.
        QCOMPARE(child<QWidget>("GroupBox1")->size(), computed - QSize(32, 16));
        // QRect's bottom() is inclusive, hence the + 1: the list ends 8 pixels above the bottom of
        // the page.
        QCOMPARE(child<QWidget>("ListBox4")->geometry().bottom() + 1, computed.height() - 8);
    }
    // Every page, once shown, must be wider than 500 pixels; both test sizes are at least 800
    // wide.
    for (int index = 0; index < 6; ++index) {
        pages()->setCurrentIndex(index);
        QTRY_COMPARE(pages()->currentWidget()->size().width() > 500, true);
    }
    pages()->setCurrentIndex(0);
    const QSize page = pages()->currentWidget()->size();
    for (const char *button : {"AddList1Btn", "DownList2Btn", "CwList3Btn"})
        QCOMPARE(child<QWidget>(button)->geometry().right() + 1, page.width() - 6);
    // 96 pixels are kept for the buttons and 6 pixels of margin on each side; a page 880 wide
    // gives a list 772 wide.
    QCOMPARE(child<QWidget>("ListBox1")->geometry(), QRect(6, 8, page.width() - 96 - 12, page.height() - 16));
    const int half = (page.height() - 16) / 2;
    QCOMPARE(child<QWidget>("ListBox3")->height(), half);
    // The preview sits right below the short-text list and has the same half height.
    QCOMPARE(child<QWidget>("Memo1")->geometry(), QRect(6, 8 + half, page.width() - 96 - 12, half));
    QCOMPARE(child<QWidget>("ListBox4")->geometry().bottom() + 1, page.height() - 8);
    QCOMPARE(child<QWidget>("GroupBox1")->geometry(), QRect(16, 8, page.width() - 32, page.height() - 16));
    // The calendar is 64 pixels narrower than the page and 60 pixels shorter than the page height
    // minus 16.
    QCOMPARE(child<QWidget>("CCalendar1")->size(), QSize(page.width() - 64, page.height() - 16 - 60));
}

// The safety net of the event loop: a failure shows the box and the program goes on.
void MainFormTest::failureInAnEventReachesTheExceptionBox()
{
    ThrowingObject object;
    QEvent event(QEvent::User);
    // The failed delivery must return false and leave exactly this one message in the fake
    // dialogs, and execution continues after it.
    QCOMPARE(QApplication::sendEvent(&object, &event), false);
    QCOMPARE(dialogs->exceptions, QStringList{QStringLiteral("壊れました")});
}

// The page, the number in the names of its own controls, and the number of the other emoticon
// page.
void MainFormTest::emoticonPageButtonsWorkOnTheirOwnList_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("other");
    QTest::newRow("page 1") << 0 << "1" << "2";
    QTest::newRow("page 2") << 1 << "2" << "1";
}

void MainFormTest::emoticonPageButtonsWorkOnTheirOwnList()
{
    QFETCH(int, page);
    QFETCH(QString, number);
    QFETCH(QString, other);
    // Puts the page's number into a name pattern, for example AddList%1Btn gives AddList2Btn on
    // page 2.
    const auto name = [&number](const char *pattern) { return QString::fromLatin1(pattern).arg(number).toLatin1(); };
    pages()->setCurrentIndex(page);
    // Texts the fake input dialog returns, one for each press of the add button, in order.
    dialogs->typedTexts = {"a", "b", "(^o^)"};

    for (int i = 0; i < 3; ++i)
        press(name("AddList%1Btn"));
    QCOMPARE(rows(name("ListBox%1")), (QStringList{"a", "b", "(^o^)"}));
    // The other page's list stays empty, so the buttons act only on their own list.
    QCOMPARE(rows(QString("ListBox%1").arg(other).toLatin1()), QStringList());

    clickRow(name("ListBox%1"), 0);
    // A Ctrl-click adds row 2, so rows 0 and 2 are selected and row 2 is current.
    clickRow(name("ListBox%1"), 2, Qt::ControlModifier);
    // The tooltip shows the text of the current row.
    QCOMPARE(child<QWidget>(name("ListBox%1"))->toolTip(), QStringLiteral("(^o^)"));
    press(name("CwList%1Btn"));
    // The selected entries are joined with CRLF, in row order.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\r\n(^o^)"));

    press(name("DownList%1Btn")); // the last entry is selected: nothing moves
    clickRow(name("ListBox%1"), 1);
    // With row 1 selected, Up swaps it with row 0.
    press(name("UpList%1Btn"));
    QCOMPARE(rows(name("ListBox%1")), (QStringList{"b", "a", "(^o^)"}));

    dialogs->typedTexts = {"B"};
    press(name("EditList%1Btn"));
    QCOMPARE(rows(name("ListBox%1")), (QStringList{"B", "a", "(^o^)"}));
    // The fake dialog answers Yes to the confirmation, so the selected row, "a", is deleted.
    dialogs->answers = {Dialogs::Answer::Yes};
    press(name("DelList%1Btn"));
    QCOMPARE(rows(name("ListBox%1")), (QStringList{"B", "(^o^)"}));
}

void MainFormTest::shortTextPageButtonsUseTheEditorAndThePreview()
{
    // The editor returns its texts in order, one for each add; the first one has a CRLF inside it.
    ConfirmingEditor editor{{"one\r\ntwo", "three"}};
    form->setEditForm(editor);
    pages()->setCurrentIndex(2);

    press("AddList3Btn");
    press("AddList3Btn");
    // In the list, a line break shows as " ⏎ ".
    QCOMPARE(rows("ListBox3"), (QStringList{"one ⏎ two", "three"}));
    clickRow("ListBox3", 0);
    clickRow("ListBox3", 1, Qt::ControlModifier);
    // The preview joins the selected texts with plain newlines.
    QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), QStringLiteral("one\ntwo\nthree"));
    // This list keeps its hint as the tooltip instead of showing an entry's text.
    QCOMPARE(child<QWidget>("ListBox3")->toolTip(), QStringLiteral("短文を選択します"));
    press("CwList3Btn");
    // The clipboard gets CRLF line ends between and inside the entries.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\r\ntwo\r\nthree"));

    dialogs->answers = {Dialogs::Answer::Yes};
    press("DelList3Btn");
    QCOMPARE(rows("ListBox3"), QStringList());
    QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    form.reset(); // the editor lives shorter than the form here
}

void MainFormTest::newEntryIsScrolledIntoView_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::newRow("page 1") << 0 << "ListBox1";
    QTest::newRow("page 2") << 1 << "ListBox2";
    QTest::newRow("page 3") << 2 << "ListBox3";
}

void MainFormTest::newEntryIsScrolledIntoView()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    const QByteArray name = list.toLatin1();
    auto *view = child<QListView>(name.constData());
    auto *model = static_cast<EntryListModel *>(view->model());
    EntryArray entries;
    // 200 entries, far more than fit in view, so the new entry starts off screen.
    for (int i = 0; i < 200; ++i)
        entries.append(QByteArray::number(i));
    model->setEntries(std::move(entries));
    pages()->setCurrentIndex(page);
    clickRow(name.constData(), 1);

    ConfirmingEditor editor{{"added"}};
    form->setEditForm(editor);
    dialogs->typedTexts = {"added"};
    // Each page's add button carries the page number plus one, the same number as its list.
    press(qPrintable(QStringLiteral("AddList%1Btn").arg(page + 1)));

    // The new entry is appended at the end, as row 200.
    const QModelIndex added = model->index(200, 0);
    QCOMPARE(added.data().toString(), QStringLiteral("added"));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(added)));
    // Selection and current item are the user's, as before.
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{model->index(1, 0)});
    QCOMPARE(view->currentIndex(), model->index(1, 0));
    form.reset(); // the editor lives shorter than the form here
}

// A history line wider than the list scrolls sideways instead of being cut.
void MainFormTest::historyLinesStayReadableToTheirEnd()
{
    pages()->setCurrentIndex(3);
    // Yes answers the confirmation that Button2 asks for.
    dialogs->answers = {Dialogs::Answer::Yes};
    press("Button2");
    // Eight presses of Button1 fill the history with lines.
    for (int guess = 0; guess < 8; ++guess)
        press("Button1");
    auto *history = child<QListView>("ListBox4");
    // Narrowed so that the first line is wider than the list.
    history->resize(90, history->height());
    const QString line = history->model()->index(0, 0).data().toString();
    QVERIFY(!line.isEmpty());
    // Scroll range plus viewport width covers the whole line, so its end can be scrolled into
    // view.
    QTRY_VERIFY(history->horizontalScrollBar()->maximum() + history->viewport()->width()
                >= history->fontMetrics().horizontalAdvance(line));
    QCOMPARE(history->textElideMode(), Qt::ElideNone);
    // Lines are appended below; the first stays in view with nothing selected.
    QCOMPARE(history->verticalScrollBar()->value(), 0);
    QVERIFY(history->selectionModel()->selectedRows().isEmpty());
}

void MainFormTest::gameSelectorsArePresetOnShow()
{
    pages()->setCurrentIndex(3);
    QCOMPARE(child<QComboBox>("ComboBox1")->currentText(), QStringLiteral("☆"));
    QCOMPARE(child<QComboBox>("ComboBox2")->currentText(), QStringLiteral("○"));
    QCOMPARE(child<QComboBox>("ComboBox3")->currentText(), QStringLiteral("◎"));
}

// Each showing of the game page seeds the random source with the time in
// seconds, so two showings within one second deal the same answer.
void MainFormTest::showingTheGameTwiceInASecondDealsTheSameAnswer()
{
    // Up to five attempts: if the clock's second changed between the two showings, the pair is
    // dealt again.
    QStringList answers;
    for (int attempt = 0; attempt < 5; ++attempt) {
        answers.clear();
        const std::time_t before = std::time(nullptr);
        for (int showing = 0; showing < 2; ++showing) {
            // Going to page 0 and back to 3 makes each pass a new showing of the game page.
            pages()->setCurrentIndex(0);
            pages()->setCurrentIndex(3);
            dialogs->answers = {Dialogs::Answer::Yes};
            press("Button2");
            answers << child<QLineEdit>("AnsEdit")->text();
        }
        if (std::time(nullptr) == before)
            break;
    }
    // The dealt answer is three characters long.
    QCOMPARE(answers[0].size(), 3);
    QCOMPARE(answers[1], answers[0]);
}

void MainFormTest::calendarSelectorsShowTheGridsMonthAndYear()
{
    pages()->setCurrentIndex(4);
    auto *monthList = child<QComboBox>("MonthList");
    auto *year = child<QLineEdit>("Edit1");
    auto *grid = child<TCCalendar>("CCalendar1");
    // The missing list files ended the start-up steps; the calendar, which
    // reads no file, shows today all the same.
    const QDate today = QDate::currentDate();
    QCOMPARE(monthList->currentIndex(), today.month() - 1);
    QCOMPARE(year->text(), QString::number(today.year()));
    // The test expects 7 as the grid's first day of the week.
    QCOMPARE(grid->startOfWeek(), 7);

    // The 31st of a month, then the user picks February: the grid follows
    // with the month's last day and no box.
    grid->setMonth(1);
    grid->setDay(31);
    monthList->setFocus();
    // Home then Down selects the second month in the list.
    QTest::keyClick(monthList, Qt::Key_Home);
    QTest::keyClick(monthList, Qt::Key_Down);
    QCOMPARE(monthList->currentText(), QStringLiteral(" 2月"));
    QCOMPARE(grid->month(), 2);
    // February has 28 or 29 days depending on the year, so the expected day is taken from the
    // grid's own year.
    QCOMPARE(grid->day(), QDate(grid->year(), 2, 1).daysInMonth());
    QVERIFY(dialogs->exceptions.isEmpty());

    // A year typed in the field moves the grid; the month list stays.
    year->selectAll();
    QTest::keyClicks(year, "2015");
    QCOMPARE(grid->year(), 2015);
    // 2015 is not a leap year, so the day clamps to the 28th.
    QCOMPARE(grid->day(), 28);
    QCOMPARE(monthList->currentIndex(), 1);

    // A day clicked in the grid changes neither selector.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(3, 2).center());
    // The cell at (3, 2) must be the 11th in February 2015.
    QCOMPARE(grid->day(), 11);
    QCOMPARE(monthList->currentIndex(), 1);
    QCOMPARE(year->text(), QStringLiteral("2015"));
}

// The start year, the arrow key and the year expected afterwards; 1853 and 9999 are the limits.
void MainFormTest::yearFieldStopsAtItsLimits_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("year");
    QTest::newRow("up at 9999") << 9999 << int(Qt::Key_Up) << 9999;
    QTest::newRow("down at 1853") << 1853 << int(Qt::Key_Down) << 1853;
    QTest::newRow("up") << 2000 << int(Qt::Key_Up) << 2001;
}

void MainFormTest::yearFieldStopsAtItsLimits()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, year);
    pages()->setCurrentIndex(4);
    auto *upDown = child<QSpinBox>("YearUpDown");
    upDown->setValue(start);
    // The key goes to the line edit, and the spin box must step or stop.
    QTest::keyClick(child<QLineEdit>("Edit1"), Qt::Key(key));
    QCOMPARE(upDown->value(), year);
    QCOMPARE(child<QLineEdit>("Edit1")->text(), QString::number(year));
    QCOMPARE(child<TCCalendar>("CCalendar1")->year(), year);
}

// The committed text, the text the field must show, and the grid's year afterwards.
void MainFormTest::yearFieldTakesAnInputMethodsDigits_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("year");
    QTest::newRow("full width") << "２０３０" << "2030" << 2030;
    QTest::newRow("ascii") << "2030" << "2030" << 2030;
    QTest::newRow("mixed") << "２0３0" << "2030" << 2030;
    // Not a year yet: kept for the user to go on typing; the grid stays.
    QTest::newRow("partial") << "２０３" << "203" << 2000;
    QTest::newRow("lowest") << "１８５３" << "1853" << 1853;
}

// An input method in Japanese mode commits whole strings of full-width digits.
void MainFormTest::yearFieldTakesAnInputMethodsDigits()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QFETCH(int, year);
    pages()->setCurrentIndex(4);
    child<QSpinBox>("YearUpDown")->setValue(2000);
    auto *field = child<QLineEdit>("Edit1");
    field->setFocus();
    field->selectAll();
    // A composing event comes first and then the commit, in the order an input method sends them.
    QInputMethodEvent composing(committed, {});
    QCoreApplication::sendEvent(field, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(field, &commit);
    // Full-width digits show as ASCII digits in the field.
    QCOMPARE(field->text(), shown);
    QCOMPARE(child<TCCalendar>("CCalendar1")->year(), year);
}

// Uses the program's own Application and installs the font substitutes before any test runs; the
// face and exception tests depend on both.
int main(int argc, char **argv)
{
    Application app(argc, argv);
    installJapaneseFontSubstitutes();
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainform.moc"
