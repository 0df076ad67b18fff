#pragma once
// The engine's life in the program: its start with the texture folder and thread count, the choice
// of calculation mode at start-up (CPU, or OpenCL on a GPU when the checker program beside the
// program says OpenCL is usable), the modes that block user input, and its release.
#include <ostream>

#include <QString>

class CEngineSession {
public:
    CEngineSession() = delete;

    // Starts the engine; a thread count below 1 counts as 1.
    static void Start(const QString& textureFolder, int threadCount);
    // The texture folder Start was given (the installed data folder's "textures/"); empty before Start.
    static QString TextureFolder();
    static int IdealThreadCount();
    // Frees what the engine holds (its buffers, textures and tables).
    static void Release();

    // Sets CPU mode with a budget of 1 GiB, then tries OpenCL on a GPU: only when the checker
    // program (an absolute path, never looked up in the search path) exits with 0 within
    // checkerTimeoutMs, the OpenCL library loads, the GPU budget can be measured and the GPU
    // device initialises. Writes the start-up log lines of the decision to log. Returns the
    // start-up status: 0 OpenCL GPU mode is ready, -1 OpenCL could not be set up (both OpenCL
    // budgets are then 0 and every kernel is forced onto the CPU). An empty checker path skips
    // OpenCL altogether.
    static int DecideCalculationMode(const QString& checkerProgram, int checkerTimeoutMs, std::ostream& log);
    // Runs the checker program and returns its exit code; a program that cannot be started,
    // crashes or outlives the time-out gives -1.
    static int RunChecker(const QString& checkerProgram, int timeoutMs);

    // True while the engine must not be disturbed by user input: its block-user mode is on, an
    // animation runs (animation mode exactly 1) or preset previews are generated.
    static bool InputBlocked();
    // Tells a running animation or preview generation that Escape was pressed.
    static void SignalKeyPressed();
    // True while console timing lines are to be written.
    static bool ShowTimingLines();
};
