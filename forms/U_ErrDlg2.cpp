#include "U_ErrDlg2.h"

#include "form_scale.h"
#include "ui_U_ErrDlg2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TErrDlg::TErrDlg(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TErrDlg>())
{
    ui->setupUi(this);
    ScaleToScreen(this);
    // Centred on the screen, not on the main window it belongs to.
    if (QScreen const *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ui->Difflimit->setFocus();

    connect(ui->OKBtn, &QPushButton::clicked, this, &TErrDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TErrDlg::CancelBtnClick);
}

TErrDlg::~TErrDlg() = default;

int TErrDlg::exec()
{
    shownModal = true;
    int const result = QDialog::exec();
    shownModal = false;
    return result;
}

bool TErrDlg::PauseOnError() const
{
    return ui->PauseBox->isChecked();
}

bool TErrDlg::Repeatable() const
{
    return ui->Repeatbox->isChecked();
}

int TErrDlg::Difflimit() const
{
    return ui->Difflimit->Value();
}

void TErrDlg::ShowPair(const QString &date1, const QString &date2, const QString &diff,
    const QString &recalcYMD, const QString &recalcDMY)
{
    ui->d1Lbl->setText(date1);
    ui->D2Lbl->setText(date2);
    ui->DDiffLbl->setText(diff);
    ui->RecalcLblYMD->setText(recalcYMD);
    ui->RecalcLblDMY->setText(recalcDMY);
}

void TErrDlg::ClearReport()
{
    ui->Memo1->clear();
}

void TErrDlg::AppendReport(const QStringList &lines)
{
    if (!lines.isEmpty())
        ui->Memo1->appendPlainText(lines.join(u'\n'));
}

void TErrDlg::ShowCancelBtn()
{
    ui->CancelBtn->setVisible(true);
}

void TErrDlg::OKBtnClick()
{
    if (shownModal)
        done(Continue);
    else if (RunDone)
        hide();
}

void TErrDlg::CancelBtnClick()
{
    reject();
}

void TErrDlg::reject()
{
    if (shownModal)
        done(Stop);
    else
        hide();
}

void TErrDlg::closeEvent(QCloseEvent *event)
{
    reject();
    event->accept();
}
