// The trace every save of the keyword grid leaves: one row of FDDEditChanges a
// change (made on the first save), and, when names changed, a dated entry in two
// text logs in "ChangeLogs" beside the database, one for the base keyword and
// one master log for the database. The entry lists every name of the keyword as
// an indented outline with each change marked. The logs are Windows-1252 with
// CR LF line ends and are only ever appended to; nothing reads them back.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

class DBClass;
class GridModel;

namespace KeywordChangeLog {

// The table's name and its actions.
extern const QString TableName;
extern const QString ActionNew;
extern const QString ActionDelete;
extern const QString ActionRename;
extern const QString ActionQuestionChange;

// The moment the rows and the logs record; tests install a fixed clock (an
// empty one goes back to the system's) and get the previous one back.
QDateTime Now();
std::function<QDateTime()> SetClock(std::function<QDateTime()> clock);

// Makes FDDEditChanges when the database lacks it: Date, Action, Comment, DocID,
// DocName, OldDocID, OldDocName, NewQ, OldQ and FolderName, with no key.
void EnsureChangeTable(DBClass &db);

// One row of the table. Texts are stored right-trimmed, an empty one as Null,
// cut to the field's size; OldDocID stays Null for -1.
void WriteChangeRecord(DBClass &db, const QString &action, const QString &comment, int32_t docId,
                       const QString &docName, int32_t oldDocId, const QString &oldDocName, const QString &newQ,
                       const QString &oldQ, const QString &folderName);
void LogNew(DBClass &db, int32_t docId, const QString &docName, int32_t oldDocId, const QString &oldDocName,
            const QString &folderName, const QString &comment);
void LogDelete(DBClass &db, int32_t docId, const QString &docName, const QString &folderName,
               const QString &comment);
void LogRename(DBClass &db, int32_t docId, const QString &docName, int32_t oldDocId, const QString &oldDocName,
               const QString &folderName, const QString &comment);
void LogQuestionChange(DBClass &db, int32_t docId, const QString &docName, const QString &oldQ, const QString &newQ,
                       const QString &comment);

// Whether the grid holds a new row, a deleted document row or a document row
// whose name differs, ignoring case, from the stored one. A changed description
// alone does not count.
bool HasNameChanges(DBClass &db, const GridModel &grid);

// One term of a row's outline: empty for an empty cell, the cell's text when
// the cell above (the header row for row 1) differs ignoring case, otherwise as
// many blanks as the text has characters.
QString OutlineTerm(const GridModel &grid, int32_t row, int32_t col);
// The row's terms as an outline line, each term after the first behind a comma,
// and every " ," then turned into two blanks.
QString RowOutlineName(const GridModel &grid, int32_t row);

// "ChangeLogs" in the folder of the database file (the documents folder for a
// server database), and the two logs in it. Only "/" splits a path here: in the
// keyword log's name it becomes "-"; every other character stays.
QString LogFolderPath(DBClass &db);
QString KeywordLogPath(DBClass &db, const QString &baseKeyword);
QString MasterLogPath(DBClass &db);

// Appends the dated entry to both logs when HasNameChanges; touches no file
// otherwise. A folder that cannot be made or a log that cannot be opened or
// written raises a CxError.
void WriteTextLogs(DBClass &db, const GridModel &grid, const QString &baseKeyword, const QString &comment);

} // namespace KeywordChangeLog
