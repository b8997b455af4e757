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

// How many pictures of a batch run with `jobs` are under way at once, from
// the first file read to the result handed on.
std::size_t renderWindow(int jobs);

// Runs `count` requests, each made by `requestAt` (on any thread) when its
// turn comes, with up to `jobs` drawn at a time (and as many more being
// written), as many as the memory budget of `budgetBytes` holds (see
// MemoryBudget.h). Returns how many were made.
int runRenderBatch(std::size_t count, const std::function<RenderRequest(std::size_t)>& requestAt, int jobs,
                   qint64 budgetBytes, const RenderBatchCallbacks& callbacks);
