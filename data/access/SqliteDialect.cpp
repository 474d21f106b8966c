// The SQLite dialect: the rule table the translator writes SQLite by, the types a
// field is declared with, and what SQLite's result codes and words mean to callers.
#include "data/access/SqliteDialect.h"

#include "data/access/DaoErrors.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace JetSql {

// Writes the layer's SQL for SQLite and turns SQLite's failures back into engine errors. The rule
// table built here serves the translator, column defaults and the Dialect methods, which reach it
// through Rules(). Declared types go out through DeclaredType and come back through
// FieldFromDeclaredType, so the two must agree on their words. Field rules become triggers whose
// message, made by RuleMessage, carries an error number that RaiseStatementError unpacks when the
// statement fails. Apart from constant tables and two objects built on first use, nothing here
// keeps state.
const Dialect &SqliteDialect()
{
    static const Dialect d = [] {
        Dialect x;
        x.name = QStringLiteral("SQLite");
        x.joinFunction = QStringLiteral("cx_jetjoin");
        x.rightJoinAsLeft = true;
        // Keys are a function's lower-case name and its argument count, so mid/2 and mid/3 have
        // templates of their own; $1 to $3 stand for the arguments. The cx_ names are not SQLite's
        // and must be registered on the connection that runs the text. int and fix differ below
        // zero: for -2.5, floor gives -3 while the plain cast cuts to -2. The date parts are cast
        // because strftime returns text: month 7 comes back as '07'.
        x.functions = {
            {QStringLiteral("isnull/1"), QStringLiteral("(($1) IS NULL)")},
            {QStringLiteral("first/1"), QStringLiteral("cx_first($1)")},
            {QStringLiteral("last/1"), QStringLiteral("cx_last($1)")},
            {QStringLiteral("now/0"), QStringLiteral("cx_now()")},
            {QStringLiteral("date/0"), QStringLiteral("cx_today()")},
            {QStringLiteral("time/0"), QStringLiteral("cx_time()")},
            {QStringLiteral("genguid/0"), QStringLiteral("cx_genguid()")},
            {QStringLiteral("nz/1"), QStringLiteral("COALESCE($1,'')")},
            {QStringLiteral("nz/2"), QStringLiteral("COALESCE($1,$2)")},
            {QStringLiteral("iif/3"), QStringLiteral("(CASE WHEN $1 THEN $2 ELSE $3 END)")},
            {QStringLiteral("ucase/1"), QStringLiteral("cx_upper($1)")},
            {QStringLiteral("lcase/1"), QStringLiteral("cx_lower($1)")},
            {QStringLiteral("len/1"), QStringLiteral("length($1)")},
            {QStringLiteral("mid/2"), QStringLiteral("substr($1,$2)")},
            {QStringLiteral("mid/3"), QStringLiteral("substr($1,$2,$3)")},
            {QStringLiteral("left/2"), QStringLiteral("substr($1,1,$2)")},
            {QStringLiteral("right/2"), QStringLiteral("cx_right($1,$2)")},
            {QStringLiteral("instr/2"), QStringLiteral("cx_instr(1,$1,$2)")},
            {QStringLiteral("instr/3"), QStringLiteral("cx_instr($1,$2,$3)")},
            {QStringLiteral("val/1"), QStringLiteral("cx_val($1)")},
            {QStringLiteral("cstr/1"), QStringLiteral("CAST($1 AS TEXT)")},
            {QStringLiteral("clng/1"), QStringLiteral("CAST(round($1) AS INTEGER)")},
            {QStringLiteral("cint/1"), QStringLiteral("CAST(round($1) AS INTEGER)")},
            {QStringLiteral("cdbl/1"), QStringLiteral("CAST($1 AS REAL)")},
            {QStringLiteral("csng/1"), QStringLiteral("CAST($1 AS REAL)")},
            {QStringLiteral("int/1"), QStringLiteral("CAST(floor($1) AS INTEGER)")},
            {QStringLiteral("fix/1"), QStringLiteral("CAST($1 AS INTEGER)")},
            {QStringLiteral("year/1"), QStringLiteral("CAST(strftime('%Y',$1) AS INTEGER)")},
            {QStringLiteral("month/1"), QStringLiteral("CAST(strftime('%m',$1) AS INTEGER)")},
            {QStringLiteral("day/1"), QStringLiteral("CAST(strftime('%d',$1) AS INTEGER)")},
        };
        return x;
    }();
    return d;
}

} // namespace JetSql

