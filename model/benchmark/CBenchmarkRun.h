#pragma once
// The benchmark's measuring run without a window: the 512 x 512 working and display pictures, the
// frame statistics of the five phases and the tick that copies the view out of the source picture,
// runs the phase's kernels with their animated parameter rows, times them and renders the result.
// The clock and the kernel calls go through two small seams so that tests can drive a run.
#include "CBenchmarkScore.h"

struct MP_Params;

// The kernel calls of a tick: runs the kernel "name" over the 512 x 512 picture in place (16-bit
// RGB, 6 bytes per pixel) with the record; returns its status (0 success).
class IBenchmarkKernels {
public:
    virtual ~IBenchmarkKernels() = default;
    virtual int Run(const char* name, unsigned short* picture, MP_Params* params, bool uploadSource,
                    bool readResult) = 0;
};

// Wall-clock milliseconds.
class IBenchmarkClock {
public:
    virtual ~IBenchmarkClock() = default;
    virtual double Now() = 0;
};

class CBenchmarkRun {
public:
    static constexpr int kSide = CBenchmarkScore::kViewSide;

    // Null seams: the OpenCL manager's executeKernel (no progress reporting) and the engine's clock;
    // given ones are not owned and must outlive the run. Both pictures are allocated here; when an
    // allocation fails the run keeps working without a picture (see Tick).
    explicit CBenchmarkRun(IBenchmarkKernels* kernels = nullptr, IBenchmarkClock* clock = nullptr);
    ~CBenchmarkRun();
    CBenchmarkRun(const CBenchmarkRun&) = delete;
    CBenchmarkRun& operator=(const CBenchmarkRun&) = delete;

    // The source picture the view pans over: 8-bit RGB, 3 bytes per pixel, rows bytesPerLine apart;
    // not owned. Columns beyond its width repeat its last column; null: no picture.
    void SetSource(const unsigned char* rgb, int width, int height, int bytesPerLine);

    // Starts a run from zero: start time now, statistics and view column 0.
    void Start();

    struct STick {
        bool bMeasured = false;   // a frame was timed (a picture was there); fFrameTime is valid
        bool bCounted = false;    // the frame counted into a phase's statistics
        float fFrameTime = 0.0f;  // ms, kernels only
        int iPhase = 0;           // CBenchmarkScore::PhaseAt of the tick's elapsed time
    };
    // One tick: sets the engine's tick settings (calculation quality 0.25, kernel sample rate 0.45,
    // kernel exponent 3.5, kernel-run logging off, adaptive luminance per pixel 0), copies the view,
    // takes the elapsed time, runs and times the phase's kernels, renders the display picture, moves
    // the view and counts the frame in a measured phase; then restores every setting it changed to
    // the value it had when the tick began. A frame counts only when every kernel of the tick
    // returned 0. Without a picture the tick runs no kernel and measures nothing.
    STick Tick();

    // This machine's line of the score page: the operating system and the logical cores the engine
    // uses (the build names no OpenCL device, so the cores are always shown).
    static QString MachineLine();

    double Elapsed() const { return m_dElapsedTime; }
    const SBenchmarkPhaseStat (&Stats() const)[CBenchmarkScore::kPhases] { return m_aPhaseStat; }
    float OffsetX() const { return m_fOffsetX; }
    float TargetOffsetX() const { return m_fTargetOffsetX; }
    // The displayed picture: kSide x kSide pixels 0xFFRRGGBB, rows of kSide pixels; null when its
    // allocation failed.
    const unsigned int* DisplayBuffer() const { return m_puiDisplayBuffer; }
    bool HasPictures() const { return m_pusWorkBuffer && m_puiDisplayBuffer; }

private:
    void copyView();
    bool runKernels(int phase, float t, MP_Params& params);

    IBenchmarkKernels* m_pKernels;
    IBenchmarkClock* m_pClock;
    unsigned short* m_pusWorkBuffer = nullptr;
    unsigned int* m_puiDisplayBuffer = nullptr;
    const unsigned char* m_pSource = nullptr;
    int m_iSourceWidth = 0, m_iSourceHeight = 0, m_iSourceStride = 0;
    double m_dStartTime = 0.0;
    double m_dElapsedTime = 0.0;
    float m_fOffsetX = 0.0f;
    float m_fTargetOffsetX = 0.0f;
    SBenchmarkPhaseStat m_aPhaseStat[CBenchmarkScore::kPhases];
};
