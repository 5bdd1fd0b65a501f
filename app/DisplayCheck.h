// Whether the window system Qt will pick has a screen to open. Asked before the
// application object exists: without a screen, Qt aborts with only its plugin text.

#pragma once

// Reads QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY and the -platform and
// -display options Qt itself takes from the command line.
bool DisplayAvailable(int argc, const char* const argv[]);
