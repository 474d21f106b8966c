// The ASCII tables of a USDA Standard Reference release, read line by line and
// loaded into a database file of their own in one transaction with prepared
// inserts, so that a release of some 700,000 value rows loads in seconds. The
// file is made with exclusive creation in the user's own temporary folder.
#include "exchange/import/UsdaAsciiRelease.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/NameRules.h"
#include "common/ProgramFolders.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace UsdaAscii {

namespace {

using JetValues::Stored;
using K = ColumnKind;

[[noreturn]] void badLine(const QString &fileName, int line, const QString &what)
{
    throw CxError(BadFormatNumber, QStringLiteral("Line %1 of %2 is not in the form of the release's tables: %3.")
                                       .arg(line)
                                       .arg(fileName, what));
}

bool isWhole(QStringView s)
{
    qsizetype i = (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i >= s.size() || s.size() - i > 18)
        return false;
    for (; i < s.size(); ++i)
        if (s.at(i) < QLatin1Char('0') || s.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

bool isDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// `mayHoldControls` is false for a line known to hold none, so that the
// lines of a release are not looked at character by character twice.
Stored fieldValue(QStringView raw, bool quoted, const Column &column, int columnNumber, const QString &fileName,
                  int line, bool mayHoldControls)
{
    const auto where = [&] { return QStringLiteral("field %1 (%2) ").arg(columnNumber).arg(QLatin1String(column.name)); };
    if (quoted) {
        if (column.kind != K::Text && column.kind != K::Code)
            badLine(fileName, line, where() + QStringLiteral("is text where a number belongs"));
        if (raw.isEmpty())
            return Stored{};
        // The steps turn a code into the number that keys a folder, a food or
        // a nutrient: a code that is none would stop the import part way.
        if (column.kind == K::Code && !isDigits(raw))
            badLine(fileName, line, where() + QStringLiteral("is not a number"));
        if (column.kind == K::Code && raw.size() > column.size)
            badLine(fileName, line, where() + QStringLiteral("has more than %1 digits").arg(column.size));
        QString text = raw.toString();
        // A character that does not show as itself would go into a name or a
        // measure as it stands: a control (a byte Windows-1252 leaves undefined
        // reads as one), a change of direction, a line break, a character
        // that shows nothing or stands for one that could not be read.
        const QString unshown = mayHoldControls ? NameRules::UnshownText(text) : QString();
        if (!unshown.isEmpty())
            badLine(fileName, line, where() + unshown);
        return Stored::TextValue(std::move(text));
    }
    if (raw.isEmpty())
        return Stored{};
    switch (column.kind) {
    case K::Text:
    case K::Code:
        badLine(fileName, line, where() + QStringLiteral("is not between \"~\""));
    case K::Date:
        for (QChar c : raw)
            if (c != QLatin1Char('/') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                badLine(fileName, line, where() + QStringLiteral("is not a date"));
        return Stored::TextValue(raw.toString());
    case K::Whole:
        if (!isWhole(raw))
            badLine(fileName, line, where() + QStringLiteral("is not a whole number"));
        return Stored::Int(raw.toLongLong());
    case K::Real:
    case K::Single: {
        // Up to 18 digits, well within a single's range.
        if (isWhole(raw))
            return Stored::Int(raw.toLongLong());
        bool ok = false;
        const double d = QLocale::c().toDouble(raw, &ok);
        // Digits and a point only: no blanks, exponents, "inf" or "nan".
        for (QChar c : raw)
            if (c != QLatin1Char('.') && c != QLatin1Char('-') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                ok = false;
        if (!ok)
            badLine(fileName, line, where() + QStringLiteral("is not a number"));
        if (column.kind == K::Single && std::fabs(d) > double(std::numeric_limits<float>::max()))
            badLine(fileName, line, where() + QStringLiteral("is a number too large to be stored"));
        return Stored::RealValue(d);
    }
    }
    return Stored{};
}

} // namespace

const QVector<Table> &Tables()
{
    static const QVector<Table> tables = {
        {"FD_Group", "FD_GROUP.txt", {{"FdGrp_Cd", K::Code, 4, true}, {"FdGrp_Desc", K::Text, 60, true}}},
        {"FOOD_DES",
         "FOOD_DES.txt",
         {{"NDB_No", K::Code, 5, true},
          {"FdGrp_Cd", K::Code, 4, true},
          // The food's name: the import cannot store a document without one.
          {"Long_Desc", K::Text, 200, true},
          {"Shrt_Desc", K::Text, 60},
          {"ComName", K::Text, 100},
          {"ManufacName", K::Text, 65},
          {"Survey", K::Text, 1},
          {"Ref_desc", K::Text, 135},
          {"Refuse", K::Whole, 0},
          {"SciName", K::Text, 65},
          {"N_Factor", K::Real, 0},
          {"Pro_Factor", K::Real, 0},
          {"Fat_Factor", K::Real, 0},
          {"CHO_Factor", K::Real, 0}}},
        {"NUT_DATA",
         "NUT_DATA.txt",
         {{"NDB_No", K::Code, 5, true},
          {"Nutr_No", K::Code, 3, true},
          {"Nutr_Val", K::Single, 0, true},
          {"Num_Data_Pts", K::Real, 0},
          {"Std_Error", K::Real, 0},
          {"Src_Cd", K::Text, 2},
          {"Deriv_Cd", K::Text, 4},
          {"Ref_NDB_No", K::Text, 5},
          {"Add_Nutr_Mark", K::Text, 1},
          {"Num_Studies", K::Whole, 0},
          {"Min", K::Real, 0},
          {"Max", K::Real, 0},
          {"DF", K::Real, 0},
          {"Low_EB", K::Real, 0},
          {"Up_EB", K::Real, 0},
          {"Stat_cmt", K::Text, 10},
          {"AddMod_Date", K::Date, 10},
          {"CC", K::Text, 1}}},
        {"Weight",
         "WEIGHT.txt",
         {{"NDB_No", K::Code, 5, true},
          {"Seq", K::Whole, 0},
          // A measure is a name and the amount it is of: the import keeps
          // no measure without both.
          {"Amount", K::Single, 0, true},
          {"Msre_Desc", K::Text, 84, true},
          {"Gm_Wgt", K::Single, 0, true},
          {"Num_Data_Pts", K::Whole, 0},
          {"Std_Dev", K::Real, 0}}},
    };
    return tables;
}

const Table &TableNamed(const QString &name)
{
    for (const Table &t : Tables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t;
    throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("No table ") + name + QStringLiteral(" in the release."));
}

namespace {

// The lines of a table file, each without its CR LF, read a piece at a time:
// no more of the file is held than the longest line allowed and one piece, and
// a line that runs on past that is refused once that much of it is read.
class LineReader {
public:
    LineReader(QIODevice &file, const QString &fileName) : file_(file), fileName_(fileName) {}

    // The next line; false at the end of the file.
    bool Next(QByteArray &line)
    {
        for (;;) {
            const qsizetype end = held_.indexOf("\r\n", scanned_);
            if (end >= 0) {
                ++number_;
                line = held_.mid(start_, end - start_);
                start_ = scanned_ = end + 2;
                return true;
            }
            // A CR at the very end may begin the next piece's line end.
            scanned_ = std::max(start_, held_.size() - 1);
            const qsizetype partial = held_.size() - start_;
            if (partial > MaxLineBytes + 1 || (atEnd_ && partial > MaxLineBytes))
                badLine(fileName_, number_ + 1,
                        QStringLiteral("it runs on past %1 bytes, longer than any line of the release's tables")
                            .arg(MaxLineBytes));
            if (atEnd_) {
                if (partial == 0)
                    return false;
                ++number_;
                line = held_.mid(start_);
                start_ = scanned_ = held_.size();
                return true;
            }
            held_.remove(0, start_);
            scanned_ -= start_;
            start_ = 0;
            // Never more than the rest of the longest line and its line end.
            const qsizetype room = std::min<qsizetype>(kPiece, MaxLineBytes + 2 - held_.size());
            const qsizetype had = held_.size();
            held_.resize(had + room);
            const qint64 got = file_.read(held_.data() + had, room);
            held_.resize(had + std::max<qint64>(got, 0));
            if (got <= 0)
                atEnd_ = true;
        }
    }
    int Number() const { return number_; }

private:
    static constexpr qsizetype kPiece = 64 * 1024;

    QIODevice &file_;
    const QString &fileName_;
    QByteArray held_;
    qsizetype start_ = 0;   // where the next line begins in held_
    qsizetype scanned_ = 0; // held_ has no line end before here from start_ on
    int number_ = 0;
    bool atEnd_ = false;
};

bool isBlank(const QByteArray &line)
{
    return line.trimmed().isEmpty();
}

bool isAscii(const QByteArray &line)
{
    return std::all_of(line.cbegin(), line.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII without a control character, as nearly every line of a release is.
bool isPrintableAscii(const QByteArray &line)
{
    return std::all_of(line.cbegin(), line.cend(),
                       [](char c) { return static_cast<unsigned char>(static_cast<unsigned char>(c) - 0x20) < 0x5F; });
}

// One line's fields, by the table's columns.
void readFields(QStringView text, const Table &table, const QString &fileName, int line, bool mayHoldControls,
                QVector<Stored> &values)
{
    const qsizetype columns = table.columns.size();
    const qsizetype end = text.size();
    qsizetype i = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        if (c > 0) {
            if (i >= end)
                badLine(fileName, line, QStringLiteral("it has %1 fields in place of %2").arg(c).arg(columns));
            ++i; // the "^" that the previous field ended at
        }
        const bool quoted = i < end && text.at(i) == QLatin1Char('~');
        QStringView raw;
        if (quoted) {
            const qsizetype close = text.indexOf(QLatin1Char('~'), i + 1);
            if (close < 0)
                badLine(fileName, line, QStringLiteral("the text of field %1 has no closing \"~\"").arg(c + 1));
            raw = text.mid(i + 1, close - i - 1);
            i = close + 1;
            if (i < end && text.at(i) != QLatin1Char('^'))
                badLine(fileName, line, QStringLiteral("field %1 goes on after its closing \"~\"").arg(c + 1));
        } else {
            qsizetype stop = text.indexOf(QLatin1Char('^'), i);
            if (stop < 0)
                stop = end;
            raw = text.mid(i, stop - i);
            if (raw.contains(QLatin1Char('~')))
                badLine(fileName, line, QStringLiteral("field %1 holds a stray \"~\"").arg(c + 1));
            i = stop;
        }
        values[c] = fieldValue(raw, quoted, table.columns.at(c), int(c + 1), fileName, line, mayHoldControls);
    }
    if (i < end) {
        const auto fields = text.count(QLatin1Char('^')) + 1;
        badLine(fileName, line, QStringLiteral("it has %1 fields in place of %2").arg(fields).arg(columns));
    }
    // The import stops at a row without a code or a value it stores, after it
    // has written the rows before it: such a release is refused here.
    // A required text becomes a name, which the import trims: blanks alone
    // leave none.
    for (qsizetype c = 0; c < columns; ++c) {
        const Column &column = table.columns.at(c);
        if (!column.required)
            continue;
        const QString field = QStringLiteral("field %1 (%2) ").arg(c + 1).arg(QLatin1String(column.name));
        if (values[c].kind == Stored::Null)
            badLine(fileName, line, field + NameRules::NeededButEmptyText());
        if (column.kind == K::Text && values[c].kind == Stored::Text && NameRules::IsBlankText(values[c].text))
            badLine(fileName, line, field + NameRules::NeededButBlankText());
    }
}

} // namespace

Survey SurveyTable(QIODevice &file, const QString &fileName)
{
    // Each file for itself: the releases are Windows-1252, but a table saved
    // again by another program may be UTF-8, which never mistakes itself for
    // Windows-1252 text with letters beyond ASCII. A line end never falls
    // inside a UTF-8 character, so the file is UTF-8 when every line is.
    Survey survey;
    LineReader lines(file, fileName);
    QByteArray line;
    while (lines.Next(line)) {
        if (!isAscii(line)) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(utf8.decode(line));
            survey.utf8 = !utf8.hasError();
        }
        if (!survey.utf8) {
            // Letters beyond ASCII that are not UTF-8: not blank either,
            // whatever follows.
            survey.blank = false;
            break;
        }
        if (survey.blank && !isBlank(line))
            survey.blank = false;
    }
    return survey;
}

void ReadTable(QIODevice &file, const Survey &survey, const Table &table, const QString &fileName,
               const std::function<void(const QVector<Stored> &)> &row)
{
    QVector<Stored> values(table.columns.size());
    LineReader lines(file, fileName);
    QByteArray line;
    while (lines.Next(line)) {
        QString text;
        const bool printable = isPrintableAscii(line);
        if (printable || isAscii(line)) {
            text = QString::fromLatin1(line);
        } else if (survey.utf8) {
            // A byte-order mark is dropped at the start of the file only.
            QStringDecoder utf8(QStringDecoder::Utf8, lines.Number() == 1
                                                          ? QStringDecoder::Flag::Stateless
                                                          : QStringDecoder::Flag::Stateless |
                                                                QStringDecoder::Flag::ConvertInitialBom);
            text = utf8.decode(line);
        } else {
            text = Cp1252::Decode(line);
        }
        readFields(text, table, fileName, lines.Number(), !printable, values);
        row(values);
    }
}

void ReadTable(const QByteArray &bytes, const Table &table, const QString &fileName,
               const std::function<void(const QVector<Stored> &)> &row)
{
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const Survey survey = SurveyTable(file, fileName);
    file.seek(0);
    ReadTable(file, survey, table, fileName, row);
}

} // namespace UsdaAscii

namespace {

// The collation the data-access layer declares its text columns with
// (case-insensitive, also for non-ASCII letters), for the loading connection,
// which never compares but must know the name its table definitions give.
int collateNoCase(void *, int n1, const void *a, int n2, const void *b)
{
    const QString x = QString::fromUtf8(static_cast<const char *>(a), n1);
    const QString y = QString::fromUtf8(static_cast<const char *>(b), n2);
    return x.compare(y, Qt::CaseInsensitive);
}

class Loader {
public:
    explicit Loader(const QString &path)
    {
        const QByteArray p = QFile::encodeName(path);
        try {
            if (sqlite3_open_v2(p.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                fail(QStringLiteral("open ") + path);
            sqlite3_create_collation_v2(db_, "CXNOCASE", SQLITE_UTF8, nullptr, collateNoCase, nullptr);
            // A file of our own that is thrown away on any failure needs no journal on disk.
            exec("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF; BEGIN");
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    ~Loader()
    {
        sqlite3_finalize(insert_);
        sqlite3_close_v2(db_);
    }
    Loader(const Loader &) = delete;
    Loader &operator=(const Loader &) = delete;

    void Create(const UsdaAscii::Table &table)
    {
        QStringList definitions;
        QStringList marks;
        for (const UsdaAscii::Column &c : table.columns) {
            QString type;
            switch (c.kind) {
            case UsdaAscii::ColumnKind::Text:
            case UsdaAscii::ColumnKind::Code:
            case UsdaAscii::ColumnKind::Date:
                type = QStringLiteral("VARCHAR(%1) COLLATE CXNOCASE").arg(c.size);
                break;
            case UsdaAscii::ColumnKind::Whole: type = QStringLiteral("INTEGER"); break;
            case UsdaAscii::ColumnKind::Real:
            case UsdaAscii::ColumnKind::Single: type = QStringLiteral("DOUBLE"); break;
            }
            definitions << QStringLiteral("\"%1\" %2").arg(QLatin1String(c.name), type);
            marks << QStringLiteral("?");
        }
        exec(QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(QLatin1String(table.name), definitions.join(QLatin1Char(','))).toUtf8());
        sqlite3_finalize(insert_);
        insert_ = nullptr;
        const QByteArray sql =
            QStringLiteral("INSERT INTO \"%1\" VALUES (%2)").arg(QLatin1String(table.name), marks.join(QLatin1Char(','))).toUtf8();
        if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &insert_, nullptr) != SQLITE_OK)
            fail(QString::fromUtf8(sql));
    }

    void Insert(const QVector<JetValues::Stored> &values)
    {
        for (int k = 0; k < values.size(); ++k) {
            const JetValues::Stored &v = values.at(k);
            switch (v.kind) {
            case JetValues::Stored::Integer: sqlite3_bind_int64(insert_, k + 1, v.i); break;
            case JetValues::Stored::Real: sqlite3_bind_double(insert_, k + 1, v.d); break;
            case JetValues::Stored::Text: {
                const QByteArray b = v.text.toUtf8();
                sqlite3_bind_text(insert_, k + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: sqlite3_bind_null(insert_, k + 1); break;
            }
        }
        const int rc = sqlite3_step(insert_);
        sqlite3_reset(insert_);
        if (rc != SQLITE_DONE)
            fail(QStringLiteral("a row of ") + QString::fromUtf8(sqlite3_sql(insert_)).section(QLatin1Char('"'), 1, 1));
    }

    void Commit() { exec("COMMIT"); }

private:
    void exec(const QByteArray &sql)
    {
        if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(QString::fromUtf8(sql));
    }
    [[noreturn]] void fail(const QString &what)
    {
        const QString reason = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        throw CxError(CxErr::DeviceIOError, QStringLiteral("Unable to load the release's tables (") + what +
                                                QStringLiteral("): ") + reason);
    }

    sqlite3 *db_ = nullptr;
    sqlite3_stmt *insert_ = nullptr;
};

// A table file opened for the reader, which reads in pieces of its own, so the
// file needs no buffer beneath.
void openTable(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("Unable to read ") + file.fileName() +
                                                      QStringLiteral("."));
}

} // namespace

UsdaAsciiRelease::UsdaAsciiRelease(const QString &folder) : folder_(folder)
{
    // Every file is surveyed before anything is made, so a missing, empty or
    // endless one leaves nothing; none is held in memory whole.
    QVector<UsdaAscii::Survey> surveys;
    QStringList paths;
    for (const UsdaAscii::Table &table : UsdaAscii::Tables()) {
        const QString name = QLatin1String(table.file);
        const QString path = GlobalX::LocateNamedFile(folder, name);
        if (path.isEmpty())
            throw CxError(UsdaAscii::MissingFileNumber,
                          QStringLiteral("The release's table ") + name + QStringLiteral(" is missing from ") + folder +
                              QStringLiteral("."));
        QFile file(path);
        openTable(file);
        surveys << UsdaAscii::SurveyTable(file, path);
        // A table without rows would let the import empty the database's
        // values or measures and then find nothing to put in their place.
        if (surveys.last().blank)
            throw CxError(UsdaAscii::EmptyFileNumber,
                          QStringLiteral("The release's table ") + path + QStringLiteral(" is empty."));
        paths << path;
    }

    const QString temporary = Win32API::TempFolder();
    if (temporary.isEmpty())
        throw CxError(CxErr::PathNotFound,
                      QStringLiteral("Unable to load the release's tables: there is no temporary folder."));
    {
        // A folder of our own making, created exclusively in the user's own
        // folder, holding one file named after the release's folder: the
        // import names its source by the file's base name.
        QTemporaryDir reserved(temporary + QStringLiteral("usda-XXXXXX"));
        reserved.setAutoRemove(false);
        if (!reserved.isValid())
            throw CxError(CxErr::PathFileAccessError,
                          QStringLiteral("Unable to create a folder in ") + temporary + QStringLiteral("."));
        scratch_ = reserved.path();
        QString base = QFileInfo(QDir::cleanPath(folder_)).fileName();
        if (base.isEmpty())
            base = QStringLiteral("release");
        path_ = scratch_ + QLatin1Char('/') + base + QStringLiteral(".db");
        QFile created(path_);
        if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            QDir(scratch_).removeRecursively();
            scratch_.clear();
            path_.clear();
            throw CxError(CxErr::PathFileAccessError,
                          QStringLiteral("Unable to create a file in ") + temporary + QStringLiteral("."));
        }
    }
    try {
        {
            Loader loader(path_);
            for (qsizetype t = 0; t < UsdaAscii::Tables().size(); ++t) {
                const UsdaAscii::Table &table = UsdaAscii::Tables().at(t);
                loader.Create(table);
                QFile file(paths.at(t));
                openTable(file);
                UsdaAscii::ReadTable(file, surveys.at(t), table, paths.at(t),
                                     [&loader](const QVector<JetValues::Stored> &row) { loader.Insert(row); });
            }
            loader.Commit();
        }
        database_ = DAODBEngine::OpenDatabase(path_, false, true);
    } catch (...) {
        database_.reset();
        removeScratch();
        throw;
    }
}

UsdaAsciiRelease::~UsdaAsciiRelease()
{
    try {
        Close();
    } catch (...) {
        // Nothing may leave a destructor; the file is removed below whatever the close said.
    }
    removeScratch();
}

void UsdaAsciiRelease::removeScratch()
{
    if (!path_.isEmpty())
        QFile::remove(path_);
    if (!scratch_.isEmpty())
        QDir(scratch_).removeRecursively();
    path_.clear();
    scratch_.clear();
}

void UsdaAsciiRelease::Close()
{
    if (database_) {
        auto db = std::move(database_);
        if (db->IsOpen())
            db->CloseDB();
    }
    removeScratch();
}
