#include "U_Ovrin2.h"

#include "U_ErrDlg2.h"
#include "accessibility.h"
#include "error_box.h"
#include "form_scale.h"
#include "presenter.h"
#include "translated_wording.h"
#include "ui_U_Ovrin2.h"

#include <QDesktopServices>
#include <QRegion>
#include <QUrl>
#include <string>
#include <utility>
#include <vector>

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , ErrDlg(nullptr)
    , Words(std::make_unique<TranslatedWording>())
{
    InstallAccessibility();
    ui->setupUi(this);
    for (QLineEdit *box : {ui->YMWDDiffsEdt, ui->DaysDiffEdt, ui->DateDiffEdt})
        PresentResultBox(box);
    ScaleToScreen(this);
    CentreOnScreen(this);
    //: The link at the bottom of the main window; %1 is the web address.
    ui->StaticText1->setText(tr("Ovrin on the web: %1").arg(HomePage()));
    ui->StaticText1->setAccessibleName(ui->StaticText1->text());
    FixedTexts.emplace_back(ui->StaticText1, QPalette::WindowText, QPalette::Window,
        std::vector{QPalette::Link, QPalette::WindowText});
    FixedTexts.emplace_back(
        ui->TestBtn, QPalette::ButtonText, QPalette::Button, std::vector{QPalette::ButtonText});
    FixedTexts.emplace_back(ui->Memo1, QPalette::Text, QPalette::Base, std::vector{QPalette::Text});
    // The spin arrows take the panel's fixed text colour, drawn on buttons of the user's.
    for (QWidget *spin : {ui->YearsEdt, ui->MonthsEdt, ui->DaysEdt}) {
        FixedTexts.emplace_back(
            spin, QPalette::WindowText, QPalette::Button, std::vector{QPalette::ButtonText});
    }
    PanelFields.emplace_back(ui->Addbtn);
    PanelFields.emplace_back(ui->SubtractBtn);
    Highlights.emplace_back(ui->Panel1);
    RingFocus(ui->Memo1);
    RingFocus(ui->StaticText1);
    ApplyColours();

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
    // The window's own palette changes only with the user's.
    if (event->type() == QEvent::PaletteChange)
        ApplyColours();
}

void TForm1::ApplyColours()
{
    for (auto const &fixed : FixedTexts)
        fixed.Apply();
    for (auto const &field : PanelFields)
        field.Apply();
    for (auto const &highlight : Highlights)
        highlight.Apply();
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
// controls no one can see. The larger difference panel would show its edges beside the smaller
// one: the covered panel draws only where the front one lies.
void TForm1::BringToFront(QWidget *front, QWidget *covered)
{
    front->raise();
    front->setEnabled(true);
    front->clearMask();
    covered->setEnabled(false);
    covered->setMask(QRegion(front->geometry().translated(-covered->pos())));
}

void TForm1::FormActivate()
{
    ui->CalcBtn->setFocus();
    // Back from a message box or the dialog the focus is where it was, and Qt says nothing.
    AnnounceFocus(ui->CalcBtn);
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
    // The list has lost the focus before its new choice reached the screen reader.
    TAnnouncer::Of(this).Say(ui->CalcType->currentText());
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

// A picker whose text is no date stops the command before anything is computed.
bool TForm1::DatesAreValid()
{
    bool const difference = ui->CalcType->currentIndex() == 0;
    QString problem;
    //: Calculate refused: a date field holds text that is no date. The field is named as its
    //: label in the window reads ("From", "To").
    if (difference && !ui->FromDate->IsValid())
        problem = tr("The From date is not a valid date.");
    else if (difference && !ui->Todate->IsValid())
        //: As above, for the To field.
        problem = tr("The To date is not a valid date.");
    else if (!difference && !ui->DiffdatePicker->IsValid())
        //: As above, for the date that years, months and days are added to or subtracted from.
        problem = tr("The From date is not a valid date.", "base date");
    if (problem.isEmpty())
        return true;
    ShowErrorBox(this, problem);
    return false;
}

void TForm1::CalcBtnClick()
{
    if (!DatesAreValid())
        return;
    try {
        if (ui->CalcType->currentIndex() == 0) {
            auto const texts
                = calc::Difference(ui->FromDate->Serial(), ui->Todate->Serial(), *Words);
            ui->DaysDiffEdt->setText(QString::fromStdString(texts.DayText));
            ui->YMWDDiffsEdt->setText(QString::fromStdString(texts.Phrase));
            TAnnouncer::Of(this).SayResults({ui->YMWDDiffsEdt, ui->DaysDiffEdt});
        } else {
            auto const shifted = calc::Shifted(ui->DiffdatePicker->Serial(), ui->YearsEdt->Value(),
                ui->MonthsEdt->Value(), ui->DaysEdt->Value(), ui->SubtractBtn->isChecked());
            ui->DateDiffEdt->setText(QString::fromStdString(shifted.Text));
            TAnnouncer::Of(this).SayResults({ui->DateDiffEdt});
        }
    } catch (const calc::DateEncodeError &error) {
        ShowErrorBox(this, error);
    }
}

// Runs on the one UI thread without returning to the event loop between pauses: nothing repaints
// until a pause or the end, so the report lines and the pair labels are handed over only then.
void TForm1::TestBtnClick()
{
    TErrDlg &dialog = *ErrDlg;
    std::vector<std::string> pending;
    try {
        SavedSeed
            = calc::StartRandom(dialog.Repeatable() ? std::optional(SavedSeed) : std::nullopt);
        auto const pause = [&](const calc::PairCheck &pair, std::vector<std::string> &lines) {
            return !dialog.PauseOnError() || dialog.Pause(lines, calc::Labels(pair, *Words));
        };
        auto const last = calc::RunSelfTest(
            {[&] { return dialog.Difflimit(); }, pause}, dialog.BeginRun(), pending);
        dialog.EndRun(std::move(pending), calc::Labels(last, *Words));
    } catch (const calc::DateEncodeError &error) {
        dialog.AppendReport(pending);
        ShowErrorBox(this, error);
    }
}
