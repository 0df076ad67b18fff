#pragma once
// CPostProcessingCheckpoints: pictures that the full-size runs on one pair of work buffers keep
// between runs, so that a run whose beginning did not change starts where its work first differs:
//   - the stack's input: the picture after the first optimiser pass and the film type before the
//     stack (the merged picture did not change, only operators or the second pass did), and
//   - the picture before one operator of the stack (or after the whole stack): the operator whose
//     parameters were the first to differ from the run before, so that moving its sliders again
//     starts there.
// Each kept picture carries the key of everything that made it (the engine's computation settings
// with the random generators' state, the run's record values, the optimiser and film-type values,
// every operator before it) and the input it was made from, compared value by value; a kept picture
// is used only when all of it is the same, and it brings back the random generators' state of
// that point too, so the run's result is the one a run from scratch gives.
//
// Only pictures up to kMaxPixels keep checkpoints (the shown picture, not a full-size export), and
// batch runs keep none.
//
// Threading: the thread of the buffers' runs, one run at a time.
#include <QByteArray>
#include <QSize>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SOperator;

class CPostProcessingCheckpoints {
public:
    static constexpr std::size_t kMaxPixels = 9'000'000;

    // A picture with the key that made it and the random generators' state after it.
    struct SPicture {
        bool valid = false;
        std::uint64_t key = 0;
        int operatorIndex = 0;  // before m_vOperators[operatorIndex]; the stack's size: after the stack
        std::vector<unsigned short> pixels;
        int randomSeed = 0;
        std::vector<int> arrayRandomSeeds;
        float denoiseEstimate = -1.0f;  // the first pass's estimate shown with it, or negative
        // The engine's scratch buffer size at that point: a run from scratch has it grown by the steps
        // before, so a run resumed here grows it first and fails as that run would without the memory.
        std::uint64_t scratchBytes = 0;
    };

    // 64-bit FNV-1a over the bytes of the values folded in.
    class Key {
    public:
        explicit Key(std::uint64_t start = 14695981039346656037ull) : m_key(start) {}
        Key& Bytes(const void* data, std::size_t size);
        template <class T>
        Key& operator<<(const T& value)
        {
            return Bytes(&value, sizeof(T));
        }
        std::uint64_t Value() const { return m_key; }

    private:
        std::uint64_t m_key;
    };
    // The key of one operator as the stack runs it (kernel, switches, parameter values).
    static std::uint64_t OperatorKey(const SOperator& op);

    // Whether a run over size keeps checkpoints.
    static bool Allowed(QSize size);

    // Whether input (samples values) equals the input the kept pictures were made from.
    bool SameInput(const unsigned short* input, std::size_t samples) const;
    // The kept stack input when its key is key (and the input is the same), else null.
    const SPicture* StackInput(std::uint64_t key) const;
    // The kept operator picture when it lies before m_vOperators[index] (index >= 1) and its key is
    // keys[index] (keys: the chain of keys before each operator, keys[0] the stack input's,
    // keys.size() = operators + 1), else null.
    const SPicture* OperatorPicture(const std::vector<std::uint64_t>& keys) const;
    // The first operator whose key differs from the last completed run's (the stack's size when none
    // does, -1 when there was no such run or the stack's length changed).
    int FirstChanged(const std::vector<std::uint64_t>& operatorKeys) const;

    // Takes the current picture (samples values) as a checkpoint with the random state now; without
    // memory for it into stays invalid.
    static void Capture(SPicture& into, std::uint64_t key, int operatorIndex, const unsigned short* pixels,
                        std::size_t samples, float denoiseEstimate);
    // Brings a picture back into pixels with its random state.
    static void Restore(const SPicture& from, unsigned short* pixels);

    // After a completed run: the input, the stack input and the operator picture it made, and the
    // operator keys of the run. An invalid picture keeps what was kept for the same input; a new
    // input drops every picture made from the old one.
    void Commit(const unsigned short* input, std::size_t samples, SPicture&& stackInput, SPicture&& operatorPicture,
                const std::vector<std::uint64_t>& operatorKeys);
    // Forgets everything (memory goes at once).
    void Clear();

private:
    std::vector<unsigned short> m_input;
    SPicture m_stackInput;
    SPicture m_operator;
    std::vector<std::uint64_t> m_lastOperatorKeys;
    bool m_hasLastRun = false;
};
