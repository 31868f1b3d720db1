// The checking dialog: its results when shown modally, hiding when modeless, the threshold box.
#include "U_ErrDlg2.h"
#include "form_test_support.h"
#include "spin_edit.h"

#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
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
        // clang-format off
        QTest::newRow("continue") << click("OKBtn") << 1;
        QTest::newRow("stop-close") << click("CancelBtn") << 2;
        QTest::newRow("close-box") << std::function<void(TErrDlg *)>([](TErrDlg *d) { d->close(); }) << 2;
        QTest::newRow("escape") << std::function<void(TErrDlg *)>([](TErrDlg *d) { QTest::keyClick(d, Qt::Key_Escape); }) << 2;
        QTest::newRow("enter-is-continue") << std::function<void(TErrDlg *)>([](TErrDlg *d) { QTest::keyClick(Find<QPushButton>(d, "OKBtn"), Qt::Key_Return); }) << 1;
        // clang-format on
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

    // What is typed, then the key that follows it, and what the box then shows and holds.
    void thresholdStaysWithin0To4_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("too big, then Tab") << "7" << int(Qt::Key_Tab) << "4" << 4;
        QTest::newRow("at the top, Up stays") << "4" << int(Qt::Key_Up) << "4" << 4;
        QTest::newRow("past any int") << "99999999999" << int(Qt::Key_Tab) << "4" << 4;
        QTest::newRow("negative, then Tab") << "-3" << int(Qt::Key_Tab) << "0" << 0;
        QTest::newRow("at the bottom, Down stays") << "0" << int(Qt::Key_Down) << "0" << 0;
        QTest::newRow("emptied") << "" << 0 << "" << 0;
    }
    void thresholdStaysWithin0To4()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        auto *limit = Find<TSpinEdit>(dialog.get(), "Difflimit");
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        form_test::Type(limit, typed);
        if (key != 0)
            QTest::keyClick(limit, Qt::Key(key));
        QTEST(limit->text(), "shown");
        QTEST(limit->Value(), "value");
        QTEST(dialog->Difflimit(), "value");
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
    // The report lines and the pair labels are English with numbers: laid out right to left they
    // read scrambled, so they keep left to right in every locale, all starting at their left edge.
    void reportReadsLeftToRightInRightToLeftLocales()
    {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        TErrDlg rtl;
        rtl.BeginRun();
        // As a run in Arabic fills them: the dates in the long format of the locale.
        QLocale const arabic(QLocale::Arabic, QLocale::Egypt);
        auto date = [&arabic](int day) {
            return arabic.toString(QDate(2010, 1, day), QLocale::LongFormat).toStdString();
        };
        rtl.ShowPair({date(31), date(5), "1 month, 5 days", "YMD recalc order: " + date(5),
            "DMY recalc order: " + date(5)});
        rtl.AppendReport({date(31) + " - " + date(5) + ": #12", "#13 " + date(5)});
        form_test::Activate(&rtl);
        QImage const shot = rtl.grab().toImage();
        // The first column, counted from the widget's left edge, that differs from its corner.
        auto firstInk = [&shot, &rtl](QWidget *w) {
            QRect const r(w->mapTo(&rtl, QPoint()), w->size());
            QRgb const background = shot.pixel(r.topLeft());
            for (int x = r.left(); x <= r.right(); ++x) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    if (shot.pixel(x, y) != background)
                        return x - r.left();
                }
            }
            return -1;
        };
        int labelInk = -1;
        for (auto name : {"d1Lbl", "D2Lbl", "DDiffLbl", "RecalcLblYMD", "RecalcLblDMY"}) {
            int const ink = firstInk(Find<QLabel>(&rtl, name));
            QVERIFY2(ink >= 0 && ink < 4, name);
            if (labelInk < 0)
                labelInk = ink;
            QCOMPARE(ink, labelInk);
        }
        auto *report = Find<QPlainTextEdit>(&rtl, "Memo1");
        for (auto block = report->document()->begin(); block.isValid(); block = block.next())
            QCOMPARE(block.textDirection(), Qt::LeftToRight);
        int const ink = firstInk(report->viewport());
        QVERIFY2(ink >= 0 && ink < 12, qPrintable(QString::number(ink)));
    }
};

QTEST_MAIN(ErrDlgTest)
#include "tst_errdlg.moc"
