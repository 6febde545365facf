// SPDX-License-Identifier: MIT
#include "FakeDialogs.h"
#include "QtDialogs.h"
#include "EditFormOnDemand.h"
#include "TEditForm.h"
#include "TextInputDialog.h"
#include "WhenModal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Concatenates the literal the given number of times; zero or fewer times gives an empty array.
QByteArray repeated(const char *text, int times)
{
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Turns the repeated UTF-8 literals into QStrings for typing and pasting.
QString utf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// Types any text, one key per character, as an input method would deliver it.
void type(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        // Key code 0 carries only the text, so a character with no key of its own, such as a kana,
        // still arrives as typed input.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        // Sent directly, so each key is handled at once without an event loop.
        QApplication::sendEvent(widget, &press);
    }
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void inputDialogShowsItsTexts();
    void inputDialogLimitsTypingTo255Bytes_data();
    void inputDialogLimitsTypingTo255Bytes();
    void inputDialogResults_data();
    void inputDialogResults();
    void inputDialogRefusesWhatCodePage932CannotHold();
    void confirmBoxDefaultsAndEscape_data();
    void confirmBoxDefaultsAndEscape();
    void editorClosings_data();
    void editorClosings();
    void editorAsksAgainAfterAMenuClose();
    void editorKeepsLinesWithCrLf();
    void editorRefusesWhatCodePage932CannotHold();
    void windowsStayInFrontOfTheWindowThatOpensThem_data();
    void windowsStayInFrontOfTheWindowThatOpensThem();
};

void DialogsTest::inputDialogShowsItsTexts()
{
    TextInputDialog dialog(QStringLiteral("文字列の更新"), QStringLiteral("文字列を編集してください"), "(^_^)");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("文字列の更新"));
    QVERIFY(dialog.findChild<QLabel *>()->text() == QStringLiteral("文字列を編集してください"));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("InputField"));
    QCOMPARE(field->text(), QStringLiteral("(^_^)"));
    // The default comes up fully selected.
    QCOMPARE(field->selectedText(), QStringLiteral("(^_^)"));
    QStringList buttons;
    QPushButton *defaultButton = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        buttons << button->text();
        if (button->isDefault())
            defaultButton = button;
    }
    // Sorted so the check does not depend on the order the buttons were created in.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")}));
    QVERIFY(defaultButton && defaultButton->text() == QStringLiteral("OK"));
}

void DialogsTest::inputDialogLimitsTypingTo255Bytes_data()
{
    QTest::addColumn<QByteArray>("defaultText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<QString>("endsWith");

    // The 255-byte limit counts code page 932 bytes. Of 300 "a"s, 255 fit; of 130 double-byte
    // characters, 127 fit, 254 bytes, since a 128th would make 256.
    QTest::newRow("ascii stops at 255") << QByteArray() << QString(300, QLatin1Char('a')) << false << qsizetype(255)
                                        << QStringLiteral("a");
    QTest::newRow("double-byte counts two") << QByteArray() << utf8(repeated("あ", 130)) << false << qsizetype(254)
                                            << QStringLiteral("あ");
    // After 254 bytes, the double-byte character would make 256 and is refused, while "b" fits to
    // reach 255.
    QTest::newRow("one byte still fits") << QByteArray(254, 'a') << QStringLiteral("あb") << false << qsizetype(255)
                                         << QStringLiteral("b");
    // Pasted after 250 bytes, only two of the ten double-byte characters fit, giving 254 bytes.
    QTest::newRow("paste is cut to fit") << QByteArray(250, 'a') << utf8(repeated("い", 10)) << true << qsizetype(254)
                                         << QStringLiteral("い");
    // A default of 300 bytes is shown whole, and nothing typed is added to it.
    QTest::newRow("longer default shown whole, nothing added")
        << QByteArray(300, 'a') << QStringLiteral("bbb") << false << qsizetype(300) << QStringLiteral("a");
}

void DialogsTest::inputDialogLimitsTypingTo255Bytes()
{
    QFETCH(QByteArray, defaultText);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(qsizetype, bytes);
    QFETCH(QString, endsWith);

    TextInputDialog dialog(QStringLiteral("t"), QStringLiteral("p"), defaultText);
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("InputField"));
    // The defaults here are single-byte, so the field shows one character per byte.
    QCOMPARE(field->text().size(), defaultText.size());
    // Cursor to the end without selecting, so the typed text is appended instead of replacing the
    // selected default.
    field->end(false);
    if (paste) {
        QGuiApplication::clipboard()->setText(typed);
        field->paste();
    } else {
        type(field, typed);
    }
    QCOMPARE(dialog.typedText().size(), bytes);
    QVERIFY(field->text().endsWith(endsWith));
}

