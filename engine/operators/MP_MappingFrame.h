#pragma once
// The frame of the inverse-mapping geometry operators: every destination pixel shows the source at a
// position the operator computes for it, black where that position lies outside the picture, mixed
// with the source by the operator's layer and geometry rows. Used by the geometry operator families.
//
//   return MP_RunRecordMapping(kRow, width, height, src, dst, srcBpp, dstBpp, params, [](const MP_Params& p) {
//       // read the rows of p, then return the map of a span:
//       return [=](const MP_MappingSpan& s, float* X, float* Y) {
//           for (int i = 0; i < s.count(); ++i) { X[i] = ...; Y[i] = ...; }
//       };
//   });
//
// - Arguments: MP_checkMappingArguments (null buffers or record MP_ZEROPOINTER; an empty or too
//   large picture, or pixels other than 16-bit RGB on either side, MP_NORESOLUTION). Drivers check
//   before they read their rows.
// - Sampling (MP_sampleMapped): a position is inside when 0 <= X < width and 0 <= Y < height; inside,
//   the bilinear colour of MP_tex2D16intBilinearToUShort (14-bit weights, the right and lower
//   neighbours clamped to the last column and row, so a position in the last column blends that
//   column with itself); outside, and for a position that is not a number, black. A mapping may
//   take the stricter area MP_MappedArea::WithoutLastColumnAndRow instead (0 <= X < width - 1,
//   0 <= Y < height - 1), where a position in the last column or row is outside as well.
// - The reduced task (layer mode 0 at 100 %, no geometry set in use) writes the sampled 16-bit
//   values as they are. The full task runs the common pixel frame of MP_OperatorTail.h: the source
//   and the effect (value * 1/65535) are mixed by the layer mode and opacity and by the selective
//   opacity, each channel written as trunc(v * 65535); pixels outside every geometry set keep the
//   source.
// - Source and destination may be the same buffer: the frame then maps from a private copy of the
//   source (MP_OUTOFMEMORY, nothing written, when it cannot be had). Separate buffers need no
//   memory beyond the stack.
// - Bands run on the task pool with progress after every batch. Returns MP_SUCCESS, MP_OUTOFMEMORY
//   (copy or geometry tables), or MP_CANCELLED when a cancel request dropped bands (rows of dropped
//   bands are not written; the caller discards the result).
#include "MP_Arguments.h"
#include "MP_OperatorTail.h"
#include "MP_Sampling.h"

// One span of one destination row, as handed to a mapping kernel.
struct MP_MappingSpan {
    int y;                         // destination row
    int x0, x1;                    // columns [x0, x1)
    int width, height;             // picture size
    const unsigned short* source;  // the whole source picture, 3 values per pixel (maybe the private copy)
    unsigned short* e;             // out: effect colours, 3 values 0..65535 per pixel
    int count() const { return x1 - x0; }
};

inline int MP_checkMappingArguments(int width, int height, const void* src, const void* dst, int srcBpp, int dstBpp,
                                    const void* params)
{
    const int status = MP_CheckDriverArguments(width, height, src, dst, srcBpp, dstBpp, params);
    if (status != MP_SUCCESS) return status;
    return srcBpp == 6 && dstBpp == 6 ? MP_SUCCESS : MP_NORESOLUTION;  // 16-bit RGB on both sides
}

// The positions a mapping samples: the whole picture, or the picture without its last column and row.
enum class MP_MappedArea { WholePicture, WithoutLastColumnAndRow };

inline bool MP_isMappedInside(float X, float Y, int width, int height,
                              MP_MappedArea area = MP_MappedArea::WholePicture)
{
    const int cut = area == MP_MappedArea::WithoutLastColumnAndRow ? 1 : 0;
    return X >= 0.0f && X < static_cast<float>(width - cut) && Y >= 0.0f && Y < static_cast<float>(height - cut);
}

inline void MP_sampleMapped(const MP_MappingSpan& s, float X, float Y, unsigned short* out,
                            MP_MappedArea area = MP_MappedArea::WholePicture)
{
    if (MP_isMappedInside(X, Y, s.width, s.height, area))
        MP_tex2D16intBilinearToUShort(s.width, s.height, s.source, out, out + 1, out + 2, X, Y);
    else
        out[0] = out[1] = out[2] = 0;
}

