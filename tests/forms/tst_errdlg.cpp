// The checking dialog: its results when shown modally, hiding when modeless, the threshold box.
#include "U_ErrDlg2.h"
#include "form_test_support.h"
#include "spin_edit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

using form_test::Find;

class ErrDlgTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TErrDlg> dialog;

    QPushButton *Button(const char *name) const { return Find<QPushButton>(dialog.get(), name); }
    int ExecWhile(std::function<void()> action)
    {
        QTimer::singleShot(0, dialog.get(), std::move(action));
        return dialog->exec();
    }

private slots:
    void init() { dialog = std::make_unique<TErrDlg>(); }
    void cleanup() { dialog.reset(); }

    void modalResults_data()
    {
        QTest::addColumn<std::function<void(TErrDlg *)>>("action");
        QTest::addColumn<int>("result");
        auto click = [](const char *name) {
            return std::function<void(TErrDlg *)>([name](TErrDlg *d) {
                QTest::mouseClick(Find<QPushButton>(d, name), Qt::LeftButton);
            });
        };
        QTest::newRow("continue") << click("OKBtn") << 1;
        QTest::newRow("stop-close") << click("CancelBtn") << 2;
        QTest::newRow("close-box")
            << std::function<void(TErrDlg *)>([](TErrDlg *d) { d->close(); }) << 2;
        QTest::newRow("escape") << std::function<void(TErrDlg *)>([](TErrDlg *d) {
            QTest::keyClick(d, Qt::Key_Escape);
        }) << 2;
        QTest::newRow("enter-is-continue") << std::function<void(TErrDlg *)>([](TErrDlg *d) {
            QTest::keyClick(Find<QPushButton>(d, "OKBtn"), Qt::Key_Return);
        }) << 1;
    }
    void modalResults()
    {
        QFETCH(std::function<void(TErrDlg *)>, action);
        auto *d = dialog.get();
        QTEST(ExecWhile([d, action] { action(d); }), "result");
        QVERIFY(!dialog->isVisible());
        // Once more: a pause after a pause behaves the same.
        QTEST(ExecWhile([d, action] { action(d); }), "result");
    }

    void modelessContinueHidesOnlyAfterTheRun()
    {
        dialog->BeginRun();
        dialog->show();
        QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        dialog->EndRun({}, {});
        QVERIFY(dialog->RunDone());
        QTest::mouseClick(Button("OKBtn"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    void modelessStopAndCloseBoxHide()
    {
        dialog->show();
        QTest::mouseClick(Button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        QVERIFY(dialog->close());
        QVERIFY(!dialog->isVisible());
        // A modeless close sets no modal result.
        QCOMPARE(dialog->result(), 0);
    }

    void focusStartsOnTheThreshold()
    {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QCOMPARE(QApplication::focusWidget(), Find<TSpinEdit>(dialog.get(), "Difflimit"));
    }

    void thresholdStaysWithin0To4()
    {
        auto *limit = Find<TSpinEdit>(dialog.get(), "Difflimit");
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        form_test::Type(limit, QStringLiteral("7"));
        QCOMPARE(limit->Value(), 4);
        QTest::keyClick(limit, Qt::Key_Tab);
        QVERIFY(!limit->hasFocus());
        QCOMPARE(limit->text(), "4");
        limit->setFocus();
        QTest::keyClick(limit, Qt::Key_Up);
        QCOMPARE(limit->text(), "4");
        form_test::Type(limit, QStringLiteral("99999999999"));
        Button("OKBtn")->setFocus();
        QCOMPARE(limit->text(), "4");
        form_test::Type(limit, QStringLiteral("-3"));
        QTest::keyClick(limit, Qt::Key_Tab);
        QCOMPARE(limit->text(), "0");
        QTest::keyClick(limit, Qt::Key_Down);
        QCOMPARE(limit->Value(), 0);
        form_test::Type(limit, QString());
        QCOMPARE(limit->Value(), 0);
        QCOMPARE(dialog->Difflimit(), 0);
    }

    void reportLinesAreAppendedAfterClearing()
    {
        auto *report = Find<QPlainTextEdit>(dialog.get(), "Memo1");
        QCOMPARE(report->toPlainText(), "Memo1");
        dialog->BeginRun();
        dialog->AppendReport({"#1: a", "", "summary"});
        dialog->AppendReport({"#2: b"});
        QCOMPARE(report->toPlainText(), "#1: a\n\nsummary\n#2: b");
    }
};

QTEST_MAIN(ErrDlgTest)
#include "tst_errdlg.moc"
