// The start of a bench program of windows: Qt's offscreen platform unless another one is set, the
// application with the program's resources and cursors, then every benchmark; then more (may be
// empty) runs while the application still exists. For the Gui* benches, which link the widget kit.
#pragma once

#include <QApplication>
#include <functional>

#include <benchmark/benchmark.h>

#include "HDRCursor.h"
#include "ResourcesInit.h"

inline int RunGuiBenchmarks(int argc, char** argv, const std::function<void()>& more = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BrelvioInitResources();
    HDRCursor::Init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (more) more();
    return 0;
}
