#include "picture/encoders/PngDeflate.h"

#include "picture/encoders/EncodeError.h"
#include "localisation/PictureWriteTexts.h"

#include <QThreadPool>
#include <QtEndian>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>
#include <zlib.h>

namespace {

constexpr qint64 WindowBytes = 32 * 1024;  // deflate's history: what a block is primed with
constexpr int WindowBits = 15;
constexpr int MemoryLevel = 8;
constexpr int Strategy = Z_FILTERED;  // what libpng uses for filtered rows

// zlib counts a block's input in 32 bits.
constexpr qint64 LargestBlockBytes = qint64(1) << 30;

struct CompressedBlock {
    bool done = false;
    std::vector<unsigned char> bytes;
    uLong adler = 1;
    BothLanguages error;  // set when the block could not be made
};

// One thread's compressor. zlib's state and the input buffer are made once
// and used for every block the thread makes, and the data goes in by slices
// that stay in the cache: fresh memory for whole blocks (clearing it, the
// page faults) cost as much as the compression itself.
class BlockCompressor {
public:
    BlockCompressor()
    {
        m_ready = deflateInit2(&m_z, PngCompressionLevel, Z_DEFLATED, -WindowBits, MemoryLevel, Strategy) == Z_OK;
    }
    ~BlockCompressor()
    {
        if (m_ready)
            deflateEnd(&m_z);
    }
    BlockCompressor(const BlockCompressor&) = delete;
    BlockCompressor& operator=(const BlockCompressor&) = delete;

    // Raw deflate of bytes [from, to), primed with the window before `from`;
    // ends on a byte boundary, or ends the stream when it is the last block.
    CompressedBlock compress(const DeflateSource& source, qint64 from, qint64 to, bool last)
    {
        // A stream fresh from deflateInit2 is already reset; resetting it
        // again would clear its hash table a second time.
        if (!m_ready || (m_used && deflateReset(&m_z) != Z_OK))
            throw EncodeError(lt::NoMemoryToStartPng);
        m_used = true;
        const qint64 primedFrom = std::max<qint64>(0, from - WindowBytes);
        // The buffers grow to what the blocks need, up to a slice: a small
        // picture clears and touches no more memory than it fills.
        const qint64 firstSlice = std::min(to - from, SliceBytes);
        const std::size_t inputNeeded = std::size_t(std::max(from - primedFrom, firstSlice));
        if (m_input.size() < inputNeeded)
            m_input.resize(inputNeeded);
        m_firstOutputBytes = std::size_t(std::min<qint64>(SliceBytes, qint64(deflateBound(&m_z, uLong(firstSlice)))));
        if (from > primedFrom) {
            source(primedFrom, from, m_input.data());
            if (deflateSetDictionary(&m_z, m_input.data(), uInt(from - primedFrom)) != Z_OK)
                throw EncodeError(lt::PngNotPrimed);
        }
        CompressedBlock block;
        m_produced = 0;
        for (qint64 at = from; at < to;) {
            const qint64 end = std::min(to, at + SliceBytes);
            source(at, end, m_input.data());
            block.adler = adler32_z(block.adler, m_input.data(), std::size_t(end - at));
            m_z.next_in = m_input.data();
            m_z.avail_in = uInt(end - at);
            at = end;
            drain(block.bytes, at < to ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
        }
        block.bytes.resize(m_produced);
        return block;
    }

private:
    static constexpr qint64 SliceBytes = 64 * 1024;

    // Runs deflate on the slice until it is taken in (and flushed or finished).
    void drain(std::vector<unsigned char>& out, int flush)
    {
        for (;;) {
            if (m_produced == out.size())
                out.resize(out.empty() ? m_firstOutputBytes : std::max<std::size_t>(2 * out.size(), SliceBytes));
            m_z.next_out = out.data() + m_produced;
            m_z.avail_out = uInt(out.size() - m_produced);
            const int result = deflate(&m_z, flush);
            m_produced = out.size() - m_z.avail_out;
            if (result == Z_STREAM_ERROR)
                throw EncodeError(lt::PngCompressionFailed);
            const bool done = flush == Z_FINISH ? result == Z_STREAM_END
                              : flush == Z_NO_FLUSH ? m_z.avail_in == 0
                                                    : m_z.avail_out != 0;
            if (done)
                return;
        }
    }

    z_stream m_z{};
    bool m_ready = false;
    bool m_used = false;
    std::vector<unsigned char> m_input;
    std::size_t m_produced = 0;
    std::size_t m_firstOutputBytes = SliceBytes;
};

// The blocks of one stream and who is working on which. Shared by the caller
// and the helpers on the thread pool; a helper that starts after the caller
// has finished finds nothing left to do.
struct BlockWork {
    DeflateSource source;
    qint64 total = 0;
    qint64 blockBytes = 0;
    int count = 0;
    int window = 0;  // blocks that may be made ahead of the one written next

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<CompressedBlock> blocks;
    int next = 0;     // the next block nobody has taken
    int written = 0;  // blocks handed to the sink
    int busyHelpers = 0;
    bool stopped = false;

