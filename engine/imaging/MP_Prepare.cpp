/*
 * Adjusts 16-bit RGB pictures before later processing and fills the lookup curve for signed manual
 * weights. Each picture driver first validates its arguments, then turns its parameters into a few
 * constants or a 65,536-entry table, and only then spreads the pixel work over bands of rows. The
 * drivers that compute a pixel from that pixel alone write straight to the destination; the
 * combined pass also reads neighbours, so it builds its result in a scratch picture and copies it
 * afterwards. Tables must be completely filled before a pixel pass reads them, so a failed fill
 * ends the driver with its status and leaves the destination untouched. Two of the tables are
 * shared globals that stay valid only until their next fill.
 */
#include "MP_Prepare.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "MP_Arguments.h"
#include "MP_Engine.h"
#include "MP_Maths.h"
#include "MP_Status.h"
#include "MP_Task.h"

// Matrices of the working spaces. The inverses were computed once from the forward matrices in
// exact rational arithmetic and rounded to single precision.
const float ColorSpacesRGBXYZ[MP_COLORSPACES][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f,
     0.7141733f},  // 0 sRGB, D50
    {0.6097559f, 0.2052401f, 0.149224f, 0.3111242f, 0.625656f, 0.0632197f, 0.0194811f, 0.0608902f,
     0.7448387f},  // 1 Adobe RGB (1998), D50
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0f, 0.0f,
     0.82521f},  // 2 ProPhoto RGB, D50
    {0.4755678f, 0.3396722f, 0.14898f, 0.2551812f, 0.6725693f, 0.0722496f, 0.0184697f, 0.1133771f,
     0.6933632f},  // 3 Apple RGB, D50
    {0.6326696f, 0.2045558f, 0.1269946f, 0.2284569f, 0.7373523f, 0.0341908f, 0.0f, 0.0095142f,
     0.8156958f},  // 4 Best RGB, D50
    {0.6712537f, 0.1745834f, 0.1183829f, 0.3032726f, 0.6637861f, 0.0329413f, 0.0f, 0.040701f,
     0.784509f},  // 5 Beta RGB, D50
    {0.4941816f, 0.3204834f, 0.149555f, 0.2521531f, 0.6844869f, 0.06336f, 0.0157886f, 0.0629304f,
     0.7464909f},  // 6 Bruce RGB, D50
    {0.486887f, 0.3062984f, 0.1710347f, 0.1746583f, 0.8247541f, 0.0005877f, -0.0012563f, 0.0169832f,
     0.8094831f},  // 7 CIE RGB, D50
    {0.5093439f, 0.3209071f, 0.1339691f, 0.274884f, 0.6581315f, 0.0669845f, 0.0242545f, 0.1087821f,
     0.6921735f},  // 8 ColorMatch RGB, D50
    {0.6457711f, 0.1933511f, 0.1250978f, 0.2783496f, 0.6879702f, 0.0336802f, 0.0037113f, 0.0179861f,
     0.8035125f},  // 9 Don RGB 4, D50
    {0.6502043f, 0.1780774f, 0.1359384f, 0.3202499f, 0.6020711f, 0.0776791f, 0.0f, 0.067839f,
     0.757371f},  // 10 ECI RGB v2, D50
    {0.5938914f, 0.2729801f, 0.0973485f, 0.2606286f, 0.7349465f, 0.0044249f, 0.0f, 0.0419969f,
     0.7832131f},  // 11 Ekta Space PS5, D50
    {0.6343706f, 0.1852204f, 0.144629f, 0.3109496f, 0.5915984f, 0.097452f, -0.0011817f, 0.0555518f,
     0.7708399f},  // 12 NTSC RGB, D50
    {0.4552773f, 0.36755f, 0.1413926f, 0.2323025f, 0.7077956f, 0.0599019f, 0.0145457f, 0.1049154f,
     0.7057489f},  // 13 PAL/SECAM RGB, D50
    {0.416329f, 0.3931464f, 0.1547446f, 0.2216999f, 0.7032549f, 0.0750452f, 0.0136576f, 0.0913604f,
     0.720192f},  // 14 SMPTE-C RGB, D50
    {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f, 0.0168748f, 0.0f, 0.0517813f,
     0.7734287f},  // 15 Wide Gamut RGB, D50
    {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f, 0.072175f, 0.0193339f, 0.119192f,
     0.9503041f},  // 16 sRGB, D65
    {0.5767309f, 0.185554f, 0.1881852f, 0.2973769f, 0.6273491f, 0.0752741f, 0.0270343f, 0.0706872f,
     0.9911085f},  // 17 Adobe RGB (1998), D65
    {0.4497288f, 0.3162486f, 0.1844926f, 0.2446525f, 0.6720283f, 0.0833192f, 0.0251848f, 0.1411824f,
     0.9224628f},  // 18 Apple RGB, D65
    {0.4674162f, 0.2944512f, 0.1886026f, 0.2410115f, 0.6835475f, 0.075441f, 0.0219101f, 0.0736128f,
     0.9933071f},  // 19 Bruce RGB, D65
    {0.430619f, 0.3415419f, 0.1783091f, 0.2220379f, 0.7066384f, 0.0713236f, 0.0201853f, 0.1295504f,
     0.9390944f},  // 20 PAL/SECAM RGB, D65
    {0.3935891f, 0.3652497f, 0.1916313f, 0.2124132f, 0.7010437f, 0.0865432f, 0.0187423f, 0.1119313f,
     0.9581563f},  // 21 SMPTE-C RGB, D65
    {0.6068909f, 0.1735011f, 0.200348f, 0.2989164f, 0.586599f, 0.1144845f, 0.0f, 0.0660957f,
     1.1162243f},  // 22 NTSC RGB, C
    {0.488718f, 0.3106803f, 0.2006017f, 0.1762044f, 0.8129847f, 0.0108109f, 0.0f, 0.0102048f,
     0.9897952f},  // 23 CIE RGB, E
};
// Row k is the inverse of row k in ColorSpacesRGBXYZ, so a row that is added, moved or edited in
// one table needs the same change in the other. The conversion kernels below take their matrices
// from p[3] and p[4] of the parameter record, not from these tables directly.
const float ColorSpacesXYZRGB[MP_COLORSPACES][9] = {
    {3.13385637f, -1.61686677f, -0.490614773f, -0.978768563f, 1.91614155f, 0.0334541163f, 0.0719451683f, -0.228991277f,
     1.40524267f},  // 0
    {1.96242746f, -0.610534428f, -0.341340308f, -0.97876829f, 1.91614159f, 0.0334539852f, 0.0286869511f, -0.140675239f,
     1.3487654f},  // 1
    {1.34594337f, -0.255607518f, -0.0511118324f, -0.544598822f, 1.5081673f, 0.020535106f, 0.0f, 0.0f,
     1.21181275f},  // 2
    {2.851069f, -1.36052562f, -0.470828028f, -1.09276794f, 2.03488689f, 0.0227597943f, 0.102740484f, -0.296498393f,
     1.45106578f},  // 3
    {1.75526012f, -0.483678621f, -0.253000197f, -0.544133768f, 1.50687895f, 0.0215529533f, 0.0063467257f, -0.017576096f,
     1.22569583f},  // 4
    {1.68322697f, -0.428236294f, -0.236018491f, -0.77102295f, 1.7065571f, 0.0446900207f, 0.0400013321f, -0.0885376463f,
     1.27236408f},  // 5
    {2.6502851f, -1.20144835f, -0.428993334f, -0.978768074f, 1.91614136f, 0.0334537803f, 0.0264570875f, -0.136122697f,
     1.34585424f},  // 6
    {2.36380803f, -0.867602988f, -0.498816228f, -0.500594081f, 1.39623685f, 0.10475622f, 0.0141711932f, -0.0306399718f,
     1.23238427f},  // 7
    {2.64228716f, -1.22342688f, -0.39301446f, -1.1119762f, 2.05901819f, 0.0159615284f, 0.0821697919f, -0.280725447f,
     1.45598761f},  // 8
    {1.76039032f, -0.488119836f, -0.25361271f, -0.712628754f, 1.65274316f, 0.0416714973f, 0.00782075628f,
     -0.0347410211f, 1.24477432f},  // 9
    {1.78276172f, -0.496984819f, -0.269010093f, -0.959362377f, 1.94779621f, -0.0275807634f, 0.0859317089f,
     -0.174467398f, 1.32282732f},  // 10
    {2.00438178f, -0.730484303f, -0.245005146f, -0.71102852f, 1.62021253f, 0.0792227319f, 0.0381262694f, -0.0868778926f,
     1.27254369f},  // 11
    {1.84648784f, -0.552129704f, -0.276645703f, -0.982662873f, 2.00447549f, -0.0690397537f, 0.0736478302f,
     -0.145302122f, 1.30183761f},  // 12
    {2.96039461f, -1.46785184f, -0.46851051f, -0.978768479f, 1.91614149f, 0.0334539721f, 0.0844873788f, -0.254597377f,
     1.42161749f},  // 13
    {3.39219349f, -1.82640224f, -0.538552085f, -1.07709915f, 2.02139718f, 0.0207987901f, 0.0723070899f, -0.221789999f,
     1.39609319f},  // 14
    {1.46280666f, -0.184062333f, -0.274360588f, -0.521793394f, 1.44723813f, 0.0677227574f, 0.0349342354f,
     -0.0968930579f, 1.28840994f},  // 15
    {3.24045484f, -1.53713885f, -0.498531547f, -0.96926639f, 1.87601093f, 0.0415560823f, 0.0556434196f, -0.204025854f,
     1.05722516f},  // 16
    {2.04136908f, -0.564946555f, -0.344694456f, -0.969266143f, 1.87601087f, 0.0415560083f, 0.0134472921f, -0.118389683f,
     1.01540961f},  // 17
    {2.9515376f, -1.28941162f, -0.473844691f, -1.0851095f, 1.99085663f, 0.0372026833f, 0.0854933983f, -0.269496334f,
     1.09129747f},  // 18
    {2.7454666f, -1.13581337f, -0.435026834f, -0.969266107f, 1.87601082f, 0.0415561064f, 0.0112723893f, -0.113975451f,
     1.01325403f},  // 19
    {3.06289732f, -1.39317921f, -0.47575186f, -0.969265962f, 1.87601089f, 0.04155609f, 0.0678774061f, -0.228854757f,
     1.06934892f},  // 20
    {3.50539612f, -1.73948967f, -0.543964084f, -1.06907249f, 1.97782468f, 0.0351722088f, 0.0563201302f, -0.197022606f,
     1.05020263f},  // 21
    {1.90999611f, -0.532454086f, -0.288209243f, -0.984666283f, 1.99917103f, -0.0283080875f, 0.0583056714f,
     -0.118378187f, 0.897553514f},  // 22
    {2.37067401f, -0.900040295f, -0.470633714f, -0.513884787f, 1.42530348f, 0.0885813029f, 0.00529815812f,
     -0.0146948955f, 1.00939674f},  // 23
};

