// The windows, offscreen: one whole unpaused self-test run through the test button beside a floor
// that only formats the same 1000 lines and puts them into a text box at once; and creating both
// windows up to the main window's first paint beside a bare window's first paint. Every time runs
// until the window concerned has painted, since that is when the user sees the result.

#include "U_ErrDlg2.h"
#include "U_Ovrin2.h"
#include "calendar.h"
#include "median_reporter.h"
#include "presenter.h"
#include "random.h"
#include "spin_edit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> T *Find(const QWidget *root, const char *name)
{
    auto *widget = root->findChild<T *>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::exit(1);
    }
    return widget;
}

// Counts the paint events a widget receives.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget)
        : widget(widget)
    {
        widget->installEventFilter(this);
    }
    ~PaintSpy() override { widget->removeEventFilter(this); }
    int count = 0;

    // Runs the event loop until the widget has painted once more than `before`.
    bool WaitPast(int before)
    {
        QElapsedTimer deadline;
        deadline.start();
        while (count <= before) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (deadline.elapsed() > 5000)
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget *widget;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Both windows as the program makes them, the run's options set: not paused, repeatable from the
// saved seed, so every run tests the same pairs.
struct Windows
{
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    TErrDlg *dialog = &form->Dialog();

    explicit Windows(int limit)
    {
        form->show();
        Find<QCheckBox>(dialog, "PauseBox")->setChecked(false);
        Find<QCheckBox>(dialog, "Repeatbox")->setChecked(true);
        Find<TSpinEdit>(dialog, "Difflimit")->setValue(limit);
        QCoreApplication::processEvents();
    }
    QPlainTextEdit *Memo() const { return Find<QPlainTextEdit>(dialog, "Memo1"); }
    QPushButton *TestBtn() const { return Find<QPushButton>(form.get(), "TestBtn"); }
};

// The pairs of the saved seed, drawn once.
const std::vector<calc::PairCheck> &Pairs()
{
    static const std::vector<calc::PairCheck> pairs = [] {
        calc::SetRandomState(0);
        std::vector<calc::PairCheck> drawn(calc::SelfTestPairs);
        for (auto &pair : drawn)
            pair = calc::DrawPair();
        return drawn;
    }();
    return pairs;
}

// What any run at threshold 0 must do: the 1000 lines and the summary, formatted, into a text box
// in one call.
void FloorRun(QPlainTextEdit &box)
{
    calc::SelfTestTally tally;
    tally.Begin(0);
    std::vector<std::string> lines;
    lines.reserve(calc::SelfTestPairs + 2);
    for (auto const &pair : Pairs())
        tally.Count(pair, lines);
    tally.End(0, lines);
    QString text;
    for (auto const &line : lines) {
        text += QString::fromStdString(line);
        text += u'\n';
    }
    text.chop(1);
    box.setPlainText(text);
}

// A box like the report box, on a window of its own.
struct FloorBox
{
    QWidget window;
    QPlainTextEdit *box = new QPlainTextEdit(&window);

    explicit FloorBox(const QPlainTextEdit &like)
    {
        box->setGeometry(like.geometry());
        box->setFont(like.font());
        box->setVerticalScrollBarPolicy(like.verticalScrollBarPolicy());
        box->setHorizontalScrollBarPolicy(like.horizontalScrollBarPolicy());
        window.resize(like.window()->size());
        window.show();
        QCoreApplication::processEvents();
    }
};

// The floor must produce the very text the run leaves in the report box.
void CheckFloor()
{
    Windows windows(0);
    windows.TestBtn()->click();
    FloorBox floor(*windows.Memo());
    FloorRun(*floor.box);
    QString const run = windows.Memo()->toPlainText();
    if (run != floor.box->toPlainText() || run.count(u'\n') != calc::SelfTestPairs + 1) {
        std::fprintf(stderr, "the floor's text differs from the run's report\n");
        std::exit(1);
    }
}

// Each iteration `reset`, then `act` timed to the paint the spy sees next; `act` alone is
// reported as run_ms. False where no paint came.
template <class Reset, class Act>
bool UntilRepainted(
    benchmark::State &state, PaintSpy &spy, Reset reset, Act act, const char *unpainted)
{
    double actSeconds = 0;
    for (auto _ : state) {
        reset();
        QCoreApplication::processEvents();
        int const painted = spy.count;
        auto const start = Clock::now();
        act();
        auto const acted = Clock::now();
        if (!spy.WaitPast(painted)) {
            state.SkipWithError(unpainted);
            return false;
        }
        auto const done = Clock::now();
        state.SetIterationTime(Seconds(start, done));
        actSeconds += Seconds(start, acted);
    }
    state.counters["run_ms"] = benchmark::Counter(
        actSeconds * 1e3 / static_cast<double>(state.iterations()), benchmark::Counter::kDefaults);
    return true;
}

// The click to the dialog's paint; the click alone is reported as run_ms.
void SelfTestRun(benchmark::State &state)
{
    Windows windows(static_cast<int>(state.range(0)));
    PaintSpy spy(windows.dialog);
    if (!UntilRepainted(
            state, spy, [&] { windows.dialog->hide(); }, [&] { windows.TestBtn()->click(); },
            "the dialog did not paint"))
        return;
    state.counters["lines"] = static_cast<double>(windows.Memo()->blockCount());
}

void SelfTestRunFloor(benchmark::State &state)
{
    Windows windows(0);
    FloorBox floor(*windows.Memo());
    PaintSpy spy(floor.box->viewport());
    if (!UntilRepainted(
            state, spy, [&] { floor.box->clear(); }, [&] { FloorRun(*floor.box); },
            "the box did not paint"))
        return;
    state.counters["lines"] = static_cast<double>(floor.box->blockCount());
}

// From making the window that `make` returns to its first paint, each iteration a new one.
template <class Make> void UntilPainted(benchmark::State &state, Make make, const char *unpainted)
{
    for (auto _ : state) {
        auto const start = Clock::now();
        auto window = make();
        {
            PaintSpy spy(window.get());
            window->show();
            if (!spy.WaitPast(0)) {
                state.SkipWithError(unpainted);
                return;
            }
        }
        state.SetIterationTime(Seconds(start, Clock::now()));
        window.reset();
        QCoreApplication::processEvents();
    }
}

// Creating both windows and showing the main one until it has painted. The first of these in a
// process also loads fonts and styles; bench/startup.sh measures that start from cold.
void Startup(benchmark::State &state)
{
    UntilPainted(
        state, [] { return std::make_unique<TForm1>(); }, "the main window did not paint");
}

// A bare window of the main window's size.
void StartupBare(benchmark::State &state)
{
    QSize const size = TForm1().size();
    UntilPainted(
        state,
        [size] {
            auto window = std::make_unique<QWidget>();
            window->resize(size);
            return window;
        },
        "the bare window did not paint");
}

BENCHMARK(SelfTestRun)
    ->Name("SelfTestRun")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SelfTestRunFloor)
    ->Name("SelfTestRun_floor")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Startup)->Name("Startup")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartupBare)->Name("Startup_floor")->UseManualTime()->Unit(benchmark::kMillisecond);

// The console table, then each run's time over its floor's.
class RatioReporter : public MedianReporter
{
public:
    RatioReporter()
        : MedianReporter(Clock::Real)
    { }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %10s %10s %7s %s\n", "run", "ms", "floor ms", "ratio", "target");
        Row("SelfTestRun/0", "SelfTestRun_floor", "<= 2.5");
        Row("SelfTestRun/1", "SelfTestRun_floor", "");
        Row("Startup", "Startup_floor", "(cold: bench/startup.sh)");
    }

private:
    void Row(const std::string &name, const std::string &floorName, const char *target)
    {
        auto const ms = Time(name);
        auto const floorMs = Time(floorName);
        if (!ms || !floorMs)
            return;
        double const ratio = *ms / *floorMs;
        std::string verdict = target;
        if (verdict.starts_with("<= "))
            verdict += ratio <= std::stod(verdict.substr(3)) ? " met" : " MISSED";
        std::printf(
            "%-22s %10.3f %10.3f %7.2f %s\n", name.c_str(), *ms, *floorMs, ratio, verdict.c_str());
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QLocale::setDefault(QLocale::c());
    calc::SetFixedToday(calc::MakeDate(2020, 6, 15));
    CheckFloor();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
