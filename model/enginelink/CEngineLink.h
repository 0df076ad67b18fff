#pragma once
// The engine's clock and the few engine settings that windows read or set, so that the widget kit
// and the windows reach them without including engine headers.

class CEngineLink {
public:
    CEngineLink() = delete;
    // Wall-clock milliseconds, and the milliseconds elapsed since such a stamp (a stamp of 0
    // yields the whole current time).
    static double ActualTime();
    static double TimeSince(double stamp);
    // Calculation quality factor (0.5 at program start).
    static float CalculationQuality();
    // Publishes the radius currently shown by a radius slider, in that slider's units.
    static void SetActualRadiusSize(float radius);
    // Buffer-file compression: on/off and the level 0..5 handed to the compressor.
    static bool BufferCompression();
    static int CompressionLevel();
    static void SetBufferCompression(bool on);
    // Whether a saved project carries the restore points ("Undo Stufen in Projekten speichern").
    static bool SaveTimeline();
    static void SetSaveTimeline(bool on);
    // Whether the engine and the job runner use more than one thread.
    static bool Multithreading();
    static void SetMultithreading(bool on);
    // Jobs (1..32) of width x height x bytesPerPixel bytes that the available memory holds at once.
    static int PossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel);
};