namespace SqliteEngine {

namespace {

QString q(const QString &name)
{
    return JetSql::QuoteIdentifier(name);
}

// The name a "no such table" message gives, without its schema.
QString unqualified(QString name)
{
    // The last dot counts, so "cxdb1.Orders" becomes "Orders"; a name without a dot is returned as
    // it is.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name = name.mid(dot + 1);
    return name;
}

// SQLite puts the object after the first colon and space: "NOT NULL constraint failed:
// Orders.Name" gives "Orders.Name". A message without that mark comes back whole, so the error
// still has a text.
QString afterColon(const QString &msg)
{
    const int c = msg.indexOf(QLatin1String(": "));
    return c >= 0 ? msg.mid(c + 2).trimmed() : msg;
}

// What a result code means, where the code alone says it.
enum class Named { Nothing, File, FileAndMessage, Message, OneParameter };
// One row of the table below: a primary result code, the engine error it becomes, and which
// arguments that error's text is given. Extended codes do not belong here, since errorOfCode
// compares only the low byte.
struct CodeAnswer {
    int code;
    int32_t number;
    Named named;
};

// clang-format off
const CodeAnswer kResultCodes[] = {
    {SQLITE_READONLY, DaoErr::ReadOnly,           Named::Nothing},
    {SQLITE_NOTADB,   DaoErr::UnrecognisedFormat, Named::File},
    {SQLITE_CORRUPT,  DaoErr::Corrupt,            Named::FileAndMessage},
    {SQLITE_CANTOPEN, DaoErr::CannotOpenFile,     Named::File},
    {SQLITE_PERM,     DaoErr::CannotOpenFile,     Named::File},
    {SQLITE_AUTH,     DaoErr::CannotOpenFile,     Named::File},
    {SQLITE_FULL,     DaoErr::DiskFull,           Named::Nothing},
    {SQLITE_IOERR,    DaoErr::DiskError,          Named::Message},
    {SQLITE_MISMATCH, DaoErr::ConversionError,    Named::Nothing},
    {SQLITE_RANGE,    DaoErr::TooFewParameters,   Named::OneParameter},
    {SQLITE_TOOBIG,   DaoErr::ResourcesExceeded,  Named::Nothing},
    {SQLITE_NOMEM,    DaoErr::ResourcesExceeded,  Named::Nothing},
};
// clang-format on

// A busy file (another process holds it) and a locked one (a statement of this
// process still reads what is to change) are one answer, which the work decides:
// what was to be opened or read cannot be, naming the file, as a held file is
// refused at its open; a write is locked out (a row-level error, which a
// statement run without failing on errors skips); a change of a table's
// declaration finds the table in use, which the upgrade offers to retry.
CxError busyAnswer(BusyMeans work, const std::function<QString()> &file, const QString &statement)
{
    // The file's name comes from a callback, which is called only in the branch that shows it; the
    // write and schema answers never ask for it.
    switch (work) {
    case BusyMeans::OpenFile:
    case BusyMeans::Read:
        return DaoErrors::Make(DaoErr::CannotOpenFile, {file()});
    case BusyMeans::Schema:
        return DaoErrors::Make(DaoErr::TableLocked, {statement});
    case BusyMeans::Write:
        break;
    }
    return DaoErrors::Make(DaoErr::Locked);
}

// Answers from the result code alone where it can; an empty result means that the code says too
// little and the caller must read the message.
std::optional<CxError> errorOfCode(int code, const QString &message, BusyMeans work, const std::function<QString()> &file,
                                   const QString &statement)
{
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_NOTNULL is 1299, and
    // 1299 & 0xff is 19, SQLITE_CONSTRAINT. Busy and locked variants are thereby caught with their
    // plain forms.
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return busyAnswer(work, file, statement);
    // The kinds of constraint are told apart by the full code, so this needs extended result
    // codes; with a plain 19 both tests below fail and the answer is DuplicateKey.
    if (primary == SQLITE_CONSTRAINT) {
        if (code == SQLITE_CONSTRAINT_NOTNULL)
            return DaoErrors::Make(DaoErr::RequiredField, {afterColon(message)});
        // The same text fills both arguments. There is no third one, which is where a rule kept by
        // a trigger may carry a text of its own.
        if (code == SQLITE_CONSTRAINT_CHECK)
            return DaoErrors::Make(DaoErr::ValidationRule, {afterColon(message), afterColon(message)});
        return DaoErrors::Make(DaoErr::DuplicateKey);
    }
    for (const CodeAnswer &a : kResultCodes) {
        if (a.code != primary)
            continue;
        switch (a.named) {
        case Named::Nothing: return DaoErrors::Make(a.number);
        case Named::File: return DaoErrors::Make(a.number, {file()});
        case Named::FileAndMessage: return DaoErrors::Make(a.number, {file()}, message);
        case Named::Message: return DaoErrors::Make(a.number, {}, message);
        case Named::OneParameter: return DaoErrors::Make(a.number, {QStringLiteral("1")});
        }
    }
    // SQLITE_ERROR ends here, as it has no row in the table: it covers missing tables, missing
    // columns and bad syntax alike, which only the message tells apart.
    return std::nullopt;
}

} // namespace

const Dialect &Dialect::Get()
{
    static const Dialect d;
    return d;
}

const JetSql::Dialect &Dialect::Rules() const
{
    return JetSql::SqliteDialect();
}

QString Dialect::DeclaredType(const FieldSchema &field) const
{
    // The qualification matters: a bare DeclaredType would find this method first and call itself
    // without end.
    return SqliteEngine::DeclaredType(field);
}

QString Dialect::Parameter(int n) const
{
    return Rules().Parameter(n);
}

QString Dialect::RowIdentity() const
{
    // Of the engine's three names for it, the one a table is least likely to
    // declare as a column of its own: a declared column takes the name over, and
    // the program's tables include one with a column "RowID".
    return QStringLiteral("_rowid_");
}

// Names a column as a rule's condition must see it: within a trigger, NEW is the row about to be
// written, so the condition tests the incoming value and not the stored one.
QString Dialect::CheckedColumn(const QString &name) const
{
    return QStringLiteral("NEW.") + Name(name);
}

// Builds one insert and one update trigger for the table, each holding one SELECT per rule in the
// order given, so the first broken rule is the one reported. The result is two statements in one
// text, and preparing it as a single statement would compile only the first. The schema goes in as
// it stands, while table and field names pass through Name.
QString Dialect::RuleTriggers(const QString &schema, const QString &table, const std::vector<FieldRules::Rule> &rules) const
{
    if (rules.empty())
        return {};
    QString ins, upd;
    for (const FieldRules::Rule &r : rules) {
        const QString message = RuleMessage(r.error, r.arguments);
        // The SELECT has no table, so it yields its one row, and thereby raises, only when the
        // condition is false. A condition that comes out NULL passes, since NOT NULL is still
        // NULL. Filling both places in one arg call keeps a "%1" inside a rule's text from being
        // taken for a place to fill.
        ins += QStringLiteral("SELECT RAISE(ABORT, %1) WHERE NOT (%2);").arg(message, r.condition);
        // An update answers for the values it changes; rows stored before a rule
        // was set keep their other values.
        upd += QStringLiteral("SELECT RAISE(ABORT, %1) WHERE NEW.%2 IS NOT OLD.%2 AND NOT (%3);")
                   .arg(message, Name(r.field), r.condition);
    }
    // A plain CREATE fails if the trigger is already there, so changed rules need DropRuleTriggers
    // first. The table after ON carries no schema because SQLite looks for it in the trigger's
    // own.
    return QStringLiteral("CREATE TRIGGER %1.%2 BEFORE INSERT ON %3 BEGIN %4 END;"
                          "CREATE TRIGGER %1.%5 BEFORE UPDATE ON %3 BEGIN %6 END;")
        .arg(schema, Name(table + QStringLiteral("$cxins")), Name(table), ins, Name(table + QStringLiteral("$cxupd")), upd);
}

// The two names must match those RuleTriggers makes. IF EXISTS lets this run on a table without
// rules, for which no triggers were written.
QString Dialect::DropRuleTriggers(const QString &schema, const QString &table) const
{
    return QStringLiteral("DROP TRIGGER IF EXISTS %1.%2; DROP TRIGGER IF EXISTS %1.%3")
        .arg(schema, Name(table + QStringLiteral("$cxins")), Name(table + QStringLiteral("$cxupd")));
}

QString Dialect::IntegerType() const
{
    return QStringLiteral("INTEGER");
}

QString Dialect::TextType(bool ignoreCase) const
{
    // Without a collation SQLite compares text byte by byte, so case counts.
    return ignoreCase ? QStringLiteral("TEXT COLLATE ") + ProgramCollation() : QStringLiteral("TEXT");
}

// Only the number of columns is used: with no column list, SQLite assigns values by position, so
// the list must cover the table's columns in their declared order and may not be empty. Parameters
// count from 1. A row that clashes on a unique key is deleted and the new one inserted, so values
// not supplied anew are lost.
QString Dialect::Replace(const QString &table, const QStringList &columns) const
{
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << Parameter(i + 1);
    return QStringLiteral("INSERT OR REPLACE INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(',')));
}

// SQLite takes only an affinity from these words and does not enforce the lengths; they are there
// for FieldFromDeclaredType to read back. Changing a word here means checking the tests there.
// Numeric and Decimal share one word, which reads back as Double.
QString DeclaredType(const FieldSchema &f)
{
    switch (f.type) {
    case DaoType::Boolean: return QStringLiteral("BIT");
    case DaoType::Byte: return QStringLiteral("TINYINT");
    case DaoType::Integer: return QStringLiteral("SMALLINT");
    case DaoType::Long: return QStringLiteral("INTEGER");
    case DaoType::Currency: return QStringLiteral("CURRENCY");
    case DaoType::Single: return QStringLiteral("SINGLE");
    case DaoType::Double: return QStringLiteral("DOUBLE");
    case DaoType::Date: return QStringLiteral("DATETIME");
    case DaoType::Binary: return QStringLiteral("VARBINARY(%1)").arg(f.EffectiveSize());
    case DaoType::Text: return QStringLiteral("VARCHAR(%1)").arg(f.EffectiveSize());
    case DaoType::LongBinary: return QStringLiteral("LONGBINARY");
    case DaoType::Memo: return QStringLiteral("LONGTEXT");
    case DaoType::GUID: return QStringLiteral("GUID");
    case DaoType::BigInt: return QStringLiteral("BIGINT");
    case DaoType::Numeric:
    case DaoType::Decimal: return QStringLiteral("DECIMAL");
    default: DaoErrors::Raise(DaoErr::BadFieldType);
    }
}

// Reads a declared type back into a field, including words that DeclaredType never writes. The
// first test that fits decides, so the narrow ones must stay ahead of the broad ones.
FieldSchema FieldFromDeclaredType(const QString &name, const QString &declaredIn)
{
    FieldSchema f;
    f.name = name;
    // A declared type says nothing about empty strings, so they are taken as allowed.
    f.allowZeroLength = true;
    const QString d = declaredIn.trimmed().toUpper();
    static const QRegularExpression sizeRe(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = sizeRe.match(d);
    // Only the first number in the brackets counts: "VARCHAR( 50 )" gives 50 and "DECIMAL(10,2)"
    // gives 10. No number, or one too large for an int, gives 0, which the tests below treat as no
    // size.
    const int size = m.hasMatch() ? m.captured(1).toInt() : 0;
    // SQLite allows a column without any type, as a view's computed columns often are.
    if (d.isEmpty()) {
        f.type = DaoType::Text;
    } else if (d.startsWith(QLatin1String("BIT")) || d.contains(QLatin1String("BOOL")) || d.contains(QLatin1String("YESNO"))) {
        f.type = DaoType::Boolean;
    } else if (d.startsWith(QLatin1String("TINYINT")) || d == QLatin1String("BYTE")) {
        f.type = DaoType::Byte;
    } else if (d.startsWith(QLatin1String("SMALLINT")) || d == QLatin1String("SHORT")) {
        f.type = DaoType::Integer;
    } else if (d.startsWith(QLatin1String("BIGINT"))) {
        // TINYINT, SMALLINT and BIGINT must all be tested before the next branch, which takes any
        // word containing INT and would make them Long.
        f.type = DaoType::BigInt;
    } else if (d.contains(QLatin1String("INT")) || d == QLatin1String("LONG") || d == QLatin1String("COUNTER")) {
        f.type = DaoType::Long;
    } else if (d.startsWith(QLatin1String("CURRENCY")) || d.startsWith(QLatin1String("MONEY"))) {
        f.type = DaoType::Currency;
    } else if (d == QLatin1String("SINGLE")) {
        f.type = DaoType::Single;
    } else if (d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) || d.contains(QLatin1String("DOUB")) ||
               d.startsWith(QLatin1String("NUMERIC")) || d.startsWith(QLatin1String("DECIMAL"))) {
        f.type = DaoType::Double;
    } else if (d.contains(QLatin1String("DATE")) || d.contains(QLatin1String("TIME"))) {
        f.type = DaoType::Date;
    } else if (d.startsWith(QLatin1String("GUID")) || d.startsWith(QLatin1String("UNIQUEIDENTIFIER"))) {
        // The size decides for BINARY: "BINARY(16)" is a Binary of 16, a bare "BINARY" goes on to
        // the next branch as LongBinary. VARBINARY is Binary either way, with size 0 when none is
        // given.
        f.type = DaoType::GUID;
    } else if (d.startsWith(QLatin1String("VARBINARY")) || (d.startsWith(QLatin1String("BINARY")) && size > 0)) {
        f.type = DaoType::Binary;
        f.size = size;
    } else if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("BINARY")) || d.contains(QLatin1String("OLE"))) {
        // Text needs a size to be Text: "VARCHAR(50)" gives a Text of 50, while a bare "VARCHAR"
        // or "TEXT" falls through to Memo.
        f.type = DaoType::LongBinary;
    } else if ((d.contains(QLatin1String("CHAR")) || d.startsWith(QLatin1String("TEXT"))) && size > 0) {
        f.type = DaoType::Text;
        f.size = size;
    } else {
        f.type = DaoType::Memo; // TEXT, CLOB, LONGTEXT, MEMO: text of any length
    }
    return f;
}

