#pragma once
// Splitting one batch over several machines or processes: shard K of N takes
// the inputs whose place in the sorted list of the distinct inputs is K
// modulo N, so the N shards together make every picture of the whole run
// once, whatever order each machine was given the names in.

#include <QString>
#include <QStringList>
#include <optional>

struct Shard {
    int index = 0;
    int count = 1;
};

// "K/N" with 0 <= K < N; nothing for any other text.
std::optional<Shard> shardOfText(const QString& text);

// The inputs of the shard, in the order they were given (an input named
// twice stays twice; the batch draws it once).
QStringList inputsOfShard(const QStringList& inputs, Shard shard);
