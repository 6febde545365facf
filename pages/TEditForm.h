#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TEditForm;
}

// The window in which short texts are written.
class TEditForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TEditForm(QWidget *parent = nullptr);
    ~TEditForm() override;

private:
    std::unique_ptr<Ui::TEditForm> ui;
};
