// Renders of the straightening and lens operators and the RAW geometry step for a look: each at a
// few telling settings on the grid chart and on a photograph, written as 8-bit PNG files.
//
// usage: brelvio_geometry_renders CHART.ppm PHOTO.tif OUTDIR [STRUCTURE.dat]
//   CHART.ppm: a binary 16-bit PPM (scripts/make_grid_chart.py); PHOTO.tif: a 16-bit RGB TIFF (the
//   atrium's 0 EV frame of make_bracket.py); STRUCTURE.dat: the glass pane's 993 x 993 structure
//   texture of scripts/make_textures.py (without it the glass pane is not rendered). Writes
//   OUTDIR/<chart|photo>_<operator>_<setting>.png.
#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "MP_KernelTable.h"
#include "MP_Params.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_Textures.h"
#include "RenderPictures.h"

namespace {

using RenderPictures::Picture;
using RenderPictures::readTiff16;
using RenderPictures::writePng8;

bool readPpm16(const std::string& path, Picture& out)
{
    std::ifstream f(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    if (!(f >> magic >> out.width >> out.height >> maxval) || magic != "P6" || maxval != 65535 || out.width < 1 ||
        out.height < 1)
        return false;
    f.get();  // the single white space after the header
    std::vector<unsigned char> bytes(static_cast<std::size_t>(out.width) * out.height * 6);
    if (!f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return false;
    out.rgb.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < out.rgb.size(); ++i)
        out.rgb[i] = static_cast<unsigned short>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    return true;
}

// One render: a kernel, a name for the setting and the rows that differ from the record's base.
struct Setting {
    const char* kernel;
    const char* name;
    std::vector<std::pair<int, float>> rows;  // (row, value of p[row][0])
    std::function<void(MP_Params&)> more = {};  // further values (positions, splines)
};

// The glass pane's structure texture into slot 2: true when the file has 993 x 993 16-bit texels.
bool loadStructure(const std::string& path)
{
    constexpr int kSide = 993;
    const std::size_t bytes = static_cast<std::size_t>(kSide) * kSide * 6;
    std::ifstream f(path, std::ios::binary);
    void* texels = std::malloc(bytes);
    if (!texels || !f.read(static_cast<char*>(texels), static_cast<std::streamsize>(bytes))) {
        std::free(texels);
        return false;
    }
    MP_UI_SetTextureData(2, kSide, kSide, texels, 6);  // the slot owns the buffer from here
    return true;
}

void rising(MP_Params& p, int row, float top)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = static_cast<float>(k) / 5.0f;
        p.p[row][2 * k + 1] = top * static_cast<float>(k) / 5.0f;
    }
}

// Neutral base rows: sliders and positions 0.5 (zooms 0), the layer at 100 %.
MP_Params baseRecord(const MP_KernelEntry& row, int width, int height)
{
    MP_Params p{};
    p.previewscalingfactor = 1.0f;
    p.width = width;
    p.height = height;
    const int rows = row.layerRow >= 0 ? row.layerRow : 10;
    for (int r = 0; r < rows; ++r) p.p[r][0] = p.p[r][1] = 0.5f;
    if (row.layerRow >= 0) {
        p.p[row.layerRow][0] = 0.0f;
        p.p[row.layerRow][1] = 100.0f;
    }
    if (std::strcmp(row.name, "MP_calcPixelRAWGeometry") == 0) {
        p.p[4][0] = 0.0f;                              // zoom offset
        p.p[8][0] = 0.0f;                              // no fit
        for (int i = 0; i < 4; ++i) p.p[9][i] = 0.5f;  // keystone and stretches
    }
    return p;
}

