#include "U_Ovrin2.h"

#include "U_ErrDlg2.h"
#include "date_texts.h"
#include "difference.h"
#include "form_scale.h"
#include "phrases.h"
#include "random.h"
#include "selftest.h"
#include "shift.h"
#include "ui_U_Ovrin2.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QUrl>
#include <cstdlib>
#include <utility>

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , ErrDlg(nullptr)
{
    ui->setupUi(this);
    ScaleToScreen(this);
    if (QScreen const *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    ui->StaticText1->setText(QStringLiteral("Ovrin on the web: %1").arg(HomePage()));
    ui->StaticText1->setAccessibleName(ui->StaticText1->text());

    connect(ui->CalcType, &QComboBox::currentIndexChanged, this, &TForm1::CalcTypeClick);
    connect(ui->FromDate, &TDateTimePicker::Change, this, &TForm1::DateDataChange);
    connect(ui->Todate, &TDateTimePicker::Change, this, &TForm1::DateDataChange);
    connect(ui->DiffdatePicker, &TDateTimePicker::Change, this, &TForm1::DiffdataChange);
    connect(ui->YearsEdt, &TSpinEdit::Change, this, &TForm1::DiffdataChange);
    connect(ui->MonthsEdt, &TSpinEdit::Change, this, &TForm1::DiffdataChange);
    connect(ui->DaysEdt, &TSpinEdit::Change, this, &TForm1::DiffdataChange);
    connect(ui->CalcBtn, &QPushButton::clicked, this, &TForm1::CalcBtnClick);
    connect(ui->TestBtn, &QPushButton::clicked, this, &TForm1::TestBtnClick);
    connect(ui->StaticText1, &TStaticText::Click, this, &TForm1::StaticText1Click);

    FormCreate();
    ErrDlg = new TErrDlg(this);
}

TForm1::~TForm1() = default;

QString TForm1::HomePage()
{
    return QStringLiteral(OVRIN_HOMEPAGE_URL);
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TForm1::FormCreate()
{
    SavedSeed = 0;
    calc::TDateTime const today = calc::CurrentDate();
    ui->FromDate->SetSerial(today);
    ui->Todate->SetSerial(today);
    ui->DiffdatePicker->SetSerial(today);
    ui->YearsEdt->setValue(0);
    ui->MonthsEdt->setValue(0);
    ui->DaysEdt->setValue(0);
    BringToFront(ui->DiffPanel, ui->AddSubPanel);
}

// The covered panel stays shown but is disabled, so that Tab and assistive tools pass over the
// controls no one can see.
void TForm1::BringToFront(QWidget *front, QWidget *covered)
{
    front->raise();
    front->setEnabled(true);
    covered->setEnabled(false);
}

void TForm1::FormActivate()
{
    ui->CalcBtn->setFocus();
}

void TForm1::CalcTypeClick()
{
    switch (ui->CalcType->currentIndex()) {
    case 0:
        BringToFront(ui->DiffPanel, ui->AddSubPanel);
        break;
    case 1:
        BringToFront(ui->AddSubPanel, ui->DiffPanel);
        break;
    default:
        break;
    }
    ui->CalcBtn->setFocus();
}

void TForm1::DateDataChange()
{
    ui->YMWDDiffsEdt->clear();
    ui->DaysDiffEdt->clear();
}

void TForm1::DiffdataChange()
{
    ui->DateDiffEdt->clear();
}

void TForm1::StaticText1Click()
{
    QDesktopServices::openUrl(QUrl(HomePage()));
}

void TForm1::CalcBtnClick()
{
    try {
        if (ui->CalcType->currentIndex() == 0) {
            // Whole days: a time of day on the pickers plays no part.
            auto const from = static_cast<calc::TDateTime>(calc::WholeDays(ui->FromDate->Serial()));
            auto const to = static_cast<calc::TDateTime>(calc::WholeDays(ui->Todate->Serial()));
            auto const days = static_cast<std::int32_t>(calc::WholeDays(to - from));
            if (days == 0) {
                ui->DaysDiffEdt->setText(QStringLiteral("Same date"));
                ui->YMWDDiffsEdt->setText(QStringLiteral("Same date"));
                return;
            }
            std::int32_t years, months, weeks, rest;
            calc::CalcDiff(from, to, years, months, weeks, rest);
            ui->DaysDiffEdt->setText(
                QString::fromStdString(calc::TrimPhrase(calc::CountText(std::abs(days), "day"))));
            ui->YMWDDiffsEdt->setText(QString::fromStdString(
                calc::TrimPhrase(calc::DiffPhrase(years, months, weeks, rest))));
        } else {
            calc::TDateTime const result
                = calc::ShiftYMD(ui->DiffdatePicker->Serial(), ui->YearsEdt->Value(),
                    ui->MonthsEdt->Value(), ui->DaysEdt->Value(), ui->SubtractBtn->isChecked());
            ui->DateDiffEdt->setText(QString::fromStdString(calc::LongDateText(result)));
        }
    } catch (const calc::DateEncodeError &error) {
        QMessageBox::critical(
            this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    }
}

namespace {

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

void ShowPair(TErrDlg &dialog, const calc::PairCheck &pair)
{
    dialog.ShowPair(Text(calc::LongDateText(pair.Date1)), Text(calc::LongDateText(pair.Date2)),
        Text(calc::DiffPhrase(pair.Years, pair.Months, pair.Weeks, pair.Days)),
        QStringLiteral("YMD recalc order: ") + Text(calc::LongDateText(pair.RecalcYMD)),
        QStringLiteral("DMY recalc order: ") + Text(calc::LongDateText(pair.RecalcDMY)));
}

} // namespace

// Runs on the one UI thread without returning to the event loop between pauses: nothing repaints
// until a pause or the end, so the report lines and the pair labels are handed over only then.
void TForm1::TestBtnClick()
{
    TErrDlg &dialog = *ErrDlg;
    QStringList pending;
    try {
        if (dialog.Repeatable()) {
            calc::SetRandomState(SavedSeed);
        } else {
            calc::ReseedFromClock();
            SavedSeed = calc::RandomState();
        }
        dialog.hide();
        dialog.TestCount = 0;
        dialog.ReportCount = 0;
        dialog.ClearReport();
        dialog.ShowCancelBtn();
        std::int32_t limit = dialog.Difflimit();
        dialog.RunDone = false;

        calc::PairCheck pair;
        for (int left = calc::SelfTestPairs; left > 0; --left) {
            if (std::int32_t const now = dialog.Difflimit(); now != limit) {
                pending << QString()
                        << Text(calc::SummaryLine(dialog.TestCount, dialog.ReportCount, limit));
                dialog.TestCount = 0;
                dialog.ReportCount = 0;
                limit = now;
            }
            ++dialog.TestCount;
            pair = calc::DrawPair();
            if (!calc::IsReported(pair, limit))
                continue;
            ++dialog.ReportCount;
            pending << Text(calc::ReportLine(dialog.TestCount, pair));
            if (dialog.PauseOnError()) {
                dialog.AppendReport(std::exchange(pending, {}));
                ShowPair(dialog, pair);
                if (dialog.exec() == TErrDlg::Stop)
                    break;
            }
        }
        ShowPair(dialog, pair);
        pending << QString()
                << Text(
                       calc::SummaryLine(dialog.TestCount, dialog.ReportCount, dialog.Difflimit()));
        dialog.AppendReport(std::exchange(pending, {}));
        dialog.RunDone = true;
        dialog.show();
    } catch (const calc::DateEncodeError &error) {
        dialog.AppendReport(pending);
        QMessageBox::critical(
            this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    }
}