void DialogsTest::inputDialogResults_data()
{
    QTest::addColumn<QByteArray>("defaultText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("result");

    // 0xFF decodes to nothing: its byte comes back as it was.
    const QByteArray broken("\xFFz");
    QTest::newRow("OK") << QByteArray("old") << QStringLiteral("新") << int(Qt::Key_Return) << QByteArray("\x90\x56");
    QTest::newRow("cancel gives the default") << QByteArray("old") << QStringLiteral("new") << int(Qt::Key_Escape)
                                              << QByteArray("old");
    QTest::newRow("OK on an empty field") << QByteArray("old") << QString() << int(Qt::Key_Return) << QByteArray();
    // Key -1 means Return with the field untouched.
    QTest::newRow("untouched default keeps its bytes") << broken << QString() << -1 << broken;
    // One Backspace on a 300-byte default gives 299: a default over the limit can still be
    // shortened.
    QTest::newRow("shortened long default") << QByteArray(300, 'a') << QString() << int(Qt::Key_Backspace)
                                            << QByteArray(299, 'a');
}

void DialogsTest::inputDialogResults()
{
    QFETCH(QByteArray, defaultText);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QByteArray, result);

    // The test expects any caution raised from real.inputText to be recorded in fakes; none must
    // be raised here.
    FakeDialogs fakes;
    QtDialogs real;
    whenModal([&](QWidget *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("InputField"));
        if (key == -1) {
            QTest::keyClick(field, Qt::Key_Return);
            return;
        }
        if (key == Qt::Key_Backspace) {
            field->end(false);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Return);
            return;
        }
        // The other rows clear the field, type the row's text and end with the row's key.
        field->clear();
        type(field, typed);
        QTest::keyClick(field, Qt::Key(key));
    });
    // The handler runs once the dialog is open, so inputText returns only after the handler's key
    // has closed it.
    QCOMPARE(real.inputText(QStringLiteral("t"), QStringLiteral("p"), defaultText), result);
    QVERIFY(fakes.notices.isEmpty());
}

