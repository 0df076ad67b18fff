// The entry of a widget test program: a QApplication on Qt's offscreen platform (set by CTest),
// then every GoogleTest case. Use once per suite: BRELVIO_GUI_TEST_MAIN()
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#define BRELVIO_GUI_TEST_MAIN()                       \
    int main(int argc, char** argv)                   \
    {                                                 \
        QApplication app(argc, argv);                 \
        ::testing::InitGoogleTest(&argc, argv);       \
        return RUN_ALL_TESTS();                       \
    }
