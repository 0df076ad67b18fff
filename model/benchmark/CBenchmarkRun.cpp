/*
 * Drives the benchmark one tick at a time and gathers the frame times from which the score is
 * computed. Start resets the clock and statistics; each Tick then copies the current view into the
 * work buffer, finds the phase from the elapsed time, lets runKernels process that buffer in
 * place, and renders it for display. CBenchmarkScore decides phases and view positions, while this
 * code keeps the state between ticks: start time, view offset, target offset and phase statistics.
 * The view moves at the end of a tick, so a new offset shows in the next one.
 */
#include "CBenchmarkRun.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "MP_DisplayPreview.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Task.h"
#include "OpenCLManager.h"
#include "Platform.h"

namespace {

constexpr int kSide = CBenchmarkRun::kSide;

// Passes the same picture as source and target, so one kernel's result is the next one's input.
class CEngineKernels : public IBenchmarkKernels {
public:
    int Run(const char* name, unsigned short* picture, MP_Params* params, bool uploadSource, bool readResult) override
    {
        return OpenCLManager::getInstance()->executeKernel(name, kSide, kSide, picture, picture, 6, 6, params, -1, 0.0f,
                                                           0.0f, uploadSource, readResult);
    }
};

class CEngineClock : public IBenchmarkClock {
public:
    double Now() override { return MP_UI_GetActualTime(); }
};

// Shared defaults with static lifetime, so a run may keep plain pointers to them without owning
// anything.
CEngineKernels g_engineKernels;
CEngineClock g_engineClock;

// The engine settings a tick changes, taken when the tick begins and put back when it ends (kernel-run
// logging included, on or off as it was).
class CTickSettings {
public:
    // The initialisers run before the constructor body, so the old values are saved before the
    // setters overwrite them.
    CTickSettings()
        : m_quality(MP_UI_GetCalculationQuality()),
          m_sampleRate(MP_UI_GetKernelSampleRate()),
          m_exponent(MP_UI_GetKernelExponent()),
          m_adaptiveLum(MP_UI_GetAdaptiveLumPerPixelMode()),
          m_logging(MP_UI_GetShowExecuteKernelOutput())
    {
        MP_UI_SetCalculationQuality(0.25f);
        MP_UI_SetKernelSampleRate(0.45f);
        MP_UI_SetKernelExponent(3.5f);
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
    // Runs on every way out of Tick, the early return without pictures included.
    ~CTickSettings()
    {
        MP_UI_SetShowExecuteKernelOutput(m_logging);
        MP_UI_SetKernelSampleRate(m_sampleRate);
        MP_UI_SetKernelExponent(m_exponent);
        MP_UI_SetCalculationQuality(m_quality);
        MP_UI_SetAdaptiveLumPerPixelMode(m_adaptiveLum);
    }
    CTickSettings(const CTickSettings&) = delete;
    CTickSettings& operator=(const CTickSettings&) = delete;

private:
    float m_quality, m_sampleRate, m_exponent;
    int m_adaptiveLum, m_logging;
};

// Swings between base - amplitude and base + amplitude. With t in ms a full swing takes 2 pi /
// frequency: 0.0017 gives about 3.7 seconds.
float wave(float base, float amplitude, float frequency, float t) { return base + amplitude * std::sin(frequency * t); }

// The spline row of a mask that keeps every tone: six points at height 1.
void flatMask(float* row)
{
    // Stored as position and height in turn: 0, 1, 0.2, 1, and so on up to 1.0, 1, twelve floats
    // in all.
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * static_cast<float>(i);
        row[2 * i + 1] = 1.0f;
    }
}

// Every operator's last two rows: the layer effect (normal blending at full opacity) in row, then a
// geometry row without any set, so that the kernel acts on the whole picture.
void layerAndNoGeometry(float (&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS], int row)
{
    // Fills two rows, row and row + 1, so the caller passes the first row after the operator's own
    // parameters.
    p[row][0] = 0.0f;
    p[row][1] = 100.0f;
    std::memset(p[row + 1], 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

// The rotation's rows before its tail: angle, twist, zoom and the centre in the middle.
void rotation(float (&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS], float angle, float twist, float zoom)
{
    // Fills rows 0 to 5, the last two through layerAndNoGeometry.
    p[0][0] = angle;
    p[1][0] = twist;
    p[2][0] = zoom;
    p[3][0] = p[3][1] = 0.5f;
    layerAndNoGeometry(p, 4);
}

}  // namespace

CBenchmarkRun::CBenchmarkRun(IBenchmarkKernels* kernels, IBenchmarkClock* clock)
    : m_pKernels(kernels ? kernels : &g_engineKernels), m_pClock(clock ? clock : &g_engineClock)
{
    // A failed allocation yields null instead of an exception; HasPictures then reports false and
    // Tick skips the copying and the kernels.
    m_pusWorkBuffer = new (std::nothrow) unsigned short[static_cast<std::size_t>(kSide) * kSide * 3];
    m_puiDisplayBuffer = new (std::nothrow) unsigned int[static_cast<std::size_t>(kSide) * kSide];
    if (m_pusWorkBuffer) std::memset(m_pusWorkBuffer, 0, sizeof(unsigned short) * kSide * kSide * 3);
    if (m_puiDisplayBuffer) std::memset(m_puiDisplayBuffer, 0, sizeof(unsigned int) * kSide * kSide);
    // Gives Tick a valid time base even if Start has not been called yet.
    m_dStartTime = m_pClock->Now();
}

CBenchmarkRun::~CBenchmarkRun()
{
    delete[] m_pusWorkBuffer;
    delete[] m_puiDisplayBuffer;
}

QString CBenchmarkRun::MachineLine()
{
    return CBenchmarkScore::MachineLine(QString::fromUtf8(Platform::kOperatingSystemDescription), QString(),
                                        MP_UI_GetCalcMode(), MP_idealThreadCount);
}

void CBenchmarkRun::SetSource(const unsigned char* rgb, int width, int height, int bytesPerLine)
{
    // All or nothing: a row must hold at least width * 3 bytes, so 512 pixels need 1536. Otherwise
    // the source is cleared as a whole and copyView delivers black.
    const bool usable = rgb && width > 0 && height > 0 && bytesPerLine >= width * 3;
    m_pSource = usable ? rgb : nullptr;
    m_iSourceWidth = usable ? width : 0;
    m_iSourceHeight = usable ? height : 0;
    m_iSourceStride = usable ? bytesPerLine : 0;
}

void CBenchmarkRun::Start()
{
    // The source picture and both buffers are kept, so a run can be restarted without calling
    // SetSource again.
    m_dStartTime = m_pClock->Now();
    m_dElapsedTime = 0.0;
    for (SBenchmarkPhaseStat& s : m_aPhaseStat) s = SBenchmarkPhaseStat();
    m_fOffsetX = m_fTargetOffsetX = 0.0f;
}

void CBenchmarkRun::copyView()
{
    // Needs a work buffer, which Tick checks before calling.
    if (!m_pSource) {
        std::memset(m_pusWorkBuffer, 0, sizeof(unsigned short) * kSide * kSide * 3);
        return;
    }
    // The view starts at a whole column; the fraction stays in m_fOffsetX so that small steps add
    // up.
    const int first = static_cast<int>(m_fOffsetX);
    for (int y = 0; y < kSide; ++y) {
        unsigned short* out = m_pusWorkBuffer + static_cast<std::size_t>(y) * kSide * 3;
        // Rows and columns beyond a smaller source repeat its last ones.
        const unsigned char* row =
            m_pSource + static_cast<std::size_t>(std::min(y, m_iSourceHeight - 1)) * m_iSourceStride;
        for (int x = 0; x < kSide; ++x) {
            // With a source 700 pixels wide and first at 512, each x from 187 on reads column 699.
            const int column = std::clamp(first + x, 0, m_iSourceWidth - 1);
            const unsigned char* p = row + static_cast<std::size_t>(column) * 3;
            // Moves 8 bits into the high byte of 16: 255 becomes 65280, not 65535.
            for (int c = 0; c < 3; ++c) out[x * 3 + c] = static_cast<unsigned short>(p[c] << 8);
        }
    }
}

bool CBenchmarkRun::runKernels(int phase, float t, MP_Params& prm)
{
    // Captures the record by reference, so each call passes the parameter rows as they stand at
    // that moment.
    auto run = [&](const char* name, bool upload, bool read) {
        return m_pKernels->Run(name, m_pusWorkBuffer, &prm, upload, read) == 0;
    };
    float(&p)[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS] = prm.p;
    bool ok = true;
    switch (phase) {
    case 1:
        p[0][0] = 0.0f;
        p[1][0] = wave(0.5f, 0.5f, 0.0017f, t);
        p[2][0] = wave(0.5f, 0.5f, 0.0009f, t);
        p[3][0] = wave(0.5f, 0.5f, 0.0031f, t);
        p[4][0] = 0.0f;
        flatMask(p[5]);
        layerAndNoGeometry(p, 6);
        // The first pass uploads without reading back and the second reads back without uploading,
        // so the intermediate picture is not copied between them. Changing one flag means changing
        // the other.
        ok = run("MP_calcPixelTMmeanlog", true, false);
        p[1][0] = wave(0.5f, 0.25f, 0.0013f, t);
        p[2][0] = 0.25f;
        p[3][0] = 0.0f;
        flatMask(p[5]);
        layerAndNoGeometry(p, 6);
        // The call stands left of && so that it runs even after a failed first pass; the other way
        // round it would be skipped.
        ok = run("MP_calcPixelTMmeanlog", false, true) && ok;
        break;
    case 2:
        rotation(p, wave(0.5f, 0.05f, 0.0017f, t), wave(0.5f, 0.15f, 0.0025f, t), wave(0.2f, 0.1f, 0.0011f, t));
        ok = run("MP_calcPixelRotate", true, true);
        break;
    case 3:
        p[0][0] = 0.1f;
        p[1][0] = wave(0.63f, 0.37f, 0.0037f, t);
        flatMask(p[2]);
        layerAndNoGeometry(p, 3);
        ok = run("MP_calcPixelLocalContrast", true, true);
        break;
    case 4:
        // Six rows with slightly different frequencies, 0.0011 to 0.0016, so they drift apart over
        // time.
        for (int r = 0; r < 6; ++r) p[r][0] = wave(0.5f, 0.35f, 0.0011f + 0.0001f * static_cast<float>(r), t);
        layerAndNoGeometry(p, 6);
        ok = run("MP_calcPixelHueShift", true, true);
        break;
    case 5:
        p[0][0] = 0.75f;
        p[1][0] = wave(0.5f, 0.25f, 0.0027f, t);
        for (int i = 0; i < 6; ++i) {
            p[2][2 * i] = 0.2f * static_cast<float>(i);
            p[2][2 * i + 1] = wave(0.5f, 0.5f, 0.0011f + 0.0002f * static_cast<float>(i), t);
        }
        layerAndNoGeometry(p, 3);
        ok = run("MP_calcPixelPencilPaint", true, true);
        break;
    case 6:
        rotation(p, 0.5f, wave(0.5f, 0.05f, 0.00031f, t), wave(0.3f, 0.1f, 0.00043f, t));
        ok = run("MP_calcPixelRotate", true, true);
        // The record still holds the rotation's rows. The warp overwrites what it uses: flatMask
        // replaces the centre in row 3, and rows 4 and 5 are written again.
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        p[2][0] = wave(0.5f, 0.35f, 0.00051f, t);
        p[2][1] = 0.5f + 0.35f * std::cos(0.00063f * t);
        flatMask(p[3]);
        layerAndNoGeometry(p, 4);
        ok = run("MP_calcPixelWarp", true, true) && ok;
        break;
    default: break;  // no kernel on a phase boundary
    }
    return ok;
}

CBenchmarkRun::STick CBenchmarkRun::Tick()
{
    // Must come before the parameters are filled in: the kernel exponent read below is the 3.5 set
    // here.
    CTickSettings settings;
    STick tick;
    const bool pictures = HasPictures();
    if (pictures) copyView();
    // Taken even without pictures, so the phases and Elapsed() still advance.
    m_dElapsedTime = m_pClock->Now() - m_dStartTime;
    const double t = m_dElapsedTime;
    tick.iPhase = CBenchmarkScore::PhaseAt(t);
    if (!pictures) return tick;  // nothing to run on: no frame time, no frame

    const double frameStart = m_pClock->Now();
    // In the closing phase offset and target are set together, so StepView finds no gap and leaves
    // the view in place. On a phase boundary (0) the old target stays.
    if (tick.iPhase == 6)
        m_fOffsetX = m_fTargetOffsetX = CBenchmarkScore::FinalColumn(t);
    else if (tick.iPhase >= 1)
        m_fTargetOffsetX = CBenchmarkScore::TargetColumn(tick.iPhase);
    MP_Params params;
    // Rows and fields that a phase does not set reach the kernels as zero.
    std::memset(&params, 0, sizeof(params));
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    const bool ok = runKernels(tick.iPhase, static_cast<float>(t), params);
    // Read before the display picture is rendered, so neither the view copy nor the rendering
    // counts as frame time.
    tick.fFrameTime = static_cast<float>(m_pClock->Now() - frameStart);
    tick.bMeasured = true;

    MP_UI_previewColorSimple(m_pusWorkBuffer, m_puiDisplayBuffer, kSide, kSide, kSide, kSide, kSide, 0.0f, 0.0f,
                             static_cast<float>(kSide), static_cast<float>(kSide));
    m_fOffsetX = CBenchmarkScore::StepView(m_fOffsetX, m_fTargetOffsetX, tick.fFrameTime);
    // Phases 0 and 6 fall outside the statistics; the range test also guards the index iPhase - 1.
    if (ok && tick.iPhase >= 1 && tick.iPhase <= CBenchmarkScore::kPhases) {
        SBenchmarkPhaseStat& s = m_aPhaseStat[tick.iPhase - 1];
        s.fFrames += 1.0f;
        s.fTimeSum += tick.fFrameTime;
        tick.bCounted = true;
    }
    return tick;
}
