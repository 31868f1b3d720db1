#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class TForm1;
}
class TErrDlg;

// The main window: the two calculations, the self-test button and the link.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The checking dialog of the self-test; it lives as long as this window.
    void SetErrDlg(TErrDlg *dialog) { ErrDlg = dialog; }

    // The address the link opens.
    static QString HomePage();

    // The random state the next repeatable self-test run starts from.
    std::uint32_t SavedSeed = 0;

protected:
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    static void BringToFront(QWidget *front, QWidget *covered);
    void FormActivate();
    void CalcTypeClick();
    void DateDataChange();
    void DiffdataChange();
    void StaticText1Click();
    void CalcBtnClick();
    void TestBtnClick();

    std::unique_ptr<Ui::TForm1> ui;
    TErrDlg *ErrDlg = nullptr;
};
