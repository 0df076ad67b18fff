/*
 * Holds the chain as a constant table of steps and hands it, with the caller's pictures and
 * controls, to MP_RunPhotoStyle; no pixel is touched here.
 */
#include "MP_Polfilter.h"

#include <iterator>

#include "MP_KernelTable.h"
#include "MP_PhotoStyleFrame.h"

namespace {

using D = MP_StyleDriver;

// Six mask values that mirror about the middle and are zero at both ends, so the darkest and
// brightest tones drop out; both contrast steps take it in row 2.
constexpr MP_StyleCurve bell(int row) { return MP_FixedCurve(row, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f); }

// D 0, L 1, F 2.
constexpr MP_StyleStep kPolfilter[] = {
    {.driver = D::LocalContrast, .sets = {{0, 0, MP_Fixed(1.0f)}, {1, 0, MP_Slider(0.25f, 0, 0.75f)}}, .curves = {bell(2)}, .window = 500.0f},
    {.driver = D::SoftContrast, .sets = {{0, 0, MP_Fixed(1.0f)}, {1, 0, MP_Slider(0.5f, 0, -0.15f)}}, .curves = {bell(2)}},
    {.driver = D::LightShadow, .sets = {{0, 0, MP_Fixed(1.0f)}, {1, 0, MP_Fixed(0.0f)}, {2, 0, MP_Copy(1, 0)}, {3, 0, MP_Fixed(0.5f)}}},
    {.driver = D::ColorLightShadow, .sets = {{0, 0, MP_Copy(2, 0)}, {1, 0, MP_Fixed(0.5f)}}},
    {.driver = D::GradationLagrange, .curves = {{0, {MP_Fixed(0.0f), MP_Slider(0.2f, 1, -0.08f), MP_Slider(0.4f, 1, -0.16f), MP_Slider(0.6f, 1, -0.24f), MP_Slider(0.8f, 1, -0.32f), MP_Fixed(1.0f)}}}},
    {.driver = D::automaticbwpoint, .measureBlackWhite = true},
};

}  // namespace

int MP_calcPixelPolfilter(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params)
{
    // The function's own address finds its kernel row, looked up on the first call and kept for
    // later ones.
    static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelPolfilter);
    return MP_RunPhotoStyle(kRow, kPolfilter, width, height, src, dst, srcBpp, dstBpp, params);
}
