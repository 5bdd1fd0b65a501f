// The main window as the program makes it: shown and painted without Qt's
// image plugins, which are there again for whatever reads an image after it.

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStyleFactory>
#include <QTest>

#include "MainFrm.h"
#include "Program.h"
#include "QtPluginsAside.h"

namespace app_test {
namespace {

bool Mapped(const std::string& part)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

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
