#pragma once
// Which inputs of one render run may be drawn: all the run's output names are
// known before anything is written, so no input is overwritten before it is
// read and no two inputs write the same file.
//
// Files are compared by what the file system says they are, not by how the
// command line spells them: "w/a.glm", "./w/a.glm" and a link to it are one
// file.

#include <QByteArray>

#include <vector>

// A file of the run. An existing file (not a link) is known by its device and
// inode; a name where nothing is yet (or a link, which writing replaces) by
// its folder's device and inode and its own name in that folder.
struct FileKey {
    bool existing = false;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray name;  // the entry's name in its folder; empty for an existing file

    friend bool operator==(const FileKey&, const FileKey&) = default;
    friend bool operator<(const FileKey& a, const FileKey& b);
};

// One input as the run would handle it.
struct BatchInput {
    // The file read, after every link on the way to it (a link written over
    // changes what is read as much as the file itself); empty when there is no such file.
    std::vector<FileKey> reads;
    std::vector<FileKey> writes;  // the files written: the picture, then the parameter file
};

struct BatchVerdict {
    enum class Kind {
        Run,
        Repeat,        // the same input with the same files once more: drawn once, under the first
        SharesOutput,  // another input writes one of the files this one writes
        ReadsOutput,   // another input writes the file this one reads, or a link on the way to it
        WritesInput,   // this one writes the file another input reads
    };
    Kind kind = Kind::Run;
    int other = -1;  // the other input, for every kind but Run
    // The file in question: for SharesOutput and WritesInput one of this
    // input's writes, for ReadsOutput one of the other's.
    int write = -1;

    friend bool operator==(const BatchVerdict&, const BatchVerdict&) = default;
};

// The verdict for each input, in the same order. Both inputs of a conflict
// are refused (each names the first other input it meets), so the run never
// has to decide which of two conflicting inputs the user meant; an input
// that writes its own file reads it first and is no conflict.
std::vector<BatchVerdict> planBatch(const std::vector<BatchInput>& inputs);
