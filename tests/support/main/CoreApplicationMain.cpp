// The entry of a class-layer test program: a QCoreApplication, whose event loop carries the queued
// signals of worker threads and timers, then every GoogleTest case the command line selects.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