short MP_mwtemp_table[MP_MWTEMP_TABLE_SIZE + 128] = {};

namespace {

// Every picture driver calls this before its first access to params, src or dst and hands a status
// other than MP_SUCCESS straight back, so the code after the check relies on non-null pointers and
// on a width and height of at least 1.
int checkDriverArguments(int width, int height, const unsigned short* src, const unsigned short* dst,
                         const MP_Params* params)
{
    return MP_CheckPicture(width, height, {src, dst, params});
}

// Clamps a value of the 16-bit scale into 0..65535 and truncates it (NaN gives 0).
inline unsigned short to16(float v)
{
    // The negated comparison is what catches NaN: a test for v <= 0 would be false for it and let
    // it reach the integer cast, which is undefined for NaN. Together with the upper test it also
    // keeps infinities and values beyond the int range away from the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return static_cast<unsigned short>(static_cast<int>(v));
}

// Index of the first sample of row y, counted in 16-bit samples and not in bytes; rows follow each
// other without padding. Both factors are widened before multiplying because the product can pass
// the int range: 30000 rows of 30000 pixels make 2,700,000,000 samples.
inline std::size_t rowStart(int y, int width)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
}

// Coefficient of the integer colour conversion: trunc(c * 1024).
inline std::int64_t fixed1024(float c) { return static_cast<std::int64_t>(c * 1024.0f); }

}  // namespace

