// Loads a bracket of image files into an exposure series the way the program does (parallel
// decoding, master, alignment with the load options as they start, de-ghosting off, the merge
// operator "Entropie" at its defaults, full-size merge) and writes the merged result as a 16-bit
// TIFF.
//
//   bench_SeriesMerge [-q] [--deghost STRENGTH] -o OUT.tif IN IN ...
//
// -q drops the console log of the series. --deghost turns the de-ghosting of the load options on
// with local detection "Menschen/Tiere" at STRENGTH (0..1; 1 is intensity 100). Exit code 0 when a
// result was written.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QVector>
#include <unistd.h>

#include "CExposureSeries.h"
#include "COptions.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"
#include "PlatformMemory.h"

namespace {

// The load options as they start, with the de-ghosting the command line asks for.
class DeGhostSettings : public IWindowSettings {
public:
    explicit DeGhostSettings(float strength) : m_fStrength(strength) {}
    SLoadOptions LoadOptions() const override
    {
        SLoadOptions o;
        o.deGhost = true;
        o.deGhostLocal = true;
        o.deGhostLocalMethod = 2;  // "Menschen/Tiere"
        o.deGhostStrength = m_fStrength;
        return o;
    }

private:
    float m_fStrength;
};

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    std::string out;
    std::vector<std::string> inputs;
    bool quiet = false;
    float deGhost = -1.0f;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-o") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--deghost") && i + 1 < argc)
            deGhost = std::clamp(float(std::atof(argv[++i])), 0.0f, 1.0f);
        else if (!std::strcmp(argv[i], "-q"))
            quiet = true;
        else
            inputs.emplace_back(argv[i]);
    }
    if (out.empty() || inputs.empty()) {
        std::fprintf(stderr, "usage: bench_SeriesMerge [-q] [--deghost STRENGTH] -o OUT.tif IN IN ...\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    if (quiet && !freopen("/dev/null", "w", stdout)) return 2;
    const auto start = std::chrono::steady_clock::now();
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    COptions::getInstance()->m_bPreviewBuffer = false;

    DeGhostSettings deGhostSettings(deGhost);
    if (deGhost >= 0.0f) IWindowSettings::Set(&deGhostSettings);
    CExposureSeries series;
    series.m_sKernelName = "MP_calcPixelFastHDRentropy";
    series.m_afParameters[3][0] = 0.5f;
    series.m_afParameters[4][0] = 0.2f;
    QVector<SExposure> list;
    for (const std::string& f : inputs) list.append({QString::fromStdString(f), nullptr, -1.0f});
    series.AddSeries(list);
    if (!series.m_pusBuffer) {
        std::fprintf(stderr, "no merged result\n");
        return 1;
    }

    // The result is saved from its own memory (rows top to bottom), without a second full-size copy.
    const int w = int(series.m_uiWidth), h = int(series.m_uiHeight);
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, reinterpret_cast<BYTE*>(series.m_pusBuffer), FIT_RGB16, w,
                                                      h, w * 6, 48, 0, 0, 0, TRUE);
    const bool ok = bitmap && FreeImage_Save(FIF_TIFF, bitmap, out.c_str(), TIFF_NONE);
    if (bitmap) FreeImage_Unload(bitmap);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%d x %d from %d exposures in %.3f s\n", w, h, series.Count(), seconds);
    return ok ? 0 : 1;
}
