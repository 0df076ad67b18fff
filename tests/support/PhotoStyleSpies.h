#pragma once
// Spies in place of the drivers that the photo styles and the polarising filter chain: each call is
// recorded (driver, buffers, bytes per pixel, the record it got, the progress range) and the spy
// writes a mark of its own into its destination, so a suite can follow the work picture.
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "MP_Params.h"
#include "MP_PhotoStyleFrame.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace PhotoStyleSpies {

struct Call {
    MP_StyleDriver driver;
    const unsigned short* src;
    const unsigned short* dst;
    int srcBpp, dstBpp;
    std::shared_ptr<MP_Params> record;
    float progressStart, progressDelta;
};

// The value a spy writes for an input value: every step adds its own offset (wrapping at 16 bits).
inline unsigned short Mark(MP_StyleDriver driver, unsigned short in)
{
    return static_cast<unsigned short>(in + 257 * (static_cast<int>(driver) + 1));
}

// The work picture the spies leave after the chain: every step's mark applied in turn.
inline std::vector<unsigned short> Marked(std::vector<unsigned short> picture, const std::vector<MP_StyleDriver>& chain)
{
    for (MP_StyleDriver d : chain)
        for (unsigned short& v : picture) v = Mark(d, v);
    return picture;
}

struct Recorder {
    std::vector<Call> calls;
    int failAt = -1;  // the call (0 = first) that returns failStatus
    int failStatus = MP_OUTOFMEMORY;
};
inline Recorder*& Current()
{
    static Recorder* recorder = nullptr;
    return recorder;
}

template <int Id>
int Spy(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params)
{
    Recorder& r = *Current();
    const auto driver = static_cast<MP_StyleDriver>(Id);
    auto record = std::make_shared<MP_Params>(*params);
    r.calls.push_back({driver, src, dst, srcBpp, dstBpp, record, _progressstart, _progressdelta});
    if (static_cast<int>(r.calls.size()) - 1 == r.failAt) return r.failStatus;
    for (long long px = 0; px < static_cast<long long>(width) * height; ++px)
        for (int c = 0; c < 3; ++c) dst[px * (dstBpp / 2) + c] = Mark(driver, src[px * (srcBpp / 2) + c]);
    return MP_SUCCESS;
}

template <std::size_t... I>
constexpr std::array<MP_KernelDriver, sizeof...(I)> SpyTable(std::index_sequence<I...>)
{
    return {Spy<static_cast<int>(I)>...};
}
inline constexpr std::array<MP_KernelDriver, MP_STYLE_DRIVER_COUNT> kSpies =
    SpyTable(std::make_index_sequence<MP_STYLE_DRIVER_COUNT>());

// Puts the spies in place for its lifetime, recording into its own recorder.
class Scope {
public:
    Scope() : m_previous(MP_SetPhotoStyleDrivers(kSpies.data())) { Current() = &m_recorder; }
    ~Scope()
    {
        MP_SetPhotoStyleDrivers(m_previous);
        Current() = nullptr;
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Recorder& recorder() { return m_recorder; }
    std::vector<Call>& calls() { return m_recorder.calls; }

private:
    Recorder m_recorder;
    const MP_KernelDriver* m_previous;
};

}  // namespace PhotoStyleSpies
