#include "DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The value after a Qt option, which it takes with one dash or two.
const char* OptionValue(int argc, const char* const argv[], std::string_view name)
{
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.size() == name.size() + 1 && argument.front() == '-' &&
            argument.substr(1) == name)
            value = argv[i + 1];
    }
    return value;
}

enum class Platform { None, X11, Wayland, Other };

// The kind of window system Qt will start with: the first of the chosen
// platforms (or of its defaults) that has a server to look for.
Platform ChosenPlatform(int argc, const char* const argv[])
{
    const bool x11 = IsSet("DISPLAY") || OptionValue(argc, argv, "display") != nullptr;
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    const char* chosen = OptionValue(argc, argv, "platform");
    if (chosen == nullptr) chosen = std::getenv("QT_QPA_PLATFORM");
    if (chosen == nullptr || *chosen == '\0') {
        if (x11) return Platform::X11;
        return wayland ? Platform::Wayland : Platform::None;
    }

    // Qt tries "wayland;xcb" in order; ":" starts a platform's own options.
    std::string_view platforms = chosen;
    while (!platforms.empty()) {
        std::string_view platform = platforms.substr(0, platforms.find(';'));
        platforms.remove_prefix(std::min(platforms.size(), platform.size() + 1));
        platform = platform.substr(0, platform.find(':'));
        if (platform.empty()) continue;
        if (platform == "xcb") {
            if (x11) return Platform::X11;
        } else if (platform.starts_with("wayland")) {
            if (wayland) return Platform::Wayland;
        } else {
            // offscreen, minimal, eglfs, vnc, ...: no display server to look for.
            return Platform::Other;
        }
    }
    return Platform::None;
}

}  // namespace

bool DisplayAvailable(int argc, const char* const argv[])
{
    return ChosenPlatform(argc, argv) != Platform::None;
}

void DisplayConnection::Close()
{
    if (connection_) xcb_disconnect(static_cast<xcb_connection_t*>(connection_));
    connection_ = nullptr;
}

std::optional<std::string> UnreachableDisplay(int argc, const char* const argv[],
                                              DisplayConnection* keepOpen)
{
    if (ChosenPlatform(argc, argv) != Platform::X11) return std::nullopt;
    const char* name = OptionValue(argc, argv, "display");
    if (name == nullptr) name = std::getenv("DISPLAY");
    // A connection of its own: Qt's comes later, inside the application
    // object, where a failure can only abort.
    int screen = 0;
    xcb_connection_t* const connection = xcb_connect(name, &screen);
    // A server answers for a screen number it does not have (":0.1" on a
    // server of one screen); Qt then finds no screen and aborts.
    const bool failed = xcb_connection_has_error(connection) != 0 || screen < 0 ||
                        screen >= xcb_setup_roots_length(xcb_get_setup(connection));
    if (!failed && keepOpen) {
        keepOpen->Close();
        keepOpen->connection_ = connection;
        return std::nullopt;
    }
    xcb_disconnect(connection);
    if (!failed) return std::nullopt;
    return std::string(name ? name : "");
}