// Below k = 1 the curve is a scaled power that lifts small values relative to large ones; from k =
// 1 on it is a straight line that saturates. Both forms give v = e * 32767 at k = 1, so the slider
// passes 0.5 without a jump. Strength 0 gives k = 0 and a table of zeros.
void MP_Pre_calcPixelMWtable(float strength)
{
    const float k = 2.0f * strength;
    MP_ForEachBand(MP_MWTEMP_TABLE_SIZE, [k](int start, int end, int) {
        for (int i = start; i < end; ++i) {
            // e runs from -1 at i = 0 to just under 1 at i = 65535, with 0 at i = 32768. For
            // strength 0.25, k is 0.5 and the exponent 0.75, so i = 49152 has e = 0.5 and stores
            // about 0.5 * 0.595 * 32767 = 9741. For strength 1 the same entry already reaches the
            // limit 32767.
            const float e = static_cast<float>(i - 32768) / 32768.0f;
            float v;
            if (k < 1.0f)
                v = k * MP_sign(e) * MP_pow(MP_fabs(e), 0.5f + 0.5f * k) * 32767.0f;
            else
                v = MP_clamp(k * e, -1.0f, 1.0f) * 32767.0f;
            // The factor 32767 keeps both ends within short, entry 0 giving at lowest -32767. The
            // cast cuts toward zero, so entries at equal distance from 32768 differ only in sign.
            MP_mwtemp_table[i] = static_cast<short>(static_cast<int>(v));
        }
    });
}

