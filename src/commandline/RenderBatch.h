#pragma once
// Many parameter files at once: separate pictures are rendered and encoded
// in parallel, and their results are handed on in the order of the files.

#include "commandline/RenderJob.h"

#include <functional>
#include <vector>

struct RenderBatchCallbacks {
    // Each result, in request order, on the calling thread.
    std::function<void(const RenderResult&)> report;
    // How many pictures are finished, whenever one finishes; on the calling thread.
    std::function<void(int finished, int total)> progress;
};

// Runs the requests with up to `jobs` drawn at a time (and as many more
// being written), as many as the memory budget of `budgetBytes` holds (see
// MemoryBudget.h). Returns how many were made.
int runRenderBatch(const std::vector<RenderRequest>& requests, int jobs, qint64 budgetBytes,
                   const RenderBatchCallbacks& callbacks);