void DialogsTest::inputDialogRefusesWhatCodePage932CannotHold()
{
    FakeDialogs fakes;
    QtDialogs real;
    whenModal([](QWidget *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("InputField"));
        // The emoji cannot be held in code page 932. The dialog must refuse it with one caution
        // naming it, then accept the next text.
        field->setText(QStringLiteral("a😀"));
        QTest::keyClick(field, Qt::Key_Return);
        // Still open, the text as typed.
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        QCOMPARE(field->text(), QStringLiteral("a😀"));
        field->setText(QStringLiteral("ab"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(real.inputText(QStringLiteral("t"), QStringLiteral("p"), {}), QByteArray("ab"));
    QCOMPARE(fakes.notices.size(), 1);
    QCOMPARE(fakes.notices[0].first, Dialogs::Notice::Caution);
    QVERIFY(fakes.notices[0].second.contains(QStringLiteral("😀")));
}

void DialogsTest::confirmBoxDefaultsAndEscape_data()
{
    QTest::addColumn<Dialogs::Answer>("defaultAnswer");
    QTest::addColumn<int>("key");
    QTest::addColumn<Dialogs::Answer>("answer");
    // Return takes the default answer. Key 0 closes the box instead, which also gives the default.
    QTest::newRow("Enter takes the default No") << Dialogs::Answer::No << int(Qt::Key_Return) << Dialogs::Answer::No;
    QTest::newRow("Enter takes the default Yes") << Dialogs::Answer::Yes << int(Qt::Key_Return) << Dialogs::Answer::Yes;
    QTest::newRow("No, default Yes") << Dialogs::Answer::Yes << int(Qt::Key_N) << Dialogs::Answer::No;
    QTest::newRow("Yes, default No") << Dialogs::Answer::No << int(Qt::Key_Y) << Dialogs::Answer::Yes;
    QTest::newRow("close box gives the default Yes") << Dialogs::Answer::Yes << 0 << Dialogs::Answer::Yes;
    QTest::newRow("close box gives the default No") << Dialogs::Answer::No << 0 << Dialogs::Answer::No;
}

void DialogsTest::confirmBoxDefaultsAndEscape()
{
    QFETCH(Dialogs::Answer, defaultAnswer);
    QFETCH(int, key);
    QFETCH(Dialogs::Answer, answer);
    QtDialogs real;
    whenModal([key](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("確認"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->text(), QStringLiteral("a\nb"));
        // Esc answers nothing, whichever button is the default.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        // The Y and N rows click the buttons themselves.
        if (key == Qt::Key_N || key == Qt::Key_Y)
            box->button(key == Qt::Key_N ? QMessageBox::No : QMessageBox::Yes)->click();
        else if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            box->close();
    });
    // The message keeps its line break as given.
    QCOMPARE(real.confirm(QStringLiteral("a\nb"), defaultAnswer), answer);
}

void DialogsTest::editorClosings_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QList<Dialogs::Answer>>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("questions");
    // The T1 action gives result 1 and F1 gives 2, both without a question. Closing the window
    // asks once: Yes gives 1 and No gives 2.
    QTest::newRow("(&T)確定") << "T1" << QList<Dialogs::Answer>{} << 1 << 0;
    QTest::newRow("(&F)破棄") << "F1" << QList<Dialogs::Answer>{} << 2 << 0;
    QTest::newRow("close, then Yes") << "close" << QList<Dialogs::Answer>{Dialogs::Answer::Yes} << 1 << 1;
    QTest::newRow("close, then No") << "close" << QList<Dialogs::Answer>{Dialogs::Answer::No} << 2 << 1;
}

void DialogsTest::editorClosings()
{
    QFETCH(QString, way);
    QFETCH(QList<Dialogs::Answer>, answer);
    QFETCH(int, result);
    QFETCH(int, questions);
    FakeDialogs fakes;
    // The answers the fake returns to the question that a close of the window raises.
    fakes.answers = answer;
    TEditForm editForm;
    editForm.setText("text");

    whenModal([way](QWidget *window) {
        QVERIFY(window->isVisible());
        if (way == "close")
            window->close();
        else
            window->findChild<QAction *>(way)->trigger();
    });
    // showModal returns only once the handler has closed the window.
    QCOMPARE(int(editForm.showModal()), result);
    QVERIFY(!editForm.isVisible());
    QCOMPARE(fakes.questions.size(), questions);
    if (questions) {
        // The close question defaults to Yes.
        QCOMPARE(fakes.questions[0].text, QStringLiteral("入力された短文を追加しますか？"));
        QCOMPARE(fakes.questions[0].defaultAnswer, Dialogs::Answer::Yes);
    }
    // No way of closing changes the text that was set before.
    QCOMPARE(editForm.text(), QByteArray("text"));
}

void DialogsTest::editorAsksAgainAfterAMenuClose()
{
    FakeDialogs fakes;
    TEditForm editForm;
    // Closing through T1 must not stop a later close of the window from asking. The second
    // showModal raises the one question, and it too ends in Confirm.
    whenModal([](QWidget *window) { window->findChild<QAction *>(QStringLiteral("T1"))->trigger(); });
    QCOMPARE(editForm.showModal(), ShortTextEditor::Confirm);
    whenModal([](QWidget *window) { window->close(); });
    QCOMPARE(editForm.showModal(), ShortTextEditor::Confirm);
    QCOMPARE(fakes.questions.size(), 1);
}

void DialogsTest::editorKeepsLinesWithCrLf()
{
    FakeDialogs fakes;
    TEditForm editForm;
    // A lone line feed, as a stored list may hold, comes back as it was.
    editForm.setText("one\r\ntwo\nthree");
    auto *memo = editForm.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // Three blocks: the CR LF and the lone LF each start a new line.
    QCOMPARE(memo->blockCount(), 3);
    QCOMPARE(editForm.text(), QByteArray("one\r\ntwo\nthree"));
    // No wrapping, so each block shows as one line on screen.
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);

    whenModal([memo](QWidget *window) {
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        type(memo, QStringLiteral("四"));
        window->findChild<QAction *>(QStringLiteral("T1"))->trigger();
    });
    QCOMPARE(editForm.showModal(), ShortTextEditor::Confirm);
    // The line typed in the editor is joined with CR LF, while the earlier lone LF stays as it
    // was.
    QCOMPARE(editForm.text(), QByteArray("one\r\ntwo\nthree\r\n\x8e\x6c"));

    // An empty text reads back empty.
    editForm.setText({});
    QCOMPARE(editForm.text(), QByteArray());
}

void DialogsTest::editorRefusesWhatCodePage932CannotHold()
{
    FakeDialogs fakes;
    TEditForm editForm;
    editForm.setText({});
    auto *memo = editForm.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    whenModal([&](QWidget *window) {
        memo->setPlainText(QStringLiteral("😀"));
        window->findChild<QAction *>(QStringLiteral("T1"))->trigger();
        // Refused: the window stays with the text; the user discards.
        QTimer::singleShot(0, [window, &fakes] {
            QVERIFY(window->isVisible());
            QCOMPARE(fakes.notices.size(), 1);
            window->findChild<QAction *>(QStringLiteral("F1"))->trigger();
        });
    });
    QCOMPARE(editForm.showModal(), ShortTextEditor::Discard);
    // Discarding leaves the refused text in the memo.
    QCOMPARE(memo->toPlainText(), QStringLiteral("😀"));
    QVERIFY(fakes.notices[0].second.contains(QStringLiteral("😀")));
}

void DialogsTest::windowsStayInFrontOfTheWindowThatOpensThem_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("ownerOnTop");
    // Every kind of window is tried with the owner on top and not on top.
    for (const char *window : {"editor", "editor built on demand", "input dialog", "question", "notice", "exception box"}) {
        QTest::addRow("%s, owner on top", window) << QString::fromLatin1(window) << true;
        QTest::addRow("%s, owner not on top", window) << QString::fromLatin1(window) << false;
    }
}

