#pragma once
// Writing a file so that a failure never leaves a half-written file under the
// final name: the bytes go to a temporary file beside it, which replaces the
// final file only when everything was written.

#include <QString>
#include <functional>

class QIODevice;

using FileContentWriter = std::function<void(QIODevice&)>;

// Runs the writer on a temporary file and puts it in place of `path`.
// Refuses (EncodeError) an existing file whose owner may not write it, for
// every user including the administrator, and a path that is a folder.
// When the writer throws, the temporary file is removed, any old file under
// `path` stays as it was, and the writer's exception passes on unchanged.
void writeFileSafely(const QString& path, const FileContentWriter& writer);
