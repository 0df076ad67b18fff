// Aligns 16-bit TIFF exposures of one scene and writes the aligned exposures, the way the class
// layer's alignment driver runs the engine's searches: the reference bitmap of the master (the
// middle exposure unless told otherwise), then passes of rotation, shift and zoom searches, each
// step one job per exposure still to align running in parallel threads with its own work buffer,
// and optionally the mesh alignments.
//
//   bench_AlignTiff [options] PREFIX IN1.tif IN2.tif ...
//       writes PREFIX0000.tif, PREFIX0001.tif, ... (the inputs in their order, the master unchanged)
//   options: -q QUALITY (alignment preset 0..3, default 1), -i TYPE (interpolation 0..6, default 1),
//            --ref N (master index, default the middle one), --no-rotate, --no-shift, --no-zoom,
//            --mesh (mesh alignment), --micro (fine mesh alignment), --single-pass, --crop (crop
//            every output to the common valid rectangle), --serial (one job at a time), -v (search
//            lines)
//   bench_AlignTiff --measure REF.tif IN.tif ...
//       prints the congruence of each picture with REF (full share of equal levels of the smoothed
//       4-level threshold bitmaps), for judging any aligner's output with one yardstick
//
// Prints the time of loading, aligning and writing and the congruence of every exposure before and
// after. Pictures are read with the image library (converted to 16-bit RGB when needed). Exit code 0
// on success; 1, with a message, when a file is missing, damaged or of another size; 2 for bad
// arguments.
#include <FreeImage.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchInput.h"
#include "MP_AlignSettings.h"
#include "MP_Alignment.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_ThresholdBitmap.h"
#include "PlatformMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Large buffers on 2 MB boundaries, marked for huge pages where the system offers them on request:
// a 24-megapixel run touches over a gigabyte, and with 4 KB pages the page faults alone cost a
// noticeable share of the run.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using BigBuffer = std::unique_ptr<T[], FreeDeleter>;

template <class T>
BigBuffer<T> bigBuffer(std::size_t count)
{
    constexpr std::size_t kHuge = std::size_t(2) << 20;
    const std::size_t bytes = (count * sizeof(T) + kHuge - 1) / kHuge * kHuge;
    void* p = std::aligned_alloc(kHuge, bytes);
#ifdef MADV_HUGEPAGE
    if (p) madvise(p, bytes, MADV_HUGEPAGE);
#endif
    return BigBuffer<T>(static_cast<T*>(p));
}

struct Picture {
    int width = 0, height = 0;
    BigBuffer<unsigned short> pixels;  // 16-bit RGB, rows top to bottom
    std::string error;
    unsigned short* rgb() { return pixels.get(); }
    const unsigned short* rgb() const { return pixels.get(); }
};

Picture load(const std::string& path)
{
    Picture p;
    FIBITMAP* decoded = BenchInput::LoadPicture(path, 0, p.error);
    if (!decoded) return p;
    FIBITMAP* rgb16 = FreeImage_GetImageType(decoded) == FIT_RGB16 ? decoded : FreeImage_ConvertToRGB16(decoded);
    if (!rgb16) {
        FreeImage_Unload(decoded);
        p.error = "cannot convert " + path + " to 16-bit RGB";
        return p;
    }
    p.width = static_cast<int>(FreeImage_GetWidth(rgb16));
    p.height = static_cast<int>(FreeImage_GetHeight(rgb16));
    p.pixels = bigBuffer<unsigned short>(std::size_t(p.width) * p.height * 3);
    if (!p.pixels) {
        if (rgb16 != decoded) FreeImage_Unload(rgb16);
        FreeImage_Unload(decoded);
        p.error = "not enough memory for " + path;
        return p;
    }
    for (int y = 0; y < p.height; ++y) {
        const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, p.height - 1 - y));
        unsigned short* out = p.rgb() + std::size_t(y) * p.width * 3;
        for (int x = 0; x < p.width; ++x) {
            out[3 * x] = line[x].red;
            out[3 * x + 1] = line[x].green;
            out[3 * x + 2] = line[x].blue;
        }
    }
    if (rgb16 != decoded) FreeImage_Unload(rgb16);
    FreeImage_Unload(decoded);
    return p;
}

// Writes the rectangle as an uncompressed 16-bit TIFF; the bitmap only wraps the picture's rows
// (top to bottom, the picture's width apart), no copy is made.
bool save(const std::string& path, const Picture& p, int left, int top, int right, int bottom)
{
    const int w = right - left, h = bottom - top;
    auto* first = reinterpret_cast<BYTE*>(const_cast<unsigned short*>(p.rgb()) + (std::size_t(top) * p.width + left) * 3);
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, first, FIT_RGB16, w, h, p.width * 6, 48, 0, 0, 0, TRUE);
    if (!bitmap) return false;
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, path.c_str(), TIFF_NONE) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

