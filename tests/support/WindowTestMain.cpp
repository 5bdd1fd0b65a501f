// Window tests run against the real widgets under Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "TextConversion.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Spirelo"));
    SetDecimalSeparator(u'.');
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
