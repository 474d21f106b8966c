// Jet's table statements, read token by token with the translator's tokenizer.
// Type names follow Jet's list and its synonyms; a TEXT without a size is a
// 255-character Text field, as DAO makes it. Each statement ends in the same
// EngineDriver call the table definitions make (CreateTable, CreateIndex, ...),
// which checks the declaration as it does for them.
#include "data/access/JetDdl.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/TransactionScope.h"

#include <QHash>

namespace JetDdl {

namespace {

using JetSql::Tok;
using JetSql::Token;

// What a type word stands for. A "(n)" is read only behind a word marked sized; after another, as
// in "LONG(4)" or "DECIMAL(10,2)", the bracket is no field option and the definition ends in the
// field syntax error. A counter is a Long that also gets the AutoNumber attribute.
struct TypeName {
    int32_t type;
    bool sized;   // takes "(n)"
    bool counter; // an AutoNumber
};

// The keys are in capitals, so a lookup passes its word through toUpper() first. The table is
// built on the first call and then stays, which is why fieldDefinition can hold an iterator into
// it while it reads on.
const QHash<QString, TypeName> &typeNames()
{
    static const QHash<QString, TypeName> names = {
        {QStringLiteral("BIT"), {DaoType::Boolean, false, false}},
        {QStringLiteral("BOOLEAN"), {DaoType::Boolean, false, false}},
        {QStringLiteral("LOGICAL"), {DaoType::Boolean, false, false}},
        {QStringLiteral("LOGICAL1"), {DaoType::Boolean, false, false}},
        {QStringLiteral("YESNO"), {DaoType::Boolean, false, false}},
        {QStringLiteral("BYTE"), {DaoType::Byte, false, false}},
        {QStringLiteral("TINYINT"), {DaoType::Byte, false, false}},
        {QStringLiteral("INTEGER1"), {DaoType::Byte, false, false}},
        {QStringLiteral("SHORT"), {DaoType::Integer, false, false}},
        {QStringLiteral("SMALLINT"), {DaoType::Integer, false, false}},
        {QStringLiteral("INTEGER2"), {DaoType::Integer, false, false}},
        {QStringLiteral("LONG"), {DaoType::Long, false, false}},
        {QStringLiteral("INT"), {DaoType::Long, false, false}},
        {QStringLiteral("INTEGER"), {DaoType::Long, false, false}},
        {QStringLiteral("INTEGER4"), {DaoType::Long, false, false}},
        {QStringLiteral("COUNTER"), {DaoType::Long, false, true}},
        {QStringLiteral("AUTOINCREMENT"), {DaoType::Long, false, true}},
        {QStringLiteral("IDENTITY"), {DaoType::Long, false, true}},
        {QStringLiteral("CURRENCY"), {DaoType::Currency, false, false}},
        {QStringLiteral("MONEY"), {DaoType::Currency, false, false}},
        {QStringLiteral("SINGLE"), {DaoType::Single, false, false}},
        {QStringLiteral("REAL"), {DaoType::Single, false, false}},
        {QStringLiteral("FLOAT4"), {DaoType::Single, false, false}},
        {QStringLiteral("IEEESINGLE"), {DaoType::Single, false, false}},
        {QStringLiteral("DOUBLE"), {DaoType::Double, false, false}},
        {QStringLiteral("FLOAT"), {DaoType::Double, false, false}},
        {QStringLiteral("FLOAT8"), {DaoType::Double, false, false}},
        {QStringLiteral("IEEEDOUBLE"), {DaoType::Double, false, false}},
        {QStringLiteral("NUMBER"), {DaoType::Double, false, false}},
        {QStringLiteral("DATETIME"), {DaoType::Date, false, false}},
        {QStringLiteral("DATE"), {DaoType::Date, false, false}},
        {QStringLiteral("TIME"), {DaoType::Date, false, false}},
        {QStringLiteral("TIMESTAMP"), {DaoType::Date, false, false}},
        {QStringLiteral("BINARY"), {DaoType::Binary, true, false}},
        {QStringLiteral("VARBINARY"), {DaoType::Binary, true, false}},
        {QStringLiteral("TEXT"), {DaoType::Text, true, false}},
        {QStringLiteral("CHAR"), {DaoType::Text, true, false}},
        {QStringLiteral("CHARACTER"), {DaoType::Text, true, false}},
        {QStringLiteral("VARCHAR"), {DaoType::Text, true, false}},
        {QStringLiteral("NCHAR"), {DaoType::Text, true, false}},
        {QStringLiteral("NVARCHAR"), {DaoType::Text, true, false}},
        {QStringLiteral("STRING"), {DaoType::Text, true, false}},
        {QStringLiteral("ALPHANUMERIC"), {DaoType::Text, true, false}},
        {QStringLiteral("MEMO"), {DaoType::Memo, false, false}},
        {QStringLiteral("LONGTEXT"), {DaoType::Memo, false, false}},
        {QStringLiteral("LONGCHAR"), {DaoType::Memo, false, false}},
        {QStringLiteral("NOTE"), {DaoType::Memo, false, false}},
        {QStringLiteral("NTEXT"), {DaoType::Memo, false, false}},
        {QStringLiteral("LONGBINARY"), {DaoType::LongBinary, false, false}},
        {QStringLiteral("OLEOBJECT"), {DaoType::LongBinary, false, false}},
        {QStringLiteral("GENERAL"), {DaoType::LongBinary, false, false}},
        {QStringLiteral("IMAGE"), {DaoType::LongBinary, false, false}},
        {QStringLiteral("GUID"), {DaoType::GUID, false, false}},
        {QStringLiteral("UNIQUEIDENTIFIER"), {DaoType::GUID, false, false}},
        {QStringLiteral("DECIMAL"), {DaoType::Decimal, false, false}},
        {QStringLiteral("NUMERIC"), {DaoType::Decimal, false, false}},
        {QStringLiteral("DEC"), {DaoType::Decimal, false, false}},
    };
    return names;
}

// Turns down a statement that reads correctly but asks for something the layer does not keep; one
// that cannot be read goes through Reader::fail instead. It does not return, so a branch can end
// with it.
[[noreturn]] void refuse(const QString &what)
{
    DaoErrors::Raise(DaoErr::NotSupported, {}, QStringLiteral("(%1)").arg(what));
}

// The significant tokens of a statement and a cursor over them; each reading
// step raises the syntax error of the statement being read.
class Reader {
public:
    // Spaces are dropped here so that the grammar functions see neighbours directly: peek(1) is
    // the next word, not a blank. The whole text is tokenized first, so an unclosed quote or
    // bracket raises before a word is read. After the constructor t_ no longer changes, which
    // keeps the references and pointers from next() and peek() valid while the reader lives.
    explicit Reader(const QString &sql)
    {
        for (const Token &t : JetSql::Tokenize(sql))
            if (t.kind != Tok::Space)
                t_.push_back(t);
        // One closing semicolon is Jet's; a second statement never rides along.
        if (!t_.empty() && isOp(t_.back(), ";"))
            t_.pop_back();
        // Only one closing semicolon was taken off, so "DROP TABLE A; DROP TABLE B" raises here,
        // and so does a doubled one at the end. A semicolon inside a quoted text or a bracketed
        // name is no operator token and passes.
        for (const Token &t : t_)
            if (isOp(t, ";"))
                DaoErrors::Raise(DaoErr::TrailingCharacters);
    }

