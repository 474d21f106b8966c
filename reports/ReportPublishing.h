// Handing a rendering to another program as a file: the writer makes a new file
// named after the document in the per-user temporary folder, and the desktop
// opens it with its handler for a local file. The file is left for the program
// that opens it; one that nothing opens stays too, and the user is told where.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace ReportPublishing {

enum class Outcome { Opened, NotWritten, NotOpened };

struct Result {
    Outcome outcome = Outcome::NotWritten;
    QString path;
    // Why the file was not written: a description and the runtime's error number.
    QString description;
    int32_t number = 0;
};

// Writes a new file in folder; its path, or "" with the reason and number filled.
using Writer = std::function<QString(const QString &folder, QString *description, int32_t *number)>;

// Opened: handed to the desktop's handler, which may still answer that no
// program opens it, and the user is then told where the file lies; NotOpened
// has told the user so at once; NotWritten leaves the telling to the caller.
Result WriteAndOpen(const Writer &write);

} // namespace ReportPublishing
