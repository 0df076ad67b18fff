/*
 * Fills engine texture slots from a generator, from a caller's function or from files that an
 * external script draws. Each route builds one interleaved RGB buffer, 1 or 2 bytes per value, and
 * hands it to MP_UI_SetTextureData, after which this code no longer touches it. The file routes
 * run the script through a shell and read its printed answer; their result is an error text, empty
 * on success. ScopedTextureSlots calls the free functions and remembers the slots, which its
 * destructor then frees.
 */
#include "TextureSlots.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/mman.h>

#include "MP_Textures.h"

namespace TextureSlots {

namespace {

std::string defaultFolder() { return std::string(BRELVIO_TEXTURE_DIR); }

// Runs the command and returns its standard output; false when it cannot be run or fails.
bool runCommand(const std::string& command, std::string& output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose gives the command's exit status, so a script that ran but failed also yields false.
    // Its text stays in output, where the callers pick it up for their messages.
    return pclose(pipe) == 0;
}

}  // namespace

namespace {

// The generator of FillGenerated: value i is taken from the state after i + 1 steps. Its states are walked in
// kLanes interleaved lanes (a step of kLanes at once: state * a^kLanes + c * (a^(kLanes-1) + ... + 1)), which
// gives the same values as one step after another without waiting on the one before.
constexpr std::uint32_t kStepFactor = 1664525u, kStepAdd = 1013904223u;
constexpr std::size_t kLanes = 16;

template <typename T, unsigned Shift>
void fillValues(T* out, std::size_t values, std::uint32_t state)
{
    std::uint32_t lane[kLanes];
    // Multiplying by jumpFactor and adding jumpAdd equals kLanes single steps. The loop below
    // builds both by applying the single step to the pair (1, 0) kLanes times, while lane[j]
    // receives the state after j + 1 steps. All arithmetic wraps modulo 2^32, which unsigned types
    // guarantee.
    std::uint32_t jumpFactor = 1, jumpAdd = 0;
    for (std::size_t j = 0; j < kLanes; ++j) {
        state = state * kStepFactor + kStepAdd;
        lane[j] = state;
        jumpAdd = jumpAdd * kStepFactor + kStepAdd;
        jumpFactor *= kStepFactor;
    }
    std::size_t i = 0;
    for (; i + kLanes <= values; i += kLanes)
        for (std::size_t j = 0; j < kLanes; ++j) {
            // Takes the top bits of the state: a shift of 16 leaves 0..65535, a shift of 24 leaves
            // 0..255. The low bits of such a sequence repeat after far fewer steps.
            out[i + j] = static_cast<T>(lane[j] >> Shift);
            lane[j] = lane[j] * jumpFactor + jumpAdd;
        }
    // The lanes already stand at the next block, so the rest comes straight from them: with 20
    // values the loop above writes 0 to 15 and lanes 0 to 3 give 16 to 19.
    for (std::size_t j = 0; i < values; ++i, ++j) out[i] = static_cast<T>(lane[j] >> Shift);
}

// A texel buffer the engine takes over (and frees with free()). Sheets of a megabyte and more come in whole
// 2 MB pages where the system offers them: the operator contract fills about 14 MB in every one of its
// processes, and its first writes into small pages cost more than the values themselves.
void* allocateTexels(std::size_t bytes)
{
    constexpr std::size_t kLargePage = std::size_t(2) << 20;
    if (bytes < kLargePage / 2) return std::malloc(bytes);
    // aligned_alloc wants a size that is a multiple of the alignment: 3000000 bytes become
    // 4194304. Memory from either allocator can be released with free().
    const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* buffer = std::aligned_alloc(kLargePage, rounded);
    if (!buffer) return std::malloc(bytes);
#ifdef MADV_HUGEPAGE
    madvise(buffer, rounded, MADV_HUGEPAGE);  // only advice: small pages when refused
#endif
    return buffer;
}

}  // namespace

void FillGenerated(int first, int last, int width, int height, int bytesPerTexel, unsigned seed)
{
    const std::size_t values = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    for (int slot = first; slot <= last; ++slot) {
        // Each slot starts from its own state, so its content does not depend on which other slots
        // are filled in the same call. Seed 1 and slot 2 give 2654435761 + 81006 + 1 = 2654516768.
        const std::uint32_t state = seed * 2654435761u + static_cast<std::uint32_t>(slot) * 40503u + 1u;
        // values counts single channels, hence bytesPerTexel / 3: 1 byte each for 3, 2 bytes for
        // 6.
        void* buffer = allocateTexels(values * static_cast<std::size_t>(bytesPerTexel / 3));
        if (bytesPerTexel == 6)
            fillValues<unsigned short, 16>(static_cast<unsigned short*>(buffer), values, state);
        else
            fillValues<unsigned char, 24>(static_cast<unsigned char*>(buffer), values, state);
        MP_UI_SetTextureData(slot, width, height, buffer, bytesPerTexel);
    }
}

void Fill(int slot, int width, int height, int bytesPerTexel, const TexelFunction& texel)
{
    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    void* buffer = std::malloc(texels * static_cast<std::size_t>(bytesPerTexel));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Reset for each texel, so a channel that the function leaves unset is 0 and not the
            // previous texel's value.
            unsigned rgb[3] = {0, 0, 0};
            texel(x, y, rgb);
            // Index of the texel's red value: at width 4, texel (1, 2) starts at (2 * 4 + 1) * 3 =
            // 27.
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
            for (int c = 0; c < 3; ++c) {
                if (bytesPerTexel == 6)
                    static_cast<unsigned short*>(buffer)[i + c] = static_cast<unsigned short>(rgb[c]);
                else
                    static_cast<unsigned char*>(buffer)[i + c] = static_cast<unsigned char>(rgb[c]);
            }
        }
    MP_UI_SetTextureData(slot, width, height, buffer, bytesPerTexel);
}

