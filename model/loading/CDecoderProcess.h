#pragma once
// CDecoderProcess: decoding in the decoding program beside brelvio (Platform::kImageDecodeProgram).
// The image library reads camera files through a third-party decoder that a damaged file can crash
// or hang at any time, and the readers of several rare formats crash or hang on impossible sizes in
// their headers (PSD, Sun raster, DDS, XBM, XPM). The loader decodes every format but the usual
// photographic ones in a child process, one process per file: it decodes the file once per flags
// value, checked as in-process loads are (CheckedDecode), and streams the pictures through a pair of
// sockets (BitmapTransfer) as they are read here; a run that has not ended within the time limit is
// stopped. A crash, a hang or damaged results become a refused file, and the program goes on. The
// next file's program is started while a file decodes, so that its start costs the next decode
// nothing.
//
// Threading: Decode runs on the loader's threads, several at once. The program and the time limit
// are set before loads start (start-up, tests, benches) and only read while they run.
#include <cstdint>
#include <string>
#include <vector>

struct FIBITMAP;

class CDecoderProcess {
public:
    enum class EEnd {
        eDecoded,     // the run ended normally: bitmaps holds its pictures
        eNotStarted,  // the program could not be started, or no sockets made
        eCrashed,     // ended by a signal
        eTimedOut,    // stopped at the time limit
        eFailed,      // ended with another code than 0 (wrong arguments, results not written)
        eDamaged,     // its results do not add up, or it ended without all of them
    };
    struct SResult {
        EEnd end = EEnd::eNotStarted;
        // Per flags value the picture, null for a refused decode (all null unless eDecoded); the
        // caller owns them. And the time the decode took in the child, in milliseconds.
        std::vector<FIBITMAP*> bitmaps;
        std::vector<double> milliseconds;
    };

    // The formats decoded in the child: all but JPEG, PNG, TIFF, BMP, Targa, GIF, the portable
    // any-maps, Radiance, OpenEXR, PFM, JPEG 2000 and WebP, whose readers take damaged sides (the
    // any-map and Radiance headers checked by the program's own parsers, CheckedDecode).
    static bool DecodesInChild(int format);

    // Decodes the file at path (its name as the file system takes it) once per flags value; each
    // decode is refused when its header promises no picture or more than budget bytes, or when the
    // library reports damage. A run that does not end normally prints one line naming the file and
    // how the run ended.
    static SResult Decode(int format, const std::string& path, const std::vector<int>& flags, std::uint64_t budget);

    // The decoding program: the one given (empty: the default, Platform::kImageDecodeProgram in the
    // running program's folder).
    static void SetProgram(const std::string& path);
    static std::string Program();
    // Milliseconds a run may take: the one set here, else a positive number in the environment
    // variable Platform::kImageDecodeTimeoutVariable, else Platform::kImageDecodeTimeoutMs (setting
    // 0 or less goes back to those).
    static void SetTimeLimitMs(int milliseconds);
    static int TimeLimitMs();
};