    // The error the following steps raise until it is set again. The grammar functions change it
    // as they pass from the statement into a field definition and back, so a failure is reported
    // for the part being read.
    void setError(int32_t error) { error_ = error; }
    [[noreturn]] void fail() const { DaoErrors::Raise(error_); }

    bool atEnd() const { return at_ >= t_.size(); }
    // Null past the end. isWord takes a null as no match, but isOp wants a token, so its callers
    // test for the end first.
    const Token *peek(size_t ahead = 0) const { return at_ + ahead < t_.size() ? &t_[at_ + ahead] : nullptr; }

    // Only a bare word matches. A bracketed [PRIMARY] is a Name token, so it can still name a
    // field or an index.
    static bool isWord(const Token *t, const char *upper)
    {
        return t && t->kind == Tok::Word && t->text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
    }
    static bool isOp(const Token &t, const char *op) { return t.kind == Tok::Op && t.text == QLatin1String(op); }

    // The take steps move the cursor only on a match, so alternatives can be tried one after
    // another from the same place. word() and op() are for a token that has to be there.
    bool takeWord(const char *upper)
    {
        if (!isWord(peek(), upper))
            return false;
        ++at_;
        return true;
    }
    void word(const char *upper)
    {
        if (!takeWord(upper))
            fail();
    }
    bool takeOp(const char *op)
    {
        if (!peek() || !isOp(*peek(), op))
            return false;
        ++at_;
        return true;
    }
    void op(const char *o)
    {
        if (!takeOp(o))
            fail();
    }
    // Reserved words are not refused: the place in the statement already says that a name stands
    // here, so a bare Order is taken as one. A blank name such as "[ ]" is refused.
    QString name()
    {
        const Token *t = peek();
        if (!t || (t->kind != Tok::Word && t->kind != Tok::Name) || t->text.trimmed().isEmpty())
            fail();
        ++at_;
        return t->text;
    }
    const Token &next()
    {
        if (atEnd())
            fail();
        return t_[at_++];
    }
    void end()
    {
        if (!atEnd())
            fail();
    }

