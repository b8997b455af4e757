#pragma once
// The render run's inputs checked against each other before any is drawn:
// an input in a conflict (see BatchConflicts.h) gets its refusal, a repeated
// input is left out. Only the list of names is held for the whole run, and
// what is planned for each input is small: a run of any length takes little
// more memory than a short one.

#include "commandline/RenderJob.h"

#include <QStringList>
#include <vector>

// One input to draw: its place in the list of inputs, and why it is refused
// when it is.
struct PlannedInput {
    int input = 0;
    QString refusal;
};

// The request for one input: `common` with the input's name.
RenderRequest requestFor(const RenderRequest& common, const QString& input);

// The inputs to draw, in order, for requests like `common` for each of `inputs`.
std::vector<PlannedInput> planInputs(const RenderRequest& common, const QStringList& inputs);
