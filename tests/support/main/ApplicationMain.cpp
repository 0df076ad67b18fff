// The entry of a widget test program: a QApplication on Qt's offscreen platform (set by CTest), then
// every GoogleTest case the command line selects.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>

int main(int argc, char** argv)
{
    // The camera decoder's OpenMP threads, in the decoding programs the loader starts, sleep while they
    // wait instead of spinning beside a reader that hangs on a damaged file until the loader stops it.
    setenv("OMP_WAIT_POLICY", "PASSIVE", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
