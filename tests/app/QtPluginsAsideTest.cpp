// The main window as the program makes it: shown and painted without Qt's
// image plugins, which are there again for whatever reads an image after it.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include "../support/ProgramRun.h"
#include "MainFrm.h"
#include "Program.h"
#include "QtPluginsAside.h"

namespace app_test {
namespace {

// The formats that the image plugins in the library paths say they read.
QStringList FormatsOfImagePlugins()
{
    QStringList formats;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/imageformats"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(folder.filePath(file)).metaData();
            for (const QJsonValue key : data.value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray())
                formats << key.toString();
        }
    }
    return formats;
}

TEST(QtPluginsAside, TheMainWindowIsMadeAndPaintedWithoutImagePlugins)
{
    if (Mapped("/imageformats/"))
        GTEST_SKIP() << "an earlier test in this process has loaded the image plugins";
    const QStringList paths = QCoreApplication::libraryPaths();

    const std::unique_ptr<TMainForm> window = MakeMainWindow();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    window->grab();

    EXPECT_FALSE(Mapped("/imageformats/"));
    EXPECT_FALSE(Mapped("libjpeg"));
    EXPECT_FALSE(Mapped("libQt6Svg"));
    EXPECT_EQ(QCoreApplication::libraryPaths(), paths);
    // Each format of a plugin is read again once the window is there.
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    for (const QString& format : FormatsOfImagePlugins())
        EXPECT_TRUE(supported.contains(format.toLatin1())) << format.toStdString();
}

bool IconEngineReads(const QString& suffix)
{
    for (const QString& path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QStringLiteral("/iconengines"));
        for (const QString& file : folder.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(folder.filePath(file)).metaData();
            if (data.value(QStringLiteral("MetaData"))
                    .toObject()
                    .value(QStringLiteral("Keys"))
                    .toArray()
                    .contains(suffix))
                return true;
        }
    }
    return false;
}

// Qt's icon theme notes once, as it is first asked, whether an icon engine
// reads SVG; asked with the plugins aside, it would never take a theme's
// scalable icons.
TEST(QtPluginsAside, TheIconThemeTakesScalableIconsAfterTheMainWindow)
{
    if (!IconEngineReads(QStringLiteral("svg"))) GTEST_SKIP() << "no SVG icon engine installed";
    const std::unique_ptr<TMainForm> window = MakeMainWindow();

    const QTemporaryDir themes;
    ASSERT_TRUE(QDir(themes.path()).mkpath(QStringLiteral("test/scalable/apps")));
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(themes.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("test/index.theme"),
          "[Icon Theme]\nName=test\nDirectories=scalable/apps\n\n"
          "[scalable/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    write(QStringLiteral("test/scalable/apps/spirelo-test.svg"),
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
          "<rect width=\"16\" height=\"16\" fill=\"#204a87\"/></svg>");
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("test"));
    const QIcon icon = QIcon::fromTheme(QStringLiteral("spirelo-test"));
    EXPECT_FALSE(icon.isNull());
    EXPECT_FALSE(icon.pixmap(16, 16).isNull());
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(searchPaths);
}

TEST(QtPluginsAside, PutsThePathsBackAsTheyWere)
{
    const QStringList paths = QCoreApplication::libraryPaths();
    ASSERT_FALSE(paths.isEmpty());
    {
        const QtPluginsAside aside;
        EXPECT_TRUE(QCoreApplication::libraryPaths().isEmpty());
    }
    EXPECT_EQ(QCoreApplication::libraryPaths(), paths);
}

// Qt lists the styles as the application object chooses its style: the
// menu bar's proxy style, made while the plugins are aside, finds a style
// plugin all the same, as the image reader finds the formats it has listed.
TEST(QtPluginsAside, KindsOfPluginsListedBeforeKeepTheirPlugins)
{
    const QStringList styles = QStyleFactory::keys();
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    const QtPluginsAside aside;
    EXPECT_EQ(QStyleFactory::keys(), styles);
    EXPECT_EQ(QImageReader::supportedImageFormats(), formats);
}

}  // namespace
}  // namespace app_test
