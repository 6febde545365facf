#pragma once

#include <QMargins>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "Placement.h"
#include "Sequence.h"

namespace Ui {
class TMainForm;
}
class EntryListModel;
class StateFileSteps;

// The main window: wires the pages, the life cycle and the layout together.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    // The creation sequence runs as the last act of construction.
    explicit TMainForm(StateFileSteps &stateFiles, QWidget *parent = nullptr);
    ~TMainForm() override;

    const QString &baseDir() const { return BaseDir; }

    // Sizes the window by its outer frame. The frame is known only once the
    // window manager has framed the window, so until then the size waits.
    void setOuterSize(QSize size);

    // The stored placement: outer bounds of the normal state, then the state.
    void applyPlacement(const Placement &placement);
    // Notes the state, returns the window to the normal state and gives its
    // outer bounds there with the noted state.
    Placement takeNormalPlacement();

    std::vector<SequenceStep> creationSequence();
    std::vector<SequenceStep> closeSequence();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose(QCloseEvent *event);
    void FormResize();

    void captureBaseDir();
    void setCalendarSelectors();
    void saveQuietly();
    QString statePath(const QString &fileName) const;
    void followFrame();

    std::unique_ptr<Ui::TMainForm> ui;
    StateFileSteps &stateFiles;
    EntryListModel *list1;
    EntryListModel *list2;
    EntryListModel *list3;
    QString BaseDir;
    std::optional<QSize> pendingOuterSize;
    QMargins normalFrame;
};