// The rows [y0, y1) of a run. kernel: void(const MP_MappingSpan&), fills s.e.
template <class Kernel>
void MP_runMappingRows(const MP_OperatorRun& run, int y0, int y1, Kernel& kernel)
{
    alignas(64) float o[3 * MP_OPERATOR_SPAN];
    alignas(64) float e[3 * MP_OPERATOR_SPAN];
    alignas(64) float g[MP_OPERATOR_SPAN];
    alignas(64) unsigned short effect[3 * MP_OPERATOR_SPAN];
    const bool withOpacity = run.full && run.geometry;
    MP_MappingSpan span{};
    span.width = run.width;
    span.height = run.height;
    span.source = run.source;
    for (int y = y0; y < y1; ++y) {
        const std::size_t rowIndex = static_cast<std::size_t>(y) * static_cast<std::size_t>(run.width);
        for (int x0 = 0; x0 < run.width; x0 += MP_OPERATOR_SPAN) {
            const int x1 = run.width - x0 > MP_OPERATOR_SPAN ? x0 + MP_OPERATOR_SPAN : run.width;
            const int n = x1 - x0;
            const unsigned short* s = run.source + (rowIndex + static_cast<std::size_t>(x0)) * 3;
            unsigned short* d = run.destination + (rowIndex + static_cast<std::size_t>(x0)) * 3;
            int cover = MP_GEO_COVER_SOME | MP_GEO_COVER_FULL;
            if (withOpacity) {
                cover = MP_calcGeometryRowOpacity(y, x0, x1, run.params, g);
                if (!(cover & MP_GEO_COVER_SOME)) {  // nothing selected: the source stays
                    MP_copySpanSource(s, 3, d, 3, n);
                    continue;
                }
            }
            span.y = y;
            span.x0 = x0;
            span.x1 = x1;
            // The reduced task maps straight into the destination, which is never the source read.
            span.e = run.full ? effect : d;
            kernel(static_cast<const MP_MappingSpan&>(span));
            if (!run.full) continue;
            MP_loadSpan(s, 3, n, o);
            for (int i = 0; i < 3 * n; ++i) e[i] = static_cast<float>(effect[i]) * MP_USHORT_TO_FLOAT;
            MP_storeSpanFull(s, 3, o, e, (cover & MP_GEO_COVER_FULL) ? nullptr : g, n, run.layer, d, 3);
        }
    }
}

// The whole frame with a kernel that fills the effect of a span itself.
template <class Kernel>
int MP_RunMapping(const MP_KernelEntry& row, int width, int height, const unsigned short* src, unsigned short* dst,
                  int srcBpp, int dstBpp, MP_Params* params, Kernel&& kernel)
{
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    MP_OperatorOptions options;
    options.readsNeighbours = true;  // a mapped position may lie anywhere in the source
    MP_OperatorRun run;
    int status = MP_beginOperator(run, row, width, height, src, dst, srcBpp, dstBpp, params, options);
    if (status != MP_SUCCESS) return status;
    status = MP_ForEachBandBatched(height, true, [&](int y0, int y1, int) { MP_runMappingRows(run, y0, y1, kernel); });
    MP_endOperator(run);
    return status;
}

// The whole frame with a kernel that gives one source position per pixel:
// map(const MP_MappingSpan&, float* X, float* Y) fills X[i], Y[i] for the span's pixels; positions
// outside area are black.
template <class Map>
int MP_RunPositionMapping(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, Map&& map,
                          MP_MappedArea area = MP_MappedArea::WholePicture)
{
    return MP_RunMapping(row, width, height, src, dst, srcBpp, dstBpp, params, [&map, area](const MP_MappingSpan& s) {
        float X[MP_OPERATOR_SPAN], Y[MP_OPERATOR_SPAN];
        map(s, X, Y);
        for (int i = 0; i < s.count(); ++i) MP_sampleMapped(s, X[i], Y[i], s.e + 3 * i, area);
    });
}

// The same for a mapping that the driver builds from its record: after the argument check,
// make(const MP_Params&) returns the map of MP_RunPositionMapping.
template <class Make>
int MP_RunRecordMapping(const MP_KernelEntry& row, int width, int height, const unsigned short* src,
                        unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, Make&& make,
                        MP_MappedArea area = MP_MappedArea::WholePicture)
{
    if (const int status = MP_checkMappingArguments(width, height, src, dst, srcBpp, dstBpp, params);
        status != MP_SUCCESS)
        return status;
    return MP_RunPositionMapping(row, width, height, src, dst, srcBpp, dstBpp, params,
                                 make(static_cast<const MP_Params&>(*params)), area);
}
