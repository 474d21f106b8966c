// The export file's life: the template copied to a new temporary file in the
// destination's folder, opened alone, filled inside one transaction, committed,
// closed and renamed over the destination. A stop, a failure or an error
// removes the temporary file, so an existing destination stays as it was.
#pragma once

#include <QString>
#include <functional>

class MyDatabase;

namespace ExportFile {

enum class Outcome {
    Written,
    Stopped, // the fill said stop: nothing is left behind
    Failed,  // message says why, in the box's words
};

struct Result {
    Outcome outcome = Outcome::Failed;
    QString message;
};

// The box for a destination that is an Access file, which is never written.
QString AccessFileRefusal(const QString &path);
// True when the path names an existing Access database.
bool IsAccessFile(const QString &path);

// `fill` writes the open export database and returns false to stop. An
// exception from it removes the temporary file and goes on to the caller.
Result WriteExportFile(const QString &templatePath, const QString &destination,
                       const std::function<bool(MyDatabase &)> &fill);

} // namespace ExportFile
