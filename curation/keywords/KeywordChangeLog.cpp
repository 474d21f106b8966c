/*
 * Records what a save of the keyword grid changed, as rows of a database table and as a dated
 * entry in two text logs. The table rows come from the caller's values through one shared writer,
 * which needs the table to exist, so EnsureChangeTable goes first. The text entry is worked out
 * separately by comparing the grid with the names and descriptions the database returns; it
 * therefore has to be written while those are still the old ones. Both ways take their time from
 * one replaceable clock shared by the whole process.
 */
#include "curation/keywords/KeywordChangeLog.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/ProgramFolders.h"
#include "common/ServerAddress.h"
#include "common/TextConversions.h"
#include "curation/keywords/KeywordGridRows.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"
#include "data/access/TableSchema.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace KeywordChangeLog {

const QString TableName = QStringLiteral("FDDEditChanges");
// The action texts must fit the ten characters of the Action field; the longest, CHANGE_Q, has
// eight.
const QString ActionNew = QStringLiteral("NEW");
const QString ActionDelete = QStringLiteral("DEL");
const QString ActionRename = QStringLiteral("RENAME");
const QString ActionQuestionChange = QStringLiteral("CHANGE_Q");

namespace {

struct KwLogField {
    const char *name;
    int32_t type;
    int32_t size;
};

// The table's fields in their order; size 0 for the types that take none.
const KwLogField kwLogFields[] = {
    {"Date", DaoType::Date, 0},         {"Action", DaoType::Text, 10},     {"Comment", DaoType::Text, 255},
    {"DocID", DaoType::Long, 0},        {"DocName", DaoType::Text, 255},   {"OldDocID", DaoType::Long, 0},
    {"OldDocName", DaoType::Text, 255}, {"NewQ", DaoType::Text, 255},      {"OldQ", DaoType::Text, 255},
    {"FolderName", DaoType::Text, 255},
};

const QString kwLogFolderName = QStringLiteral("ChangeLogs");
const QByteArray kwLogLineEnd = QByteArrayLiteral("\r\n");
constexpr int kwLogRuleLength = 49;

std::function<QDateTime()> &kwLogClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// A log opened for appending, or the error that says why it could not be.
class KwLogFile {
public:
    // Append mode creates a missing log and keeps the content of an existing one. A failed open
    // throws, so a constructed object always has its file open.
    explicit KwLogFile(const QString &path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Append))
            fail(QStringLiteral("Unable to open the change log "));
    }
    void Write(const QStringList &lines)
    {
        // The lines are joined into one block, and the flush hands it to the system at once, so
        // that a write error comes up here and not at some later point.
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += Cp1252::Encode(line) + kwLogLineEnd;
        if (file_.write(bytes) != bytes.size() || !file_.flush())
            fail(QStringLiteral("Unable to write the change log "));
    }
    void Close()
    {
        // Closing can fail as well, and a destructor could not report it; that is why the caller
        // closes each log explicitly.
        file_.close();
        if (file_.error() != QFileDevice::NoError)
            fail(QStringLiteral("Unable to write the change log "));
    }

private:
    [[noreturn]] void fail(const QString &what)
    {
        throw CxError(CxErr::PathFileAccessError, what + file_.fileName() + QStringLiteral(": ") + file_.errorString());
    }
    QFile file_;
};

// The line a row gives in the entry, or the empty text for none.
QString kwLogRowLine(DBClass &db, const GridModel &grid, int32_t row)
{
    // Empty only when the row has no terms at all: a row that repeats the one above still gives
    // blanks and so gets its line.
    const QString outline = RowOutlineName(grid, row);
    if (outline.isEmpty())
        return {};
    const int32_t docId = KeywordGridRows::RowDocId(grid, row);
    const bool deleted = KeywordGridRows::IsRowDeleted(grid, row);
    // A document id of -1 marks a row not yet stored. If it has no name or was deleted again, the
    // database never knew it and there is nothing to tell.
    if (docId == -1) {
        if (KeywordGridRows::RowName(grid, row).isEmpty() || deleted)
            return {};
        const int32_t source = KeywordGridRows::RowSourceDocId(grid, row);
        if (source == -1)
            return QStringLiteral("New ") + outline + QStringLiteral(" [new]");
        return QStringLiteral("New ") + outline + QStringLiteral(" [based on ") + db.DocName(source) +
               QStringLiteral("]");
    }
    // Tested before the name, so a row both renamed and deleted appears as deleted only.
    if (deleted)
        return QStringLiteral("Del ") + outline + QStringLiteral(" [id=") + QString::number(docId) +
               QStringLiteral("]");
    const QString stored = db.DocName(docId);
    // The same comparison as in HasNameChanges, so a row that counts as renamed there is marked as
    // renamed here.
    if (!KeywordGridRows::SameText(KeywordGridRows::RowName(grid, row), stored))
        return QStringLiteral("Ren ") + outline + QStringLiteral(" [from ") + stored + QStringLiteral("]");
    // Four blanks, as wide as "New ", "Del " and "Ren ", keep unchanged names in the same column
    // as the marked ones.
    return QStringLiteral("    ") + outline;
}

