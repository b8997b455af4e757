#include "commandline/RenderBatch.h"

#include "commandline/MemoryBudget.h"

#include <QThreadPool>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <semaphore>

int runRenderBatch(const std::vector<RenderRequest>& requests, int jobs, qint64 budgetBytes,
                   const RenderBatchCallbacks& callbacks)
{
    const int total = int(requests.size());
    std::vector<std::optional<RenderResult>> results(requests.size());
    std::mutex mutex;
    std::condition_variable finishedOne;
    int finished = 0;

    // Up to `jobs` pictures are read, drawn and encoded at a time; as many
    // again may be waiting for the disk to take their files meanwhile, so the
    // processors go on while a file system commits its syncs one by one.
    const int drawing = std::max(1, jobs);
    std::counting_semaphore<> drawingPlaces(drawing);
    MemoryBudget memory(budgetBytes);
    QThreadPool pool;
    pool.setMaxThreadCount(2 * drawing);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        pool.start([&, i] {
            drawingPlaces.acquire();
            MeasuredRender measured = measureRender(requests[i]);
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
            results[i] = std::move(result);
            ++finished;
            finishedOne.notify_one();
        });
    }

    // Results are handed on in order: a later picture that finishes first waits for the earlier ones.
    int made = 0;
    int shownProgress = -1;
    for (std::size_t next = 0; next < results.size(); ++next) {
        std::unique_lock lock(mutex);
        while (!results[next]) {
            if (finished != shownProgress && callbacks.progress) {
                shownProgress = finished;
                lock.unlock();
                callbacks.progress(shownProgress, total);
                lock.lock();
                continue;
            }
            finishedOne.wait(lock);
        }
        const RenderResult result = std::move(*results[next]);
        results[next].reset();
        lock.unlock();
        made += result.made ? 1 : 0;
        if (callbacks.report)
            callbacks.report(result);
    }
    if (callbacks.progress)
        callbacks.progress(total, total);
    pool.waitForDone();
    return made;
}