// Each output sample depends only on the input sample at the same index, which is why src and dst
// may be the same buffer.
int MP_calcPixelReExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int /*srcBpp*/,
                                int /*dstBpp*/, MP_Params* params)
{
    const int status = checkDriverArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;

    const float oldExposure = params->p[0][0];
    const float newExposure = params->p[1][0];
    // Equal sliders give x = 1 and an unchanged curve; a higher new exposure gives x < 1, which
    // brightens. From 0.5 to 1.0, x is 0.5^1.3 / 1 = 0.406, and a sample at a quarter of full
    // scale rises to about 0.57. The old slider has to stay below 1.5, where the divisor becomes
    // zero.
    const float x = MP_pow(1.5f - newExposure, 1.3f) / MP_pow(1.5f - oldExposure, 1.3f);

    // The table belongs to this call alone, so it is released below whether or not the passes
    // succeed. Its entries are uninitialised until the first pass has run.
    auto* table = static_cast<unsigned short*>(std::malloc(65536 * sizeof(unsigned short)));
    if (!table) return MP_OUTOFMEMORY;

    int done = MP_ForEachBand(65536, [table, x](int start, int end, int) {
        for (int i = start; i < end; ++i) table[i] = to16(MP_pow(static_cast<float>(i) / 65535.0f, x) * 65535.0f);
    });
    // The picture is touched only when the whole table was filled; otherwise samples would be
    // mapped through uninitialised entries.
    if (done == MP_SUCCESS)
        done = MP_ForEachBand(height, [=](int yStart, int yEnd, int) {
            for (int y = yStart; y < yEnd; ++y) {
                const std::size_t begin = rowStart(y, width);
                const std::size_t end = begin + static_cast<std::size_t>(width) * 3;
                for (std::size_t i = begin; i < end; ++i) dst[i] = table[src[i]];
            }
        });
    // Both passes must have finished here, since their bands read the table through a copied
    // pointer.
    std::free(table);
    return done;
}

