#pragma once
// Filling the engine's texture slots for tests, renders and benches: small reproducible textures
// made in memory, or the texture files scripts/make_textures.py draws into the build tree's data
// folder (drawn on first use). Slots filled here are released by ScopedTextureSlots. Compiled into
// the test support and the bench input libraries.
#include <functional>
#include <string>
#include <vector>

namespace TextureSlots {

// Slots first..last: width x height texels of bytesPerTexel (3: 8-bit RGB, 6: 16-bit RGB), each
// value a reproducible function of seed, slot and position spread over the whole range.
void FillGenerated(int first, int last, int width, int height, int bytesPerTexel, unsigned seed);

// Slot: width x height texels of bytesPerTexel whose values (0..255 or 0..65535) texel(x, y, rgb) gives.
using TexelFunction = std::function<void(int x, int y, unsigned rgb[3])>;
void Fill(int slot, int width, int height, int bytesPerTexel, const TexelFunction& texel);

// The file the slot holds (the make_textures.py table), drawn into folder when it is not there yet,
// read and registered as the slot holds it (8-bit: the high byte of each value). Empty on success,
// else one line saying why not (no script or Python, no file for the slot, unreadable file).
// folder empty: the build tree's data folder "textures/". intoSlot >= 0: registered in that slot
// instead (a texture of one family laid into another's slot).
std::string LoadFromFile(int slot, const std::string& folder = {}, int intoSlot = -1);

// Draws the texture files whose names match the patterns (shell patterns of make_textures.py) into folder,
// keeping files already there at their size. Empty on success, else one line saying why not.
std::string DrawFiles(const std::string& folder, const std::vector<std::string>& patterns);

// Every file of the make_textures.py table in its load order, as "--list" prints it.
struct SListedFile {
    int slot = -1;
    std::string name;
    int width = 0, height = 0, bits = 0;
};
// Empty on success, else one line saying why not.
std::string ListFiles(std::vector<SListedFile>& files);

// Frees the given slots, and everything FillGenerated or LoadFromFile filled, when it goes.
class ScopedTextureSlots {
public:
    ScopedTextureSlots() = default;
    ~ScopedTextureSlots();
    ScopedTextureSlots(const ScopedTextureSlots&) = delete;
    ScopedTextureSlots& operator=(const ScopedTextureSlots&) = delete;
    void FillGenerated(int first, int last, int width, int height, int bytesPerTexel, unsigned seed);
    void Fill(int slot, int width, int height, int bytesPerTexel, const TexelFunction& texel);
    std::string LoadFromFile(int slot, const std::string& folder = {});

private:
    std::vector<int> slots_;
};

}  // namespace TextureSlots
