/*
 * Checks that enabling or disabling a field also switches its background between two system
 * colours, while its text stays.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

#include "../support/QtPrinters.h"
#include "FieldColour.h"

namespace {

QColor SystemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

TEST(SetFieldEnabled, ADisabledFieldTakesTheButtonFaceAndAnEnabledOneTheWindowColour)
{
    // If a theme gave both roles one colour, the comparisons below could not tell the states
    // apart.
    ASSERT_NE(SystemColour(QPalette::Base), SystemColour(QPalette::Button));
    QLineEdit field(QStringLiteral("12"));
    // Ends on false again to show that the change also works back from the enabled state.
    for (const bool enabled : {false, true, false}) {
        SCOPED_TRACE(enabled);
        SetFieldEnabled(&field, enabled);
        EXPECT_EQ(field.isEnabled(), enabled);
        // The colour in every state the field can be drawn in, the disabled one too.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(field.palette().color(group, QPalette::Base),
                      SystemColour(enabled ? QPalette::Base : QPalette::Button));
        EXPECT_EQ(field.text(), "12");
    }
}

}  // namespace