    // "(a [ASC|DESC], b ...)"
    QList<IndexColumn> columns()
    {
        QList<IndexColumn> out;
        op("(");
        // The list needs at least one column: "()" fails in name(). ASC is the default order, so
        // the word is read and leaves no mark.
        do {
            IndexColumn c;
            c.name = name();
            if (takeWord("DESC"))
                c.descending = true;
            else
                takeWord("ASC");
            out << c;
        } while (takeOp(","));
        op(")");
        return out;
    }

private:
    std::vector<Token> t_;
    size_t at_ = 0;
    int32_t error_ = DaoErr::SyntaxError;
};

// Sets primary, unique and required together, as WITH PRIMARY does in createIndex, so both ways of
// writing a key give the same declaration. A key without a name is called "PrimaryKey".
IndexSchema primaryKey(const QString &name, const QList<IndexColumn> &columns)
{
    IndexSchema x;
    x.name = name.isEmpty() ? QStringLiteral("PrimaryKey") : name;
    x.columns = columns;
    x.primary = true;
    x.unique = true;
    x.required = true;
    return x;
}

// Unlike a primary key it leaves required alone, and it uses the name as given: where the
// statement has none, the caller must supply one.
IndexSchema uniqueIndex(const QString &name, const QList<IndexColumn> &columns)
{
    IndexSchema x;
    x.name = name;
    x.columns = columns;
    x.unique = true;
    return x;
}

// A default value as the table definitions keep it: Jet text.
QString defaultValue(Reader &r)
{
    // The tokenizer has taken the quotes and "#" off, so they are put back to make Jet text again.
    // #1/2/2024# comes here as 2024-01-02 00:00:00 and goes out between "#" in that ISO form,
    // which the tokenizer also reads.
    const Token &t = r.next();
    switch (t.kind) {
    case Tok::String:
        return JetSql::Quote(t.text);
    case Tok::Number:
        return t.text;
    case Tok::Date:
        return QLatin1Char('#') + t.text + QLatin1Char('#');
    case Tok::Op:
        // "-5" arrives as an operator and a number, so the sign is joined to the number after it.
        // Another operator, or a minus before a name, raises the error set at the time.
        if (JetSql::Token n = r.next(); t.text == QLatin1String("-") && n.kind == Tok::Number)
            return QLatin1Char('-') + n.text;
        r.fail();
    case Tok::Word:
        // A constant word or a function without arguments: True, Null, Now().
        if (r.takeOp("(")) {
            // The closing bracket must follow at once, so a function with arguments is a syntax
            // error here.
            r.op(")");
            return t.text + QStringLiteral("()");
        }
        return t.text;
    default:
        r.fail();
    }
}

// "name type [(size)] [NOT NULL] [DEFAULT v] [WITH COMPRESSION] [CONSTRAINT c PRIMARY KEY | UNIQUE | NOT NULL]"
// A field's own key or unique index goes to indexes.
FieldSchema fieldDefinition(Reader &r, QList<IndexSchema> &indexes)
{
    FieldSchema f;
    f.name = r.name();
    // A bad field name is still the statement's error; from here on a failure is the field's. The
    // callers set their own error again afterwards.
    r.setError(DaoErr::FieldSyntax);
    const Token &typeToken = r.next();
    const auto type = typeNames().constFind(typeToken.text.toUpper());
    // The kind is tested as well as the text, since a bracketed [TEXT] or a quoted 'TEXT' carries
    // the same text as the type word without being one.
    if (typeToken.kind != Tok::Word || type == typeNames().constEnd())
        r.fail();
    f.type = type->type;
    if (type->counter)
        f.attributes |= DaoAttr::AutoIncrField;
    if (type->sized && r.takeOp("(")) {
        const Token &size = r.next();
        bool ok = false;
        const int n = size.text.toInt(&ok);
        // toInt refuses "2.5", so the size is a whole number from 1 up. No upper limit is tested
        // at this point.
        if (size.kind != Tok::Number || !ok || n < 1)
            r.fail();
        f.size = n;
        r.op(")");
    }
    // The options may come in any order, up to the "," or ")" of the table's list or, for ALTER
    // TABLE, the end of the text. The separator is left for the caller to read.
    while (!r.atEnd() && !Reader::isOp(*r.peek(), ",") && !Reader::isOp(*r.peek(), ")")) {
        if (r.takeWord("NOT")) {
            r.word("NULL");
            f.required = true;
        } else if (r.takeWord("NULL")) {
        } else if (r.takeWord("DEFAULT")) {
            f.defaultValue = defaultValue(r);
        } else if (r.takeWord("WITH")) {
            // Compression is read and then dropped: nothing in the field's declaration records it.
            if (!r.takeWord("COMPRESSION"))
                r.word("COMP");
        } else {
            QString constraint;
            if (r.takeWord("CONSTRAINT"))
                constraint = r.name();
            if (r.takeWord("PRIMARY")) {
                r.word("KEY");
                indexes << primaryKey(constraint, {IndexColumn{f.name, false}});
            } else if (r.takeWord("UNIQUE")) {
                // An unnamed unique index takes the field's name: "Code TEXT(10) UNIQUE" makes the
                // index Code, "Code TEXT(10) CONSTRAINT uc UNIQUE" makes uc.
                indexes << uniqueIndex(constraint.isEmpty() ? f.name : constraint, {IndexColumn{f.name, false}});
            } else if (!constraint.isEmpty() && r.takeWord("NOT")) {
                // Reached only behind a constraint name, as a bare NOT was taken at the top of the
                // loop. The name itself is not kept.
                r.word("NULL");
                f.required = true;
            } else if (r.takeWord("REFERENCES")) {
                refuse(QStringLiteral("The database keeps no relationships between tables."));
            } else {
                r.fail();
            }
        }
    }
    return f;
}

// After "CONSTRAINT name": "PRIMARY KEY (...)", "UNIQUE (...)" or "NOT NULL (...)".
// A NOT NULL constraint marks the table's fields Required.
void tableConstraint(Reader &r, const QString &name, TableSchema *table, QList<IndexSchema> &indexes)
{
    // table is null for ALTER TABLE, where no declared fields are at hand to mark; a NOT NULL
    // constraint is then a syntax error.
    if (r.takeWord("PRIMARY")) {
        r.word("KEY");
        indexes << primaryKey(name, r.columns());
    } else if (r.takeWord("UNIQUE")) {
        indexes << uniqueIndex(name, r.columns());
    } else if (table && r.takeWord("NOT")) {
        r.word("NULL");
        for (const IndexColumn &c : r.columns()) {
            // Only the fields read so far are in the table, so the constraint has to come after
            // the fields it names. One that is not there yet raises the bad index field error with
            // its name.
            FieldSchema *f = table->Field(c.name);
            if (!f)
                DaoErrors::Raise(DaoErr::BadIndexField, {c.name});
            f->required = true;
        }
    } else if (r.takeWord("FOREIGN")) {
        refuse(QStringLiteral("The database keeps no relationships between tables."));
    } else {
        r.fail();
    }
}

// Fields and constraints may be mixed in the list. The keys and indexes of both gather in one
// list, in the order written, and are put into the declaration at the end.
Statement createTable(Reader &r)
{
    Statement s;
    s.kind = Statement::CreateTable;
    r.setError(DaoErr::CreateTableSyntax);
    s.table = r.name();
    s.created.name = s.table;
    r.op("(");
    QList<IndexSchema> indexes;
    do {
        r.setError(DaoErr::CreateTableSyntax);
        if (r.takeWord("CONSTRAINT")) {
            const QString name = r.name();
            tableConstraint(r, name, &s.created, indexes);
        } else if (Reader::isWord(r.peek(), "PRIMARY") && Reader::isWord(r.peek(1), "KEY")) {
            // Both words were looked at before this branch was chosen, so a field called Primary
            // with a type of its own is still read as a field.
            tableConstraint(r, QString(), &s.created, indexes);
        } else {
            s.created.fields << fieldDefinition(r, indexes);
        }
        // fieldDefinition has left its own error set; a missing ")" after the last field must be
        // reported as the CREATE TABLE's.
        r.setError(DaoErr::CreateTableSyntax);
    } while (r.takeOp(","));
    r.op(")");
    r.end();
    s.created.indexes = indexes;
    return s;
}

Statement createIndex(Reader &r, bool unique)
{
    Statement s;
    s.kind = Statement::CreateIndex;
    r.setError(DaoErr::CreateIndexSyntax);
    IndexSchema x;
    x.name = r.name();
    r.word("ON");
    s.table = r.name();
    x.columns = r.columns();
    // Set before the WITH options are read, because PRIMARY turns it on for an index declared
    // without UNIQUE.
    x.unique = unique;
    if (r.takeWord("WITH")) {
        // The options follow each other without commas to the end of the text, and there must be
        // at least one: a bare WITH fails on the missing IGNORE.
        do {
            if (r.takeWord("PRIMARY")) {
                x.primary = x.unique = x.required = true;
            } else if (r.takeWord("DISALLOW")) {
                r.word("NULL");
                x.required = true;
            } else {
                r.word("IGNORE");
                r.word("NULL");
                x.ignoreNulls = true;
            }
        } while (!r.atEnd());
    }
    r.end();
    s.indexes << x;
    return s;
}

// Parse has only looked at TABLE or INDEX, so that word is still to be read here.
Statement drop(Reader &r)
{
    Statement s;
    r.setError(DaoErr::DropSyntax);
    if (r.takeWord("TABLE")) {
        s.kind = Statement::DropTable;
        s.table = r.name();
    } else {
        r.word("INDEX");
        s.kind = Statement::DropIndex;
        s.name = r.name();
        r.word("ON");
        s.table = r.name();
    }
    r.end();
    return s;
}

// One change for each statement: fieldDefinition stops at a comma and end() then fails, so "ADD a
// LONG, b LONG" is a syntax error. Keys and unique constraints are indexes to the engine, so ADD
// CONSTRAINT becomes CreateIndex and DROP CONSTRAINT becomes DropIndex.
Statement alterTable(Reader &r)
{
    Statement s;
    r.setError(DaoErr::AlterTableSyntax);
    s.table = r.name();
    if (r.takeWord("ADD")) {
        if (r.takeWord("CONSTRAINT")) {
            s.kind = Statement::CreateIndex;
            const QString name = r.name();
            tableConstraint(r, name, nullptr, s.indexes);
        } else {
            s.kind = Statement::AddField;
            r.takeWord("COLUMN");
            s.field = fieldDefinition(r, s.indexes);
        }
    } else if (r.takeWord("DROP")) {
        if (r.takeWord("CONSTRAINT")) {
            s.kind = Statement::DropIndex;
        } else {
            s.kind = Statement::DropField;
            r.takeWord("COLUMN");
        }
        s.name = r.name();
    } else if (r.takeWord("ALTER")) {
        refuse(QStringLiteral("A field's type and size do not change once it is made."));
    } else {
        r.fail();
    }
    r.setError(DaoErr::AlterTableSyntax);
    r.end();
    return s;
}

} // namespace

// The reader is built before the first word is tested, so a tokenizer error or an inner semicolon
// raises even for a text that would have given nullopt.
std::optional<Statement> Parse(const QString &sql)
{
    Reader r(sql);
    if (r.takeWord("CREATE")) {
        if (r.takeWord("TABLE"))
            return createTable(r);
        const bool unique = r.takeWord("UNIQUE");
        if (r.takeWord("INDEX"))
            return createIndex(r, unique);
        return std::nullopt;
    }
    if (r.takeWord("DROP"))
        return Reader::isWord(r.peek(), "TABLE") || Reader::isWord(r.peek(), "INDEX") ? std::optional(drop(r))
                                                                                      : std::nullopt;
    if (r.takeWord("ALTER")) {
        if (!r.takeWord("TABLE"))
            return std::nullopt;
        return alterTable(r);
    }
    return std::nullopt;
}

void Run(const Statement &s, EngineDriver &engine)
{
    switch (s.kind) {
    case Statement::CreateTable:
        engine.CreateTable(s.created);
        return;
    case Statement::DropTable:
        // Tested here so that a missing table is reported with its name before the engine is asked
        // to drop anything.
        if (!engine.Table(s.table))
            DaoErrors::Raise(DaoErr::TableMissing, {s.table});
        engine.DropTable(s.table);
        return;
    case Statement::DropIndex:
        engine.DropIndex(s.table, s.name);
        return;
    case Statement::DropField:
        engine.DropField(s.table, s.name);
        return;
    case Statement::CreateIndex:
        for (const IndexSchema &x : s.indexes)
            engine.CreateIndex(s.table, x);
        return;
    case Statement::AddField:
        // A field without an index is one engine call and needs no transaction of its own.
        if (s.indexes.isEmpty()) {
            engine.AddField(s.table, s.field);
            return;
        }
        {
            // The field and its index come together or not at all.
            WorkspaceTransactions workspace;
            TransactionScope transaction(workspace);
            engine.AddField(s.table, s.field);
            for (const IndexSchema &x : s.indexes)
                engine.CreateIndex(s.table, x);
            // Comes after the last index: when a CreateIndex throws, the commit is never reached.
            transaction.Commit();
        }
        return;
    }
}

} // namespace JetDdl