// All three channels are multiplied by the same factor L^(k - 1), which takes luminance to about
// L^k and keeps the channel ratios; the offset then shifts them together. With v = 0.75, a is 0.5,
// k is 0.5 and the offset 0.25, so a grey of 0.25 (weights adding up to 1) has L = 0.251, a factor
// of about 1.996 and the result 0.749.
int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short* src, unsigned short* dst, int /*srcBpp*/,
                                       int /*dstBpp*/, MP_Params* params)
{
    const int status = checkDriverArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;

    const float v = params->p[0][0];
    float k;
    float offset;
    if (v > 0.5f) {
        const float a = (v - 0.5f) * 2.0f;
        k = 1.0f / (1.0f + 2.0f * a);
        offset = a * 0.5f;
    } else {
        // The darker side is steeper but shifts less: v = 0 gives k = 3 and offset -0.125, while v
        // = 1 gives k = 1/3 and offset 0.5. At v = 0.5, a is 0, so the exponent is 0, the factor 1
        // and the offset 0.
        const float a = (0.5f - v) * 2.0f;
        k = 1.0f + 2.0f * a;
        offset = -a * 0.125f;
    }

    // L^(k - 1) by table; entries below L = 0.001 are never read.
    const float exponent = k - 1.0f;
    // MP_temp_table is shared, so two calls of this driver must not overlap, and nothing may
    // refill the table between this pass and the end of the pixel pass.
    const int tabled = MP_ForEachBand(65536, [exponent](int start, int end, int) {
        for (int i = start; i < end; ++i) MP_temp_table[i] = MP_pow(static_cast<float>(i) / 65535.0f, exponent);
    });
    // After an incomplete fill the table could mix new entries with those of an earlier exponent,
    // so the picture is left alone.
    if (tabled != MP_SUCCESS) return tabled;

    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    return MP_ForEachBand(height, [=](int yStart, int yEnd, int) {
        for (int y = yStart; y < yEnd; ++y) {
            const std::size_t begin = rowStart(y, width);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = begin + static_cast<std::size_t>(x) * 3;
                // All three channels are read before any is written, which in-place use depends
                // on.
                const float r = static_cast<float>(src[i]) / 65535.0f;
                const float g = static_cast<float>(src[i + 1]) / 65535.0f;
                const float b = static_cast<float>(src[i + 2]) / 65535.0f;
                // The added 0.001 lifts black to index 65 as long as the weights are not negative.
                // That keeps lookups away from entry 0, where a negative exponent (the brighter
                // side) has no finite value.
                const float l = lumr * r + lumg * g + lumb * b + 0.001f;
                const float position = l * 65535.0f;
                // The same 0.001 pushes white to L = 1.001 when the weights add up to 1, about
                // index 65600, so the upper limit is needed to stay inside the filled entries. A
                // NaN position fails the first test and selects entry 0.
                const int index = position > 0.0f ? (position < 65535.0f ? static_cast<int>(position) : 65535) : 0;
                const float t = MP_temp_table[index];
                dst[i] = to16(MP_clamp(r * t + offset, 0.0f, 1.0f) * 65535.0f);
                dst[i + 1] = to16(MP_clamp(g * t + offset, 0.0f, 1.0f) * 65535.0f);
                dst[i + 2] = to16(MP_clamp(b * t + offset, 0.0f, 1.0f) * 65535.0f);
            }
        }
    });
}

// Fixed-point scales: coefficients carry a factor of 1024, the shift by 8 leaves XYZ with a factor
// of 4, and after the second matrix the shift by 12 removes the remaining 1024 * 4. With two
// identity matrices a sample of 1000 becomes 1024 * 1000 >> 8 = 4000 and then 1024 * 4000 >> 12 =
// 1000. Changing one of the three scales means changing the others.
int MP_calcPixelColorSpaceConversion(int width, int height, unsigned short* src, unsigned short* dst, int /*srcBpp*/,
                                     int /*dstBpp*/, MP_Params* params)
{
    const int status = checkDriverArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;

    std::int64_t m1[9];
    std::int64_t m2[9];
    for (int i = 0; i < 9; ++i) {
        // Converting once here keeps the pixel loop purely integer. The fraction is cut toward
        // zero, so 0.4360747 becomes 446 (from 446.54) and -1.61686677 becomes -1655.
        m1[i] = fixed1024(params->p[3][i]);
        m2[i] = fixed1024(params->p[4][i]);
    }

    return MP_ForEachBandBatched(height, true, [&](int yStart, int yEnd, int) {
        for (int y = yStart; y < yEnd; ++y) {
            const std::size_t begin = rowStart(y, width);
            for (int x = 0; x < width; ++x) {
                const std::size_t i = begin + static_cast<std::size_t>(x) * 3;
                // The samples are copied first because dst may be src and the writes below replace
                // them one channel at a time.
                const std::int64_t r = src[i];
                const std::int64_t g = src[i + 1];
                const std::int64_t b = src[i + 2];
                std::int64_t xyz[3];
                for (int c = 0; c < 3; ++c) xyz[c] = (m1[3 * c] * r + m1[3 * c + 1] * g + m1[3 * c + 2] * b) >> 8;
                for (int c = 0; c < 3; ++c) {
                    // XYZ stays signed and unclamped between the matrices; only the final value is
                    // limited. Colours outside the target space give negative or too large
                    // results, which would wrap around in the 16-bit cast without the limits.
                    const std::int64_t v = (m2[3 * c] * xyz[0] + m2[3 * c + 1] * xyz[1] + m2[3 * c + 2] * xyz[2]) >> 12;
                    dst[i + c] = static_cast<unsigned short>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                }
            }
        }
    });
}

