// Tone-maps an HDR picture with one tone-mapping operator the way the operator stack runs it
// (by name through the OpenCL manager, forced to the CPU code) and writes the result.
//
//   bench_ToneMapHdr [-v] [-k KERNEL] [-p ROW=VALUE]... [--resize WxH] -o OUT IN
//
// IN: any picture the image library reads (Radiance .hdr, OpenEXR, TIFF ...); float pictures go
// through the engine's HDR conversion to 16 bits. KERNEL (default MP_calcPixelTMfattal) runs with
// the operator's default controls (radius 0, intensity 0.501, light compression 0.25, full mask,
// no layer blend, no shape area); -p sets p[ROW][0]. "none" skips the operator. --resize scales
// the decoded picture (bilinear) first. OUT: .png (8 bits), .tif (16 bits) or .hdr (float).
// -v prints the time of each step. Exit code 0 on success.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>

#include "MP_Engine.h"
#include "MP_ImageBridge.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "OpenCLManager.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
    bool verbose = false;
    Clock::time_point last = Clock::now();
    void step(const char* what)
    {
        const auto now = Clock::now();
        if (verbose) std::printf("%11.4f ms %s\n", std::chrono::duration<double, std::milli>(now - last).count(), what);
        last = now;
    }
};

int usage()
{
    std::fprintf(stderr, "usage: bench_ToneMapHdr [-v] [-k KERNEL] [-p ROW=VALUE]... [--resize WxH] -o OUT IN\n");
    return 2;
}

bool endsWith(const std::string& s, const char* tail)
{
    const std::size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Writes the 16-bit picture (engine layout, rows top-down) as PNG, TIFF or HDR.
bool save(const std::string& path, const std::vector<unsigned short>& rgb, int width, int height)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    if (!bitmap) return false;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        const unsigned short* row = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) line[x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    }
    bool ok;
    if (endsWith(path, ".png")) {
        FIBITMAP* b8 = FreeImage_ConvertTo24Bits(bitmap);
        ok = b8 && FreeImage_Save(FIF_PNG, b8, path.c_str(), PNG_Z_BEST_SPEED) != 0;
        if (b8) FreeImage_Unload(b8);
    } else if (endsWith(path, ".hdr")) {
        FIBITMAP* f = FreeImage_ConvertToRGBF(bitmap);
        ok = f && FreeImage_Save(FIF_HDR, f, path.c_str(), 0) != 0;
        if (f) FreeImage_Unload(f);
    } else {
        ok = FreeImage_Save(FIF_TIFF, bitmap, path.c_str(), TIFF_NONE) != 0;
    }
    FreeImage_Unload(bitmap);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    Timer timer;
    std::string kernel = "MP_calcPixelTMfattal", out, in;
    int resizeW = 0, resizeH = 0;
    std::vector<std::pair<int, float>> rows;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-v") {
            timer.verbose = true;
        } else if (a == "-k" && i + 1 < argc) {
            kernel = argv[++i];
        } else if (a == "-o" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "-p" && i + 1 < argc) {
            int row;
            float value;
            if (std::sscanf(argv[++i], "%d=%f", &row, &value) != 2 || row < 0 || row >= MP_MAX_PARAMETER)
                return usage();
            rows.emplace_back(row, value);
        } else if (a == "--resize" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &resizeW, &resizeH) != 2 || resizeW <= 0 || resizeH <= 0)
                return usage();
        } else if (in.empty() && a[0] != '-') {
            in = a;
        } else {
            return usage();
        }
    }
    if (in.empty() || out.empty()) return usage();

    MP_UI_Init("", static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    MP_UI_SetShowExecuteKernelOutput(0);
    FreeImage_Initialise(FALSE);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(in.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(in.c_str());
    FIBITMAP* bitmap = FreeImage_Load(format, in.c_str(), 0);
    if (!bitmap) {
        std::fprintf(stderr, "cannot read %s\n", in.c_str());
        return 1;
    }
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    const bool isFloat = type == FIT_RGBF || type == FIT_RGBAF || type == FIT_FLOAT;
    FIBITMAP* converted = isFloat ? FreeImage_ConvertToRGBF(bitmap) : FreeImage_ConvertToRGB16(bitmap);
    FreeImage_Unload(bitmap);
    bitmap = converted;
    timer.step("read");
    if (bitmap && resizeW > 0) {
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, resizeW, resizeH, FILTER_BILINEAR);
        FreeImage_Unload(bitmap);
        bitmap = scaled;
        timer.step("resize");
    }
    if (!bitmap) {
        std::fprintf(stderr, "cannot convert %s\n", in.c_str());
        return 1;
    }
    const int width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const int height = static_cast<int>(FreeImage_GetHeight(bitmap));
    std::vector<unsigned short> picture(static_cast<std::size_t>(width) * height * 3);
    if (isFloat)
        MP_own_FreeImage_fromrgbf(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), picture.data());
    else
        MP_own_FreeImage_fromrgb16(width, height, bitmap, static_cast<int>(FreeImage_GetPitch(bitmap)), picture.data());
    FreeImage_Unload(bitmap);
    timer.step("convert");

    int status = MP_SUCCESS;
    if (kernel != "none") {
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
        params->loopstep = MP_UI_GetLoopstep();
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->previewscalingfactor = 1.0f;
        params->p[1][0] = 0.501f;
        params->p[2][0] = 0.25f;
        for (int k = 0; k < 6; ++k) {
            params->p[5][2 * k] = 0.2f * static_cast<float>(k);
            params->p[5][2 * k + 1] = 1.0f;
        }
        params->p[6][1] = 100.0f;
        for (const auto& [row, value] : rows) params->p[row][0] = value;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        status = OpenCLManager::getInstance()->executeKernel(kernel.c_str(), static_cast<unsigned>(width),
                                                             static_cast<unsigned>(height), picture.data(),
                                                             picture.data(), 6, 6, params.get(), -1, 0.0f, 1.0f);
        timer.step(kernel.c_str());
    }
    const bool saved = status == MP_SUCCESS && save(out, picture, width, height);
    timer.step("write");
    FreeImage_DeInitialise();
    if (status != MP_SUCCESS) std::fprintf(stderr, "%s failed: %d\n", kernel.c_str(), status);
    return saved ? 0 : 1;
}
