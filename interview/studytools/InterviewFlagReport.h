// The flag report an import run ends with: the reviewers' flags found in the
// notes of every document of the open database, one line each, written to
// "<database name>_REPORT.TXT" beside the database. A reviewer writes a flag in
// a document's notes as "[FLAG$<text>$FLAG]"; its line is the document's date
// in the user's short date form, " by ", its user name, ": " and "FLAG$<text>"
// as written. The file is Windows-1252 with CR LF lines and ends with an empty
// line; it replaces the last run's report in one step.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class DBClass;

namespace InterviewFlagReport {

// The flags of one document's notes: each piece of the notes before or after a
// "[" that begins "FLAG$" (any case), up to its first "$FLAG" (any case) or
// the piece's end.
QStringList FlagTexts(const QString &notes);
// One line of the report.
QString ReportLine(const QDate &created, const QString &userName, const QString &flag);
// The report's file: the database's folder, its name and "_REPORT.TXT".
QString ReportPath(DBClass &session);
// Writes the report of the session's database; raises a CxError when the file
// cannot be written (the old report then stays).
void WriteFlagReport(DBClass &session);

} // namespace InterviewFlagReport