// The steps run in a fixed order on floating-point channels in the 0..65535 scale, and only the
// last one clamps, so an intermediate value above 65535 can still come back into range. The result
// goes to the scratch picture because the 3 x 3 window needs original neighbours, which in-place
// writing would already have replaced.
int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* src, unsigned short* dst, int /*srcBpp*/,
                                int dstBpp, MP_Params* params)
{
    const int status = checkDriverArguments(width, height, src, dst, params);
    if (status != MP_SUCCESS) return status;

    // Three 16-bit channels are written per pixel, whatever the caller states.
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(dstBpp < 6 ? 6 : dstBpp);
    // The size is computed in 64 bits so that large pictures do not overflow int. The buffer is
    // borrowed and not freed here.
    auto* out = static_cast<unsigned short*>(
        MP_UpdateBuffer(static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * pixelBytes));
    if (!out) return MP_OUTOFMEMORY;

    const float s = params->p[0][0];
    const float f = params->p[1][0];
    const float wr = params->p[2][0];
    const float wg = params->p[2][1];
    const float wb = params->p[2][2];
    const float* m1 = params->p[3];
    const float* m2 = params->p[4];
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const bool wrap = params->panoramamode != 0;

    // Luminance weights in 14-bit fixed point for the window loop. With weights that add up to 1,
    // their sum is at most 16383, so a white sample gives at most 65531 rather than 65535.
    const std::int64_t wr14 = static_cast<std::int64_t>(lumr * 16383.0f);
    const std::int64_t wg14 = static_cast<std::int64_t>(lumg * 16383.0f);
    const std::int64_t wb14 = static_cast<std::int64_t>(lumb * 16383.0f);
    // Sets how quickly local contrast switches the equalisation off: 1 for s = 1, 10.375 for s =
    // 0.5 and 11 for s = 0. At s = 0.5 a window whose luminance range exceeds about 0.096 is
    // therefore left as it is.
    const float spread = 1.0f + (1.0f - MP_pow(s, 4.0f)) * 10.0f;
    // Share of the equalised value in the result: s = 0.5 already gives about 0.84, and s = 0
    // gives 0, which changes nothing. A negative s skips the step entirely.
    const float t = s >= 0.0f ? MP_pow(s, 0.25f) : 0.0f;
    // Each channel is later multiplied by n minus its own setting, so a higher setting lowers that
    // channel. Settings 0.6, 0.5 and 0.4 give n of about 1.5 and factors 0.9, 1.0 and 1.1; three
    // equal settings give factors of about 1.
    const float n = (wr + wg + wb) * 0.33333f + 1.0f;

    auto lum = [&](const unsigned short* p) {
        return (lumr * static_cast<float>(p[0]) + lumg * static_cast<float>(p[1]) + lumb * static_cast<float>(p[2])) /
               65535.0f;
    };

    const int computed = MP_ForEachBandBatched(height, true, [&](int yStart, int yEnd, int) {
        for (int y = yStart; y < yEnd; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = rowStart(y, width) + static_cast<std::size_t>(x) * 3;
                float ch[3] = {static_cast<float>(src[i]), static_cast<float>(src[i + 1]),
                               static_cast<float>(src[i + 2])};
                float m = lum(src + i);

                // 1. Local equalisation over the 3 x 3 window.
                if (s >= 0.0f) {
                    std::int64_t lmax = INT64_MIN;
                    std::int64_t lmin = INT64_MAX;
                    std::int64_t sum = 0;
                    int count = 0;
                    for (int dy = -1; dy <= 1; ++dy) {
                        // Rows beyond the top or bottom repeat the edge row, also in panorama
                        // mode, so the window always counts nine samples.
                        const int yy = MP_iclamp(y + dy, 0, height - 1);
                        for (int dx = -1; dx <= 1; ++dx) {
                            int xx = x + dx;
                            if (wrap) {
                                if (xx < 0)
                                    xx += width;
                                else if (xx >= width)
                                    xx -= width;
                            }
                            // After wrapping, the column is already in range and this changes
                            // nothing; without wrapping it repeats the edge column. In a picture
                            // 100 wide, column -1 becomes 99 with wrapping and 0 without.
                            xx = MP_iclamp(xx, 0, width - 1);
                            const unsigned short* w = src + rowStart(yy, width) + static_cast<std::size_t>(xx) * 3;
                            const std::int64_t l = (wr14 * w[0] + wg14 * w[1] + wb14 * w[2]) >> 14;
                            lmax = l > lmax ? l : lmax;
                            lmin = l < lmin ? l : lmin;
                            sum += l;
                            ++count;
                        }
                    }
                    // A flat window is skipped, not just for speed: q would be 1 and the 0.001 in
                    // the divisor would make the ratio slightly less than 1, darkening even areas
                    // by about 1 percent at m = 0.1.
                    if (lmax > lmin) {
                        // q is the equalisation weight, near 1 in almost flat windows and 0 at
                        // strong edges, so edges keep their contrast. A range of 0.25 with spread
                        // 1 gives q = 0.75.
                        const float q = 1.0f - MP_min(1.0f, static_cast<float>(lmax - lmin) / 65535.0f * spread);
                        const float mean = static_cast<float>(sum) / static_cast<float>(count) / 65535.0f;
                        // The centre luminance is cut to whole 16-bit steps like the window values
                        // it is compared with, and 0.001 prevents a division by zero at black.
                        const float ratio =
                            mean / (static_cast<float>(static_cast<int>(m * 65535.0f)) / 65535.0f + 0.001f);
                        // One common factor is applied to all channels, so their ratios stay the
                        // same. With q = 0.75, ratio 1.2 and t = 1 it is 0.25 + 0.9 = 1.15.
                        for (float& c : ch) c = (c * (1.0f - q) + c * ratio * q) * t + (1.0f - t) * c;
                        // The shadow step tests and uses m, so it has to be brought up to date
                        // with the equalised channels.
                        m = (lumr * ch[0] + lumg * ch[1] + lumb * ch[2]) / 65535.0f;
                    }
                }

                // 2. Shadows.
                if (m < 0.5f) {
                    // The squared weight is 0 at m = 0.5 and grows to 1 at black, so the step sets
                    // in without a jump at its threshold; m = 0.25 gives o = 0.5 and o2 = 0.25.
                    const float o = (0.5f - m) * 2.0f;
                    const float o2 = o * o;
                    for (float& c : ch) c = (c * (1.0f - o2) + o2 * m) * f + (1.0f - f) * c;
                }

                // 3. White balance.
                ch[0] *= n - wr;
                ch[1] *= n - wg;
                ch[2] *= n - wb;

                // 4. Colour space.
                float xyz[3];
                // Unlike the integer conversion driver, this uses the full float coefficients, so
                // the two can differ slightly for the same matrices.
                for (int c = 0; c < 3; ++c) xyz[c] = m1[3 * c] * ch[0] + m1[3 * c + 1] * ch[1] + m1[3 * c + 2] * ch[2];
                for (int c = 0; c < 3; ++c)
                    out[i + c] = to16(m2[3 * c] * xyz[0] + m2[3 * c + 1] * xyz[1] + m2[3 * c + 2] * xyz[2]);
            }
        }
    });

    // An incomplete work picture never reaches the destination.
    if (computed != MP_SUCCESS) return computed;
    // Rows are contiguous, so a band is copied as one run of samples that ends where row yEnd
    // starts. The copy waits for the whole scratch picture, since with src equal to dst an earlier
    // copy would overwrite rows that other bands still read.
    return MP_ForEachBand(height, [&](int yStart, int yEnd, int) {
        const std::size_t begin = rowStart(yStart, width);
        const std::size_t end = rowStart(yEnd, width);
        for (std::size_t i = begin; i < end; ++i) dst[i] = out[i];
    });
}
