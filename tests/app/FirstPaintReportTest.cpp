// The start-up benchmark's first-paint report: one line after the first paint
// that bench/startup.sh can read, and the end of the run.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "../support/EnvironmentScope.h"
#include "FirstPaintReport.h"

namespace app_test {
namespace {

long long NowMicroseconds(clockid_t clock = CLOCK_REALTIME)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000;
}

std::string Contents(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file)) text += buffer;
    return text;
}

// Counts its paints, so that the report can be held against them.
class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

// Runs the event loop until it quits or a generous limit ends it; true when it quit.
bool RunUntilQuit()
{
    bool limitReached = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        limitReached = true;
        QCoreApplication::quit();
    });
    limit.start(10'000);
    QApplication::exec();
    return !limitReached;
}

TEST(FirstPaintReport, WritesOneLineAfterTheFirstPaintAndEndsTheRun)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(out);
    CountingWindow window;
    window.resize(200, 100);
    QuitAfterFirstPaint(&window, out.get());
    const long long before = NowMicroseconds();
    const long long processorTimeBefore = NowMicroseconds(CLOCK_PROCESS_CPUTIME_ID);
    window.show();
    ASSERT_TRUE(RunUntilQuit());
    const long long after = NowMicroseconds();
    const long long processorTimeAfter = NowMicroseconds(CLOCK_PROCESS_CPUTIME_ID);

    const std::string report = Contents(out.get());
    long long at = 0;
    long peak = 0;
    long long processorTime = 0;
    ASSERT_EQ(
        std::sscanf(report.c_str(), "first-paint realtime-us=%lld vmhwm-kib=%ld cpu-us=%lld\n", &at,
                    &peak, &processorTime),
        3)
        << report;
    EXPECT_GE(window.paints, 1);
    EXPECT_GE(at, before);
    EXPECT_LE(at, after);
    EXPECT_GT(peak, 0);
    // The process's processor time when the report was written.
    EXPECT_GE(processorTime, processorTimeBefore);
    EXPECT_LE(processorTime, processorTimeAfter);

    // Later paints write nothing more.
    window.repaint();
    window.update();
    QTimer::singleShot(50, [] { QCoreApplication::quit(); });
    QApplication::exec();
    EXPECT_EQ(Contents(out.get()), report);
}

TEST(FirstPaintReport, OnlyTheValueOneAsksForIt)
{
    const struct {
        const char* value;
        bool requested;
    } cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"yes", false}, {"1", true}};
    for (const auto& c : cases) {
        const EnvironmentScope scope("SPIRELO_EXIT_AFTER_FIRST_PAINT", c.value);
        EXPECT_EQ(FirstPaintReportRequested(), c.requested) << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
}  // namespace app_test