// The question line of a document row whose description changed, or the empty text.
QString kwLogQuestionLine(DBClass &db, const GridModel &grid, int32_t row)
{
    // New and deleted rows have no question line: the first have no stored description to compare
    // with, the second are covered by their "Del" line.
    const int32_t docId = KeywordGridRows::RowDocId(grid, row);
    if (docId == -1 || KeywordGridRows::IsRowDeleted(grid, row))
        return {};
    const QString stored = db.DocDescription(docId);
    const QString description = KeywordGridRows::RowDescription(grid, row);
    if (!!KeywordGridRows::SameText(description, stored))
        return {};
    return QStringLiteral("Updated Question for ") + KeywordGridRows::RowName(grid, row) + QStringLiteral(": ") +
           description + QStringLiteral(" from ") + stored;
}

} // namespace

QDateTime Now()
{
    const auto &clock = kwLogClock();
    return clock ? clock() : QDateTime::currentDateTime();
}

std::function<QDateTime()> SetClock(std::function<QDateTime()> clock)
{
    // The old clock is moved out before the new one takes its place, so the caller can put it back
    // later.
    std::function<QDateTime()> previous = std::move(kwLogClock());
    kwLogClock() = std::move(clock);
    return previous;
}

void EnsureChangeTable(DBClass &db)
{
    const std::shared_ptr<MyDatabase> database = db.DB();
    if (!database)
        throw CxError(CxErr::ObjectNotSet);
    // An existing table is taken as it is; its fields are not compared with the list above.
    if (database->TableDefs()->Exists(TableName))
        return;
    auto table = database->CreateTableDef(TableName);
    for (const KwLogField &f : kwLogFields) {
        // A size of 0 is passed on as an empty Variant, meaning that no size is given, rather than
        // as the number 0.
        const Variant size = f.size > 0 ? Variant(f.size) : Variant();
        table->Fields()->Append(table->CreateField(QString::fromLatin1(f.name), Variant(f.type), size));
    }
    // The table is added to the database's collection last, when all its fields are in place.
    table->TableDefs()->Append(table);
}

void WriteChangeRecord(DBClass &db, const QString &action, const QString &comment, int32_t docId,
                       const QString &docName, int32_t oldDocId, const QString &oldDocName, const QString &newQ,
                       const QString &oldQ, const QString &folderName)
{
    auto rs = db.OpenRecordset(TableName, RecordsetType::Dynaset);
    // The recordset is closed on both ways out, and a failure still reaches the caller after that.
    try {
        rs->AddNew();
        auto fields = rs->Fields();
        auto text = [&fields](const char *name, const QString &value) {
            GlobalDBFunctions::SetFieldString(*fields->Item(QString::fromLatin1(name)), value);
        };
        text("Action", action);
        text("Comment", comment);
        GlobalDBFunctions::SetFieldLong(*fields->Item(QStringLiteral("DocID")), docId);
        GlobalDBFunctions::SetFieldDate(*fields->Item(QStringLiteral("Date")), DateValue::FromDateTime(Now()));
        text("DocName", docName);
        // With -1 the field is not touched at all, so the marker never lands in the table as if it
        // were an id.
        if (oldDocId != -1)
            GlobalDBFunctions::SetFieldLong(*fields->Item(QStringLiteral("OldDocID")), oldDocId);
        text("OldDocName", oldDocName);
        text("FolderName", folderName);
        text("NewQ", newQ);
        text("OldQ", oldQ);
        rs->Update();
    } catch (...) {
        rs->CloseRS();
        throw;
    }
    rs->CloseRS();
}

void LogNew(DBClass &db, int32_t docId, const QString &docName, int32_t oldDocId, const QString &oldDocName,
            const QString &folderName, const QString &comment)
{
    WriteChangeRecord(db, ActionNew, comment, docId, docName, oldDocId, oldDocName, {}, {}, folderName);
}

void LogDelete(DBClass &db, int32_t docId, const QString &docName, const QString &folderName,
               const QString &comment)
{
    WriteChangeRecord(db, ActionDelete, comment, docId, docName, -1, {}, {}, {}, folderName);
}

void LogRename(DBClass &db, int32_t docId, const QString &docName, int32_t oldDocId, const QString &oldDocName,
               const QString &folderName, const QString &comment)
{
    WriteChangeRecord(db, ActionRename, comment, docId, docName, oldDocId, oldDocName, {}, {}, folderName);
}

void LogQuestionChange(DBClass &db, int32_t docId, const QString &docName, const QString &oldQ, const QString &newQ,
                       const QString &comment)
{
    // Mind the order: this function takes the old question first, while WriteChangeRecord takes
    // the new one first.
    WriteChangeRecord(db, ActionQuestionChange, comment, docId, docName, -1, {}, newQ, oldQ, {});
}

