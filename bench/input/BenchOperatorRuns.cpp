/*
 * Reads the command line of an operator bench program and carries out the mode it names. Operators
 * and settings are reached by index through Family::run, which keeps this code independent of the
 * drivers. Loading, timing and writing pictures is left to BenchInput, to which the short
 * functions here pass their arguments unchanged. RunCommandLine returns an exit code, or -1 to
 * hand control back to the caller.
 */
#include "BenchOperatorRuns.h"

#include <sys/resource.h>

#include <FreeImage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "BenchInput.h"
#include "MP_Params.h"
#include "BenchPictures.h"

namespace BenchOperatorRuns {

std::unique_ptr<MP_Params> EngineRecord()
{
    auto p = std::make_unique<MP_Params>();
    // Clears the whole record bytewise, which requires MP_Params to be plain data; the fields set
    // below are then the only ones that are not zero.
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = p->gpu_loopstep_mulitplier = 11.375f;
    p->kernel_exponent = 2.0f;
    return p;
}

// The bench input library holds the one implementation of each; these names stay for the
// programs that use them.
double ResidentMB() { return BenchInput::PeakResidentMB(); }

int TimeRawRuns(const char* path, int width, int height, int repeat, const char* outPath, const char* label,
                const std::function<int(unsigned short*)>& run)
{
    return BenchInput::RunRawInPlace(path, width, height, repeat, outPath, label, run);
}

bool LoadRGB16(const char* path, std::vector<unsigned short>& samples, int& width, int& height, std::string& error)
{
    return BenchInput::LoadRGB16(path, samples, width, height, error);
}

bool WriteSheet(const std::vector<std::vector<unsigned short>>& pictures, int width, int height,
                const std::string& path)
{
    return BenchInput::WriteSideBySide(pictures, width, height, path);
}

namespace {

// The index is the one Family::run expects; the first match wins, and -1 means the name is
// unknown.
int findOperator(const Family& family, const char* name)
{
    for (std::size_t i = 0; i < family.operators.size(); ++i)
        if (family.operators[i].name == name) return static_cast<int>(i);
    return -1;
}

int render(const Family& family, const char* picturePath, const std::string& outDir, const std::string& name)
{
    std::string error;
    std::vector<unsigned short> source;
    int w = 0, h = 0;
    if (!LoadRGB16(picturePath, source, w, h, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (std::size_t op = 0; op < family.operators.size(); ++op) {
        const Family::Operator& o = family.operators[op];
        std::vector<std::vector<unsigned short>> pictures = {source};
        std::printf("%s_%s.png: source", name.c_str(), o.name.c_str());
        for (std::size_t s = 0; s < o.settings.size(); ++s) {
            // Each setting starts from a fresh copy of the source, because run works in place and
            // the effects would otherwise pile up. All results stay in memory until the operator's
            // sheet is written.
            std::vector<unsigned short> out = source;
            if (const int status = family.run(static_cast<int>(op), static_cast<int>(s), out.data(), w, h);
                status != 0) {
                std::fprintf(stderr, "%s (%s) failed: %d\n", o.name.c_str(), o.settings[s].c_str(), status);
                return 1;
            }
            pictures.push_back(std::move(out));
            std::printf(" | %s", o.settings[s].c_str());
        }
        std::printf("\n");
        if (!WriteSheet(pictures, w, h, outDir + "/" + name + "_" + o.name + ".png")) return 1;
    }
    return 0;
}

}  // namespace

int RunCommandLine(int argc, char** argv, const Family& family)
{
    // argc counts the program name and the mode too, so three arguments make 5. A mode with too
    // few arguments matches no branch and ends in -1, as if none had been named.
    if (argc >= 5 && std::strcmp(argv[1], "--make-raw") == 0) {
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]);
        // atoi gives 0 for text that is not a number, so such a size is refused here as well. Exit
        // code 2 marks bad arguments, 1 a failed write.
        if (w <= 0 || h <= 0) return 2;
        // The cast comes first so that the product is formed in size_t: 40000 x 30000 x 3 is
        // 3,600,000,000, more than a 32-bit int holds.
        std::vector<unsigned short> img(std::size_t(w) * h * 3);
        FillPhotoLike(img.data(), w, h, 1);
        return BenchInput::WriteRaw16(argv[2], img) ? 0 : 1;
    }
    if (argc >= 6 && std::strcmp(argv[1], "--run-raw") == 0) {
        const int w = std::atoi(argv[3]), h = std::atoi(argv[4]), op = findOperator(family, argv[5]);
        if (op < 0 || w <= 0 || h <= 0) {
            std::fprintf(stderr, "unknown operator or size: %s %d x %d\n", argv[5], w, h);
            return 2;
        }
        // Runs setting 0, three times unless REPEAT is given. The lambda may capture by reference
        // because the runs finish before this call returns.
        return TimeRawRuns(argv[2], w, h, argc >= 7 ? std::atoi(argv[6]) : 3, argc >= 8 ? argv[7] : nullptr, argv[5],
                           [&](unsigned short* img) { return family.run(op, 0, img, w, h); });
    }
    if (argc >= 5 && std::strcmp(argv[1], "--render") == 0) return render(family, argv[2], argv[3], argv[4]);
    return -1;
}

}  // namespace BenchOperatorRuns
