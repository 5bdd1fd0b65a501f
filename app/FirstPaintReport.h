#pragma once
// For the start-up benchmark (bench/startup.sh). Started with
// SPIRELO_EXIT_AFTER_FIRST_PAINT=1, a program reports once its window has been
// painted for the first time and quits, writing one line:
//   first-paint realtime-us=<CLOCK_REALTIME in microseconds> vmhwm-kib=<peak RSS so far>
//               cpu-us=<processor time of the process so far, all its threads>
// (on one line). The benchmark subtracts the time it started the program at.

#include <cstdio>

class QWidget;

// Whether the environment asks for the report; read once at start-up.
bool FirstPaintReportRequested();

// After the window's first paint has been processed, writes the line to out
// and quits the event loop.
void QuitAfterFirstPaint(QWidget* window, std::FILE* out);

// QuitAfterFirstPaint(window, stderr) when the environment asks for it.
void QuitAfterFirstPaintIfRequested(QWidget* window);
