#pragma once
// A deflate encoder for the buffer files' fastest level: greedy matching against the last position
// of the same three-byte hash only (no chains: on 16-bit pictures, whose low bytes are noise, older
// candidates cost more time than they save bytes), and a dynamic Huffman block for every 16,383
// symbols, written through a 64-bit bit buffer. Its output is plain raw deflate that any inflater
// reads. Internal to BufferFileFormat.cpp, its tests and the codecs bench.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace FastDeflate {

// The most bytes Encode writes for a range of bytes bytes. Every block is at most its stored form:
// 3 bits, alignment and 4 length bytes per 65,535 bytes and per block (a block holds at least
// 16,383 bytes but the last); then the sync flush's 5.
constexpr std::size_t Bound(std::size_t bytes) { return bytes + 8 * (bytes / 16383 + 2) + 5 * (bytes / 65535 + 2) + 16; }

// One thread's tables (about 200 KiB): an encoder is reused for many ranges, never shared.
class Encoder {
public:
    Encoder();
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Writes the raw deflate form of data[first, end) to out (room for Bound(end - first) bytes).
    // Matches reach back to data[first - min(first, 32768)], as a preset dictionary would let
    // them. Not last: the range ends with an empty stored block (a sync flush), byte-aligned, so
    // the next range's form follows it directly; last: its final block ends the stream. Returns
    // the bytes written. The same input gives the same bytes whatever the encoder did before.
    std::size_t Encode(const unsigned char* data, std::size_t first, std::size_t end, bool last, unsigned char* out);

private:
    struct Tables;
    std::unique_ptr<Tables> m_t;
};

}  // namespace FastDeflate
