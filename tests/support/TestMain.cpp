#include <gtest/gtest.h>

#ifdef ORVANE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <QLocale>

int main(int argc, char **argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // Texts with dates and numbers are checked in one fixed locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
