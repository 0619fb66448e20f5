#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef ORVANE_TEST_WIDGETS
#include "shell/ui/OrvaneApplication.h"
using TestApplication = OrvaneApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    ::testing::InitGoogleMock(&argc, argv);

    // Every test run keeps its settings, data and lock files in a folder of its own, never the
    // user's.
    QTemporaryDir home;
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.filePath(QString::fromLatin1(variable)).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());

    // Widget tests run without a display, and the embedded browser's sandbox refuses to run for
    // the administrator.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Texts with dates and numbers are checked in one fixed locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
