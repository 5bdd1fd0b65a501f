// Whether the window system Qt will pick has a screen to open. Asked before the
// application object exists: without a screen, Qt aborts with only its plugin text.

#pragma once

#include <optional>
#include <string>

// Reads QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY and the -platform and
// -display options Qt itself takes from the command line.
bool DisplayAvailable(int argc, const char* const argv[]);

// The check's connection to a display that answered, closed when this is
// destroyed or closed. An X server whose last client leaves resets itself,
// and a connection made meanwhile waits for the reset (some 50 ms on Xvfb),
// so the program keeps this open until Qt has made its own connection.
class DisplayConnection {
public:
    DisplayConnection() = default;
    ~DisplayConnection() { Close(); }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    void Close();

private:
    friend std::optional<std::string> UnreachableDisplay(int, const char* const[],
                                                         DisplayConnection*);
    void* connection_ = nullptr;  // the xcb connection, opaque to the header
};

// The X display that Qt would open and that cannot be opened (no server
// there, a name that is no display, a screen the server does not have), as
// it was given; nothing when Qt would use another window system or the
// display answers. Connects to the display once; an answering connection
// goes to keepOpen when given, and is closed at once otherwise.
std::optional<std::string> UnreachableDisplay(int argc, const char* const argv[],
                                              DisplayConnection* keepOpen = nullptr);
