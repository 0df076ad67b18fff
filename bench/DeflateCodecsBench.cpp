// The codecs of the buffer files on one thread, block by block as the writer and reader run them:
// 1-MiB blocks of a photograph-like 16-bit picture, as stored (its byte planes, save mode 1) and as
// it lies in memory, deflated by the engine's own level-1 encoder (FastDeflate), by libdeflate at
// levels 1 and 2 and by zlib at level 1; expanded by zlib and by libdeflate; and the Adler-32 of
// the blocks by both libraries. MB/s count the uncompressed bytes; "stored" is the compressed share.
//
//   bench_DeflateCodecsBench [benchmark options]
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include "BenchPictures.h"
#include "FastDeflate.h"

namespace {

constexpr std::size_t kBlock = std::size_t(1) << 20;
constexpr int kWidth = 6000, kRows = 800;  // 6000 x 800 RGB: 27.5 MiB, 27 whole blocks
constexpr std::size_t kBytes = std::size_t(kWidth) * kRows * 6 / kBlock * kBlock;

// Input 0: the picture's low bytes, then its high bytes (what save mode 1 compresses); 1: the
// 16-bit samples as they are.
const std::vector<unsigned char>& input(int form)
{
    static const std::vector<unsigned char>* const inputs = [] {
        std::vector<unsigned short> rgb(std::size_t(kWidth) * kRows * 3);
        FillPhotoLike(rgb.data(), kWidth, kRows, 2);
        auto* made = new std::vector<unsigned char>[2];
        made[1].assign(reinterpret_cast<const unsigned char*>(rgb.data()),
                       reinterpret_cast<const unsigned char*>(rgb.data()) + kBytes);
        made[0].resize(kBytes);
        const std::size_t half = kBytes / 2;
        for (std::size_t i = 0; i < half; ++i) {
            made[0][i] = made[1][2 * i];
            made[0][half + i] = made[1][2 * i + 1];
        }
        return made;
    }();
    return inputs[form];
}

enum class Codec { Fast, Libdeflate1, Libdeflate2, Zlib1 };

// One block compressed: a raw deflate range, not the last of its stream where the codec can say so.
std::size_t compressBlock(Codec codec, const unsigned char* in, std::size_t bytes, unsigned char* out, std::size_t room)
{
    switch (codec) {
    case Codec::Fast: {
        thread_local FastDeflate::Encoder encoder;
        return encoder.Encode(in, 0, bytes, false, out);
    }
    case Codec::Libdeflate1:
    case Codec::Libdeflate2: {
        thread_local libdeflate_compressor* one = libdeflate_alloc_compressor(1);
        thread_local libdeflate_compressor* two = libdeflate_alloc_compressor(2);
        return libdeflate_deflate_compress(codec == Codec::Libdeflate1 ? one : two, in, bytes, out, room);
    }
    case Codec::Zlib1: {
        z_stream s{};
        if (deflateInit2(&s, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return 0;
        s.next_in = const_cast<Bytef*>(in);
        s.avail_in = uInt(bytes);
        s.next_out = out;
        s.avail_out = uInt(room);
        deflate(&s, Z_SYNC_FLUSH);
        const std::size_t n = room - s.avail_out;
        deflateEnd(&s);
        return n;
    }
    }
    return 0;
}

void BM_Compress(benchmark::State& state, Codec codec)
{
    const std::vector<unsigned char>& data = input(int(state.range(0)));
    const std::size_t room = FastDeflate::Bound(kBlock) + 4096;
    std::vector<unsigned char> out(room);
    std::size_t stored = 0;
    for (auto _ : state) {
        stored = 0;
        for (std::size_t at = 0; at < data.size(); at += kBlock) {
            const std::size_t n = compressBlock(codec, data.data() + at, kBlock, out.data(), room);
            if (n == 0) std::abort();
            stored += n;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
    state.counters["stored"] = double(stored) / double(data.size());
}

// The blocks as the engine's encoder writes them (each ending with a sync flush), with the final
// empty stored block libdeflate needs after a range that is not its stream's last.
struct Packed {
    std::vector<std::vector<unsigned char>> blocks;
};
const Packed& packed(int form)
{
    static Packed* const made = [] {
        auto* p = new Packed[2];
        for (int f = 0; f < 2; ++f) {
            const std::vector<unsigned char>& data = input(f);
            FastDeflate::Encoder encoder;
            for (std::size_t at = 0; at < data.size(); at += kBlock) {
                std::vector<unsigned char> b(FastDeflate::Bound(kBlock) + 8);
                const std::size_t n = encoder.Encode(data.data() + at, 0, kBlock, false, b.data());
                b.resize(n);
                for (unsigned char c : {0x01, 0x00, 0x00, 0xFF, 0xFF}) b.push_back(c);
                p[f].blocks.push_back(std::move(b));
            }
        }
        return p;
    }();
    return made[form];
}

void BM_ExpandZlib(benchmark::State& state)
{
    const Packed& p = packed(int(state.range(0)));
    std::vector<unsigned char> out(kBlock);
    for (auto _ : state)
        for (const auto& b : p.blocks) {
            z_stream s{};
            inflateInit2(&s, -15);
            s.next_in = const_cast<Bytef*>(b.data());
            s.avail_in = uInt(b.size());
            s.next_out = out.data();
            s.avail_out = uInt(out.size());
            if (inflate(&s, Z_FINISH) != Z_STREAM_END || s.avail_out != 0) std::abort();
            inflateEnd(&s);
        }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(p.blocks.size() * kBlock));
}

void BM_ExpandLibdeflate(benchmark::State& state)
{
    const Packed& p = packed(int(state.range(0)));
    std::vector<unsigned char> out(kBlock);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state)
        for (const auto& b : p.blocks) {
            std::size_t used = 0;
            if (libdeflate_deflate_decompress_ex(d, b.data(), b.size(), out.data(), out.size(), &used, nullptr) !=
                    LIBDEFLATE_SUCCESS ||
                used != b.size())
                std::abort();
        }
    libdeflate_free_decompressor(d);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(p.blocks.size() * kBlock));
}

void BM_Adler32(benchmark::State& state, bool libdeflate)
{
    const std::vector<unsigned char>& data = input(0);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::size_t at = 0; at < data.size(); at += kBlock)
            sum ^= libdeflate ? libdeflate_adler32(1, data.data() + at, kBlock)
                              : std::uint32_t(adler32_z(1, data.data() + at, kBlock));
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(data.size()));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Compress, FastDeflate, Codec::Fast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compress, libdeflate_1, Codec::Libdeflate1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compress, libdeflate_2, Codec::Libdeflate2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Compress, zlib_1, Codec::Zlib1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandLibdeflate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Adler32, zlib, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Adler32, libdeflate, true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
