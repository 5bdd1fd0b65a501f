// The check that runs before the application object: a missing screen is
// found in the environment and the command line the way Qt itself reads them.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DisplayCheck.h"

namespace {

struct Case {
    const char* name;
    const char* platform;  // QT_QPA_PLATFORM; nullptr leaves it unset
    const char* display;
    const char* waylandDisplay;
    std::vector<const char*> options;
    bool available;
};

class DisplayCheckTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            Set(names[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value)
    {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    const std::vector<const char*> names{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::optional<std::string>> saved;
};

TEST_P(DisplayCheckTest, FindsAScreenWhereQtWould)
{
    const Case& c = GetParam();
    Set("QT_QPA_PLATFORM", c.platform);
    Set("DISPLAY", c.display);
    Set("WAYLAND_DISPLAY", c.waylandDisplay);
    std::vector<const char*> argv{"spirelo"};
    argv.insert(argv.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(DisplayAvailable(int(argv.size()), argv.data()), c.available);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    ::testing::Values(Case{"Nothing", nullptr, nullptr, nullptr, {}, false},
                      Case{"EmptyValues", "", "", "", {}, false},
                      Case{"X11", nullptr, ":0", nullptr, {}, true},
                      Case{"Wayland", nullptr, nullptr, "wayland-0", {}, true},
                      Case{"Offscreen", "offscreen", nullptr, nullptr, {}, true},
                      Case{
                          "MinimalWithOptions", "minimal:enable_fonts", nullptr, nullptr, {}, true},
                      Case{"XcbWithoutDisplay", "xcb", nullptr, "wayland-0", {}, false},
                      Case{"WaylandWithoutSocket", "wayland", ":0", nullptr, {}, false},
                      Case{"ListFallsBackToXcb", "wayland;xcb", ":0", nullptr, {}, true},
                      Case{"ListWithNeither", "wayland;xcb", nullptr, nullptr, {}, false},
                      Case{"PlatformOptionOverridesEnvironment",
                           "offscreen",
                           nullptr,
                           nullptr,
                           {"-platform", "xcb"},
                           false},
                      Case{"PlatformOptionWithTwoDashes",
                           nullptr,
                           nullptr,
                           nullptr,
                           {"--platform", "offscreen"},
                           true},
                      Case{"DisplayOption", "xcb", nullptr, nullptr, {"-display", ":1"}, true},
                      Case{"OptionWithoutValue", nullptr, nullptr, nullptr, {"-platform"}, false},
                      Case{"OtherOptionsIgnored",
                           nullptr,
                           nullptr,
                           nullptr,
                           {"-platformx", "offscreen", "---display", ":1"},
                           false}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
