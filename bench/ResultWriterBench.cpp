// Writing a 24-megapixel 16-bit result through the result writer: as 16-bit TIFF (uncompressed, as
// the peers write it), as JPEG at quality 95, and as a 16-bit TIFF cut to a 3:2 crop. The --save
// mode reads its input as the program reads a 16-bit TIFF (strips decoded on every core).
//
//   bench_ResultWriterBench [benchmark options]     the measurements, from memory
//   bench_ResultWriterBench --write-input FILE      writes the benchmark's picture as a 16-bit TIFF
//   bench_ResultWriterBench --save IN OUT [crop]    loads IN, saves it as OUT through the writer and
//                                                   prints "save_ms", "picture_mb" and "peak_mb"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include "BenchInput.h"
#include "BenchPictures.h"
#include "CResultWriter.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"
#include "MP_ImageBridge.h"
#include "MP_TiffStrips.h"
#include "PlatformMemory.h"

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

// The peers write TIFF without compression; the writer is set to do the same.
struct BenchSettings : IWindowSettings {
    SOptionsWindowState OptionsWindow() const override
    {
        SOptionsWindowState s;
        s.fileFormats.tifCompression = 0;
        return s;
    }
};
BenchSettings g_settings;

const std::vector<unsigned short>& picture()
{
    static const std::vector<unsigned short> p = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        FillPhotoLike(v.data(), kWidth, kHeight, 1);
        return v;
    }();
    return p;
}

SCropData threeToTwo()
{
    SCropData d;
    d.rectRel = {0.1f, 0.1f, 0.9f, 0.9f};
    d.fAspectRatio = 1.5f;
    return d;
}

QString outPath(const char* ending)
{
    return QString::fromStdString(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                                  "/result_writer_bench" + ending);
}

void save(benchmark::State& state, const char* ending, const SCropData* crop)
{
    const std::vector<unsigned short>& p = picture();
    const QString out = outPath(ending);
    for (auto _ : state)
        if (!CResultWriter().Save(out, p.data(), 95, false, kWidth, kHeight, {}, crop))
            state.SkipWithError("not written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(p.size()) * 2);
    std::remove(out.toLocal8Bit().constData());
}

void BM_SaveTiff16(benchmark::State& state) { save(state, ".tiff", nullptr); }
void BM_SaveJpeg95(benchmark::State& state) { save(state, ".jpg", nullptr); }
void BM_SaveTiff16Cropped(benchmark::State& state)
{
    const SCropData crop = threeToTwo();
    save(state, "_crop.tiff", &crop);
}

BENCHMARK(BM_SaveTiff16)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveJpeg95)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveTiff16Cropped)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int writeInput(const char* path)
{
    BenchInput::Picture16 p{kWidth, kHeight, picture()};
    return BenchInput::SaveRGB16(path, FIF_TIFF, p) ? 0 : 1;
}

// The picture of a file as the program reads it: 16-bit TIFF strips on every core, else the library.
bool load(const char* in, BenchInput::Picture16& p)
{
    if (FIBITMAP* b = MP_UI_LoadTiffStrips(in)) {
        p.width = int(FreeImage_GetWidth(b));
        p.height = int(FreeImage_GetHeight(b));
        const unsigned short* rgb = MP_own_FreeImage_turnrgb16(p.width, p.height, b);
        if (rgb) p.rgb.assign(rgb, rgb + std::size_t(p.width) * p.height * 3);
        FreeImage_Unload(b);
        if (rgb) return true;
    }
    std::string error;
    if (BenchInput::LoadRGB16(in, p, error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

int saveFile(const char* in, const char* out, bool crop)
{
    BenchInput::Picture16 p;
    if (!load(in, p)) return 1;
    const SCropData data = threeToTwo();
    const auto start = std::chrono::steady_clock::now();
    const bool ok = CResultWriter().Save(QString::fromLocal8Bit(out), p.rgb.data(), 95, false, p.width, p.height, {},
                                         crop ? &data : nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("save_ms %.1f\npicture_mb %.1f\npeak_mb %.1f\n", ms, double(p.rgb.size()) * 2 / 1048576.0,
                BenchInput::PeakResidentMB());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    QCoreApplication app(argc, argv);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    IWindowSettings::Set(&g_settings);
    if (argc >= 3 && std::strcmp(argv[1], "--write-input") == 0) return writeInput(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--save") == 0)
        return saveFile(argv[2], argv[3], argc >= 5 && std::strcmp(argv[4], "crop") == 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
