// The video of a bracket: the frames wiped through the exposures and the result, rescaled, letterboxed to
// 800 x 600, written as JPEG and packed into a Motion-JPEG movie. The peer gets the same ten source pictures
// (the five wipe pictures and the result, which the last five frames repeat) as raw 16-bit RGB.
//
//   bench_AnimationVideoBench [benchmark options]       the ten video frames of five 6000 x 4000 pictures in memory
//                                                         (wipe, rescale, letterbox; no files)
//   bench_AnimationVideoBench --video MOVIE RAW FILE...   loads FILE... as one series, merges it at full size,
//                                                         writes the six distinct source pictures to RAW
//                                                         (rgb48le, frame after frame) and the movie to MOVIE;
//                                                         prints "video_ms", "width", "height" and "frames"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPictures.h"
#include "CAnimationExport.h"
#include "CAnimationFrames.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "IWindowSettings.h"
#include "MP_Engine.h"
#include "PlatformMemory.h"
#include "ScriptedPrompt.h"

namespace {

// The bracket loads as it is: no alignment, optimisation or colour-space steps in the measurement's way.
struct BenchSettings : IWindowSettings {
    SLoadOptions LoadOptions() const override
    {
        SLoadOptions o;
        o.denoise = o.optimize = o.whiteBalance = o.colorSpace = o.alignment = false;
        o.rawAutoOptimize = o.rotateByOrientation = false;
        return o;
    }
};

struct Host : CAnimationExport::IHost {
    QString StartFolder() const override { return QDir::tempPath(); }
    SCropResult ShowCropWindow() override { return {}; }
    void CountUsage(const QString&) override {}
    void WithProgress(const QString&, const std::function<void()>& work) override { work(); }
    bool Open(const QString&) override { return true; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

// The ten frames' source pictures as the wipe builds them: exposure k from column W k / N on over the
// previous picture, then the result.
bool writeSources(const CDocumentSession& session, const char* path)
{
    const CExposureSeries& series = *session.Series();
    int width = 0, height = 0;
    const unsigned short* result = session.ResultBuffer(session.MergeView(), &width, &height);
    if (!result) return false;
    std::ofstream out(path, std::ios::binary);
    std::vector<unsigned short> work(std::size_t(width) * height * 3);
    const int n = series.Count();
    for (int k = 0; k < n; ++k) {
        const unsigned short* e = series.GetExposureBuffer(k);
        const std::size_t x0 = std::size_t(std::int64_t(width) * k / n) * 3, row = std::size_t(width) * 3;
        for (int y = 0; y < height; ++y)
            std::memcpy(work.data() + y * row + x0, e + y * row + x0, (row - x0) * 2);
        out.write(reinterpret_cast<const char*>(work.data()), std::streamsize(work.size() * 2));
    }
    out.write(reinterpret_cast<const char*>(result), std::streamsize(work.size() * 2));
    return bool(out);
}

void BM_VideoFrames(benchmark::State& state)
{
    constexpr int kWidth = 6000, kHeight = 4000, kExposures = 5;
    std::vector<std::vector<unsigned short>> pictures(kExposures + 1);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].resize(std::size_t(kWidth) * kHeight * 3);
        FillPhotoLike(pictures[i].data(), kWidth, kHeight, int(i + 1));
    }
    std::vector<const unsigned short*> exposures;
    for (int i = 0; i < kExposures; ++i) exposures.push_back(pictures[std::size_t(i)].data());
    CAnimationFrames frames(CAnimationFrames::EKind::eVideo, 0, exposures, pictures.back().data(), kWidth, kHeight);
    if (!frames.Allocate()) {
        state.SkipWithError("no memory");
        return;
    }
    for (auto _ : state)
        for (int k = 0; k < frames.Count(); ++k) benchmark::DoNotOptimize(frames.Frame(k));
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()) * frames.Count(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VideoFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int video(const char* movie, const char* raw, const QStringList& files)
{
    BenchSettings settings;
    IWindowSettings::Set(&settings);
    QTemporaryDir folder;
    COptions::getInstance()->m_bPreviewBuffer = false;
    CDocumentSession session(folder.path() + "/");
    if (session.LoadFiles(files) < 1 || !session.Merge(true)) {
        std::fprintf(stderr, "the bracket did not load\n");
        return 1;
    }
    int width = 0, height = 0;
    session.MergedBuffer(&width, &height);
    if (!writeSources(session, raw)) return 1;
    ScriptedPrompt prompt;
    prompt.files = {{QString::fromLocal8Bit(movie)}};
    Host host;
    CAnimationExport exporter(session, prompt, host);
    CAnimationExport::SRequest request;
    request.quality = 90;
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const QString written = exporter.Video(request);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("video_ms %.1f\nwidth %d\nheight %d\nframes %d\n", ms, width, height, session.Series()->Count() + 5);
    return written.isEmpty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Platform::RestartWithHugePageMalloc(argv);  // as the program starts
    QCoreApplication app(argc, argv);
    MP_UI_Init("", int(std::thread::hardware_concurrency()));
    if (argc >= 5 && std::strcmp(argv[1], "--video") == 0) {
        QStringList files;
        for (int i = 4; i < argc; ++i) files << QString::fromLocal8Bit(argv[i]);
        return video(argv[2], argv[3], files);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
