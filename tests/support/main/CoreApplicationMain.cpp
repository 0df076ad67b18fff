// The entry of a class-layer test program: a QCoreApplication, whose event loop carries the queued
// signals of worker threads and timers, then every GoogleTest case the command line selects.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>

int main(int argc, char** argv)
{
    // The camera decoder's OpenMP threads, in the decoding programs the loader starts, sleep while they
    // wait instead of spinning beside a reader that hangs on a damaged file until the loader stops it.
    setenv("OMP_WAIT_POLICY", "PASSIVE", 0);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
