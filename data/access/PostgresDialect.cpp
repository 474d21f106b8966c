// The PostgreSQL dialect: the rule table the translator writes the server's SQL
// by, the types and checks a field is declared with, and what the server's error
// states mean to callers.
#include "data/access/PostgresDialect.h"

#include "data/access/DaoErrors.h"

#include <QRegularExpression>
#include <algorithm>

namespace JetSql {

// Supplies what is particular to PostgreSQL: the rules for writing expressions, the text of column
// definitions and checks, and the turning of server errors into DaoErr numbers. The rule table is
// built once and copied into each PostgresEngine::Dialect, whose Use... methods then adjust it to
// the server at hand. Field and rule information goes out as SQL text, with the error number and
// field name packed into the constraint name. When a check fails, RaiseServerError unpacks that
// name to raise the error the rule stands for.
const Dialect &PostgresDialect()
{
    static const Dialect d = [] {
        Dialect x;
        x.name = QStringLiteral("PostgreSQL");
        // The ~* and ILIKE operators ignore letter case. The end test reverses both sides so that
        // it becomes a start test: 'abc' ending in 'bc' is 'cba' starting with 'cb'.
        x.regexLike = RegexLike{
            .operandCast = QStringLiteral("::text COLLATE %1"),
            .matches = QStringLiteral("~*"),
            .notMatches = QStringLiteral("!~*"),
            .like = QStringLiteral("ILIKE"),
            .notLike = QStringLiteral("NOT ILIKE"),
            .capitals = QStringLiteral("upper(%1)"),
            .contains = QStringLiteral("strpos(%1, %2) > 0"),
            .startsWith = QStringLiteral("starts_with(%1, %2)"),
            .endsWith = QStringLiteral("starts_with(reverse(%1), reverse(%2))"),
            .equals = QStringLiteral("%1 = %2"),
        };
        // The server refuses regular expressions under a nondeterministic collation, such as the
        // one CreateIgnoreCaseCollation makes, so operands are cast under a collation named
        // separately. UseLikeCollation can replace this one.
        x.likeCollation = QStringLiteral("default");
        x.parameterMark = QStringLiteral("$%1");
        x.aliasesKeepCase = true;
        x.booleanPredicates = true;
        // A key is the function's name and argument count, so nz has one entry for each form. Here
        // $1 to $3 stand for the call's arguments, not for bound parameters. last indexes the
        // array by count(*), which fits because array_agg keeps nulls: over 3 rows it takes
        // element 3. int and fix differ below zero: -2.5 gives -3 by floor and -2 by trunc.
        // genguid adds braces to 36 characters, giving the 38 that DeclaredType allows for a GUID.
        x.functions = {
            {QStringLiteral("isnull/1"), QStringLiteral("(($1) IS NULL)")},
            {QStringLiteral("first/1"), QStringLiteral("(array_agg($1))[1]")},
            {QStringLiteral("last/1"), QStringLiteral("(array_agg($1))[count(*)]")},
            {QStringLiteral("now/0"), QStringLiteral("LOCALTIMESTAMP(0)")},
            {QStringLiteral("date/0"), QStringLiteral("CAST(CURRENT_DATE AS timestamp(0))")},
            {QStringLiteral("time/0"), QStringLiteral("LOCALTIME(0)")},
            {QStringLiteral("genguid/0"), QStringLiteral("('{' || upper(gen_random_uuid()::text) || '}')")},
            {QStringLiteral("nz/1"), QStringLiteral("COALESCE($1,'')")},
            {QStringLiteral("nz/2"), QStringLiteral("COALESCE($1,$2)")},
            {QStringLiteral("iif/3"), QStringLiteral("(CASE WHEN $1 THEN $2 ELSE $3 END)")},
            {QStringLiteral("ucase/1"), QStringLiteral("upper($1)")},
            {QStringLiteral("lcase/1"), QStringLiteral("lower($1)")},
            {QStringLiteral("len/1"), QStringLiteral("length($1)")},
            {QStringLiteral("mid/2"), QStringLiteral("substr($1,$2)")},
            {QStringLiteral("mid/3"), QStringLiteral("substr($1,$2,$3)")},
            {QStringLiteral("left/2"), QStringLiteral("left($1,$2)")},
            {QStringLiteral("right/2"), QStringLiteral("right($1,$2)")},
            {QStringLiteral("instr/2"), QStringLiteral("strpos(lower($1),lower($2))")},
            {QStringLiteral("cstr/1"), QStringLiteral("CAST($1 AS text)")},
            {QStringLiteral("clng/1"), QStringLiteral("CAST(round($1) AS integer)")},
            {QStringLiteral("cint/1"), QStringLiteral("CAST(round($1) AS smallint)")},
            {QStringLiteral("cdbl/1"), QStringLiteral("CAST($1 AS double precision)")},
            {QStringLiteral("csng/1"), QStringLiteral("CAST($1 AS real)")},
            {QStringLiteral("int/1"), QStringLiteral("CAST(floor($1) AS integer)")},
            {QStringLiteral("fix/1"), QStringLiteral("CAST(trunc($1) AS integer)")},
            {QStringLiteral("year/1"), QStringLiteral("CAST(EXTRACT(YEAR FROM $1) AS integer)")},
            {QStringLiteral("month/1"), QStringLiteral("CAST(EXTRACT(MONTH FROM $1) AS integer)")},
            {QStringLiteral("day/1"), QStringLiteral("CAST(EXTRACT(DAY FROM $1) AS integer)")},
        };
        return x;
    }();
    return d;
}

} // namespace JetSql

