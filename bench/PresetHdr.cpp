// Finishes an HDR picture with a post-processing preset file the way the program applies a preset
// to a merged result, and writes the result: the tool behind bench/presets_vs_mantiuk.sh.
//
//   bench_PresetHdr [--resize WxH] [--optimizers[=LIST]] -o OUT.tif PRESET.ini IN
//
// --optimizers switches the five automatic optimisers on, as the post-processing dock starts (no
// learned trends, type "natürlich", opacity 100 %); without it they are off, as headless. LIST, a
// comma-separated choice of denoise, gamma, contrast, colour and sharpen, switches on only those.
// IN: any picture the image library reads; float pictures go through the engine's HDR conversion
// to 16 bits, as a merged result does. PRESET.ini: a preset file of the settings folder. OUT: a
// 16-bit TIFF. Exit code 0 on success.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QSize>

#include "BenchInput.h"
#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "IPostProcessingEnvironment.h"
#include "MP_Engine.h"
#include "MP_ImageBridge.h"
#include "MP_Settings.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: bench_PresetHdr [--resize WxH] [--optimizers[=LIST]] -o OUT.tif PRESET.ini IN\n");
    return 2;
}

// The picture in the engine's 16-bit layout (rows top-down); empty, with a message, when it cannot
// be read.
std::vector<unsigned short> readPicture(const std::string& in, int resizeW, int resizeH, int& width, int& height,
                                        std::string& error)
{
    FIBITMAP* bitmap = BenchInput::LoadPicture(in, 0, error);
    if (!bitmap) return {};
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const bool isFloat = type == FIT_RGBF || type == FIT_RGBAF || type == FIT_FLOAT;
    FIBITMAP* converted = isFloat ? FreeImage_ConvertToRGBF(bitmap) : FreeImage_ConvertToRGB16(bitmap);
    FreeImage_Unload(bitmap);
    bitmap = converted;
    if (bitmap && resizeW > 0) {
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, resizeW, resizeH, FILTER_BILINEAR);
        FreeImage_Unload(bitmap);
        bitmap = scaled;
    }
    if (!bitmap) {
        error = "cannot convert " + in;
        return {};
    }
    width = static_cast<int>(FreeImage_GetWidth(bitmap));
    height = static_cast<int>(FreeImage_GetHeight(bitmap));
    std::vector<unsigned short> picture(static_cast<std::size_t>(width) * height * 3);
    const int pitch = static_cast<int>(FreeImage_GetPitch(bitmap));
    if (isFloat)
        MP_own_FreeImage_fromrgbf(width, height, bitmap, pitch, picture.data());
    else
        MP_own_FreeImage_fromrgb16(width, height, bitmap, pitch, picture.data());
    FreeImage_Unload(bitmap);
    return picture;
}

bool saveTiff(const std::string& path, const unsigned short* rgb, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap) return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        const unsigned short* row = rgb + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) line[x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, path.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// The dock's state at start, no trends: every optimiser on, or those of a list.
class OptimizersOn : public IPostProcessingEnvironment {
public:
    // False when the list names an optimiser that does not exist.
    bool choose(const std::string& list)
    {
        static const char* const names[OptCount] = {"denoise", "gamma", "contrast", "colour", "sharpen"};
        for (bool& on : m_state.enabled) on = list.empty();
        std::size_t start = 0;
        while (!list.empty() && start <= list.size()) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            const std::string name = list.substr(start, end - start);
            const auto found = std::find_if(std::begin(names), std::end(names), [&](const char* n) { return name == n; });
            if (found == std::end(names)) return false;
            m_state.enabled[found - std::begin(names)] = true;
            start = end + 1;
        }
        return true;
    }
    OptimizerState optimizerState() const override { return m_state; }

private:
    OptimizerState m_state = [] {
        OptimizerState s;
        s.amount = 1.0f;
        return s;
    }();
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string out, preset, in;
    int resizeW = 0, resizeH = 0;
    bool optimizers = false;
    OptimizersOn optimizersOn;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--resize" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &resizeW, &resizeH) != 2 || resizeW <= 0 || resizeH <= 0)
                return usage();
        } else if (a == "--optimizers" || a.rfind("--optimizers=", 0) == 0) {
            optimizers = true;
            if (!optimizersOn.choose(a.size() > 12 ? a.substr(13) : std::string())) return usage();
        } else if (preset.empty() && a[0] != '-') {
            preset = a;
        } else if (in.empty() && a[0] != '-') {
            in = a;
        } else {
            return usage();
        }
    }
    if (in.empty() || out.empty() || preset.empty()) return usage();
    MP_UI_Init("", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    MP_UI_SetShowExecuteKernelOutput(0);
    FreeImage_Initialise(FALSE);
    int width = 0, height = 0;
    std::string error;
    const std::vector<unsigned short> picture = readPicture(in, resizeW, resizeH, width, height, error);
    if (picture.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CPostProcessing finish;
    finish.SetSettingsPath(QString::fromLocal8Bit(preset.c_str()));
    if (!finish.FromSettings()) {
        std::fprintf(stderr, "cannot read the preset %s\n", preset.c_str());
        return 1;
    }
    if (optimizers) IPostProcessingEnvironment::install(&optimizersOn);
    const QSize size(width, height);
    CPostProcessingBuffers buffers;
    const bool done = buffers.Init(picture.data(), size, size, false) &&
                      finish.Process(buffers, unsigned(width), unsigned(height), false);
    const bool saved = done && saveTiff(out, buffers.Buffer(false), width, height);
    buffers.Free();
    IPostProcessingEnvironment::install(nullptr);
    FreeImage_DeInitialise();
    if (!done) std::fprintf(stderr, "the preset did not run\n");
    return saved ? 0 : 1;
}
