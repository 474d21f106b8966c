// Recomputes the labels of a program database's recipes and compares them with
// label rows stored earlier, writing each difference as a row of an HTML table
// into a stream the caller owns. The upgrade of a version-3 database writes this
// regression report from the label database beside it; nothing here writes to a
// database.
#pragma once

#include "labelpublishing/PublishLabels.h"

#include <QString>
#include <QStringList>

class DBClass;
class MyDatabase;
class QTextStream;

class PublishLabellingInformation {
public:
    // The session whose documents are compared, and the host asked for Stop (or none).
    void Init(DBClass *session, PublishCancel *host);
    // The changes of the open database against its own stored label rows, into
    // a new file in the per-user temporary folder; the file's path, or "" when
    // the database has never been published (after saying so).
    QString ShowChangesSincelastPublished(PublishProgress *progress);
    bool IsExistLabelInfoTables(MyDatabase &database);
    bool IsCancel();
    // Every recipe outside the templates and deleted-items folders against the
    // label database at the path; writes only the fragment lines.
    void GenerateRegressionReport(const QString &labelDatabasePath, QTextStream *report, PublishProgress *progress);
    static QString escape(const QString &text);

    // Documents the last pass could not load and left out.
    const QStringList &SkippedDocuments() const { return skipped_; }

private:
    void ComparePass(MyDatabase &stored, QTextStream *report, PublishProgress *progress, bool allDocuments);

    DBClass *session_ = nullptr;
    PublishCancel *host_ = nullptr;
    QStringList skipped_;
};
