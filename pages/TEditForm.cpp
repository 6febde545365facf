// SPDX-License-Identifier: MIT
#include "TEditForm.h"

#include "AppError.h"
#include "Dialogs.h"
#include "EntryText.h"
#include "Failure.h"
#include "OwnedWindow.h"
#include "PixelFonts.h"
#include "ui_TEditForm.h"

#include <QCloseEvent>
#include <QEventLoop>

namespace {

// Frame and caption included; where it stands is the window manager's choice.
constexpr QSize declaredOuterSize{434, 302};

} // namespace

// In front of the window that opens it; a long text may still want the
// whole screen.
TEditForm::TEditForm(QWidget *parent)
    : QMainWindow(parent, ownedWindowFlags(parent) | Qt::WindowMaximizeButtonHint)
    , ui(std::make_unique<Ui::TEditForm>())
    , outerFrame(*this)
{
    ui->setupUi(this);
    applyPixelFonts(*this);
    outerFrame.setOuterSize(declaredOuterSize);
    connect(ui->T1, &QAction::triggered, this, [this] { runHandler([this] { T1Click(); }); });
    connect(ui->F1, &QAction::triggered, this, [this] { runHandler([this] { F1Click(); }); });
}

TEditForm::~TEditForm() = default;

void TEditForm::setText(const QByteArray &text)
{
    given = EditedText(text, EntryLines::Several);
    ui->Memo1->setPlainText(given.shown());
}

QByteArray TEditForm::text() const
{
    EntryEncoding encoded = given.bytesFor(memoText());
    if (encoded.refused)
        throw AppError(AppError::Kind::Other, refusedCharacterMessage(*encoded.refused));
    return std::move(encoded.bytes);
}

// The memo's lines, separated by CR LF.
QString TEditForm::memoText() const
{
    QString text = ui->Memo1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

ShortTextEditor::ModalResult TEditForm::showModal()
{
    modalResult = None;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    modalLoop = &loop;
    for (;;) {
        if (modalResult == None)
            loop.exec(QEventLoop::DialogExec);
        // Only the end of the application ends the loop without a result.
        if (modalResult == None) {
            modalResult = Discard;
            break;
        }
        FormClose();
        if (modalResult != Confirm || holdsNothingRefused())
            break;
        // Refused text stays in the window to be mended.
        modalResult = None;
        ClosedByMenu = 0;
    }
    modalLoop = nullptr;
    hide();
    return modalResult;
}

bool TEditForm::holdsNothingRefused() const
{
    if (const auto refused = given.bytesFor(memoText()).refused) {
        Dialogs::current().notice(Dialogs::Notice::Caution, refusedCharacterMessage(*refused));
        return false;
    }
    return true;
}

void TEditForm::setModalResult(ModalResult result)
{
    modalResult = result;
    if (modalLoop && result != None)
        modalLoop->quit();
}

void TEditForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        runHandler([this] { FormShow(); });
}

// The close box, Alt+F4 or the window menu: the modal show ends as a discard,
// which FormClose may still turn into a confirm.
void TEditForm::closeEvent(QCloseEvent *event)
{
    if (!modalLoop)
        return QMainWindow::closeEvent(event);
    event->ignore();
    setModalResult(Discard);
}

void TEditForm::FormShow()
{
    ClosedByMenu = 0;
}

void TEditForm::T1Click()
{
    ClosedByMenu = 1;
    setModalResult(Confirm);
}

void TEditForm::F1Click()
{
    ClosedByMenu = 1;
    setModalResult(Discard);
}

void TEditForm::FormClose()
{
    if (ClosedByMenu == 1)
        return;
    const Dialogs::Answer answer =
        Dialogs::current().confirm(QStringLiteral("入力された短文を追加しますか？"), Dialogs::Answer::Yes);
    modalResult = answer == Dialogs::Answer::Yes ? Confirm : Discard;
}
