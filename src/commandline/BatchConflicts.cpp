#include "commandline/BatchConflicts.h"

#include <map>
#include <tuple>

bool operator<(const FileKey& a, const FileKey& b)
{
    return std::tie(a.existing, a.device, a.inode, a.name) < std::tie(b.existing, b.device, b.inode, b.name);
}

namespace {

using Kind = BatchVerdict::Kind;

struct Writer {
    int input;
    int write;
};

// Keeps the first conflict an input meets.
void refuse(BatchVerdict& verdict, Kind kind, int other, int write)
{
    if (verdict.kind != Kind::Run)
        return;
    verdict.kind = kind;
    verdict.other = other;
    verdict.write = write;
}

bool sameInput(const BatchInput& a, const BatchInput& b) { return a.reads == b.reads && a.writes == b.writes; }

}  // namespace

std::vector<BatchVerdict> planBatch(const std::vector<BatchInput>& inputs)
{
    const int count = int(inputs.size());
    std::vector<BatchVerdict> verdicts(inputs.size());

    // Repeats first: they take no part in anything else.
    std::map<FileKey, std::vector<int>> byRead;
    for (int i = 0; i < count; ++i) {
        if (inputs[i].reads.empty())
            continue;
        std::vector<int>& earlier = byRead[inputs[i].reads.back()];
        for (const int first : earlier) {
            if (sameInput(inputs[first], inputs[i])) {
                refuse(verdicts[i], Kind::Repeat, first, -1);
                break;
            }
        }
        if (verdicts[i].kind == Kind::Run)
            earlier.push_back(i);
    }

    std::map<FileKey, std::vector<Writer>> writers;
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (int w = 0; w < int(inputs[i].writes.size()); ++w)
            writers[inputs[i].writes[w]].push_back({i, w});
    }

    // Two inputs writing one file first, then an input written before it is read.
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (int w = 0; w < int(inputs[i].writes.size()); ++w) {
            for (const Writer& other : writers[inputs[i].writes[w]]) {
                if (other.input != i) {
                    refuse(verdicts[i], Kind::SharesOutput, other.input, w);
                    break;
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (const FileKey& read : inputs[i].reads) {
            const auto written = writers.find(read);
            if (written == writers.end())
                continue;
            for (const Writer& writer : written->second) {
                if (writer.input == i)
                    continue;
                refuse(verdicts[i], Kind::ReadsOutput, writer.input, writer.write);
                refuse(verdicts[writer.input], Kind::WritesInput, i, writer.write);
            }
        }
    }
    return verdicts;
}