    qint64 blockStart(int k) const { return qint64(k) * blockBytes; }
    qint64 blockEnd(int k) const { return std::min(total, blockStart(k) + blockBytes); }
    bool nothingLeft() const { return stopped || next >= count; }
    bool mayTakeNext() const { return !nothingLeft() && next < written + window; }

    // Makes block k without the lock and files it under the lock.
    void make(int k, BlockCompressor& compressor, std::unique_lock<std::mutex>& lock)
    {
        lock.unlock();
        CompressedBlock block;
        try {
            block = compressor.compress(source, blockStart(k), blockEnd(k), k == count - 1);
        } catch (const EncodeError& e) {
            block.error = e.messages();
        } catch (const std::bad_alloc&) {
            block.error = BothLanguages::of(lt::NoMemoryToCompressPng);
        } catch (const std::exception& e) {
            block.error = BothLanguages::of(lt::PngNotCompressed).arg(QString::fromUtf8(e.what()));
        }
        lock.lock();
        block.done = true;
        blocks[std::size_t(k)] = std::move(block);
        changed.notify_all();
    }
};

void helpWith(const std::shared_ptr<BlockWork>& work)
{
    std::unique_lock lock(work->mutex);
    if (work->nothingLeft())
        return;
    lock.unlock();
    BlockCompressor compressor;
    lock.lock();
    for (;;) {
        work->changed.wait(lock, [&] { return work->nothingLeft() || work->mayTakeNext(); });
        if (work->nothingLeft())
            return;
        const int k = work->next++;
        ++work->busyHelpers;
        work->make(k, compressor, lock);
        --work->busyHelpers;
        work->changed.notify_all();
    }
}

// On every way out of the caller: no helper takes another block, and the
// caller waits for the blocks being made, which read the caller's data.
class StopHelpers {
public:
    explicit StopHelpers(BlockWork& work) : m_work(work) {}
    ~StopHelpers()
    {
        std::unique_lock lock(m_work.mutex);
        m_work.stopped = true;
        m_work.changed.notify_all();
        m_work.changed.wait(lock, [&] { return m_work.busyHelpers == 0; });
    }
    StopHelpers(const StopHelpers&) = delete;
    StopHelpers& operator=(const StopHelpers&) = delete;

private:
    BlockWork& m_work;
};

// Block k, made by a helper or, while waiting for it, by the caller itself.
CompressedBlock takeBlock(BlockWork& work, BlockCompressor& compressor, int k)
{
    std::unique_lock lock(work.mutex);
    while (!work.blocks[std::size_t(k)].done) {
        if (work.mayTakeNext())
            work.make(work.next++, compressor, lock);
        else
            work.changed.wait(lock);
    }
    CompressedBlock block = std::move(work.blocks[std::size_t(k)]);
    work.blocks[std::size_t(k)] = CompressedBlock{};
    work.written = k + 1;
    work.changed.notify_all();
    return block;
}

}  // namespace

DeflatePlan pngDeflatePlan(qint64 bytes, int cores)
{
    if (bytes < PngParallelFromBytes)
        return {std::max<qint64>(bytes, 1), 1};
    return {PngBlockBytes, std::max(cores, 1)};
}

std::array<unsigned char, 2> zlibHeader(int level)
{
    const int methodAndWindow = 0x78;  // deflate, 32 KiB window
    const int levelClass = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    int flags = levelClass << 6;
    flags += 31 - (methodAndWindow * 256 + flags) % 31;
    return {static_cast<unsigned char>(methodAndWindow), static_cast<unsigned char>(flags)};
}

void deflateInBlocks(qint64 total, const DeflateSource& source, const DeflateSink& sink, const DeflatePlan& plan)
{
    auto work = std::make_shared<BlockWork>();
    work->source = source;
    work->total = total;
    work->blockBytes = std::clamp<qint64>(plan.blockBytes, 1, LargestBlockBytes);
    work->count = int(std::max<qint64>(1, (total + work->blockBytes - 1) / work->blockBytes));
    work->window = 2 * std::max(plan.threads, 1) + 2;
    work->blocks.resize(std::size_t(work->count));

    StopHelpers stopHelpers(*work);
    const int helpers = std::min(plan.threads, work->count) - 1;
    for (int i = 0; i < helpers; ++i)
        QThreadPool::globalInstance()->start([work] { helpWith(work); });

    const std::array<unsigned char, 2> header = zlibHeader(PngCompressionLevel);
    sink(header.data(), qint64(header.size()));
    BlockCompressor compressor;
    uLong adler = adler32(0, nullptr, 0);
    for (int k = 0; k < work->count; ++k) {
        const CompressedBlock block = takeBlock(*work, compressor, k);
        if (!block.error.isEmpty())
            throw EncodeError(block.error);
        adler = adler32_combine(adler, block.adler, z_off_t(work->blockEnd(k) - work->blockStart(k)));
        sink(block.bytes.data(), qint64(block.bytes.size()));
    }
    unsigned char trailer[4];
    qToBigEndian<quint32>(quint32(adler), trailer);
    sink(trailer, 4);
}