template <class F>
void parallel(int count, bool serial, F f)
{
    if (serial) {
        for (int i = 0; i < count; ++i) f(i);
        return;
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) threads.emplace_back(f, i);
    for (auto& t : threads) t.join();
}

std::vector<unsigned char> referenceBitmap(const Picture& p)
{
    std::vector<unsigned char> b(std::size_t(p.width) * p.height), s(b.size());
    MP_convertToMTB(p.rgb(), b.data(), p.width, p.height, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, p.width, p.height, b.data(), s.data());
    return b;
}

const char* statusText(int s)
{
    switch (s) {
    case MP_SUCCESS: return "aligned";
    case MP_OUTOFMEMORY: return "out of memory";
    case MP_ZEROPOINTER: return "null pointer";
    case MP_TOOLITTLESTRUCTURE: return "too little structure";
    case MP_ALREADYCONGRUENT: return "already congruent";
    case MP_NOTBETTER: return "no improvement";
    default: return "error";
    }
}

int measure(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s --measure REF.tif IN.tif ...\n", argv[0]);
        return 2;
    }
    const Picture ref = load(argv[2]);
    if (!ref.error.empty()) {
        std::fprintf(stderr, "%s\n", ref.error.c_str());
        return 1;
    }
    const std::vector<unsigned char> refBitmap = referenceBitmap(ref);
    std::vector<unsigned char> scratch(refBitmap.size()), out(refBitmap.size());
    int result = 0;
    for (int i = 3; i < argc; ++i) {
        const Picture p = load(argv[i]);
        if (!p.error.empty() || p.width != ref.width || p.height != ref.height) {
            std::fprintf(stderr, "%s\n",
                         p.error.empty() ? (std::string(argv[i]) + ": size differs").c_str() : p.error.c_str());
            result = 1;
            continue;
        }
        const float c = MP_UI_CalcImageCongruenceConstantSrc(refBitmap.data(), scratch.data(), out.data(), p.rgb(),
                                                             p.width, p.height);
        std::printf("congruence %s: %.4f\n", argv[i], c);
    }
    return result;
}

