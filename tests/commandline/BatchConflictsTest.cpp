// Which inputs of one render run are drawn, refused or drawn once: the rule
// on its own, with files known only by their keys.

#include "commandline/BatchConflicts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Kind = BatchVerdict::Kind;

// An existing file, and a name in a folder where nothing is yet (or a link).
FileKey file(quint64 inode) { return {true, 7, inode, {}}; }
// Every key here has 7 as its second field. Files differ only by inode. Names all carry 2 and
// differ only by their entry bytes, so two names are the same only when their entries are.
FileKey name(const char* entry) { return {false, 7, 2, QByteArray(entry)}; }

// The first list is what an input reads, the second what it writes. The indices in a verdict's
// write field count in this second list.
BatchInput input(std::vector<FileKey> reads, std::vector<FileKey> writes) { return {std::move(reads), std::move(writes)}; }

// The default verdict is the one for an input drawn with no conflict.
const BatchVerdict Runs{};
// other is the index of the input in conflict; write is the index in the writer's list of the
// clashing output. In the third case, both inputs write "a.gif" at index 0, so they get
// (SharesOutput, 1, 0) and (SharesOutput, 0, 0).
BatchVerdict verdict(Kind kind, int other, int write) { return {kind, other, write}; }

// expected holds one verdict per input, in the order of the inputs.
struct Case {
    const char* why;
    std::vector<BatchInput> inputs;
    std::vector<BatchVerdict> expected;
};

}  // namespace

// Lets gtest print a verdict as its three fields when a comparison fails.
void PrintTo(const BatchVerdict& v, std::ostream* os) { *os << "{kind " << int(v.kind) << ", other " << v.other << ", write " << v.write << "}"; }

TEST(BatchConflicts, EachInputIsDrawnRefusedOrDrawnOnce)
{
    // File 10 is "a.glm", 11 "a-GIF.glm", 12 "b-GIF.glm"; "a.gif" does not exist yet.
    const Case cases[] = {
        {"separate files",
         {input({file(10)}, {name("a.gif"), name("a-GIF.glm")}), input({file(12)}, {name("b.gif"), file(12)})},
         {Runs, Runs}},
        {"an input that rewrites itself", {input({file(11)}, {name("a.gif"), file(11)})}, {Runs}},
        {"a.glm and a-GIF.glm both write a.gif and a-GIF.glm",
         {input({file(10)}, {name("a.gif"), file(11)}), input({file(11)}, {name("a.gif"), file(11)})},
         {verdict(Kind::SharesOutput, 1, 0), verdict(Kind::SharesOutput, 0, 0)}},
        {"an input read by a later one is written by an earlier one",
         {input({file(10)}, {name("a.gif"), file(11)}), input({file(11)}, {name("c.png"), name("c-PNG.glm")})},
         {verdict(Kind::WritesInput, 1, 1), verdict(Kind::ReadsOutput, 0, 1)}},
        {"the same when the reader comes first",
         {input({file(11)}, {name("c.png"), name("c-PNG.glm")}), input({file(10)}, {name("a.gif"), file(11)})},
         {verdict(Kind::ReadsOutput, 1, 1), verdict(Kind::WritesInput, 0, 1)}},
        {"a link on the way to the file read is written over",
         {input({name("l.glm"), file(12)}, {name("l.gif"), name("l.glm")}), input({file(10)}, {name("x.gif"), name("l.glm")})},
         {verdict(Kind::SharesOutput, 1, 1), verdict(Kind::SharesOutput, 0, 1)}},
        {"a link read through, written by another input only",
         {input({name("l.glm"), file(12)}, {name("m.gif")}), input({file(10)}, {name("x.gif"), name("l.glm")})},
         {verdict(Kind::ReadsOutput, 1, 1), verdict(Kind::WritesInput, 0, 1)}},
        {"the same input three times, and another",
         {input({file(10)}, {name("a.gif"), name("a-GIF.glm")}), input({file(12)}, {name("b.gif"), file(12)}),
          input({file(10)}, {name("a.gif"), name("a-GIF.glm")}), input({file(10)}, {name("a.gif"), name("a-GIF.glm")})},
         {Runs, Runs, verdict(Kind::Repeat, 0, -1), verdict(Kind::Repeat, 0, -1)}},
        {"a repeat of a refused input adds no second refusal",
         {input({file(10)}, {name("a.gif"), file(11)}), input({file(11)}, {name("a.gif"), file(11)}),
          input({file(11)}, {name("a.gif"), file(11)})},
         {verdict(Kind::SharesOutput, 1, 0), verdict(Kind::SharesOutput, 0, 0), verdict(Kind::Repeat, 1, -1)}},
        {"one file read twice into different pictures",
         {input({file(10)}, {name("a.gif")}), input({file(10)}, {name("a.png")})},
         {Runs, Runs}},
        {"a file that is not there writes what another writes",
         {input({}, {name("a.gif")}), input({file(10)}, {name("a.gif")}), input({}, {name("z.gif")})},
         {verdict(Kind::SharesOutput, 1, 0), verdict(Kind::SharesOutput, 0, 0), Runs}},
        {"inputs missing twice are no repeat of each other",
         {input({}, {name("m.gif")}), input({}, {name("n.gif")})},
         {Runs, Runs}},
    };
    // Whole vectors are compared, so the count, order and every field of each verdict must match.
    // The failing case is named by its why text. In the link case, both inputs also write "l.glm"
    // at index 1, and SharesOutput wins over WritesInput. In the repeat cases, other points to the
    // first identical input, and write is -1.
    for (const Case& c : cases)
        EXPECT_EQ(planBatch(c.inputs), c.expected) << c.why;
}
