// The entry of a widget test program: a QApplication on Qt's offscreen platform (set by CTest), then
// every GoogleTest case the command line selects.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
