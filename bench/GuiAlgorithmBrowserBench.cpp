// Frame time of the variants browser at 8, 150 and 512 tiles on a full-HD screen (1920 x 1080, so
// a 1728 x 864 canvas), with preview-sized variants of 640 x 427 pixels; tiles fully grown. Besides
// the time of one frame it reports the frame-interval bucket the browser chose when shown
// ("bucket_ms": 16.66, 33.33, 50, 66.66 or 100) and the bucket of the steady frame time
// ("steady_bucket_ms").
//
// Runs on Qt's offscreen platform with one virtual screen described in a temporary file.
#include <QByteArray>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "HDRAlgorithmBrowser.h"

namespace {

constexpr int kImageWidth = 640;
constexpr int kImageHeight = 427;
constexpr int kDistinctImages = 8;  // variants share these, so 512 tiles stay light in memory

std::vector<std::vector<unsigned char>> makeImages()
{
    std::vector<std::vector<unsigned char>> images(kDistinctImages);
    for (int k = 0; k < kDistinctImages; ++k) {
        images[k].resize(std::size_t(kImageWidth) * kImageHeight * 3);
        unsigned char* p = images[k].data();
        for (int y = 0; y < kImageHeight; ++y)
            for (int x = 0; x < kImageWidth; ++x, p += 3) {
                p[0] = static_cast<unsigned char>((x * 255 / kImageWidth + k * 31) & 255);
                p[1] = static_cast<unsigned char>(y * 255 / kImageHeight);
                p[2] = static_cast<unsigned char>(((x ^ y) + k * 17) & 255);
            }
    }
    return images;
}

void BM_BrowserFrame(benchmark::State& state)
{
    static const std::vector<std::vector<unsigned char>> images = makeImages();
    const int count = int(state.range(0));
    HDRAlgorithmBrowser browser(nullptr);
    for (int i = 0; i < count; ++i) {
        browser.SetImageBufferPointer(images[i % kDistinctImages].data(), i, kImageWidth, kImageHeight);
        browser.Captions << QString("Variante %1").arg(i + 1);
    }
    browser.VariantCount = count;
    browser.show();  // measures and sets the frame interval
    const float bucket = browser.FrameInterval();
    for (int i = 0; i < 4000 && browser.Appearance(count - 1) < 1.0f; ++i) browser.calcView();

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) browser.calcView();
    const double frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                           double(std::max<benchmark::IterationCount>(1, state.iterations()));

    state.counters["bucket_ms"] = bucket;
    state.counters["steady_bucket_ms"] = HDRAlgorithmBrowser::QuantiseFrameInterval(1.5 * frameMs);
    state.counters["view_w"] = browser.ViewWidth();
    state.counters["grid_cells"] = browser.Columns() * browser.Rows();
    browser.hide();
}
BENCHMARK(BM_BrowserFrame)->Arg(8)->Arg(150)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("screen.json");
    if (FILE* f = std::fopen(config.toLocal8Bit().constData(), "w")) {
        std::fputs(
            "{ \"screens\": [ { \"name\": \"full-hd\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080, "
            "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n",
            f);
        std::fclose(f);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    return RunGuiBenchmarks(argc, argv);
}
