#pragma once
// The PNG's image data compressed into one zlib stream: deflate level 7, the
// strategy for filtered data, one Adler-32 over everything. A large stream is
// cut into blocks that are compressed side by side on the program's thread
// pool; each block is primed with the 32 KiB before it, so it finds the same
// matches it would in one long run, and ends on a byte boundary (sync flush)
// so the blocks join into one stream. The bytes depend only on the data and
// the plan, never on how many threads took part.

#include <QtGlobal>
#include <array>
#include <functional>

constexpr int PngCompressionLevel = 7;

// Measured with bench/png_deflate_bench on two cores: at 512 KiB of data
// (two blocks) the caller's time halves but the work grows by a sixth; from
// 768 KiB on the extra work is a tenth or less and the caller's time two
// thirds or less, falling to a half for large pictures.
constexpr qint64 PngParallelFromBytes = 768 * 1024;
// Small enough for two cores to share a picture of a few megabytes evenly,
// large enough that the primed windows and the flushes cost next to nothing
// in file size.
constexpr qint64 PngBlockBytes = 256 * 1024;

struct DeflatePlan {
    qint64 blockBytes = 0;  // uncompressed bytes a block; the last may be shorter
    int threads = 1;        // threads that compress, the caller's own included
};

// The plan for `bytes` of data on a machine with `cores` cores: below the
// size where handing blocks to other threads costs more than it saves, one
// block on the caller's thread.
DeflatePlan pngDeflatePlan(qint64 bytes, int cores);

// The two bytes that open a zlib stream of 32 KiB window at that level
// (the level class is what zlib itself writes for the level).
std::array<unsigned char, 2> zlibHeader(int level);

// Makes bytes [from, to) of the data. Called from several threads at once.
using DeflateSource = std::function<void(qint64 from, qint64 to, unsigned char* out)>;
// Takes the next piece of the stream. Called on the caller's thread only, in order.
using DeflateSink = std::function<void(const unsigned char* data, qint64 size)>;

// Compresses bytes [0, total) into one zlib stream handed to `sink` piece by
// piece. Raises EncodeError when zlib fails or memory runs out; an exception
// from the sink passes on unchanged. Returns only when no other thread still
// works for it.
void deflateInBlocks(qint64 total, const DeflateSource& source, const DeflateSink& sink, const DeflatePlan& plan);
