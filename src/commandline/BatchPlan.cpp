/*
 * Works out which file each input reads and which files it would write, hands these keys to
 * planBatch, and turns its verdicts into the list of inputs to draw. Repeats are dropped, and
 * inputs in a conflict get a refusal naming both inputs and the file in question. The keys are
 * freed before the plan is built, so only the names and the small plan stay held for the run.
 */
#include "commandline/BatchPlan.h"

#include "commandline/BatchConflicts.h"
#include "commandline/FileKeys.h"
#include "localisation/CommandLineTexts.h"

#include <QDir>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The order here (picture, parameter file, scaled picture) must be the same in every call, because
// verdict.write is an index into this list.
QStringList writtenNames(const RenderRequest& request)
{
    const RenderTarget target = renderTarget(request);
    QStringList written{target.names.picture};
    if (request.writeParameterFile)
        written << target.names.parameters;
    if (!target.scaledPicture.isEmpty())
        written << target.scaledPicture;
    return written;
}

}  // namespace

RenderRequest requestFor(const RenderRequest& common, const QString& input)
{
    RenderRequest request = common;
    request.input = input;
    return request;
}

std::vector<PlannedInput> planInputs(const RenderRequest& common, const QStringList& inputs)
{
    // One entry per input, at the same index, so verdict.other and the place in `inputs` agree.
    std::vector<BatchInput> keys(std::size_t(inputs.size()));
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const RenderRequest request = requestFor(common, inputs[i]);
        BatchInput& input = keys[std::size_t(i)];
        input.reads = readFileKeys(request.input);
        for (const QString& name : writtenNames(request))
            input.writes.push_back(writeFileKey(name));
    }

    using Kind = BatchVerdict::Kind;
    const std::vector<BatchVerdict> verdicts = planBatch(keys);
    keys.clear();
    keys.shrink_to_fit();
    std::vector<PlannedInput> planned;
    planned.reserve(verdicts.size());
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const BatchVerdict& verdict = verdicts[i];
        if (verdict.kind == Kind::Repeat)
            continue;
        PlannedInput input;
        // This is the index in `inputs`, not the place in `planned`: for inputs a, b, a the third
        // is a Repeat and is skipped, giving planned inputs 0 and 1.
        input.input = int(i);
        input.refusal = common.refusal;
        if (verdict.kind != Kind::Run) {
            // The names written are worked out again for the few inputs in a conflict.
            const LanguageIndex m = common.messages;
            const QString self = shown(inputs[qsizetype(i)]);
            const QString other = shown(inputs[verdict.other]);
            const QStringList written = writtenNames(requestFor(common, inputs[qsizetype(i)]));
            const QStringList otherWritten = writtenNames(requestFor(common, inputs[verdict.other]));
            switch (verdict.kind) {
            // Never reached here; listed so the switch names every kind.
            case Kind::Run:
            case Kind::Repeat:
                break;
            case Kind::SharesOutput:
                input.refusal = lt::RenderSharesOutput.in(m).arg(self, other, shown(written[verdict.write]));
                break;
            case Kind::ReadsOutput:
                // For ReadsOutput the index is into the other input's writes, so the name comes
                // from otherWritten.
                input.refusal = lt::RenderReadsOutput.in(m).arg(self, other, shown(otherWritten[verdict.write]));
                break;
            case Kind::WritesInput:
                input.refusal = lt::RenderWritesInput.in(m).arg(self, other, shown(written[verdict.write]));
                break;
            }
        }
        planned.push_back(std::move(input));
    }
    return planned;
}
