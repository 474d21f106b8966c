// The changes since the last publication, as a text file named after the
// database in the user's documents folder, and the label database a
// publication writes to: a SQLite file made and completed here, an Access file
// refused.
#pragma once

#include "labelpublishing/PublishLabels.h"

#include <QFile>
#include <QString>
#include <memory>

class DBClass;
class MyDatabase;

struct ChangesReportFile {
    bool published = false;   // false: the program database holds no cx_labels
    QString path;             // the report, a new file that replaced nothing
    PublishLabelsResult result;
};

// "This database has not been published using Cibolux version 3.02 or later."
QString NotPublishedMessage();

// Creates the report file and, when the program database has its label tables,
// runs the comparison into it. Errors pass to the caller as CxError.
ChangesReportFile WriteChangesSinceLastPublished(DBClass &session, PublishProgress *progress, PublishCancel *cancel);

// The label changes report's new file, "<database> labels changes.TXT" (made
// unique, never over a file that is there) in the user's documents folder,
// opened to write and left in place for the user.
std::unique_ptr<QFile> CreateChangesReport(const DBClass &session);

// "it is a Microsoft Access file, which this program can read but not write."
QString AccessFileRefusedReason();

// Opens the label database at the path exclusively (made first when missing)
// and completes its two tables. A genuine Access file raises a CxError whose
// description is AccessFileRefusedReason(), without a byte of it written.
std::shared_ptr<MyDatabase> OpenLabelDatabase(DBClass &session, const QString &path);
// Whether the file at the path is a genuine Access file.
bool IsAccessFile(const QString &path);
