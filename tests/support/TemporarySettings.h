#pragma once
// Keeps a test program's settings out of the user's configuration folder: the
// user scope of QSettings goes to a temporary folder, emptied before every
// test so that each starts as on a machine where the program never ran.

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsettings {

// The folder that stands for the user's configuration folder.
inline QString Folder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

inline void Empty()
{
    QDir folder(Folder());
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
}

class EmptiedBeforeEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Empty(); }
};

// Before the first QSettings is made (the user folder is read once).
inline void UseTemporaryFolder()
{
    QStandardPaths::setTestModeEnabled(true);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, Folder());
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptiedBeforeEachTest);
}

}  // namespace testsettings
