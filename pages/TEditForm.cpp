#include "TEditForm.h"

#include "ui_TEditForm.h"

TEditForm::TEditForm(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TEditForm>())
{
    ui->setupUi(this);
}

TEditForm::~TEditForm() = default;
