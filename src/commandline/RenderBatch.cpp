#include "commandline/RenderBatch.h"

#include "commandline/MemoryBudget.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <semaphore>

std::size_t renderWindow(int jobs)
{
    // Enough for every thread of the pool to have a picture and one more
    // waiting behind each, so no thread idles while an early picture is slow.
    return std::size_t(std::max(1, jobs)) * 4;
}

int runRenderBatch(std::size_t total, const std::function<RenderRequest(std::size_t)>& requestAt, int jobs,
                   qint64 budgetBytes, const RenderBatchCallbacks& callbacks)
{
    // A lone picture shares its run with nothing: it is made right here,
    // without starting a pool thread and with no budget to share.
    if (total == 1) {
        const RenderResult result = renderParameterFile(requestAt(0));
        if (callbacks.report)
            callbacks.report(result);
        if (callbacks.progress)
            callbacks.progress(1, 1);
        return result.made ? 1 : 0;
    }

    // Up to `jobs` pictures are read, drawn and encoded at a time; as many
    // again may be waiting for the disk to take their files meanwhile, so the
    // processors go on while a file system commits its syncs one by one.
    const int drawing = std::max(1, jobs);
    // The pictures started and not yet handed on: a window that moves along
    // the batch, so a batch of any length holds no more at once than a short
    // one. Each file is read when its picture's turn comes.
    const std::size_t window = renderWindow(drawing);
    std::vector<std::optional<RenderResult>> results(std::min(window, total));
    std::mutex mutex;
    std::condition_variable finishedOne;
    int finished = 0;

    std::counting_semaphore<> drawingPlaces(drawing);
    MemoryBudget memory(budgetBytes);
    QThreadPool pool;
    pool.setMaxThreadCount(2 * drawing);
    const auto start = [&](std::size_t i) {
        pool.start([&, i] {
            drawingPlaces.acquire();
            MeasuredRender measured = measureRender(requestAt(i));
            // Known once the file is read: what the picture will take, held
            // until its files are written.
            const qint64 bytes =
                measured.drawing ? renderDrawingBytes(*measured.drawing) : 0;
            memory.take(bytes);
            PreparedRender prepared = drawRender(std::move(measured));
            drawingPlaces.release();
            RenderResult result = writePreparedRender(std::move(prepared));
            memory.giveBack(bytes);
            const std::lock_guard lock(mutex);
            results[i % window] = std::move(result);
            ++finished;
            finishedOne.notify_one();
        });
    };
    for (std::size_t i = 0; i < results.size(); ++i)
        start(i);

    // Results are handed on in order: a later picture that finishes first
    // waits for the earlier ones. Handing one on makes room for the next.
    int made = 0;
    int shownProgress = -1;
    for (std::size_t next = 0; next < total; ++next) {
        std::optional<RenderResult>& slot = results[next % window];
        std::unique_lock lock(mutex);
        while (!slot) {
            if (finished != shownProgress && callbacks.progress) {
                shownProgress = finished;
                lock.unlock();
                callbacks.progress(shownProgress, int(total));
                lock.lock();
                continue;
            }
            finishedOne.wait(lock);
        }
        const RenderResult result = std::move(*slot);
        slot.reset();
        lock.unlock();
        if (next + window < total)
            start(next + window);
        made += result.made ? 1 : 0;
        if (callbacks.report)
            callbacks.report(result);
    }
    if (callbacks.progress)
        callbacks.progress(int(total), int(total));
    pool.waitForDone();
    return made;
}
