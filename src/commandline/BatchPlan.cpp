#include "commandline/BatchPlan.h"

#include "commandline/BatchConflicts.h"
#include "commandline/FileKeys.h"
#include "localisation/CommandLineTexts.h"

#include <QDir>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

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

std::vector<RenderRequest> planRequests(const std::vector<RenderRequest>& requests)
{
    std::vector<BatchInput> inputs;
    std::vector<QStringList> written;
    for (const RenderRequest& request : requests) {
        BatchInput input;
        input.reads = readFileKeys(request.input);
        written.push_back(writtenNames(request));
        for (const QString& name : written.back())
            input.writes.push_back(writeFileKey(name));
        inputs.push_back(std::move(input));
    }

    using Kind = BatchVerdict::Kind;
    const std::vector<BatchVerdict> verdicts = planBatch(inputs);
    std::vector<RenderRequest> planned;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const BatchVerdict& verdict = verdicts[i];
        if (verdict.kind == Kind::Repeat)
            continue;
        RenderRequest request = requests[i];
        const LanguageIndex m = request.messages;
        const QString self = shown(request.input);
        const QString other = verdict.other >= 0 ? shown(requests[std::size_t(verdict.other)].input) : QString();
        switch (verdict.kind) {
        case Kind::Run:
        case Kind::Repeat:
            break;
        case Kind::SharesOutput:
            request.refusal = lt::RenderSharesOutput.in(m).arg(self, other, shown(written[i][verdict.write]));
            break;
        case Kind::ReadsOutput:
            request.refusal =
                lt::RenderReadsOutput.in(m).arg(self, other, shown(written[std::size_t(verdict.other)][verdict.write]));
            break;
        case Kind::WritesInput:
            request.refusal = lt::RenderWritesInput.in(m).arg(self, other, shown(written[i][verdict.write]));
            break;
        }
        planned.push_back(std::move(request));
    }
    return planned;
}
