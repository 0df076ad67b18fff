/*
 * Keeps two pictures, the input they came from and the last run's operator keys, and answers
 * whether a new run may start from one of them. StackInput and OperatorPicture compare keys only,
 * so SameInput has to be asked as well before either is used. Capture and Restore are static and
 * work on pictures handed to them; a captured picture becomes a kept one through Commit, once the
 * run has completed.
 */
#include "CPostProcessingCheckpoints.h"

#include <cstring>
#include <new>
#include <utility>

#include "MP_Random.h"
#include "MP_Task.h"
#include "SOperator.h"

CPostProcessingCheckpoints::Key& CPostProcessingCheckpoints::Key::Bytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) m_key = (m_key ^ bytes[i]) * 1099511628211ull;
    return *this;
}

std::uint64_t CPostProcessingCheckpoints::OperatorKey(const SOperator& op)
{
    Key key;
    const QByteArray kernel = op.m_sKernel.toUtf8();
    key.Bytes(kernel.constData(), std::size_t(kernel.size()));
    // The parameter count goes in ahead of the values, so a longer or shorter list changes the key
    // too.
    key << op.m_bActive << op.m_iPrecalcSmooth << op.m_bReadBWPoint << op.m_bCalcBW << int(op.m_vParameters.size());
    for (const auto& parameter : op.m_vParameters) key << parameter.m_afValues;
    return key.Value();
}

bool CPostProcessingCheckpoints::Allowed(QSize size)
{
    // Both sides are widened before multiplying, so large sizes do not overflow int. 4000 x 2250
    // is exactly 9,000,000 and still allowed.
    return size.width() > 0 && size.height() > 0 &&
           std::size_t(size.width()) * std::size_t(size.height()) <= kMaxPixels;
}

bool CPostProcessingCheckpoints::SameInput(const unsigned short* input, std::size_t samples) const
{
    // The length test comes first, so memcmp never reads past m_input.
    return input && m_input.size() == samples &&
           std::memcmp(m_input.data(), input, samples * sizeof(unsigned short)) == 0;
}

const CPostProcessingCheckpoints::SPicture* CPostProcessingCheckpoints::StackInput(std::uint64_t key) const
{
    return m_stackInput.valid && m_stackInput.key == key ? &m_stackInput : nullptr;
}

const CPostProcessingCheckpoints::SPicture* CPostProcessingCheckpoints::OperatorPicture(
    const std::vector<std::uint64_t>& keys) const
{
    const int at = m_operator.operatorIndex;
    // Index 0 belongs to the stack input. With three operators keys has four entries, and index 3
    // is the picture after the whole stack.
    if (!m_operator.valid || at < 1 || std::size_t(at) >= keys.size() || keys[std::size_t(at)] != m_operator.key)
        return nullptr;
    return &m_operator;
}

int CPostProcessingCheckpoints::FirstChanged(const std::vector<std::uint64_t>& operatorKeys) const
{
    if (!m_hasLastRun || operatorKeys.size() != m_lastOperatorKeys.size()) return -1;
    // Last keys {a, b, c} against {a, x, c} give 1.
    for (std::size_t i = 0; i < operatorKeys.size(); ++i)
        if (operatorKeys[i] != m_lastOperatorKeys[i]) return int(i);
    return int(operatorKeys.size());
}

void CPostProcessingCheckpoints::Capture(SPicture& into, std::uint64_t key, int operatorIndex,
                                         const unsigned short* pixels, std::size_t samples, float denoiseEstimate)
{
    // Both allocations come before the other fields are set; a failure resets the whole picture,
    // even one that was valid before.
    try {
        into.pixels.assign(pixels, pixels + samples);
        into.arrayRandomSeeds.resize(MP_ARRAY_RANDOM_SEEDS);
    } catch (const std::bad_alloc&) {
        into = SPicture{};
        return;
    }
    into.key = key;
    into.operatorIndex = operatorIndex;
    into.randomSeed = MP_UI_GetRandomSeed();
    for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) into.arrayRandomSeeds[std::size_t(i)] = MP_UI_GetArrayRandomSeed(i);
    into.denoiseEstimate = denoiseEstimate;
    into.scratchBytes = MP_GetBufferSize();
    into.valid = true;
}

void CPostProcessingCheckpoints::Restore(const SPicture& from, unsigned short* pixels)
{
    // pixels needs room for all kept samples. The denoise estimate and scratch size are not
    // applied here; the caller reads them from the picture.
    std::memcpy(pixels, from.pixels.data(), from.pixels.size() * sizeof(unsigned short));
    MP_UI_SetRandomSeed(from.randomSeed);
    for (int i = 0; i < MP_ARRAY_RANDOM_SEEDS; ++i) MP_UI_SetArrayRandomSeed(i, from.arrayRandomSeeds[std::size_t(i)]);
}

void CPostProcessingCheckpoints::Commit(const unsigned short* input, std::size_t samples, SPicture&& stackInput,
                                        SPicture&& operatorPicture, const std::vector<std::uint64_t>& operatorKeys)
{
    if (!SameInput(input, samples)) {
        m_stackInput = SPicture{};
        m_operator = SPicture{};
        try {
            m_input.assign(input, input + samples);
        } catch (const std::bad_alloc&) {
            // Without a stored input later runs could not be compared, so nothing is kept.
            Clear();
            return;
        }
    }
    if (stackInput.valid) m_stackInput = std::move(stackInput);
    if (operatorPicture.valid) m_operator = std::move(operatorPicture);
    m_lastOperatorKeys = operatorKeys;
    m_hasLastRun = true;
}

void CPostProcessingCheckpoints::Clear()
{
    // Swapping with an empty vector releases the memory, which clear() would hold on to.
    std::vector<unsigned short>().swap(m_input);
    m_stackInput = SPicture{};
    m_operator = SPicture{};
    m_lastOperatorKeys.clear();
    m_hasLastRun = false;
}