// Gives one column's part of a CREATE TABLE. The collation is inserted as it stands and applies to
// text fields only.
QString ColumnDefinition(const FieldSchema &f, const QString &collation)
{
    if (f.IsAutoIncrement()) {
        if (f.type != DaoType::Long)
            DaoErrors::Raise(DaoErr::BadFieldType);
        // SQLite accepts AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY,
        // which then is the row's own identity. The key is thus set here, and the table's
        // statement must not declare a second one. Returning now also leaves out any default.
        return q(f.name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    QString def = q(f.name) + QLatin1Char(' ') + DeclaredType(f);
    if (DaoType::IsText(f.type))
        def += QStringLiteral(" COLLATE ") + collation;
    // SQLite requires brackets around a default that is more than a literal, such as the call
    // cx_now(). A default of blanks counts as none.
    if (!f.defaultValue.trimmed().isEmpty())
        def += QStringLiteral(" DEFAULT (") + JetSql::DefaultExpression(f.DefaultExpression(), JetSql::SqliteDialect()) +
               QLatin1Char(')');
    return def;
}

// Packs an error into the text a trigger raises: 3049 with "a:b" and "c" becomes cx:3049:a:b, the
// separator 0x1f, then c. The reader splits the number off at the first colon, so later colons
// belong to the arguments. These are appended after arg has run, so a "%1" in them stays as it is.
QString RuleMessage(int32_t number, const QStringList &arguments)
{
    return JetSql::Quote(QStringLiteral("cx:%1:").arg(number) + arguments.join(QChar(0x1f)));
}

std::optional<CxError> ErrorOfCode(int code, const QString &message, BusyMeans work, const std::function<QString()> &file)
{
    // No statement is at hand here, so a busy Schema answer carries an empty text.
    return errorOfCode(code, message, work, file, QString());
}

void RaiseStatementError(int code, const QString &message, BusyMeans work, const std::function<QString()> &file,
                         const QString &sql, const QString &shownAs)
{
    // Rules kept by the layer's triggers name their error (RuleMessage).
    const int cx = message.indexOf(QLatin1String("cx:"));
    // This must come before the result code is looked at: RAISE(ABORT) fails with a constraint
    // code, which errorOfCode would answer as DuplicateKey.
    if (cx >= 0) {
        const QString body = message.mid(cx + 3);
        const int colon = body.indexOf(QLatin1Char(':'));
        bool ok = false;
        // With no colon the position is -1 and left returns the whole text, so a bare number is
        // still read. Anything that is not a number leaves the message to the tests below.
        const int number = body.left(colon).toInt(&ok);
        if (ok) {
            const QStringList args = colon >= 0 ? body.mid(colon + 1).split(QChar(0x1f)) : QStringList();
            // A rule with a text of its own shows that text.
            if (number == DaoErr::ValidationRule && args.size() > 2 && !args[2].isEmpty())
                throw CxError(number, args[2], DaoErrors::Source());
            DaoErrors::Raise(number, args);
        }
    }
    if (auto e = errorOfCode(code, message, work, file, sql))
        throw *e;
    if (message.startsWith(QLatin1String("no such table: ")))
        DaoErrors::Raise(DaoErr::TableNotFound, {unqualified(afterColon(message))});
    // Jet takes a name it does not know for a parameter without a value, hence this error for a
    // missing column; the added text names the column.
    if (message.startsWith(QLatin1String("no such column: ")))
        DaoErrors::Raise(DaoErr::TooFewParameters, {QStringLiteral("1")},
                         QStringLiteral("(No field '%1'.)").arg(afterColon(message)));
    if (message.startsWith(QLatin1String("table ")) && message.endsWith(QLatin1String("already exists"))) {
        // Cuts away "table " (6 characters) and " already exists" (15): from the 29 characters of
        // table "Orders" already exists, the 8 in the middle remain, and then lose their quotes.
        QString name = message.mid(6, message.size() - 6 - 15).trimmed();
        name.remove(QLatin1Char('"'));
        DaoErrors::Raise(DaoErr::TableExists, {unqualified(name)});
    }
    if (message.startsWith(QLatin1String("duplicate column name")))
        DaoErrors::Raise(DaoErr::FieldDefinedTwice);
    if (message.startsWith(QLatin1String("no such function: ")))
        DaoErrors::Raise(DaoErr::UndefinedFunction, {afterColon(message)});
    if (message.startsWith(QLatin1String("too many attached databases")))
        DaoErrors::Raise(DaoErr::TooManyDatabases);
    // Whatever no test recognised ends as a syntax error, with at most 200 characters of the
    // statement and SQLite's own message beside it.
    DaoErrors::Raise(DaoErr::SyntaxError, {(shownAs.isEmpty() ? sql : shownAs).left(200)}, QStringLiteral("(%1)").arg(message));
}

} // namespace SqliteEngine