int usage(const char* name)
{
    std::fprintf(stderr,
                 "usage: %s [-q QUALITY] [-i TYPE] [--ref N] [--no-rotate] [--no-shift] [--no-zoom] [--mesh]\n"
                 "          [--micro] [--single-pass] [--crop] [--serial] [-v] PREFIX IN1.tif IN2.tif ...\n"
                 "       %s --measure REF.tif IN.tif ...\n",
                 name, name);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    FreeImage_Initialise(FALSE);
    MP_UI_SetShowExecuteKernelOutput(0);
    if (argc >= 2 && std::strcmp(argv[1], "--measure") == 0) return measure(argc, argv);

    int quality = 1, interpolation = 1, refIndex = -1;
    bool rotate = true, shift = true, zoom = true, mesh = false, micro = false, multipass = true, crop = false,
         serial = false, verbose = false;
    int a = 1;
    std::string error;
    const auto number = [&](const char* option, int lo, int hi, int& value) {
        if (BenchInput::ParseInt(argv[++a], lo, hi, value, error)) return true;
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], option, error.c_str());
        return false;
    };
    for (; a < argc && argv[a][0] == '-'; ++a) {
        const std::string o = argv[a];
        if (o == "-q" && a + 1 < argc) {
            if (!number("-q", 0, 3, quality)) return 2;
        } else if (o == "-i" && a + 1 < argc) {
            if (!number("-i", 0, 6, interpolation)) return 2;
        } else if (o == "--ref" && a + 1 < argc) {
            if (!number("--ref", 0, INT_MAX, refIndex)) return 2;
        } else if (o == "--no-rotate") {
            rotate = false;
        } else if (o == "--no-shift") {
            shift = false;
        } else if (o == "--no-zoom") {
            zoom = false;
        } else if (o == "--mesh") {
            mesh = true;
        } else if (o == "--micro") {
            micro = true;
        } else if (o == "--single-pass") {
            multipass = false;
        } else if (o == "--crop") {
            crop = true;
        } else if (o == "--serial") {
            serial = true;
        } else if (o == "-v") {
            verbose = true;
        } else {
            return usage(argv[0]);
        }
    }
    if (argc - a < 3) return usage(argv[0]);
    const std::string prefix = argv[a++];
    const int count = argc - a;
    if (refIndex < 0) refIndex = count / 2;
    if (refIndex >= count) return usage(argv[0]);
    MP_UI_SetShowExecuteKernelOutput(verbose ? 1 : 0);
    MP_UI_SetAlignQualityValues(static_cast<unsigned>(std::max(0, quality)));
    MP_UI_CalcZoomTable(interpolation);

    const auto start = Clock::now();
    // Loading, one thread per file as the image loader does; meanwhile the work buffers of the
    // alignment jobs (8 bytes a pixel each) are set up, as the class layer holds them per exposure.
    std::vector<Picture> pictures(static_cast<std::size_t>(count));
    std::vector<BigBuffer<unsigned char>> work(static_cast<std::size_t>(count));
    std::vector<std::size_t> workSize(static_cast<std::size_t>(count), 0);
    parallel(2 * count, serial, [&](int j) {
        const int i = j % count;
        if (j < count) {
            pictures[std::size_t(i)] = load(argv[a + i]);
            return;
        }
        if (i == refIndex) return;
        // The size is known from the file's header; the buffer is touched so that no job pays for
        // mapping fresh pages.
        FREE_IMAGE_FORMAT format = FreeImage_GetFileType(argv[a + i], 0);
        FIBITMAP* header = FreeImage_Load(format, argv[a + i], FIF_LOAD_NOPIXELS);
        if (!header) return;
        const std::size_t size = std::size_t(8) * FreeImage_GetWidth(header) * FreeImage_GetHeight(header);
        FreeImage_Unload(header);
        work[std::size_t(i)] = bigBuffer<unsigned char>(size);
        if (!work[std::size_t(i)]) return;
        std::memset(work[std::size_t(i)].get(), 0, size);
        workSize[std::size_t(i)] = size;
    });
    for (const Picture& p : pictures)
        if (!p.error.empty()) {
            std::fprintf(stderr, "%s\n", p.error.c_str());
            return 1;
        }
    const int w = pictures[0].width, h = pictures[0].height;
    for (const Picture& p : pictures)
        if (p.width != w || p.height != h) {
            std::fprintf(stderr, "the exposures differ in size\n");
            return 1;
        }
    const double loadMs = msSince(start);

    // Alignment.
    const auto alignStart = Clock::now();
    const Picture& master = pictures[std::size_t(refIndex)];
    const std::vector<unsigned char> reference = referenceBitmap(master);
    std::vector<int> toAlign;
    for (int i = 0; i < count; ++i)
        if (i != refIndex) toAlign.push_back(i);
    for (int i : toAlign)
        if (workSize[std::size_t(i)] != std::size_t(8) * w * h || !work[std::size_t(i)]) {
            work[std::size_t(i)] = bigBuffer<unsigned char>(std::size_t(8) * w * h);
            if (!work[std::size_t(i)]) {
                std::fprintf(stderr, "not enough memory for the work buffers\n");
                return 1;
            }
        }

    struct JobResult {
        int status = 0;
        float before = 0, after = 0;
        int l = 0, t = 0, r = 0, b = 0;
    };
    std::vector<float> firstBefore(std::size_t(count), -1.0f), lastAfter(std::size_t(count), -1.0f);
    int cropL = 0, cropT = 0, cropR = w, cropB = h;
    double stepMs[5] = {0, 0, 0, 0, 0};
    auto runStep = [&](int kind, int pass) {
        const auto stepStart = Clock::now();
        std::vector<JobResult> results(toAlign.size());
        parallel(static_cast<int>(toAlign.size()), serial, [&](int j) {
            const int i = toAlign[std::size_t(j)];
            JobResult& r = results[std::size_t(j)];
            r.l = 0, r.t = 0, r.r = w, r.b = h;
            unsigned short* e = pictures[std::size_t(i)].rgb();
            unsigned char* wb = work[std::size_t(i)].get();
            switch (kind) {
            case 0:
                r.status = MP_UI_buildAlignmentRotate(pass, wb, master.rgb(), e, w, h, interpolation, &r.before,
                                                      &r.after, &r.l, &r.t, &r.r, &r.b, reference.data());
                break;
            case 1:
                r.status = MP_UI_buildAlignmentScroll(wb, master.rgb(), e, w, h, &r.before, 1.0f, 1.0f, &r.after, &r.l,
                                                      &r.t, &r.r, &r.b, reference.data());
                break;
            case 2:
                r.status = MP_UI_buildAlignmentZoom(pass, wb, master.rgb(), e, w, h, interpolation, &r.before, &r.after,
                                                    &r.l, &r.t, &r.r, &r.b, reference.data());
                break;
            case 3:
                r.status = MP_UI_buildAlignmentDetail(wb, master.rgb(), e, w, h, interpolation, 1.0f, 1.0f, 0.9f, 64,
                                                      &r.before, &r.after, reference.data());
                break;
            default:
                r.status = MP_UI_buildAlignmentMicroDetail(wb, master.rgb(), e, w, h, interpolation, &r.before,
                                                           &r.after, reference.data());
            }
        });
        // Mean gain of the successful searches over the exposures still to align; exposures that
        // cannot be aligned further drop out.
        double gain = 0;
        std::vector<int> still;
        for (std::size_t j = 0; j < toAlign.size(); ++j) {
            const int i = toAlign[j];
            const JobResult& r = results[j];
            static const char* names[] = {"rotation", "shift", "zoom", "mesh", "micro mesh"};
            if (verbose)
                std::printf("pass %d %-10s exposure %d: %s (%.4f -> %.4f)\n", pass, names[kind], i,
                            statusText(r.status), r.before, r.after);
            if (firstBefore[std::size_t(i)] < 0 && r.status != MP_TOOLITTLESTRUCTURE && r.status != MP_ZEROPOINTER &&
                r.status != MP_OUTOFMEMORY)
                firstBefore[std::size_t(i)] = r.before;
            if (r.status == MP_SUCCESS) {
                gain += r.after - r.before;
                lastAfter[std::size_t(i)] = r.after;
                if (kind <= 2) {
                    cropL = std::max(cropL, r.l);
                    cropT = std::max(cropT, r.t);
                    cropR = std::min(cropR, r.r);
                    cropB = std::min(cropB, r.b);
                }
            } else if (lastAfter[std::size_t(i)] < 0 && r.status == MP_ALREADYCONGRUENT) {
                lastAfter[std::size_t(i)] = r.before;
            }
            if (r.status == MP_SUCCESS || r.status == MP_NOTBETTER) still.push_back(i);
        }
        const double mean = toAlign.empty() ? 0.0 : gain / static_cast<double>(toAlign.size());
        toAlign = still;
        stepMs[kind] += msSince(stepStart);
        return mean;
    };

    const int maxPasses = multipass ? MP_align_mulitpass_maxpasses : 1;
    int passes = 0;
    for (int pass = 0; pass < maxPasses && !toAlign.empty(); ++pass) {
        double improvement = 0;
        if (rotate) improvement += runStep(0, pass);
        if (shift && !toAlign.empty()) improvement += runStep(1, pass);
        if (zoom && !toAlign.empty()) improvement += runStep(2, pass);
        ++passes;
        // At least two passes; a further one only while the last one still gained.
        if (pass >= 1 && improvement <= MP_align_multipass_minimumimprove) break;
    }
    // The mesh alignments once, over every exposure that is not the master.
    toAlign.clear();
    for (int i = 0; i < count; ++i)
        if (i != refIndex) toAlign.push_back(i);
    if (mesh) runStep(3, passes);
    if (micro && !toAlign.empty()) runStep(4, passes);
    const double alignMs = msSince(alignStart);

    // Writing.
    const auto saveStart = Clock::now();
    const bool cropping = crop && cropR > cropL && cropB > cropT;
    std::vector<char> saved(std::size_t(count), 0);
    parallel(count, serial, [&](int i) {
        char name[32];
        std::snprintf(name, sizeof name, "%04d.tif", i);
        saved[std::size_t(i)] = cropping ? save(prefix + name, pictures[std::size_t(i)], cropL, cropT, cropR, cropB)
                                         : save(prefix + name, pictures[std::size_t(i)], 0, 0, w, h);
    });
    const double saveMs = msSince(saveStart);

    for (int i = 0; i < count; ++i) {
        if (i == refIndex)
            std::printf("exposure %d: master\n", i);
        else
            std::printf("exposure %d: congruence %.4f -> %.4f\n", i, firstBefore[std::size_t(i)],
                        lastAfter[std::size_t(i)] >= 0 ? lastAfter[std::size_t(i)] : firstBefore[std::size_t(i)]);
    }
    if (verbose)
        std::printf("step time: rotation %.0f ms, shift %.0f ms, zoom %.0f ms, mesh %.0f ms, micro mesh %.0f ms\n",
                    stepMs[0], stepMs[1], stepMs[2], stepMs[3], stepMs[4]);
    std::printf("valid rectangle: %d %d %d %d%s\n", cropL, cropT, cropR, cropB, cropping ? " (cropped)" : "");
    std::printf("passes %d, load %.0f ms, align %.0f ms, write %.0f ms, total %.0f ms\n", passes, loadMs, alignMs,
                saveMs, msSince(start));
    for (char ok : saved)
        if (!ok) {
            std::fprintf(stderr, "writing failed\n");
            return 1;
        }
    FreeImage_DeInitialise();
    return 0;
}