const std::vector<Setting>& settings()
{
    static const std::vector<Setting> all = {
        {"MP_calcPixelRotate", "30deg", {{0, 0.5f - 30.0f / 360.0f}, {2, 0.0f}}},
        {"MP_calcPixelRotate", "twist", {{1, 0.2f}, {2, 0.0f}}},
        {"MP_calcPixelHorizon", "plus10deg", {{0, 0.0f}, {1, 0.0f}}},
        {"MP_calcPixelAddFrame", "half", {{0, 0.0f}}},
        {"MP_calcPixelPerspective", "vertical", {{0, 0.0f}, {2, 0.0f}}},
        {"MP_calcPixelPerspective", "horizontal", {{1, 1.0f}, {2, 0.0f}}},
        {"MP_calcPixelTrapez", "top", {{0, 0.0f}}},
        {"MP_calcPixelTrapez", "right_stretch", {{1, 1.0f}, {3, 0.0f}}},
        {"MP_calcPixelLensCorrection", "tonne", {{0, 0.0f}}},
        {"MP_calcPixelLensCorrection", "kissen", {{0, 1.0f}}},
        {"MP_calcPixelChromaticMove", "red", {{0, 1.0f}, {1, 1.0f}, {2, 0.0f}, {3, 0.0f}}},
        {"MP_calcPixelRAWGeometry", "rotate_fit", {{3, 1.0f}, {0, 0.3f}, {8, 1.0f}}},
        // the folds and distortions
        {"MP_calcPixelHorMirror", "default", {{0, 0.0f}}},
        {"MP_calcPixelHorMirror", "right_half", {{0, 0.85f}}},
        {"MP_calcPixelVerMirror", "default", {{0, 1.0f}}},
        {"MP_calcPixelKaleidoskop", "default", {{0, 0.25f}, {2, 0.0f}}},
        {"MP_calcPixelKaleidoskop", "16_twist_zoom", {{0, 1.0f}, {1, 0.3f}, {2, 0.4f}}},
        {"MP_calcPixelDissolve", "default", {{0, 0.505f}, {2, 0.25f}}},
        {"MP_calcPixelDissolve", "hard", {{0, 0.2f}, {2, 0.0f}}},
        {"MP_calcPixelMagnet", "push", {{0, 1.0f}, {2, 0.0f}}},
        {"MP_calcPixelMagnet", "pull", {{0, 0.0f}, {2, 0.0f}}},
        {"MP_calcPixelTwirl", "default", {{1, 0.55f}, {2, 0.0f}}},
        {"MP_calcPixelTwirl", "strong", {{0, 0.8f}, {1, 0.0f}, {2, 0.0f}}},
        {"MP_calcPixelWaveDistort", "default", {{0, 0.3f}, {1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.0f}},
         [](MP_Params& p) { rising(p, 5, 0.6f); }},
        {"MP_calcPixelWaveDistort", "no_highlights", {{0, 0.3f}, {1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.0f}},
         [](MP_Params& p) { rising(p, 5, 0.0f); }},
        {"MP_calcPixelAirbag", "full", {{0, 1.0f}, {1, 0.0f}}},
        {"MP_calcPixelGlasStruct", "default", {{0, 0.2f}, {1, 0.5f}},
         [](MP_Params& p) {
             p.p[2][0] = 0.9f;
             p.p[2][1] = 0.1f;
         }},
        {"MP_calcPixelGlasStruct", "fine_strong", {{0, 0.8f}, {1, 1.0f}},
         [](MP_Params& p) {
             p.p[2][0] = 0.9f;
             p.p[2][1] = 0.1f;
         }},
    };
    return all;
}

int renderAll(const Picture& source, const std::string& label, const std::string& outDir)
{
    int failures = 0;
    if (!writePng8(outDir + "/" + label + "_source.png", source)) ++failures;
    for (const Setting& s : settings()) {
        const MP_KernelEntry* row = MP_FindKernel(s.kernel);
        if (!row || !row->driver) {
            std::fprintf(stderr, "%s: not built\n", s.kernel);
            ++failures;
            continue;
        }
        if (std::strcmp(s.kernel, "MP_calcPixelGlasStruct") == 0 && !MP_UI_GetTexturePointer(2)) {
            std::printf("%s: no structure texture given, not rendered\n", s.kernel);
            continue;
        }
        MP_Params p = baseRecord(*row, source.width, source.height);
        for (const auto& [r, v] : s.rows) p.p[r][0] = v;
        if (s.more) s.more(p);
        Picture out = source;
        const int status = row->driver(out.width, out.height, out.rgb.data(), out.rgb.data(), 6, 6, &p);
        const std::string path =
            outDir + "/" + label + "_" + (s.kernel + std::strlen("MP_calcPixel")) + "_" + s.name + ".png";
        if (status != MP_SUCCESS || !writePng8(path, out)) {
            std::fprintf(stderr, "%s: status %d\n", path.c_str(), status);
            ++failures;
            continue;
        }
        std::printf("%s\n", path.c_str());
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s CHART.ppm PHOTO.tif OUTDIR [STRUCTURE.dat]\n", argv[0]);
        return 2;
    }
    MP_UI_SetIdealThreadCount(static_cast<int>(std::thread::hardware_concurrency()));
    FreeImage_Initialise(FALSE);
    Picture chart, photo;
    int failures = 0;
    if (argc == 5 && !loadStructure(argv[4])) {
        std::fprintf(stderr, "cannot read the structure texture %s\n", argv[4]);
        ++failures;
    }
    if (!readPpm16(argv[1], chart)) {
        std::fprintf(stderr, "cannot read the chart %s\n", argv[1]);
        ++failures;
    } else {
        failures += renderAll(chart, "chart", argv[3]);
    }
    if (!readTiff16(argv[2], photo)) {
        std::fprintf(stderr, "cannot read the photograph %s (16-bit RGB TIFF)\n", argv[2]);
        ++failures;
    } else {
        failures += renderAll(photo, "photo", argv[3]);
    }
    FreeImage_DeInitialise();
    return failures == 0 ? 0 : 1;
}
