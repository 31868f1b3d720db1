#pragma once

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace Ui {
class TErrDlg;
}

// The self-test's window: the pair under test, the report lines of a run and the run's options.
// Shown modally it returns 1 for Continue and 2 for Stop/Close, the close box and Escape.
class TErrDlg : public QDialog
{
    Q_OBJECT

public:
    enum Result { Continue = 1, Stop = 2 };

    explicit TErrDlg(QWidget *parent = nullptr);
    ~TErrDlg() override;

    // Modal display: Continue or Stop.
    int exec() override;
    bool IsShownModal() const { return shownModal; }

    bool PauseOnError() const;
    bool Repeatable() const;
    int Difflimit() const;

    void ShowPair(const QString &date1, const QString &date2, const QString &diff,
        const QString &recalcYMD, const QString &recalcDMY);
    void ClearReport();
    void AppendReport(const QStringList &lines);
    void ShowCancelBtn();

    // Written by the run.
    std::int32_t TestCount = 0;
    std::int32_t ReportCount = 0;
    bool RunDone = false;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OKBtnClick();
    void CancelBtnClick();

    std::unique_ptr<Ui::TErrDlg> ui;
    bool shownModal = false;
};
