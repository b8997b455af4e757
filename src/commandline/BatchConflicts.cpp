#include "commandline/BatchConflicts.h"

#include <algorithm>
#include <tuple>

bool operator<(const FileKey& a, const FileKey& b)
{
    return std::tie(a.existing, a.device, a.inode, a.name) < std::tie(b.existing, b.device, b.inode, b.name);
}

namespace {

using Kind = BatchVerdict::Kind;

// A file of one input, in a list sorted by the file and then by the input:
// the inputs of one file follow each other in their order. A few bytes an
// input, where a map would take a node and a list of its own for each file.
struct Use {
    const FileKey* key;
    int input;
    int index;  // which of the input's writes
};

bool operator<(const Use& a, const Use& b)
{
    if (*a.key < *b.key)
        return true;
    if (*b.key < *a.key)
        return false;
    return std::tie(a.input, a.index) < std::tie(b.input, b.index);
}

// The uses of `key` in the sorted list.
std::pair<std::vector<Use>::const_iterator, std::vector<Use>::const_iterator> usesOf(const std::vector<Use>& uses,
                                                                                     const FileKey& key)
{
    const auto first = std::partition_point(uses.begin(), uses.end(), [&](const Use& use) { return *use.key < key; });
    const auto end = std::partition_point(first, uses.end(), [&](const Use& use) { return !(key < *use.key); });
    return {first, end};
}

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
    {
        std::vector<Use> reads;
        reads.reserve(inputs.size());
        for (int i = 0; i < count; ++i)
            if (!inputs[i].reads.empty())
                reads.push_back({&inputs[i].reads.back(), i, 0});
        std::sort(reads.begin(), reads.end());
        for (auto group = reads.cbegin(); group != reads.cend();) {
            auto end = group;
            while (end != reads.cend() && !(*group->key < *end->key))
                ++end;
            for (auto use = group; use != end; ++use) {
                for (auto first = group; first != use; ++first) {
                    if (verdicts[first->input].kind == Kind::Run && sameInput(inputs[first->input], inputs[use->input])) {
                        refuse(verdicts[use->input], Kind::Repeat, first->input, -1);
                        break;
                    }
                }
            }
            group = end;
        }
    }
    std::vector<Use> writers;
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (int w = 0; w < int(inputs[i].writes.size()); ++w)
            writers.push_back({&inputs[i].writes[w], i, w});
    }
    std::sort(writers.begin(), writers.end());
    // Two inputs writing one file first, then an input written before it is read.
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (int w = 0; w < int(inputs[i].writes.size()); ++w) {
            const auto [first, end] = usesOf(writers, inputs[i].writes[w]);
            for (auto other = first; other != end; ++other) {
                if (other->input != i) {
                    refuse(verdicts[i], Kind::SharesOutput, other->input, w);
                    break;
                }
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        if (verdicts[i].kind == Kind::Repeat)
            continue;
        for (const FileKey& read : inputs[i].reads) {
            const auto [first, end] = usesOf(writers, read);
            for (auto writer = first; writer != end; ++writer) {
                if (writer->input == i)
                    continue;
                refuse(verdicts[i], Kind::ReadsOutput, writer->input, writer->index);
                refuse(verdicts[writer->input], Kind::WritesInput, i, writer->index);
            }
        }
    }
    return verdicts;
}
