/*
 * Feeds a separately rendered effect picture through the shared operator frame as if a kernel had
 * just computed it. MP_CompositeLayer lets MP_beginOperator check the arguments and pick the task;
 * each band then copies the effect's values exactly or hands them to MP_runOperatorRows for
 * blending with the input. MP_EffectLayer supplies the buffer that the caller fills beforehand.
 */
#include "MP_LayerComposite.h"

#include <cstdint>
#include <new>

#include "MP_Arguments.h"
#include "MP_OperatorTail.h"

namespace {
constexpr float kToUnit = 1.5259022e-5f;
}  // namespace

bool MP_IsLayeringNeeded(const MP_Params* params, int layerRow, int geometryRow)
{
    // geometry_needed is one flag for the whole record, so a negative row must rule it out;
    // MP_beginOperator applies the same test, which keeps both answers equal.
    const bool geometry = geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER && params->geometry_needed != 0;
    return MP_isFullTaskNeeded(MP_readLayerRow(params, layerRow), geometry);
}

int MP_CompositeLayer(int width, int height, const unsigned short* input, const unsigned short* effect,
                      unsigned short* output, int inputBpp, int outputBpp, MP_Params* params, int layerRow,
                      int geometryRow, bool geometryPrepared)
{
    // The frame's argument check never sees this pointer, so null is caught here.
    if (!effect) return MP_ZEROPOINTER;
    MP_KernelEntry row;
    row.layerRow = static_cast<signed char>(layerRow);
    row.geometryRow = static_cast<signed char>(geometryRow);
    MP_OperatorOptions options;
    options.reportProgress = false;
    options.geometryPrepared = geometryPrepared;
    MP_OperatorRun run;
    int status = MP_beginOperator(run, row, width, height, input, output, inputBpp, outputBpp, params, options);
    if (status != MP_SUCCESS) return status;
    const int es = run.destinationStride;  // the effect layer is laid out as the output
    if (!run.full) {
        status = MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) {
            const std::size_t first = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width);
            const std::size_t count = static_cast<std::size_t>(y1 - y0) * static_cast<std::size_t>(width);
            MP_copySpanSource(effect + first * es, es, output + first * run.destinationStride, run.destinationStride,
                              static_cast<int>(count));
        });
    } else {
        // The effect is read into the span's own buffer before that span is stored. With width
        // 1000, y 2, x0 512 and es 4, reading starts at value 2512 * 4 = 10048.
        auto kernel = [effect, es](const MP_OperatorSpan& s) {
            const unsigned short* e =
                effect + (static_cast<std::size_t>(s.y) * static_cast<std::size_t>(s.width) + s.x0) * es;
            for (int i = 0; i < s.count(); ++i, e += es)
                for (int c = 0; c < 3; ++c) s.e[3 * i + c] = static_cast<float>(e[c]) * kToUnit;
        };
        status =
            MP_ForEachBandBatched(height, false, [&](int y0, int y1, int) { MP_runOperatorRows(run, y0, y1, kernel); });
    }
    MP_endOperator(run);
    return status;
}

MP_EffectLayer::MP_EffectLayer(int width, int height, int bytesPerPixel)
{
    // A refused size leaves m_pixels null. Memory that is granted starts uninitialised, so the
    // caller has to render every pixel.
    if (width <= 0 || height <= 0 || bytesPerPixel < 2) return;
    const std::uint64_t values = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
                                 static_cast<std::uint64_t>(bytesPerPixel / 2);
    if (values > MP_MAX_PIXELS * 8) return;
    // new, not malloc: the failing-allocation hook of the tests reaches it.
    m_pixels.reset(new (std::nothrow) unsigned short[static_cast<std::size_t>(values)]);
}
