// Where a secondary window first appears, on made-up screens and owners.
#include <gtest/gtest.h>

#include <QRect>

#include "../support/QtPrinters.h"
#include "SecondaryWindow.h"

namespace {

struct Placement {
    const char* name;
    QRect screen;
    QRect owner;
    QRect fields;
    QPoint expected;
};

class FirstPlace : public ::testing::TestWithParam<Placement> {};

// The owner is 380 × 620 with its frame, its fields in a band across the
// middle; the window is 370 × 380.
TEST_P(FirstPlace, StandsBesideTheOwnerOrLeavesItsFieldsInView)
{
    const Placement& c = GetParam();
    const QSize size(370, 380);
    const QPoint place = FirstPlaceBeside(c.owner, c.fields, size, c.screen);
    EXPECT_EQ(place, c.expected);
    EXPECT_TRUE(c.screen.contains(QRect(place, size)));
    EXPECT_FALSE(QRect(place, size).intersects(c.fields));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FirstPlace,
    ::testing::Values(Placement{"RightOfTheOwner",
                                {0, 0, 1280, 1024},
                                {100, 50, 380, 620},
                                {220, 300, 200, 250},
                                {480, 50}},
                      Placement{"LeftWhenTheRightIsFull",
                                {0, 0, 1280, 1024},
                                {880, 50, 380, 620},
                                {1000, 300, 200, 250},
                                {510, 50}},
                      Placement{"TopKeptOnTheScreen",
                                {0, 0, 1280, 800},
                                {100, 600, 380, 620},
                                {220, 650, 100, 50},
                                {480, 420}},
                      Placement{"ScreenNotAtTheOrigin",
                                {1280, 24, 1024, 744},
                                {1300, 40, 380, 620},
                                {1420, 300, 200, 250},
                                {1680, 40}},
                      // Neither side has room: against the screen's edge with more room,
                      // clear of the fields that stand nearer the other side.
                      Placement{"AgainstTheEdgeWithMoreRoom",
                                {0, 0, 1024, 768},
                                {300, 20, 380, 620},
                                {320, 300, 250, 250},
                                {654, 20}},
                      // No edge leaves the fields clear: below them.
                      Placement{"BelowTheFields",
                                {0, 0, 800, 1000},
                                {200, 0, 380, 620},
                                {220, 200, 360, 250},
                                {224, 450}}),
    [](const ::testing::TestParamInfo<Placement>& row) { return std::string(row.param.name); });

}  // namespace
