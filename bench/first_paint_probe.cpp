// Linked into a program to report its start-up: when its first window has painted, it prints the
// wall clock, the time since its libraries were loaded and its peak resident memory so far, then
// quits. bench/startup.sh reads the line.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Set while the program's static objects are made: after the dynamic loader, before main.
auto const Loaded = std::chrono::steady_clock::now();

long PeakResidentKiB()
{
    long kib = -1;
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                kib = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return kib;
}

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!window && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            window = static_cast<QWidget *>(watched);
            // Queued, so it runs once the whole window has painted and been flushed.
            QTimer::singleShot(0, this, &FirstPaint::Report);
        }
        return false;
    }

private:
    void Report()
    {
        timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        auto const sinceLoad
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Loaded);
        std::printf("painted_at=%lld.%06ld since_load_ms=%.3f peak_kib=%ld size=%dx%d\n",
            static_cast<long long>(now.tv_sec), now.tv_nsec / 1000, sinceLoad.count(),
            PeakResidentKiB(), window->width(), window->height());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget *window = nullptr;
};

void Install()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