namespace PostgresEngine {

namespace {

// What an error state means, where the state alone says it.
enum class Told { Nothing, Message, OneParameter, Table };
// Holds states that decide the error number by themselves; told picks which details go into the
// message. States that need the table, the constraint or the message text to decide are handled in
// RaiseServerError before this list is searched.
struct StateAnswer {
    const char *state;
    int32_t number;
    Told told;
};

// clang-format off
const StateAnswer kErrorStates[] = {
    {"23505", DaoErr::DuplicateKey,           Told::Nothing},
    {"22001", DaoErr::FieldTooSmall,          Told::Nothing},
    {"22003", DaoErr::NumericOverflow,        Told::Nothing},
    {"22P02", DaoErr::ConversionError,        Told::Nothing},
    {"22007", DaoErr::ConversionError,        Told::Nothing},
    {"22008", DaoErr::ConversionError,        Told::Nothing},
    {"42804", DaoErr::TypeMismatchInCriteria, Told::Message},
    {"42703", DaoErr::TooFewParameters,       Told::OneParameter},
    {"42P07", DaoErr::TableExists,            Told::Table},
    {"42701", DaoErr::FieldDefinedTwice,      Told::Nothing},
    {"25006", DaoErr::ReadOnly,               Told::Nothing},
    // A row another session holds, and a deadlock, are one answer: locked.
    {"55P03", DaoErr::Locked,                 Told::Nothing},
    {"40P01", DaoErr::Locked,                 Told::Nothing},
    {"40001", DaoErr::ChangedByOtherUser,     Told::Nothing},
    {"57014", DaoErr::QueryTimeout,           Told::Message},
};
// clang-format on

QString inBrackets(const QString &text)
{
    return QStringLiteral("(%1)").arg(text);
}

} // namespace

// The shared table is copied, so the changes made by the methods below stay within this object.
Dialect::Dialect() : rules_(JetSql::PostgresDialect()) {}

void Dialect::UseLikeCollation(const QString &collation)
{
    rules_.likeCollation = collation;
}

void Dialect::UsePlainSearch(bool available)
{
    rules_.plainLikeAsSearch = available;
}

// DeclaredType and TextType read this flag at each call, so set it before building column
// definitions; text already handed out does not change.
void Dialect::UseIgnoreCaseCollation(bool available)
{
    ignoreCase_ = available;
}

// Text columns compare without letter case where the server has the collation.
QString Dialect::DeclaredType(const FieldSchema &f) const
{
    // The mapping cannot be fully reversed by FieldFromServerType: Boolean and Byte come back as
    // Integer, a GUID as Text of size 38, and Decimal as Double. The collation is added to Text
    // and Memo only, so GUID columns do not get it.
    const QString collate = ignoreCase_ ? QStringLiteral(" COLLATE ") + IgnoreCaseCollation() : QString();
    switch (f.type) {
    case DaoType::Boolean:
    case DaoType::Byte:
    case DaoType::Integer: return QStringLiteral("smallint");
    case DaoType::Long: return QStringLiteral("integer");
    case DaoType::Currency: return QStringLiteral("numeric(19,4)");
    case DaoType::Single: return QStringLiteral("real");
    case DaoType::Double: return QStringLiteral("double precision");
    case DaoType::Date: return QStringLiteral("timestamp(0) without time zone");
    case DaoType::Binary:
    case DaoType::LongBinary: return QStringLiteral("bytea");
    case DaoType::Text: return QStringLiteral("varchar(%1)").arg(f.EffectiveSize()) + collate;
    case DaoType::Memo: return QStringLiteral("text") + collate;
    case DaoType::GUID: return QStringLiteral("varchar(38)");
    case DaoType::BigInt: return QStringLiteral("bigint");
    case DaoType::Numeric:
    case DaoType::Decimal: return QStringLiteral("numeric");
    default: DaoErrors::Raise(DaoErr::BadFieldType);
    }
}

QString Dialect::Parameter(int n) const
{
    return rules_.Parameter(n);
}

QString Dialect::RowIdentity() const
{
    // ctid is the physical place of a row version. An UPDATE of the row gives it a new one, so a
    // value read earlier must not be kept as a lasting key.
    return QStringLiteral("ctid");
}

QString Dialect::CheckedColumn(const QString &name) const
{
    return Name(name);
}

QString Dialect::IntegerType() const
{
    return QStringLiteral("integer");
}

QString Dialect::TextType(bool ignoreCase) const
{
    return ignoreCase && ignoreCase_ ? QStringLiteral("text COLLATE ") + IgnoreCaseCollation() : QStringLiteral("text");
}

// The first column is the key, and needs a unique index for ON CONFLICT. For table t with columns
// k and v this gives INSERT INTO t VALUES ($1, $2) ON CONFLICT (k) DO UPDATE SET v = EXCLUDED.v.
// No column list is written, so columns must follow the table's order, and at least two are needed
// or the SET list is empty.
QString Dialect::Replace(const QString &table, const QStringList &columns) const
{
    QStringList marks, sets;
    for (int i = 0; i < columns.size(); ++i) {
        marks << Parameter(i + 1);
        if (i > 0)
            sets << QStringLiteral("%1 = EXCLUDED.%1").arg(columns[i]);
    }
    return QStringLiteral("INSERT INTO %1 VALUES (%2) ON CONFLICT (%3) DO UPDATE SET %4")
        .arg(table, marks.join(QStringLiteral(", ")), columns.value(0), sets.join(QStringLiteral(", ")));
}

QString Dialect::ColumnDefinition(const FieldSchema &f) const
{
    QString def = Name(f.name) + QLatin1Char(' ') + DeclaredType(f);
    // Only Long may count up by itself. NOT NULL is not added because an identity column is
    // already so, and BY DEFAULT still lets an INSERT give its own value.
    if (f.IsAutoIncrement()) {
        if (f.type != DaoType::Long)
            DaoErrors::Raise(DaoErr::BadFieldType);
        return def + QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY");
    }
    if (f.required)
        def += QStringLiteral(" NOT NULL");
    return def;
}

FieldSchema Dialect::FieldFromServerType(const QString &name, const QString &type)
{
    FieldSchema f;
    f.name = name;
    f.allowZeroLength = true;
    // Takes the first number in brackets: "character varying(50)" gives 50. Without a length there
    // is no match, so a plain "character varying" falls through to Memo, as does a type not named
    // below.
    static const QRegularExpression sizeRe(QStringLiteral("\\((\\d+)"));
    const auto m = sizeRe.match(type);
    if (type == QLatin1String("smallint"))
        f.type = DaoType::Integer;
    else if (type == QLatin1String("integer"))
        f.type = DaoType::Long;
    else if (type == QLatin1String("bigint"))
        f.type = DaoType::BigInt;
    else if (type == QLatin1String("boolean"))
        f.type = DaoType::Boolean;
    else if (type == QLatin1String("real"))
        f.type = DaoType::Single;
    else if (type == QLatin1String("double precision") || type.startsWith(QLatin1String("numeric")))
        f.type = type.startsWith(QLatin1String("numeric(19,4)")) ? DaoType::Currency : DaoType::Double;
    else if (type.startsWith(QLatin1String("timestamp")) || type == QLatin1String("date") || type.startsWith(QLatin1String("time")))
        f.type = DaoType::Date;
    else if (type == QLatin1String("bytea"))
        f.type = DaoType::LongBinary;
    else if (type == QLatin1String("uuid"))
        f.type = DaoType::GUID;
    else if ((type.startsWith(QLatin1String("character varying")) || type.startsWith(QLatin1String("character("))) && m.hasMatch()) {
        f.type = DaoType::Text;
        f.size = m.captured(1).toInt();
    } else
        f.type = DaoType::Memo;
    return f;
}

// Level 2 compares letters and accents but not letter case; a nondeterministic
// collation is what lets equal texts of another case be equal.
QString Dialect::CreateIgnoreCaseCollation()
{
    return QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 (provider = icu, locale = 'und-u-ks-level2', "
                          "deterministic = false)")
        .arg(IgnoreCaseCollation());
}

// For number 1234 and field Title the name is "cx1234:Title". RaiseServerError parses exactly this
// form, and constraints already in a database keep the name they were given, so a change here must
// leave old names readable.
QString Dialect::RuleName(int32_t number, const QString &field)
{
    return QStringLiteral("cx%1:").arg(number) + field;
}

QString Dialect::Check(const FieldRules::Rule &rule) const
{
    // Both texts go into one arg call, so a "%1" inside the rule's condition is not taken for a
    // placeholder.
    return QStringLiteral("CONSTRAINT %1 CHECK (%2)").arg(Name(RuleName(rule.error, rule.field)), rule.condition);
}

// Keeps the field's rules whose error number is among errors, in the order OfField gives them, so
// a caller can ask for just some kinds of check.
QStringList Dialect::Checks(const TableSchema &table, const FieldSchema &field, std::initializer_list<int32_t> errors) const
{
    QStringList out;
    for (const FieldRules::Rule &r : FieldRules::OfField(table, field, *this))
        if (std::find(errors.begin(), errors.end(), r.error) != errors.end())
            out << Check(r);
    return out;
}

// Each path ends in a throw. The order matters: states that need a closer look come first, then
// the table of plain states, then the general server failure. knownTable may give nothing, and the
// branches that use it then fall back to a less exact error.
void RaiseServerError(const ServerError &e, const std::function<std::optional<TableSchema>(const QString &)> &knownTable,
                      const QString &statement)
{
    const QString &state = e.state;
    const QString &message = e.message;
    const QString &table = e.table;
    // A null was refused. The server uses one state for both cases, so the primary index decides:
    // a key column gives NullInIndex, another column gives RequiredField with "table.column".
    if (state == QLatin1String("23502")) {
        const auto t = knownTable(table);
        if (t) {
            if (const IndexSchema *pk = t->PrimaryIndex(); pk && pk->UsesField(e.column))
                DaoErrors::Raise(DaoErr::NullInIndex);
        }
        DaoErrors::Raise(DaoErr::RequiredField, {table + QLatin1Char('.') + e.column});
    }
    if (state == QLatin1String("23514")) {
        // A check of the layer's own is named by RuleName.
        static const QRegularExpression re(QStringLiteral("^cx(\\d+):(.*)$"));
        const auto m = re.match(e.constraint);
        if (m.hasMatch()) {
            const int number = m.captured(1).toInt();
            const QString fieldName = m.captured(2);
            const QString where = table + QLatin1Char('.') + fieldName;
            // The field's own validation text, when there is one, replaces the standard message
            // but keeps the number. f points into t, so t has to stay alive until the throw.
            if (number == DaoErr::ValidationRule) {
                const auto t = knownTable(table);
                const FieldSchema *f = t ? t->Field(fieldName) : nullptr;
                if (f && !f->validationText.isEmpty())
                    throw CxError(number, f->validationText, DaoErrors::Source());
                DaoErrors::Raise(number, {f ? f->validationRule : QString(), where});
            }
            // These two are raised without the "table.field" detail that the other rule numbers
            // get.
            if (number == DaoErr::NullInIndex || number == DaoErr::FieldTooSmall)
                DaoErrors::Raise(number);
            DaoErrors::Raise(number, {where});
        }
        // A constraint whose name does not have the RuleName form is reported under its own name.
        DaoErrors::Raise(DaoErr::ValidationRule, {e.constraint, table});
    }
    // State 42883 covers missing operators as well as missing functions, and only the message
    // tells them apart. Comparing unlike types ends up here as a missing operator, hence the type
    // mismatch; this test must stay ahead of the next one.
    if (state == QLatin1String("42883") && message.contains(QLatin1String("operator")))
        DaoErrors::Raise(DaoErr::TypeMismatchInCriteria, {}, inBrackets(message));
    if (state == QLatin1String("42883"))
        DaoErrors::Raise(DaoErr::UndefinedFunction, {message});
    if (state == QLatin1String("42P01")) {
        // From 'relation "orders" does not exist' this takes orders; when the wording differs, the
        // whole message stands in for the name.
        static const QRegularExpression re(QStringLiteral("relation \"([^\"]+)\""));
        const auto m = re.match(message);
        DaoErrors::Raise(DaoErr::TableNotFound, {m.hasMatch() ? m.captured(1) : message});
    }
    if (state == QLatin1String("42601"))
        DaoErrors::Raise(DaoErr::SyntaxError, {statement.left(200)}, inBrackets(message));
    for (const StateAnswer &a : kErrorStates) {
        if (state != QLatin1String(a.state))
            continue;
        // The cases need no break because Raise does not return.
        switch (a.told) {
        case Told::Nothing: DaoErrors::Raise(a.number);
        case Told::Message: DaoErrors::Raise(a.number, {}, inBrackets(message));
        // An unknown column is answered as a missing parameter, the way Jet treats a name it
        // cannot resolve, with "1" as the expected count.
        case Told::OneParameter: DaoErrors::Raise(a.number, {QStringLiteral("1")}, inBrackets(message));
        case Told::Table: DaoErrors::Raise(a.number, {table.isEmpty() ? message : table});
        }
    }
    // Class 08 holds the connection errors. Without an answer from the server the state tells
    // nothing, so only the message is passed on; the last line adds the state for those not known
    // here.
    if (state.startsWith(QLatin1String("08")) || !e.answered)
        DaoErrors::Raise(DaoErr::ServerFailed, {}, inBrackets(message));
    DaoErrors::Raise(DaoErr::ServerFailed, {}, QStringLiteral("(%1: %2)").arg(state, message));
}

} // namespace PostgresEngine
