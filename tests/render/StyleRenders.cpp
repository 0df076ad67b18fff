// Renders of the photo styles and the polarising filter for a look: each at the defaults of its
// definition entry on a photograph, written as 8-bit PNG files.
//
// usage: brelvio_style_renders PHOTO.tif OUTDIR
//   PHOTO.tif: a 16-bit RGB TIFF (the atrium's 0 EV frame of make_bracket.py). Writes
//   OUTDIR/source.png and OUTDIR/<operator>.png.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "MP_KernelOutline.h"
#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "RenderPictures.h"

namespace {

// An operator and its defaults: slider values of rows 0.., then a position or colour row.
struct Defaults {
    const char* kernel;
    std::vector<float> sliders;
    int extraRow = -1;  // a position (elements 0, 1) or colour (elements 2 .. 4) row
    std::vector<float> extra = {};
    int extraFirst = 0;
};

const std::vector<Defaults> kDefaults = {
    {"MP_calcPixelStyleLomo", {0.5f, 0.5f, 0.15f}, 3, {0.5f, 0.5f}},
    {"MP_calcPixelStyleLowKey", {0.5f, 0.25f, 0.4f, 0.5f}},
    {"MP_calcPixelStyleHighKey", {0.5f, 0.25f, 0.15f, 0.5f, 0.0f}},
    {"MP_calcPixelStyleDragan", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelStyleHolga", {0.75f, 0.5f, 0.25f}, 3, {0.5f, 0.5f}},
    {"MP_calcPixelStyleCross", {0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f}},
    {"MP_calcPixelStyleOrton", {0.5f, 0.5f, 0.1f}},
    {"MP_calcPixelStyleButtercream", {0.5f, 0.5f, 0.1f}, 3, {0.63f, 0.4f, 0.4f}, 2},
    {"MP_calcPixelStyleIndianSummer", {0.6f, 0.55f, 0.65f, 0.0f, 0.0f}},
    {"MP_calcPixelStyleInfrared", {0.6f, 0.5f, 0.0f}},
    {"MP_calcPixelStyleLithPrint", {0.75f, 0.5f, 0.4f}, 3, {0.98f, 0.82f, 0.63f}, 2},
    {"MP_calcPixelPolfilter", {0.5f, 0.75f, 0.75f}},
};

// A record as a full-size CPU run completes it: engine weights, quality 1, the kernel's window.
MP_Params recordFor(const MP_KernelEntry& row, const Defaults& d, int width, int height)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 10.2375f;
    p.kernel_exponent = 2.0f;
    p.width = width;
    p.height = height;
    for (std::size_t r = 0; r < d.sliders.size(); ++r) p.p[r][0] = d.sliders[r];
    for (std::size_t i = 0; i < d.extra.size(); ++i) p.p[d.extraRow][d.extraFirst + i] = d.extra[i];
    p.p[row.layerRow][0] = 0.0f;
    p.p[row.layerRow][1] = 100.0f;
    MP_setKernelSuperquadricTable(static_cast<int>(row.size.factor), &p);
    return p;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PHOTO.tif OUTDIR\n", argv[0]);
        return 2;
    }
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    FreeImage_Initialise(FALSE);
    RenderPictures::Picture photo;
    int failures = 0;
    if (!RenderPictures::readTiff16(argv[1], photo)) {
        std::fprintf(stderr, "cannot read the photograph %s (16-bit RGB TIFF)\n", argv[1]);
        FreeImage_DeInitialise();
        return 1;
    }
    const std::string outDir = argv[2];
    if (!RenderPictures::writePng8(outDir + "/source.png", photo)) ++failures;
    for (const Defaults& d : kDefaults) {
        const MP_KernelEntry* row = MP_FindKernel(d.kernel);
        if (!row || !row->driver) {
            std::fprintf(stderr, "%s: not built\n", d.kernel);
            ++failures;
            continue;
        }
        MP_Params p = recordFor(*row, d, photo.width, photo.height);
        RenderPictures::Picture out = photo;
        const int status = row->driver(out.width, out.height, out.rgb.data(), out.rgb.data(), 6, 6, &p);
        const std::string path = outDir + "/" + (d.kernel + 12) + ".png";  // without "MP_calcPixel"
        if (status != MP_SUCCESS || !RenderPictures::writePng8(path, out)) {
            std::fprintf(stderr, "%s: status %d\n", path.c_str(), status);
            ++failures;
            continue;
        }
        std::printf("%s\n", path.c_str());
    }
    FreeImage_DeInitialise();
    return failures == 0 ? 0 : 1;
}
