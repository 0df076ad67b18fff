// Makes the example projects "1", "2" and "3" of the data folder from three radiance maps:
// each map is scaled down, exposed as a bracket of three 8-bit pictures two stops apart (gamma
// 2.2, the middle one with its log-average luminance at mid grey), merged by the document model
// and written as a project file with its data folder. The bracket pictures stay in the folder
// "bracket" beside the projects, where the projects' exposure paths point. Run by the build.
//
// Usage: brelvio_make_examples <folder of the radiance maps> <examples folder>
#include <cmath>
#include <cstdio>
#include <vector>

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include "CEngineMessages.h"
#include "CEngineSession.h"
#include "CExposureSeries.h"
#include "CKernelThreads.h"
#include "COptions.h"
#include "CProjectFile.h"

namespace {

constexpr int kWidth = 360;
constexpr const char* kMergeKernel = "MP_calcPixelHDRaverage";

// Writes the bracket of one radiance map; the written files, darkest first (empty on failure).
QStringList writeBracket(const QString& radianceFile, const QString& folder, const QString& prefix)
{
    const QByteArray path = radianceFile.toLocal8Bit();
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path.constData()), path.constData());
    if (!loaded) return {};
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(loaded);
    FreeImage_Unload(loaded);
    if (!rgbf) return {};
    const int height =
        std::max(1, int(std::lround(double(kWidth) * FreeImage_GetHeight(rgbf) / FreeImage_GetWidth(rgbf))));
    FIBITMAP* small = FreeImage_Rescale(rgbf, kWidth, height, FILTER_BILINEAR);
    FreeImage_Unload(rgbf);
    if (!small) return {};

    double logSum = 0;
    for (int y = 0; y < height; ++y) {
        const FIRGBF* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(small, y));
        for (int x = 0; x < kWidth; ++x)
            logSum += std::log(1e-6 + 0.2126 * row[x].red + 0.7152 * row[x].green + 0.0722 * row[x].blue);
    }
    const double key = 0.18 / std::exp(logSum / (double(kWidth) * height));

    QStringList files;
    const int stops[] = {-2, 0, 2};
    for (int stop : stops) {
        FIBITMAP* out = FreeImage_Allocate(kWidth, height, 24);
        const double gain = key * std::pow(2.0, stop);
        auto encode = [gain](float v) {
            const double c = std::pow(std::clamp(double(v) * gain, 0.0, 1.0), 1.0 / 2.2);
            return static_cast<BYTE>(std::lround(c * 255.0));
        };
        for (int y = 0; y < height; ++y) {
            const FIRGBF* src = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(small, y));
            BYTE* dst = FreeImage_GetScanLine(out, y);
            for (int x = 0; x < kWidth; ++x) {
                dst[x * 3 + FI_RGBA_RED] = encode(src[x].red);
                dst[x * 3 + FI_RGBA_GREEN] = encode(src[x].green);
                dst[x * 3 + FI_RGBA_BLUE] = encode(src[x].blue);
            }
        }
        const QString file = folder + QString("/%1_%2EV.jpg").arg(prefix).arg(stop);
        const bool saved = FreeImage_Save(FIF_JPEG, out, file.toLocal8Bit().constData(), JPEG_QUALITYSUPERB);
        FreeImage_Unload(out);
        if (!saved) break;
        files << file;
    }
    FreeImage_Unload(small);
    return files.size() == 3 ? files : QStringList();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: brelvio_make_examples <folder of the radiance maps> <examples folder>\n");
        return 2;
    }
    const QString sources = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);
    const QString bracket = examples + "/bracket";
    if (!QDir().mkpath(bracket)) return 1;

    CKernelThreads::Register();
    CEngineMessages::Register();
    CEngineSession::Start(QString(), QThread::idealThreadCount());
    COptions::getInstance()->init();

    const struct {
        const char* name;
        const char* radiance;
    } projects[] = {{"1", "mpi_atrium_3.hdr"}, {"2", "Desk.exr"}, {"3", "MtTamWest.exr"}};
    int failed = 0;
    for (const auto& p : projects) {
        const QStringList files = writeBracket(sources + "/" + p.radiance, bracket, p.name);
        bool written = false;
        if (!files.isEmpty()) {
            QVector<SExposure> list;
            for (const QString& f : files) {
                SExposure e;
                e.m_sFilePath = f;
                list << e;
            }
            CExposureSeries series;
            series.m_sKernelName = QString::fromLatin1(kMergeKernel);
            series.AddSeries(list);
            CProjectFile::SFrame frame;
            CExposureSeries::s_iProjectSaveMode = frame.saveMode;
            written = series.Count() > 0 &&
                      CProjectFile::Write(examples + "/" + p.name + CProjectFile::kExtension, frame, {});
        }
        std::printf("example %s from %s: %s\n", p.name, p.radiance, written ? "written" : "FAILED");
        failed += written ? 0 : 1;
    }
    CEngineSession::Release();
    COptions::destroy();
    return failed == 0 ? 0 : 1;
}
