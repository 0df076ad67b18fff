#pragma once
// CSplineCurve: the six-point tone curves of the spline pickers without their widget: which built-in preset a
// curve shows, and the curve file. A curve matches preset entry e (1..11 of its family) when all 128 points lie
// within 0.05 of the preset's in both coordinates (points 6 to 127 of a preset are 0); no match is entry 0,
// "custom". The curve file is an INI file with the top-level keys "x1", "y1" .. "x6", "y6" (point n-1 of the
// picker), written as floats; reading takes a pair only when both of its keys are there and any value that
// converts to a float, without the drag constraints. "spline.ini" in the per-user folder is the curve
// clipboard shared by all spline pickers.
#include <QString>
#include <ostream>

class CSplineCurve {
public:
    static constexpr float kMatchTolerance = 0.05f;
    static constexpr int kPoints = 6;
    static constexpr const char* kClipboardName = "spline.ini";

    // The first preset entry (1..11) of family that the 256 values match; 0 for none.
    static unsigned MatchingPreset(unsigned family, const float* values);
    // Reads the pairs of the file at path into values (floats 0..11); points without both keys keep their
    // values. A missing or unreadable file reads as a file without keys. Returns the number of pairs read.
    static int Read(const QString& path, float* values);
    // Writes the six points of values to the file at path and one line per point to out:
    // "x1: <x> - y1: <y>" and so on. False when the file could not be written.
    static bool Write(const QString& path, const float* values, std::ostream& out);
};