bool HasNameChanges(DBClass &db, const GridModel &grid)
{
    // Row 0 is the header, so the documents start at row 1.
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        const int32_t docId = KeywordGridRows::RowDocId(grid, row);
        const bool deleted = KeywordGridRows::IsRowDeleted(grid, row);
        if (docId == -1) {
            if (!deleted && !KeywordGridRows::RowName(grid, row).isEmpty())
                return true;
        } else if (deleted || !KeywordGridRows::SameText(KeywordGridRows::RowName(grid, row), db.DocName(docId))) {
            return true;
        }
    }
    return false;
}

QString OutlineTerm(const GridModel &grid, int32_t row, int32_t col)
{
    const QString text = KeywordGridRows::CellText(grid, row, col);
    if (text.isEmpty())
        return {};
    // Only the cell directly above in this column counts, not the terms to the left. The row must
    // be at least 1, since row - 1 is read.
    if (!KeywordGridRows::SameText(KeywordGridRows::CellText(grid, row - 1, col), text))
        return text;
    QString blanks;
    // The count is a 16-bit number, so a longer text is capped at INT16_MAX; the plain cast could
    // turn it negative.
    GlobalX::AppendRepeated(blanks, QStringLiteral(" "),
                            static_cast<int16_t>(std::min<qsizetype>(text.size(), INT16_MAX)));
    return blanks;
}

QString RowOutlineName(const GridModel &grid, int32_t row)
{
    // Below a row "Milk,Whole", a row with Milk and Skim first gives four blanks and ",Skim", then
    // five blanks and "Skim", which puts Skim right under Whole.
    QString outline = OutlineTerm(grid, row, KeywordGridColumns::FirstTerm);
    for (int32_t col = KeywordGridColumns::FirstTerm + 1; col < grid.Cols(); ++col) {
        // Empty cells are passed over with their comma, so a gap between terms leaves no double
        // comma.
        if (!KeywordGridRows::CellText(grid, row, col).isEmpty())
            outline += QLatin1Char(',') + OutlineTerm(grid, row, col);
    }
    // Two characters replace two, so the columns stay aligned. A " ," inside a term's own text is
    // changed as well.
    return GlobalX::ReplaceAll(outline, QStringLiteral(" ,"), QStringLiteral("  "));
}

QString LogFolderPath(DBClass &db)
{
    const QString path = db.DatabasePath();
    // A server database has no folder of its own: its logs go to the documents folder.
    const QString folder = GlobalX::IsServerPath(path) ? Win32API::DefaultFolder() : GlobalX::FolderOfFile(path);
    return QDir(folder).filePath(kwLogFolderName);
}

QString KeywordLogPath(DBClass &db, const QString &baseKeyword)
{
    // A slash left in the name would be read as a folder. "Milk/Cream" in a database "Foods" gives
    // "Milk-Cream_Foods_Log.txt", the same log as for "Milk-Cream".
    QString name = baseKeyword;
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(LogFolderPath(db)).filePath(name + QLatin1Char('_') + db.DatabaseName() + QStringLiteral("_Log.txt"));
}

QString MasterLogPath(DBClass &db)
{
    return QDir(LogFolderPath(db)).filePath(db.DatabaseName() + QStringLiteral("__Master_Log.txt"));
}

void WriteTextLogs(DBClass &db, const GridModel &grid, const QString &baseKeyword, const QString &comment)
{
    // Changed questions alone end here: their lines reach the logs only together with a change of
    // names.
    if (!HasNameChanges(db, grid))
        return;

    // The whole entry is read from the grid and the database first, so that a
    // failing read leaves both logs untouched.
    const QString equals = QString(kwLogRuleLength, QLatin1Char('='));
    const QString dashes = QString(kwLogRuleLength, QLatin1Char('-'));
    // The clock is read once, so both logs carry the same moment for one entry.
    const QString dateLine = QStringLiteral("Date: ") + Now().toString(Qt::ISODate);
    QStringList keywordLines{equals, dateLine, dashes, comment, equals};
    QStringList masterLines{equals, QStringLiteral("KeyWord: ") + baseKeyword, dateLine, dashes, comment, equals};
    QStringList rowLines;
    // Unchanged rows get a line too, so the entry shows the keyword's whole outline with the
    // changes in their places.
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        const QString line = kwLogRowLine(db, grid, row);
        if (!line.isEmpty())
            rowLines << line;
    }
    // A second run through the rows puts the question lines after the complete outline instead of
    // between its lines.
    for (int32_t row = 1; row < grid.Rows(); ++row) {
        const QString line = kwLogQuestionLine(db, grid, row);
        if (!line.isEmpty())
            rowLines << line;
    }
    keywordLines << rowLines;
    masterLines << rowLines;

    const QString folder = LogFolderPath(db);
    // mkpath also succeeds when the folder is already there, so the first save and later ones take
    // the same path.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("Unable to make the folder ") + folder);
    // Both logs are opened before either is written: if the master log cannot be opened, the
    // keyword log does not get an entry the master lacks.
    KwLogFile keywordLog(KeywordLogPath(db, baseKeyword));
    KwLogFile masterLog(MasterLogPath(db));
    keywordLog.Write(keywordLines);
    masterLog.Write(masterLines);
    keywordLog.Close();
    masterLog.Close();
}

} // namespace KeywordChangeLog