// Each is a dialog of the window that opens it, so that the window manager
// stacks it in front of that window, and on top when that window is.
void DialogsTest::windowsStayInFrontOfTheWindowThatOpensThem()
{
    QFETCH(QString, window);
    QFETCH(bool, ownerOnTop);
    QWidget owner;
    owner.setWindowFlag(Qt::WindowStaysOnTopHint, ownerOnTop);
    owner.show();
    owner.activateWindow();
    // The owner is active before anything opens, so the new window opens from it.
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    // Noted, then closed, so that a failure cannot leave the window waiting.
    Qt::WindowType type = Qt::Widget;
    QWindow *transientParent = nullptr;
    // Starts at the opposite of the expected value, so the check fails if the handler never runs.
    bool onTop = !ownerOnTop;
    whenModal([&](QWidget *opened) {
        type = opened->windowType();
        transientParent = opened->windowHandle()->transientParent();
        onTop = opened->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // The editors are left through F1, their discard action; the other windows are closed.
        if (auto *action = opened->findChild<QAction *>(QStringLiteral("F1")))
            action->trigger();
        else
            opened->close();
    });
    QtDialogs real;
    if (window == "editor") {
        // Given the owner as parent, the editor must open as a dialog transient for it.
        TEditForm editForm(&owner);
        QCOMPARE(editForm.showModal(), ShortTextEditor::Discard);
    } else if (window == "editor built on demand") {
        EditFormOnDemand editor(owner);
        // No editor exists under the owner until the first showModal builds one as its child.
        QVERIFY(!owner.findChild<TEditForm *>());
        QCOMPARE(editor.showModal(), ShortTextEditor::Discard);
        // Built once, then kept as it was.
        auto *const built = owner.findChild<TEditForm *>();
        QVERIFY(built);
        whenModal([](QWidget *opened) { opened->findChild<QAction *>(QStringLiteral("F1"))->trigger(); });
        QCOMPARE(editor.showModal(), ShortTextEditor::Discard);
        // The second showModal reuses that editor: still exactly one under the owner.
        QCOMPARE(owner.findChildren<TEditForm *>(), QList<TEditForm *>{built});
    } else if (window == "input dialog") {
        // Closing the input dialog gives back its default.
        QCOMPARE(real.inputText(QStringLiteral("t"), QStringLiteral("p"), "kept"), QByteArray("kept"));
    } else if (window == "question") {
        // Closing the question gives its default No.
        QCOMPARE(real.confirm(QStringLiteral("q"), Dialogs::Answer::No), Dialogs::Answer::No);
    } else if (window == "notice") {
        real.notice(Dialogs::Notice::Caution, QStringLiteral("n"));
    } else {
        real.exceptionBox(QStringLiteral("e"));
    }
    // Each window must be a Qt::Dialog, transient for the owner's window, and carry the
    // stay-on-top hint exactly when the owner does.
    QCOMPARE(type, Qt::Dialog);
    QCOMPARE(transientParent, owner.windowHandle());
    QCOMPARE(onTop, ownerOnTop);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
