// The post-processing stack on the OpenCL CPU device (PoCL in CI) with device and CPU operators
// alternating: the hand-over planned over the whole stack keeps the picture on the device between
// neighbouring device kernels and brings it back before every CPU kernel, so the result equals the
// all-CPU run within the device kernels' tolerances and never carries a stale picture.
#include <cstdio>
#include <string>
#include <vector>

#include <QSize>
#include <gtest/gtest.h>

#include "CPostProcessing.h"
#include "CPostProcessingBuffers.h"
#include "IPostProcessingEnvironment.h"
#include "ModelTestSupport.h"
#include "OpenCLTestSupport.h"

using namespace OpenCLTest;

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 700;  // more than one 500-row stripe

// The real kernel runner, with every call's hand-over flags noted.
class FlagRecorder : public IPostProcessingEnvironment {
public:
    struct Call {
        std::string kernel;
        bool upload, download;
    };
    std::vector<Call> calls;
    int runKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                  unsigned sourceBytes, unsigned destinationBytes, MP_Params* params, int category, float start,
                  float share, bool upload, bool download) override
    {
        calls.push_back({name, upload, download});
        return IPostProcessingEnvironment::runKernel(name, width, height, source, destination, sourceBytes,
                                                     destinationBytes, params, category, start, share, upload,
                                                     download);
    }
};

SParameter row(std::initializer_list<float> values)
{
    SParameter p;
    p.m_eType = eSLIDER;
    int i = 0;
    for (float v : values) p.m_afValues[i++] = v;
    return p;
}

using ModelTest::makeOperator;

// Tone mapping at radius 0: intensity, compression, a masking curve that lets everything through.
SOperator toneMapping(const char* kernel, float intensity)
{
    return makeOperator(kernel, {row({0.0f}), row({intensity}), row({0.25f}), row({0.0f}), row({0.0f}),
                                 row({0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                                 row({0.0f, 100.0f}), row({})});
}

SOperator whiteBalance(float r, float g, float b)
{
    return makeOperator("MP_calcPixelWhitebalance", {row({0.0f, 0.0f, r, g, b}), row({0.0f, 100.0f}), row({})});
}

SOperator reExpose() { return makeOperator("MP_calcPixelReExposePicture", {row({0.5f}), row({0.35f})}); }

class OpenCLPipelineStack : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(deviceReady()) << "no usable OpenCL CPU device (PoCL)";
        // The program's settings guard puts every engine setting changed here back after the test.
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetTM3dIterations(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 64.0 * kWidth * kHeight * 12);
        MP_UI_SetFilmTypeAfterPPMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        IPostProcessingEnvironment::install(&m_env);
    }
    void TearDown() override
    {
        IPostProcessingEnvironment::install(nullptr);
        buffers.Free();
    }

    // The stack over the picture at full size, on the device where the rows allow (or all on the
    // CPU); the result and the run's log.
    std::vector<unsigned short> run(const std::vector<SOperator>& stack, bool cpuOnly, std::string* log = nullptr)
    {
        MP_UI_SetCalcForceMode(cpuOnly ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        EXPECT_TRUE(buffers.Init(m_picture.data(), QSize(kWidth, kHeight), QSize(kWidth, kHeight), false));
        CPostProcessing preset;
        preset.m_vOperators = QVector<SOperator>(stack.begin(), stack.end());
        m_env.calls.clear();
        MP_UI_SetShowExecuteKernelOutput(1);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(preset.Process(buffers, kWidth, kHeight, false));
        const std::string out = testing::internal::GetCapturedStdout();
        if (log != nullptr) *log = out;
        const unsigned short* buffer = buffers.Buffer(false);
        return std::vector<unsigned short>(buffer, buffer + static_cast<size_t>(kWidth) * kHeight * 3);
    }

    FlagRecorder m_env;
    const std::vector<unsigned short> m_picture = makePicture(kWidth, kHeight, 11);
    CPostProcessingBuffers buffers;
};

}  // namespace

TEST_F(OpenCLPipelineStack, AlternatingDeviceAndCpuOperatorsMatchTheAllCpuRun)
{
    const std::vector<SOperator> stack = {
        toneMapping("MP_calcPixelTMmeanlog", 0.6f),  // device
        whiteBalance(0.7f, 0.5f, 0.35f),             // CPU
        toneMapping("MP_calcPixelTMintense", 0.4f),  // device
        reExpose(),                                  // device, on the picture the kernel before left there
        whiteBalance(0.4f, 0.5f, 0.65f),             // CPU
        toneMapping("MP_calcPixelTMmeanlog", 0.5f),  // device, last
    };
    std::string log;
    const std::vector<unsigned short> mixed = run(stack, false, &log);

    // Where each call found and left the picture.
    const struct {
        const char* kernel;
        bool device, upload, download;
    } expected[] = {
        {"MP_calcPixelTMmeanlog", true, true, true},   {"MP_calcPixelWhitebalance", false, true, true},
        {"MP_calcPixelTMintense", true, true, false},  {"MP_calcPixelReExposePicture", true, false, true},
        {"MP_calcPixelWhitebalance", false, true, true}, {"MP_calcPixelTMmeanlog", true, true, true},
    };
    ASSERT_EQ(m_env.calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_env.calls[i].kernel, expected[i].kernel);
        EXPECT_EQ(m_env.calls[i].upload, expected[i].upload);
        EXPECT_EQ(m_env.calls[i].download, expected[i].download);
        const std::string path = std::string(expected[i].kernel) + (expected[i].device ? "/OCL_CPU/" : "/CPU/");
        EXPECT_NE(log.find(path), std::string::npos) << path << "\n" << log;
    }

    const std::vector<unsigned short> cpu = run(stack, true);
    const Difference d = compare(cpu, mixed);
    std::printf("alternating stack vs all-CPU run: largest difference %d, %zu of %zu samples differ\n", d.largest,
                d.count, cpu.size());
    // Three tone-mapping steps at radius 0 (each within 128 of its CPU twin) and the re-exposure,
    // carried through the colour steps.
    constexpr int kTolerance = 512;
    EXPECT_LE(d.largest, kTolerance) << "at sample " << d.where;

    // A stale picture would be caught: leaving out either CPU step changes the result far beyond
    // the tolerance.
    for (size_t skipped : {size_t{1}, size_t{4}}) {
        SCOPED_TRACE(skipped);
        std::vector<SOperator> shorter = stack;
        shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(skipped));
        EXPECT_GT(compare(cpu, run(shorter, true)).largest, 4 * kTolerance);
    }
}
