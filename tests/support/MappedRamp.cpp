/*
 * Makes a picture whose colours encode the coordinates, and checks a transformed copy by reading
 * them back. A bilinear sample of a linear ramp equals the ramp at that position, so Expect
 * compares with Red and Green at the mapped point and needs no resampling of its own. The returned
 * counts tell the caller how many pixels either branch judged.
 */
#include "MappedRamp.h"

#include <cmath>
#include <cstddef>

#include <gtest/gtest.h>

namespace MappedRamp {

float Red(float x) { return 1000.0f + 500.0f * x; }
float Green(float y) { return 1000.0f + 500.0f * y; }

TestImages::Image16 Make(int width, int height)
{
    return TestImages::Generated(width, height, [](int x, int y) {
        return TestImages::Pixel{static_cast<unsigned short>(Red(static_cast<float>(x))),
                                 static_cast<unsigned short>(Green(static_cast<float>(y))), 30000};
    });
}

Counts Expect(const TestImages::Image16& out, const Map& expected, float tolerance)
{
    Counts counts;
    const float W = static_cast<float>(out.width), H = static_cast<float>(out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float X = 0.0f, Y = 0.0f;
            expected(static_cast<float>(x), static_cast<float>(y), &X, &Y);
            const TestImages::Pixel p = out.pixel(x, y);
            // At width 100 this takes X between 0.01 and 98.99, so the columns on both sides of
            // the position exist.
            if (X > 0.01f && X < W - 1.01f && Y > 0.01f && Y < H - 1.01f) {
                ++counts.inside;
                if (std::fabs(p[0] - Red(X)) > tolerance || std::fabs(p[1] - Green(Y)) > tolerance || p[2] != 30000) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " shows " << p[0] << "," << p[1] << "," << p[2]
                                  << ", the ramp at " << X << "," << Y << " is " << Red(X) << "," << Green(Y)
                                  << ",30000";
                    return counts;
                }
            } else if (!(X > -0.01f && X < W + 0.01f && Y > -0.01f && Y < H + 0.01f)) {
                // The negated range also catches NaN, for which every comparison is false. At
                // width 100, X = 99.5 with Y well inside meets neither condition and goes
                // uncounted.
                ++counts.outside;
                if (p[0] != 0 || p[1] != 0 || p[2] != 0) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " mapped outside to " << X << "," << Y
                                  << " is not black";
                    return counts;
                }
            }
        }
    return counts;
}

}  // namespace MappedRamp
