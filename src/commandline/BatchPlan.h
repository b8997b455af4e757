#pragma once
// The render run's requests checked against each other before any is drawn:
// an input in a conflict (see BatchConflicts.h) gets its refusal, a repeated
// input is left out.

#include "commandline/RenderJob.h"

#include <vector>

std::vector<RenderRequest> planRequests(const std::vector<RenderRequest>& requests);