std::string LoadFromFile(int slot, const std::string& folder, int intoSlot)
{
    const std::string dir = folder.empty() ? defaultFolder() : folder;
    // Error output is merged into the standard output so that the script's own complaint reaches
    // the returned message.
    const std::string command = std::string(BRELVIO_TEXTURE_PYTHON) + " '" + BRELVIO_TEXTURE_SCRIPT + "' --out '" +
                                dir + "' --slot " + std::to_string(slot) + " 2>&1";
    std::string output;
    if (!runCommand(command, output)) return "cannot draw the texture of slot " + std::to_string(slot) + ": " + output;
    std::istringstream line(output);
    int listed = -1, width = 0, height = 0, bits = 0;
    std::string name, path;
    // The answer is one record: slot, name, width, height, bits, path. The sizes must be positive
    // because the buffer sizes below are computed from them.
    if (!(line >> listed >> name >> width >> height >> bits >> path) || listed != slot || width <= 0 || height <= 0)
        return "unexpected answer of the texture script: " + output;

    const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The file holds 2 bytes per value whatever the slot's depth, so 6 bytes per texel are read
    // even for an 8-bit slot. A shorter file fails the read.
    std::vector<unsigned char> raw(texels * 6);
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size())))
        return "cannot read " + path;
    const int bytesPerTexel = bits == 16 ? 6 : 3;
    void* buffer = std::malloc(texels * static_cast<std::size_t>(bytesPerTexel));
    if (!buffer) return "no memory for " + path;
    // Bytes 0x34 0x12 form 0x1234, stored whole in a 16-bit slot and as 0x12 in an 8-bit one.
    for (std::size_t i = 0; i < texels * 3; ++i) {
        // Files are little-endian; an 8-bit slot keeps the high byte.
        const unsigned v = raw[2 * i] | (static_cast<unsigned>(raw[2 * i + 1]) << 8);
        if (bytesPerTexel == 6)
            static_cast<unsigned short*>(buffer)[i] = static_cast<unsigned short>(v);
        else
            static_cast<unsigned char*>(buffer)[i] = static_cast<unsigned char>(v >> 8);
    }
    // intoSlot changes only where the texture is registered; the file drawn and the depth are
    // still those of slot.
    MP_UI_SetTextureData(intoSlot >= 0 ? intoSlot : slot, width, height, buffer, bytesPerTexel);
    return {};
}

std::string DrawFiles(const std::string& folder, const std::vector<std::string>& patterns)
{
    std::string command = std::string(BRELVIO_TEXTURE_PYTHON) + " '" + BRELVIO_TEXTURE_SCRIPT + "' --out '" + folder + "'";
    // Quoted so that the shell passes the pattern on as it is instead of expanding it against the
    // current folder.
    for (const std::string& p : patterns) command += " '" + p + "'";
    std::string output;
    if (!runCommand(command + " 2>&1", output)) return "cannot draw the texture files: " + output;
    return {};
}

std::string ListFiles(std::vector<SListedFile>& files)
{
    files.clear();
    std::string output;
    const std::string command = std::string(BRELVIO_TEXTURE_PYTHON) + " '" + BRELVIO_TEXTURE_SCRIPT + "' --list 2>&1";
    if (!runCommand(command, output)) return "cannot list the texture files: " + output;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        SListedFile f;
        std::string path;
        // A line that lacks one of the six fields or has text where a number belongs is skipped.
        // The path has to be present but is not kept.
        if (fields >> f.slot >> f.name >> f.width >> f.height >> f.bits >> path) files.push_back(f);
    }
    return files.empty() ? "no files listed: " + output : std::string();
}

ScopedTextureSlots::~ScopedTextureSlots()
{
    for (int slot : slots_) MP_UI_FreeTextureData(slot);
}

void ScopedTextureSlots::FillGenerated(int first, int last, int width, int height, int bytesPerTexel, unsigned seed)
{
    // The namespace is spelled out because the plain name would find this member function and call
    // it again.
    TextureSlots::FillGenerated(first, last, width, height, bytesPerTexel, seed);
    for (int slot = first; slot <= last; ++slot) slots_.push_back(slot);
}

void ScopedTextureSlots::Fill(int slot, int width, int height, int bytesPerTexel, const TexelFunction& texel)
{
    TextureSlots::Fill(slot, width, height, bytesPerTexel, texel);
    slots_.push_back(slot);
}

std::string ScopedTextureSlots::LoadFromFile(int slot, const std::string& folder)
{
    std::string why = TextureSlots::LoadFromFile(slot, folder);
    // A failed load registers nothing, so the slot is not recorded for freeing.
    if (why.empty()) slots_.push_back(slot);
    return why;
}

}  // namespace TextureSlots
