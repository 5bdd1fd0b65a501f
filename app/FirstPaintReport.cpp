#include "FirstPaintReport.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

long long Microseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

// The process's peak resident set, in KiB; -1 where /proc has none.
long PeakResidentKiB()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            peak = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return peak;
}

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::FILE* out) : QObject(window), out_(out)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the window paints; a queued
            // call runs once the paint and its flush to the screen are done.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        // The processor time counts from the process's start, the dynamic loader's work included.
        std::fprintf(out_, "first-paint realtime-us=%lld vmhwm-kib=%ld cpu-us=%lld\n",
                     Microseconds(CLOCK_REALTIME), PeakResidentKiB(),
                     Microseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(out_);
        QCoreApplication::quit();
    }

    std::FILE* out_;
};

}  // namespace

bool FirstPaintReportRequested()
{
    const char* value = std::getenv("SPIRELO_EXIT_AFTER_FIRST_PAINT");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

void QuitAfterFirstPaint(QWidget* window, std::FILE* out) { new FirstPaintWatch(window, out); }

void QuitAfterFirstPaintIfRequested(QWidget* window)
{
    if (FirstPaintReportRequested()) QuitAfterFirstPaint(window, stderr);
}
