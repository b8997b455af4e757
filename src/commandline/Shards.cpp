/*
 * Reads the --shard text and picks a shard's inputs. The distinct cleaned paths are sorted and
 * every Nth one is taken from place K. The given inputs whose cleaned path was taken are then
 * kept, in their given order.
 */
#include "commandline/Shards.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

std::optional<Shard> shardOfText(const QString& text)
{
    // Each number has at most nine digits, so toInt cannot overflow an int.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,9})/([0-9]{1,9})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const Shard shard{match.captured(1).toInt(), match.captured(2).toInt()};
    if (shard.count < 1 || shard.index >= shard.count)
        return std::nullopt;
    return shard;
}

QStringList inputsOfShard(const QStringList& inputs, Shard shard)
{
    if (shard.count <= 1)
        return inputs;
    // "./a-GIF.glm" and "a-GIF.glm" are one input, and fall in one shard.
    const auto key = [](const QString& input) { return QDir::cleanPath(input); };
    QStringList sorted;
    for (const QString& input : inputs)
        sorted << key(input);
    sorted.sort(Qt::CaseSensitive);
    sorted.removeDuplicates();
    QSet<QString> mine;
    // With N = 3 and K = 1, places 1, 4, 7 and so on of the sorted list fall in this shard.
    for (qsizetype i = shard.index; i < sorted.size(); i += shard.count)
        mine.insert(sorted[i]);
    QStringList kept;
    std::copy_if(inputs.cbegin(), inputs.cend(), std::back_inserter(kept),
                 [&](const QString& input) { return mine.contains(key(input)); });
    return kept;
}
