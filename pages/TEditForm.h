// SPDX-License-Identifier: MIT
#pragma once

#include "EditedText.h"
#include "OuterFrame.h"
#include "ShortTextEditor.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TEditForm;
}
class QEventLoop;

// The window in which short texts are written. Its menu confirms or
// discards; any other way of closing asks which of the two is meant.
class TEditForm : public QMainWindow, public ShortTextEditor {
    Q_OBJECT
public:
    explicit TEditForm(QWidget *parent = nullptr);
    ~TEditForm() override;

    void setText(const QByteArray &text) override;
    QByteArray text() const override;
    ModalResult showModal() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void T1Click();
    void F1Click();
    void FormShow();
    void FormClose();

    void setModalResult(ModalResult result);
    QString memoText() const;
    bool holdsNothingRefused() const;

    std::unique_ptr<Ui::TEditForm> ui;
    OuterFrame outerFrame;
    qint32 ClosedByMenu = 0;
    ModalResult modalResult = None;
    QEventLoop *modalLoop = nullptr;
    // What the caller set, so that the untouched part comes back byte for byte.
    EditedText given{{}, EntryLines::Several};
};
