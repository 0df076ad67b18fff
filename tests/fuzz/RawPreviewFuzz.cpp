// libFuzzer target: the loader's path of a camera file's embedded preview, from both ends. The first
// byte chooses. Even: the rest is what the decoding program sent back (a broken or hostile one): the
// record reader takes it or refuses it, and a preview it takes is converted to 16-bit RGB and gives
// its average luminance, as the loader does. Odd: the rest is a camera file, whose preview the
// decoding program decodes in a child process; whatever the child does, this process gets a preview
// of sane sides or a refusal. Nothing may read or write outside its buffers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <FreeImage.h>
#include <QTemporaryDir>

#include "BitmapTransfer.h"
#include "CDecoderProcess.h"
#include "CEngineMessages.h"
#include "CExposure.h"
#include "CKernelThreads.h"
#include "MP_Engine.h"
#include "MP_LuminanceStats.h"

namespace {

// The loader's use of a preview: converted on its own thread, then its average luminance (0..1).
void usePreview(FIBITMAP* preview)
{
    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
    if (w == 0 || h == 0 || !FreeImage_HasPixels(preview)) __builtin_trap();
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    CExposure::SConvertSettings settings;
    settings.setEngineState = false;
    if (CExposure::own_FreeImage_ConvertToRGB16(preview, rgb.data(), false, settings)) {
        const float luminance = MP_UI_GetAverageLuminance(rgb.data(), float(w), float(h));
        if (!(luminance >= 0.0f && luminance <= 1.0f)) __builtin_trap();
    }
    FreeImage_Unload(preview);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool ready = [] {
        CKernelThreads::Register();
        CEngineMessages::Register();
        MP_UI_Init("", 2);
        CDecoderProcess::SetProgram(BRELVIO_DECODER);
        CDecoderProcess::SetTimeLimitMs(5000);
        FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT, const char*) {});
        return folder.isValid();
    }();
    if (!ready || size < 1) return 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t bytes = size - 1;
    if ((data[0] & 1) == 0) {
        std::size_t at = 0;
        const BitmapTransfer::Source source = [&](void* into, std::size_t n) {
            if (bytes - at < n) return false;
            if (n) std::memcpy(into, rest + at, n);
            at += n;
            return true;
        };
        FIBITMAP* preview = nullptr;
        double ms = 0.0;
        const bool read = BitmapTransfer::Read(source, std::uint64_t(64) << 20, preview, ms);
        if (!read && preview) __builtin_trap();
        if (preview) usePreview(preview);
        return 0;
    }
    const std::string path = (folder.path() + "/camera.raw").toStdString();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(rest, 1, bytes, f);
        std::fclose(f);
    }
    CDecoderProcess::SResult r = CDecoderProcess::Decode(FIF_RAW, path, {RAW_PREVIEW}, std::uint64_t(256) << 20);
    if (r.bitmaps.size() != 1 || (r.end != CDecoderProcess::EEnd::eDecoded && r.bitmaps[0])) __builtin_trap();
    if (r.bitmaps[0]) usePreview(r.bitmaps[0]);
    return 0;
}
