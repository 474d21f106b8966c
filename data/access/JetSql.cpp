// The Jet-dialect translator. A statement is cut into tokens, a few structural
// passes reshape it (DELETE *, multi-table UPDATE, TOP), table positions are
// marked for the resolver, and the tokens are written out again under the
// dialect's rules. Literals are only ever re-quoted, never rewritten, except a
// LIKE pattern, which is turned into the engine's pattern language as a whole.
#include "data/access/JetSql.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

namespace JetSql {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits may stand inside a word but do not start one here; the tokenizer's number branch deals
// with names such as 2ndName.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The words that are no names when written bare. Adding one changes several passes at once: it can
// no longer be a bare table or alias, and a call by that name is no longer offered to the
// dialect's function table. A field called Order has to be written [Order], which is a Name token
// and is not looked up here.
const QSet<QString> &keywords()
{
    static const QSet<QString> k = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("IN"), QStringLiteral("IS"),
        QStringLiteral("NULL"), QStringLiteral("LIKE"), QStringLiteral("BETWEEN"), QStringLiteral("AS"),
        QStringLiteral("ON"), QStringLiteral("INNER"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"),
        QStringLiteral("OUTER"), QStringLiteral("FULL"), QStringLiteral("CROSS"), QStringLiteral("JOIN"),
        QStringLiteral("GROUP"), QStringLiteral("BY"), QStringLiteral("ORDER"), QStringLiteral("HAVING"),
        QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("UNION"), QStringLiteral("ALL"),
        QStringLiteral("DISTINCT"), QStringLiteral("DISTINCTROW"), QStringLiteral("TOP"), QStringLiteral("PERCENT"),
        QStringLiteral("SET"), QStringLiteral("UPDATE"), QStringLiteral("INSERT"), QStringLiteral("INTO"),
        QStringLiteral("VALUES"), QStringLiteral("DELETE"), QStringLiteral("EXISTS"), QStringLiteral("TRUE"),
        QStringLiteral("FALSE"), QStringLiteral("CASE"), QStringLiteral("WHEN"), QStringLiteral("THEN"),
        QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("MOD"), QStringLiteral("LIMIT"),
        QStringLiteral("WITH"), QStringLiteral("ANY"), QStringLiteral("SOME"), QStringLiteral("ESCAPE"),
        QStringLiteral("TRANSFORM"), QStringLiteral("PIVOT"), QStringLiteral("PARAMETERS"),
    };
    return k;
}

bool isKeyword(const Token &t)
{
    return t.kind == Tok::Word && keywords().contains(t.text.toUpper());
}

bool isWord(const Token &t, const char *upper)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}

bool isOp(const Token &t, const char *op)
{
    return t.kind == Tok::Op && t.text == QLatin1String(op);
}

// A bracketed name passes whatever it spells; a bare word passes only when it is not reserved.
bool isIdentifier(const Token &t)
{
    return t.kind == Tok::Name || (t.kind == Tok::Word && !isKeyword(t));
}

// A token the passes put in themselves. It has no place in the source text, hence the position -1.
Token synth(Tok kind, const QString &text)
{
    Token t;
    t.kind = kind;
    t.text = text;
    t.pos = -1;
    return t;
}

QString formatSerialDate(const QDate &d, const QTime &t)
{
    return QDateTime(d, t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The inside of "#...#": US month/day/year as Jet reads it, or ISO order, with an
// optional time; a time alone falls on the day zero of the date scale.
std::optional<QString> parseJetDate(const QString &inside)
{
    const QString s = inside.trimmed();
    // The back reference asks for the same separator twice, so "1/2-2024" is no date. Date and
    // time are both optional in the pattern, which is why an empty text has to be refused
    // separately below.
    static const QRegularExpression re(QStringLiteral(
        "^(?:(\\d{1,4})([-/.])(\\d{1,2})\\2(\\d{1,4}))?\\s*(?:(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
    const auto m = re.match(s);
    if (!m.hasMatch() || s.isEmpty())
        return std::nullopt;
    QDate date(1899, 12, 30);
    if (!m.captured(1).isEmpty()) {
        const int a = m.captured(1).toInt();
        const int b = m.captured(3).toInt();
        const int c = m.captured(4).toInt();
        if (m.captured(1).size() == 4)
            date = QDate(a, b, c); // year first
        else {
            int year = c;
            // A year of one or two digits is put between 1930 and 2029: 29 becomes 2029 and 30
            // becomes 1930. So #12/31/99# gives 1999-12-31 00:00:00, while a year written with
            // more digits is taken as it stands.
            if (m.captured(4).size() <= 2)
                year += year < 30 ? 2000 : 1900;
            date = QDate(year, a, b); // month/day/year
        }
        if (!date.isValid())
            return std::nullopt;
    }
    QTime time(0, 0);
    if (!m.captured(5).isEmpty()) {
        int h = m.captured(5).toInt();
        const int mi = m.captured(6).toInt();
        const int se = m.captured(7).isEmpty() ? 0 : m.captured(7).toInt();
        const QString ampm = m.captured(8).toUpper();
        // 12 is the odd hour of the twelve-hour clock: 12:30 PM stays 12:30 and 12:30 AM becomes
        // 00:30, while 1:30 PM becomes 13:30.
        if (ampm == QLatin1String("PM") && h < 12)
            h += 12;
        if (ampm == QLatin1String("AM") && h == 12)
            h = 0;
        time = QTime(h, mi, se);
        if (!time.isValid())
            return std::nullopt;
    }
    return formatSerialDate(date, time);
}

// Keeps the text in an error message to its first 200 characters.
QString syntaxSnippet(const QString &sql)
{
    return sql.left(200);
}

} // namespace

// Cuts the whole text into tokens, spaces included, so that a statement can be written out again
// from them; readers have to skip the spaces. Texts, bracketed names and dates are held without
// their delimiters, so whoever writes them out must quote them again. pos is the token's first
// character in the source, delimiter included.
std::vector<Token> Tokenize(const QString &sql)
{
    std::vector<Token> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto fail = [&] { DaoErrors::Raise(DaoErr::SyntaxError, {syntaxSnippet(sql)}); };
    while (i < n) {
        const QChar c = sql[i];
        Token t;
        t.pos = static_cast<int>(i);
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < n && sql[j].isSpace())
                ++j;
            t.kind = Tok::Space;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (c == u'\'' || c == u'"') {
            // Both quotes delimit text in Jet; a doubled quote stands for itself.
            QString value;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (sql[j] == c) {
                    // Only the quote that opened the text is special inside it: 'it''s' and "it's"
                    // both give it's. The test for a doubled quote must come before the closing
                    // one, or the text would end at its first half.
                    if (j + 1 < n && sql[j + 1] == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                value += sql[j++];
            }
            if (!closed)
                fail();
            t.kind = Tok::String;
            t.text = value;
            i = j;
        } else if (c == u'[') {
            // The name ends at the first "]"; there is no way to write that character inside one.
            const qsizetype close = sql.indexOf(u']', i + 1);
            if (close < 0)
                fail();
            t.kind = Tok::Name;
            t.text = sql.mid(i + 1, close - i - 1);
            i = close + 1;
        } else if (c == u'#') {
            const qsizetype close = sql.indexOf(u'#', i + 1);
            if (close < 0)
                fail();
            // The date is turned into ISO text already here, so the passes and the writer never
            // see month/day order. A text between two "#" that is no date is a syntax error.
            const auto iso = parseJetDate(sql.mid(i + 1, close - i - 1));
            if (!iso)
                fail();
            t.kind = Tok::Date;
            t.text = *iso;
            i = close + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit() &&
                                   (out.empty() || (out.back().kind != Tok::Word && out.back().kind != Tok::Name)))) {
            // A leading dot starts a number, as in ".5", unless a word or name stands right before
            // it. In "T.2ndName" it separates table and field, and the digits then begin a token
            // of their own.
            qsizetype j = i;
            while (j < n && sql[j].isDigit())
                ++j;
            if (j < n && sql[j] == u'.') {
                ++j;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (sql[k] == u'+' || sql[k] == u'-'))
                    ++k;
                // The exponent is taken only when a digit follows. "1e5" is a number; in "1e" the
                // letter is left over and the test below makes the whole a word.
                if (k < n && sql[k].isDigit()) {
                    while (k < n && sql[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            // A number that runs into letters is a name that starts with digits.
            if (j < n && isWordChar(sql[j])) {
                while (j < n && isWordChar(sql[j]))
                    ++j;
                t.kind = Tok::Word;
            } else {
                t.kind = Tok::Number;
            }
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (isWordStart(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            t.kind = Tok::Word;
            t.text = sql.mid(i, j - i);
            i = j;
        } else if (c == u'?') {
            t.kind = Tok::Param;
            t.text = QStringLiteral("?");
            ++i;
        } else {
            t.kind = Tok::Op;
            // Two-character operators are tried first, or "<>" would fall apart into two tokens.
            // Any other character becomes a one-character operator, even one Jet has no use for:
            // nothing is refused here.
            const QString two = sql.mid(i, 2);
            if (two == QLatin1String("<>") || two == QLatin1String("<=") || two == QLatin1String(">=") ||
                two == QLatin1String("!=") || two == QLatin1String("||")) {
                t.text = two;
                i += 2;
            } else {
                t.text = c;
                ++i;
            }
        }
        out.push_back(std::move(t));
    }
    return out;
}

// Writes a text between single quotes with each inner one doubled, whichever quote the source
// used: "it's" comes out as 'it''s'.
QString Quote(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString QuoteIdentifier(const QString &name)
{
    QString s = name;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

namespace {

// Works on one statement. The token list, the marks and the counters build up during a pass and
// are not cleared, so a second statement needs a new object; Translate and AnalyzeSelect each make
// one for a call. The passes set flags on tokens, or note token positions, and render reads both.
class Translator {
public:
    // The dialect, the resolver and the values are held by reference or pointer and must outlive
    // the object. Resolver and values may be null: names are then written without a lookup, and a
    // bound LIKE pattern is treated as unknown.
    Translator(const Dialect &d, const NameResolver *r, const QVector<Variant> *parameters = nullptr)
        : d_(d), r_(r), values_(parameters)
    {
    }

    // Reads a SELECT without rewriting it. The terminator is not trimmed and no token is added or
    // removed, so positions still count in the caller's text. A text that does not begin with
    // SELECT itself, such as one in brackets or a TRANSFORM, gives the shape as it is by default.
    SelectShape analyze(const QString &jetSql)
    {
        SelectShape shape;
        source_ = jetSql;
        t_ = Tokenize(jetSql);
        tr_.kind = kindOf();
        if (tr_.kind != StatementKind::Select)
            return shape;
        replaceBang();
        markTables();
        const int n = static_cast<int>(t_.size());
        int k = nextSig(0, n);
        if (k < 0 || !isWord(t_[k], "SELECT"))
            return shape;
        int insertAfter = k;
        int nx = nextSig(k + 1, n);
        bool plain = true;
        // DISTINCTROW and ALL leave the query plain; only DISTINCT does not, as its rows no longer
        // stand for single rows of a table.
        while (nx >= 0 && (isWord(t_[nx], "DISTINCT") || isWord(t_[nx], "DISTINCTROW") || isWord(t_[nx], "ALL"))) {
            if (isWord(t_[nx], "DISTINCT"))
                plain = false;
            insertAfter = nx;
            nx = nextSig(nx + 1, n);
        }
        if (nx >= 0 && isWord(t_[nx], "TOP")) {
            const int num = nextSig(nx + 1, n);
            insertAfter = num >= 0 ? num : nx;
            const int pc = num >= 0 ? nextSig(num + 1, n) : -1;
            if (pc >= 0 && isWord(t_[pc], "PERCENT"))
                insertAfter = pc;
        }
        const Token &after = t_[insertAfter];
        // The place just behind SELECT and its DISTINCT or TOP words, where further columns can go
        // in. For "SELECT TOP 5 a FROM T" the 5 stands at 11 and is one character long, so the
        // result is 12. A text or bracketed name is two characters longer in the source than its
        // token.
        shape.insertAt = after.pos + static_cast<int>(after.kind == Tok::String || after.kind == Tok::Name
                                                          ? after.text.size() + 2
                                                          : after.text.size());
        static const QSet<QString> aggregates = {QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"),
                                                 QStringLiteral("MIN"), QStringLiteral("MAX"), QStringLiteral("FIRST"),
                                                 QStringLiteral("LAST"), QStringLiteral("STDEV"), QStringLiteral("VAR")};
        int depth = 0;
        for (int i = 0; i < n; ++i) {
            const Token &t = t_[i];
            if (isOp(t, "("))
                ++depth;
            else if (isOp(t, ")"))
                --depth;
            // Only the outermost level counts: a GROUP BY or an aggregate inside a subquery says
            // nothing about the rows of this query.
            if (depth != 0)
                continue;
            if (isWord(t, "GROUP") || isWord(t, "HAVING") || isWord(t, "UNION") || isWord(t, "TRANSFORM"))
                plain = false;
            if (t.kind == Tok::Word && aggregates.contains(t.text.toUpper())) {
                // The word is an aggregate only when a bracket follows, so a field called Count or
                // First does not make the query a grouped one.
                const int p = nextSig(i + 1, n);
                if (p >= 0 && isOp(t_[p], "("))
                    plain = false;
            }
            if (t.tableRef) {
                SelectShape::Table table;
                table.name = t.text;
                // markTables has flagged an alias without AS directly behind the table; with AS it
                // is the token after that word.
                const int a = nextSig(i + 1, n);
                if (a >= 0 && t_[a].alias)
                    table.alias = t_[a].text;
                else if (a >= 0 && isWord(t_[a], "AS")) {
                    const int b = nextSig(a + 1, n);
                    if (b >= 0)
                        table.alias = t_[b].text;
                }
                shape.tables << table;
            }
        }
        // Without a table, as in "SELECT 1", the query does not count as plain either.
        shape.plain = plain && !shape.tables.isEmpty();
        return shape;
    }

    // The order of the passes matters. markTables must run before the UPDATE and right join
    // passes, which read its flags; those flags travel with the tokens when they are moved. The
    // Yes/No and join marks are token positions, so they are set last, once no pass adds or
    // removes tokens.
    Translation run(const QString &jetSql)
    {
        source_ = jetSql;
        t_ = Tokenize(jetSql);
        trimAndCheckTerminator();
        tr_.kind = kindOf();
        replaceBang();
        dropDeleteTarget();
        markTables();
        if (tr_.kind == StatementKind::Update)
            restructureUpdate();
        // Has to come before the right join pass: in "SELECT TOP 5 * FROM ..." that pass would
        // take "5 *" for a multiplication and miss the bare star.
        rewriteTop();
        if (d_.rightJoinAsLeft && tr_.kind == StatementKind::Select)
            rewriteRightJoin();
        if (d_.booleanPredicates)
            markBooleanPredicates();
        if (!d_.joinFunction.isEmpty())
            markJoins();
        tr_.sql = render(0, static_cast<int>(t_.size()));
        // The limit goes behind everything else, as it must follow an ORDER BY.
        if (!limit_.isEmpty())
            tr_.sql += QStringLiteral(" LIMIT ") + limit_;
        tr_.parameters = params_;
        return tr_;
    }

private:
    // The next token from i on, i included, that is no space, staying below to; -1 when there is
    // none. prevSig does the same backwards and accepts a start of -1, so lookups can be chained.
    int nextSig(int i, int to) const
    {
        for (int k = i; k < to; ++k)
            if (t_[k].kind != Tok::Space)
                return k;
        return -1;
    }
    int prevSig(int i) const
    {
        for (int k = i; k >= 0; --k)
            if (t_[k].kind != Tok::Space)
                return k;
        return -1;
    }
    // open must be the position of a "(". Inner pairs are counted, and a bracket that is not
    // closed before to is a syntax error, so callers get a valid position back.
    int matchingParen(int open, int to) const
    {
        int depth = 0;
        for (int k = open; k < to; ++k) {
            if (isOp(t_[k], "("))
                ++depth;
            else if (isOp(t_[k], ")") && --depth == 0)
                return k;
        }
        DaoErrors::Raise(DaoErr::SyntaxError, {syntaxSnippet(source_)});
    }

    // The spaces at the end go first so that the semicolon is the last token, and those before the
    // semicolon go after it. A semicolon within a text or a name is part of that token and is not
    // seen here.
    void trimAndCheckTerminator()
    {
        while (!t_.empty() && t_.back().kind == Tok::Space)
            t_.pop_back();
        while (!t_.empty() && t_.front().kind == Tok::Space)
            t_.erase(t_.begin());
        // One terminating semicolon is Jet's; anything after it is refused, so a
        // second statement can never ride along.
        if (!t_.empty() && isOp(t_.back(), ";")) {
            t_.pop_back();
            while (!t_.empty() && t_.back().kind == Tok::Space)
                t_.pop_back();
        }
        for (const Token &t : t_)
            if (isOp(t, ";"))
                DaoErrors::Raise(DaoErr::TrailingCharacters);
    }

    StatementKind kindOf() const
    {
        const int f = nextSig(0, static_cast<int>(t_.size()));
        if (f < 0)
            return StatementKind::Other;
        // Opening brackets are skipped, so "(SELECT a FROM T) UNION ..." is a Select. An empty
        // text is Other.
        int k = f;
        while (k >= 0 && isOp(t_[k], "("))
            k = nextSig(k + 1, static_cast<int>(t_.size()));
        if (k < 0)
            return StatementKind::Other;
        if (isWord(t_[k], "SELECT") || isWord(t_[k], "TRANSFORM"))
            return StatementKind::Select;
        if (isWord(t_[k], "INSERT"))
            return StatementKind::Insert;
        if (isWord(t_[k], "UPDATE"))
            return StatementKind::Update;
        if (isWord(t_[k], "DELETE"))
            return StatementKind::Delete;
        return StatementKind::Other;
    }

    // ---- Runs of operands joined by "&", written as one call of the dialect's
    // join function. Only operands whose extent is plain are taken (a name,
    // a dotted name, a literal, a value mark, a bracketed expression, a function
    // call); a run with any other is left to "||".

    bool isPlainTerm(const Token &t) const
    {
        // NULL, TRUE and FALSE are reserved but stand for a value, so they count as an operand of
        // their own; other reserved words do not.
        return t.kind == Tok::Name || (t.kind == Tok::Word && (!isKeyword(t) || isWord(t, "NULL") ||
                                                               isWord(t, "TRUE") || isWord(t, "FALSE")));
    }
    bool isSingleValue(const Token &t) const
    {
        return t.kind == Tok::String || t.kind == Tok::Number || t.kind == Tok::Param || t.kind == Tok::Date;
    }
    // An operator that binds more tightly than "&": next to one, the operand
    // runs on beyond the plain term.
    bool bindsTighterThanJoin(int k) const
    {
        if (k < 0)
            return false;
        const Token &t = t_[k];
        // "a & b + c" means "a & (b + c)": cutting the operand off at b would put the "+" outside
        // the join call.
        return isWord(t, "MOD") || isOp(t, "+") || isOp(t, "-") || isOp(t, "*") || isOp(t, "/") || isOp(t, "\\") ||
               isOp(t, "^");
    }
    // The last token of the operand that follows position k; -1 when not plain.
    int joinOperandEnd(int k) const
    {
        // The extents tried are, in order, a single value, a bracketed expression, a call up to
        // its closing bracket, and a name with its dotted parts. In "a & T.Name" the operand after
        // "&" ends at Name, not at T.
        const int n = static_cast<int>(t_.size());
        const int j = nextSig(k + 1, n);
        if (j < 0)
            return -1;
        if (isSingleValue(t_[j]))
            return j;
        if (isOp(t_[j], "("))
            return matchingParen(j, n);
        if (!isPlainTerm(t_[j]))
            return -1;
        const int call = nextSig(j + 1, n);
        if (t_[j].kind == Tok::Word && call >= 0 && isOp(t_[call], "("))
            return matchingParen(call, n);
        int e = j;
        for (;;) {
            const int dot = nextSig(e + 1, n);
            const int part = dot >= 0 ? nextSig(dot + 1, n) : -1;
            if (dot < 0 || !isOp(t_[dot], ".") || part < 0 || !isPlainTerm(t_[part]))
                return e;
            e = part;
        }
    }
    // The first token of the operand that ends before position k; -1 when not plain.
    int joinOperandStart(int k) const
    {
        // The mirror of joinOperandEnd. Behind a closing bracket it walks back to the matching
        // opening one.
        const int i = prevSig(k - 1);
        if (i < 0)
            return -1;
        if (isSingleValue(t_[i]))
            return i;
        if (isOp(t_[i], ")")) {
            int depth = 0;
            for (int o = i; o >= 0; --o) {
                if (isOp(t_[o], ")"))
                    ++depth;
                else if (isOp(t_[o], "(") && --depth == 0) {
                    const int name = prevSig(o - 1);
                    // A name in front of the bracket makes it a call, and the operand then starts
                    // at the name: for "Trim(a) & b" that is Trim. After a reserved word such as
                    // IN the operand is the bracket alone.
                    return name >= 0 && t_[name].kind == Tok::Word && !isKeyword(t_[name]) ? name : o;
                }
            }
            return -1;
        }
        if (!isPlainTerm(t_[i]))
            return -1;
        int s = i;
        for (;;) {
            const int dot = prevSig(s - 1);
            const int part = dot >= 0 ? prevSig(dot - 1) : -1;
            if (dot < 0 || !isOp(t_[dot], ".") || part < 0 || !isPlainTerm(t_[part]))
                return s;
            s = part;
        }
    }
    // Marks "a & b & c" as one run: the first operand opens the call, the last closes it, and each
    // "&" in between is written as a comma. A "&" already in a run is passed over. Where a run is
    // given up, its later "&" are still tried as the start of a run of their own, so in "x + a & b
    // & c" the part "b & c" can become a call.
    void markJoins()
    {
        const int n = static_cast<int>(t_.size());
        for (int k = 0; k < n; ++k) {
            if (!isOp(t_[k], "&") || joinSep_.contains(k))
                continue;
            const int start = joinOperandStart(k);
            if (start < 0 || bindsTighterThanJoin(prevSig(start - 1)))
                continue;
            QSet<int> seps;
            int end = -1;
            for (int amp = k; amp >= 0;) {
                end = joinOperandEnd(amp);
                const int next = end >= 0 ? nextSig(end + 1, n) : -1;
                // An operand followed by a tighter operator runs on past its plain term, so the
                // whole run is left as it is.
                if (end >= 0 && bindsTighterThanJoin(next))
                    end = -1;
                if (end < 0)
                    break;
                seps.insert(amp);
                amp = next >= 0 && isOp(t_[next], "&") ? next : -1;
            }
            if (end < 0)
                continue;
            // Written to the sets only when the run was read to its end, so a run given up halfway
            // leaves no open call behind.
            joinOpen_.insert(start);
            joinClose_.insert(end);
            joinSep_.unite(seps);
        }
    }

    // "a!b" names field b of table a, as "a.b" does.
    void replaceBang()
    {
        for (size_t k = 0; k < t_.size(); ++k)
            if (isOp(t_[k], "!") && k > 0 && k + 1 < t_.size()) {
                // Direct neighbours are looked at, spaces included, so only "a!b" written together
                // is changed; "a ! b" keeps its mark.
                const Token &a = t_[k - 1];
                const Token &b = t_[k + 1];
                if ((a.kind == Tok::Word || a.kind == Tok::Name) && (b.kind == Tok::Word || b.kind == Tok::Name))
                    t_[k].text = QStringLiteral(".");
            }
    }

    // "DELETE * FROM t" and "DELETE t.* FROM t" delete rows of t.
    void dropDeleteTarget()
    {
        // Everything between DELETE and the first FROM is removed and one space put back, or the
        // two words would run together. A statement without FROM is left as it is.
        if (tr_.kind != StatementKind::Delete)
            return;
        const int n = static_cast<int>(t_.size());
        const int del = nextSig(0, n);
        int from = -1;
        for (int k = del + 1; k < n; ++k)
            if (isWord(t_[k], "FROM")) {
                from = k;
                break;
            }
        if (from < 0)
            return;
        t_.erase(t_.begin() + del + 1, t_.begin() + from);
        t_.insert(t_.begin() + del + 1, synth(Tok::Space, QStringLiteral(" ")));
    }

    // A table of a FROM clause with its alias: the token range [from, to).
    struct JoinedTable {
        int from = -1, to = -1;
    };

    // The table reference at k and its alias ("T", "T X", "T AS X"); to is -1
    // when k is not a table.
    JoinedTable joinedTableAt(int k, int end) const
    {
        JoinedTable table;
        // Relies on the flags of markTables. A bracketed join group or a subquery carries no table
        // flag at its "(", so it is no table here and the right join stays.
        if (k < 0 || k >= end || !t_[k].tableRef)
            return table;
        table.from = k;
        table.to = k + 1;
        int nx = nextSig(k + 1, end);
        if (nx >= 0 && isWord(t_[nx], "AS"))
            nx = nextSig(nx + 1, end);
        if (nx >= 0 && t_[nx].alias)
            table.to = nx + 1;
        return table;
    }

    // "FROM A RIGHT JOIN B ON c" is the same join as "FROM B LEFT JOIN A ON c". Only this simple
    // form, two tables and one condition, is turned round; wherever something else is found the
    // function returns before t_ is touched, and the statement keeps its right join.
    void rewriteRightJoin()
    {
        const int n = static_cast<int>(t_.size());
        const int select = nextSig(0, n);
        if (select < 0 || !isWord(t_[select], "SELECT"))
            return;
        // The top level's FROM and where its clause ends.
        int from = -1, end = n, depth = 0;
        for (int k = select + 1; k < n; ++k) {
            const Token &t = t_[k];
            if (isOp(t, "("))
                ++depth;
            else if (isOp(t, ")"))
                --depth;
            else if (depth == 0 && from < 0 && isWord(t, "FROM"))
                from = k;
            else if (depth == 0 && from >= 0 &&
                     (isWord(t, "WHERE") || isWord(t, "GROUP") || isWord(t, "ORDER") || isWord(t, "HAVING") ||
                      isWord(t, "UNION"))) {
                end = k;
                break;
            }
        }
        if (from < 0)
            return;
        // A bare "*" in the column list takes every table's columns in FROM's order.
        for (int k = select + 1; k < from; ++k) {
            // Swapping the tables would swap the columns of a bare star. A star behind a dot, a
            // name, a closing bracket, a number or a value mark is "T.*" or a multiplication and
            // does no harm. The one in Count(*) follows an opening bracket, so it also keeps the
            // right join.
            if (!isOp(t_[k], "*"))
                continue;
            const int before = prevSig(k - 1);
            if (before < 0 || !(isOp(t_[before], ".") || isIdentifier(t_[before]) || isOp(t_[before], ")") ||
                                t_[before].kind == Tok::Number || t_[before].kind == Tok::Param))
                return;
        }
        const JoinedTable left = joinedTableAt(nextSig(from + 1, end), end);
        if (left.to < 0)
            return;
        const int right = nextSig(left.to, end);
        if (right < 0 || !isWord(t_[right], "RIGHT"))
            return;
        int join = nextSig(right + 1, end);
        if (join >= 0 && isWord(t_[join], "OUTER"))
            join = nextSig(join + 1, end);
        if (join < 0 || !isWord(t_[join], "JOIN"))
            return;
        const JoinedTable joined = joinedTableAt(nextSig(join + 1, end), end);
        if (joined.to < 0)
            return;
        const int on = nextSig(joined.to, end);
        if (on < 0 || !isWord(t_[on], "ON"))
            return;
        // The condition must end the clause: a further join or table keeps the right join.
        depth = 0;
        for (int k = on + 1; k < end; ++k) {
            const Token &t = t_[k];
            if (isOp(t, "("))
                ++depth;
            else if (isOp(t, ")"))
                --depth;
            else if (depth == 0 && (isOp(t, ",") || isWord(t, "JOIN")))
                return;
        }
        // Everything up to and including FROM, then the joined table, LEFT JOIN, the left table,
        // and the rest from ON to the end. Both tables take their aliases along, so the condition
        // needs no change.
        std::vector<Token> rewritten(t_.begin(), t_.begin() + left.from);
        rewritten.insert(rewritten.end(), t_.begin() + joined.from, t_.begin() + joined.to);
        rewritten.push_back(synth(Tok::Space, QStringLiteral(" ")));
        rewritten.push_back(synth(Tok::Word, QStringLiteral("LEFT")));
        rewritten.push_back(synth(Tok::Space, QStringLiteral(" ")));
        rewritten.push_back(synth(Tok::Word, QStringLiteral("JOIN")));
        rewritten.push_back(synth(Tok::Space, QStringLiteral(" ")));
        rewritten.insert(rewritten.end(), t_.begin() + left.from, t_.begin() + left.to);
        rewritten.push_back(synth(Tok::Space, QStringLiteral(" ")));
        rewritten.insert(rewritten.end(), t_.begin() + on, t_.end());
        t_ = std::move(rewritten);
    }

    // One walk over the tokens that flags table names and aliases. After FROM, JOIN, INTO and a
    // leading UPDATE a table is expected, and after a table its alias. listActive holds, for each
    // bracket depth, whether a comma there goes on to another table: true in "FROM A, B", false in
    // a select list or a call's arguments.
    void markTables()
    {
        const int n = static_cast<int>(t_.size());
        std::vector<bool> listActive(1, false);
        bool expectTable = false;
        bool afterTable = false;
        bool afterAs = false;
        bool firstWord = true;
        int depth = 0;
        for (int k = 0; k < n; ++k) {
            Token &t = t_[k];
            if (t.kind == Tok::Space)
                continue;
            const bool first = firstWord;
            firstWord = false;
            if (afterAs) {
                afterAs = false;
                // After a table's AS even a reserved word is taken as the alias.
                if (isIdentifier(t) || t.kind == Tok::Word) {
                    t.alias = true;
                    continue;
                }
            }
            if (expectTable) {
                expectTable = false;
                if (isOp(t, "(")) {
                    const int nx = nextSig(k + 1, n);
                    ++depth;
                    listActive.resize(depth + 1, false);
                    // "(SELECT" opens a subquery, whose own FROM will switch its table list on.
                    // Any other bracket in a table's place is a join group, "(A INNER JOIN B ON
                    // ...)", where a table follows at once.
                    const bool subquery = nx >= 0 && isWord(t_[nx], "SELECT");
                    listActive[depth] = !subquery;
                    expectTable = !subquery;
                    continue;
                }
                if (isIdentifier(t)) {
                    t.tableRef = true;
                    tr_.tables << t.text;
                    afterTable = true;
                    continue;
                }
            }
            if (afterTable) {
                afterTable = false;
                if (isWord(t, "AS")) {
                    afterAs = true;
                    continue;
                }
                if (isIdentifier(t)) {
                    t.alias = true;
                    continue;
                }
            }
            if (t.kind == Tok::Word) {
                const QString u = t.text.toUpper();
                // Set for the current depth only, so a subquery's FROM leaves the table list of
                // the query around it as it was.
                if (u == QLatin1String("FROM")) {
                    listActive[depth] = true;
                    expectTable = true;
                } else if (u == QLatin1String("JOIN")) {
                    expectTable = true;
                } else if (u == QLatin1String("UPDATE") && first) {
                    listActive[depth] = true;
                    expectTable = true;
                } else if (u == QLatin1String("INTO")) {
                    // Covers both "INSERT INTO T" and "SELECT ... INTO T"; commas after it do not
                    // bring further tables.
                    expectTable = true;
                } else if (u == QLatin1String("WHERE") || u == QLatin1String("GROUP") || u == QLatin1String("ORDER") ||
                           u == QLatin1String("HAVING") || u == QLatin1String("SET") || u == QLatin1String("UNION") ||
                           u == QLatin1String("VALUES") || u == QLatin1String("SELECT")) {
                    listActive[depth] = false;
                } else if (u == QLatin1String("AS")) {
                    // A column alias in a select list.
                    const int nx = nextSig(k + 1, n);
                    // The AS of a table was dealt with above, so this one names a column. The
                    // alias is kept under its lower-case form with the spelling it was given, for
                    // renderName, and is stepped over so that it is not read as anything else.
                    if (nx >= 0 && (t_[nx].kind == Tok::Word || t_[nx].kind == Tok::Name)) {
                        t_[nx].alias = true;
                        columnAliases_.insert(t_[nx].text.toLower(), t_[nx].text);
                        k = nx;
                    }
                }
            } else if (isOp(t, "(")) {
                ++depth;
                listActive.resize(depth + 1, false);
                // Cleared on entry, as an earlier bracket of the same depth may have left its
                // entry in the list.
                listActive[depth] = false;
            } else if (isOp(t, ")")) {
                listActive[depth] = false;
                if (depth > 0)
                    --depth;
                // Closing a join group keeps the table list of the level open.
                afterTable = listActive[depth];
            } else if (isOp(t, ",") && listActive[depth]) {
                expectTable = true;
            }
        }
    }

    struct TableItem {
        int table = -1;
        int alias = -1;
    };

    // Splits the statement into its tables, join conditions, assignments and WHERE and puts them
    // together again. With one table only the qualifiers before the assigned columns go: "UPDATE T
    // SET T.a = 1" becomes "UPDATE T SET a = 1". With several, "UPDATE A INNER JOIN B ON A.id =
    // B.id SET A.x = B.y" becomes "UPDATE A SET x = B.y FROM B WHERE ( A.id = B.id )".
    void restructureUpdate()
    {
        const int n = static_cast<int>(t_.size());
        const int u = nextSig(0, n);
        int set = -1;
        int depth = 0;
        for (int k = u + 1; k < n; ++k) {
            if (isOp(t_[k], "("))
                ++depth;
            else if (isOp(t_[k], ")"))
                --depth;
            else if (depth == 0 && isWord(t_[k], "SET")) {
                set = k;
                break;
            }
        }
        if (set < 0)
            DaoErrors::Raise(DaoErr::SyntaxError, {syntaxSnippet(source_)});
        // Without a WHERE this stays at the end of the list, so the loops below need no separate
        // case for it.
        int where = n;
        depth = 0;
        for (int k = set + 1; k < n; ++k) {
            if (isOp(t_[k], "("))
                ++depth;
            else if (isOp(t_[k], ")"))
                --depth;
            else if (depth == 0 && isWord(t_[k], "WHERE")) {
                where = k;
                break;
            }
        }

        // The tables, their aliases and the join conditions before SET.
        std::vector<TableItem> items;
        // The conditions move from ON to WHERE, which is equal for inner joins only: an outer join
        // would lose its rows without a partner. That is why an outer join's word met in this loop
        // raises the error of a query that cannot be updated.
        std::vector<std::pair<int, int>> conditions; // token ranges [from, to)
        bool join = false;
        for (int k = u + 1; k < set; ++k) {
            const Token &t = t_[k];
            if (t.tableRef)
                items.push_back({k, -1});
            else if (t.alias && !items.empty())
                items.back().alias = k;
            else if (isWord(t, "LEFT") || isWord(t, "RIGHT") || isWord(t, "FULL") || isWord(t, "OUTER"))
                DaoErrors::Raise(DaoErr::NotUpdatableQuery);
            else if (isWord(t, "JOIN"))
                join = true;
            else if (isWord(t, "ON")) {
                int d = 0;
                int end = k + 1;
                for (; end < set; ++end) {
                    if (isOp(t_[end], "("))
                        ++d;
                    else if (isOp(t_[end], ")")) {
                        // A closing bracket at the condition's own level belongs to the join group
                        // around it and ends the condition, as in "(A INNER JOIN B ON A.id =
                        // B.id)".
                        if (d == 0)
                            break;
                        --d;
                    } else if (d == 0 && (isWord(t_[end], "INNER") || isWord(t_[end], "JOIN")))
                        break;
                }
                conditions.push_back({k + 1, end});
                // One back, because the loop's own step then lands on the token that ended the
                // condition.
                k = end - 1;
            }
        }

        // The assignments, each split at its "=".
        struct Assignment {
            int from, to, qualifier, column;
        };
        std::vector<Assignment> assigns;
        {
            int start = set + 1;
            int d = 0;
            // Runs one past the last assignment on purpose: reaching where closes it as a comma
            // would. where may be the end of the list, so t_[k] is read only below it.
            for (int k = set + 1; k <= where; ++k) {
                if (k < where && isOp(t_[k], "("))
                    ++d;
                else if (k < where && isOp(t_[k], ")"))
                    --d;
                if (k == where || (d == 0 && isOp(t_[k], ","))) {
                    Assignment a{start, k, -1, -1};
                    for (int e = start, ed = 0; e < k; ++e) {
                        if (isOp(t_[e], "("))
                            ++ed;
                        else if (isOp(t_[e], ")"))
                            --ed;
                        else if (ed == 0 && isOp(t_[e], "=")) {
                            // Flags the first "=" as an assignment. Without the flag render would
                            // take "Done = True" for a comparison and write "Done <>0"; with it
                            // the result is "Done = -1". Later "=" in the same part are
                            // comparisons.
                            t_[e].assign = true;
                            break;
                        }
                    }
                    const int s1 = nextSig(start, k);
                    const int s2 = s1 >= 0 ? nextSig(s1 + 1, k) : -1;
                    const int s3 = s2 >= 0 ? nextSig(s2 + 1, k) : -1;
                    // "T.a" is three tokens, qualifier, dot and column; "T!a" has become the same
                    // in replaceBang. Anything else is an unqualified column.
                    if (s1 >= 0 && s2 >= 0 && s3 >= 0 && isOp(t_[s2], ".") && isIdentifier(t_[s3])) {
                        a.qualifier = s1;
                        a.column = s3;
                    } else {
                        a.column = s1;
                    }
                    assigns.push_back(a);
                    start = k + 1;
                }
            }
        }

        auto itemMatches = [&](const TableItem &it, const QString &q) {
            // A table with an alias answers to the alias alone, which also tells two uses of one
            // table apart.
            if (it.alias >= 0)
                return JetText::Equal(t_[it.alias].text, q);
            return JetText::Equal(t_[it.table].text, q);
        };
        auto assignmentTokens = [&](const Assignment &a) {
            std::vector<Token> out;
            for (int k = a.from; k < a.to; ++k) {
                // Leaves out the qualifier and the dot, with any spaces between them, and keeps
                // the column and the value. Qualifiers on the right of the "=" stay.
                if (a.qualifier >= 0 && k >= a.qualifier && k < a.column)
                    continue; // "t." or "t!" before the column: the target is implied
                out.push_back(t_[k]);
            }
            return out;
        };

        if (items.size() <= 1 && !join) {
            std::vector<Token> out(t_.begin(), t_.begin() + set + 1);
            for (size_t i = 0; i < assigns.size(); ++i) {
                if (i > 0)
                    out.push_back(synth(Tok::Op, QStringLiteral(",")));
                const auto a = assignmentTokens(assigns[i]);
                out.insert(out.end(), a.begin(), a.end());
            }
            out.insert(out.end(), t_.begin() + where, t_.end());
            t_ = std::move(out);
            return;
        }

        // Jet's multi-table UPDATE: one target, the other tables joined in FROM.
        int target = 0;
        // The first assignment's qualifier picks the table to change; without one it is the first
        // table named. A qualifier that fits no table raises the same error as a second target.
        if (!assigns.empty() && assigns[0].qualifier >= 0) {
            target = -1;
            for (size_t i = 0; i < items.size(); ++i)
                if (itemMatches(items[i], t_[assigns[0].qualifier].text)) {
                    target = static_cast<int>(i);
                    break;
                }
            if (target < 0)
                DaoErrors::Raise(DaoErr::NotUpdatableQuery);
        }
        // All qualified assignments must go to that one table, since the rewritten UPDATE has a
        // single target.
        for (const Assignment &a : assigns)
            if (a.qualifier >= 0 && !itemMatches(items[target], t_[a.qualifier].text))
                DaoErrors::Raise(DaoErr::NotUpdatableQuery);

        const Token space = synth(Tok::Space, QStringLiteral(" "));
        auto word = [](const char *w) { return synth(Tok::Word, QString::fromLatin1(w)); };
        auto op = [](const char *o) { return synth(Tok::Op, QString::fromLatin1(o)); };
        // Writes the alias with AS whether or not the source had it.
        auto pushItem = [&](std::vector<Token> &out, const TableItem &it) {
            out.push_back(t_[it.table]);
            if (it.alias >= 0) {
                out.push_back(space);
                out.push_back(word("AS"));
                out.push_back(space);
                out.push_back(t_[it.alias]);
            }
        };
        std::vector<Token> out;
        out.push_back(t_[u]);
        out.push_back(space);
        pushItem(out, items[target]);
        out.push_back(space);
        out.push_back(word("SET"));
        out.push_back(space);
        for (size_t i = 0; i < assigns.size(); ++i) {
            if (i > 0)
                out.push_back(op(","));
            const auto a = assignmentTokens(assigns[i]);
            out.insert(out.end(), a.begin(), a.end());
        }
        bool firstFrom = true;
        for (size_t i = 0; i < items.size(); ++i) {
            if (static_cast<int>(i) == target)
                continue;
            out.push_back(space);
            out.push_back(firstFrom ? word("FROM") : op(","));
            out.push_back(space);
            firstFrom = false;
            pushItem(out, items[i]);
        }
        std::vector<std::pair<int, int>> parts = conditions;
        if (where < n)
            parts.push_back({where + 1, n});
        // Each part goes into brackets of its own: with "a Or b" as the WHERE, a bare AND in front
        // would bind to a alone and change the rows chosen.
        for (size_t i = 0; i < parts.size(); ++i) {
            out.push_back(space);
            out.push_back(i == 0 ? word("WHERE") : word("AND"));
            out.push_back(space);
            out.push_back(op("("));
            out.insert(out.end(), t_.begin() + parts[i].first, t_.begin() + parts[i].second);
            out.push_back(op(")"));
        }
        t_ = std::move(out);
    }

    // "SELECT TOP 5 ..." takes the first rows: the engines write LIMIT at the end.
    void rewriteTop()
    {
        // Looks only at the outer SELECT, behind its DISTINCT, DISTINCTROW or ALL, and takes the
        // number out with the word. "SELECT TOP 5 a FROM T ORDER BY a" ends in "LIMIT 5". A TOP
        // that no number follows is left standing.
        if (tr_.kind != StatementKind::Select)
            return;
        const int n = static_cast<int>(t_.size());
        int k = nextSig(0, n);
        if (k < 0 || !isWord(t_[k], "SELECT"))
            return;
        k = nextSig(k + 1, n);
        while (k >= 0 && (isWord(t_[k], "DISTINCT") || isWord(t_[k], "DISTINCTROW") || isWord(t_[k], "ALL")))
            k = nextSig(k + 1, n);
        if (k < 0 || !isWord(t_[k], "TOP"))
            return;
        const int num = nextSig(k + 1, n);
        if (num < 0 || t_[num].kind != Tok::Number)
            return;
        const int after = nextSig(num + 1, n);
        // A share of the rows has no LIMIT to stand for it.
        if (after >= 0 && isWord(t_[after], "PERCENT"))
            DaoErrors::Raise(DaoErr::NotSupported);
        limit_ = t_[num].text;
        t_.erase(t_.begin() + k, t_.begin() + num + 1);
    }

    // A Yes/No field alone as a condition ("WHERE IsPublished") is a comparison
    // with 0 for an engine whose conditions must be truth values.
    void markBooleanPredicates()
    {
        // Looks behind each word that opens a condition for a name, dotted or not, with nothing
        // after it but the end, a closing bracket or the next clause. "WHERE IsPublished AND n =
        // 1" is marked at IsPublished and comes out as "(IsPublished<>0) AND n = 1"; n is followed
        // by "=" and is left alone.
        const int n = static_cast<int>(t_.size());
        int betweenDepth = -1;
        int depth = 0;
        for (int k = 0; k < n; ++k) {
            const Token &t = t_[k];
            if (isOp(t, "("))
                ++depth;
            else if (isOp(t, ")"))
                --depth;
            if (isWord(t, "BETWEEN")) {
                betweenDepth = depth;
                continue;
            }
            const bool opener = isWord(t, "WHERE") || isWord(t, "OR") || isWord(t, "NOT") || isWord(t, "ON") ||
                                isWord(t, "HAVING") || isWord(t, "AND");
            if (!opener)
                continue;
            // The AND of "BETWEEN 1 AND n" separates two limits and opens no condition; without
            // this test n would be written as a truth value.
            if (isWord(t, "AND") && betweenDepth == depth) {
                betweenDepth = -1;
                continue;
            }
            int s = nextSig(k + 1, n);
            if (s < 0 || !isIdentifier(t_[s]) || t_[s].tableRef)
                continue;
            int e = s;
            while (true) {
                const int dot = nextSig(e + 1, n);
                if (dot >= 0 && isOp(t_[dot], ".")) {
                    const int nx = nextSig(dot + 1, n);
                    if (nx >= 0 && isIdentifier(t_[nx])) {
                        e = nx;
                        continue;
                    }
                }
                break;
            }
            const int after = nextSig(e + 1, n);
            const bool ends = after < 0 || isOp(t_[after], ")") || isWord(t_[after], "AND") ||
                              isWord(t_[after], "OR") || isWord(t_[after], "ORDER") || isWord(t_[after], "GROUP") ||
                              isWord(t_[after], "HAVING") || isWord(t_[after], "UNION");
            if (ends) {
                // The marks enclose the whole dotted name, so "T.Done" becomes "(T.Done<>0)".
                boolOpen_.insert(s);
                boolClose_.insert(e);
            }
        }
    }

    QString renderTable(int k)
    {
        const Token &t = t_[k];
        bool renamed = false;
        QString text = r_ ? r_->Table(t.text, renamed) : QuoteIdentifier(t.text);
        // When the resolver gives the table another name, the name from the statement is added as
        // its alias, so that "T.a" elsewhere in the statement still finds it. A table with an
        // alias is already addressed by that one.
        if (renamed) {
            const int nx = nextSig(k + 1, static_cast<int>(t_.size()));
            const bool hasAlias = nx >= 0 && (t_[nx].alias || isWord(t_[nx], "AS"));
            if (!hasAlias)
                text += QStringLiteral(" AS ") + QuoteIdentifier(t.text);
        }
        return text;
    }

    QString renderName(const Token &t)
    {
        // An alias names something new, so the resolver is not asked about it, even when a column
        // has the same name.
        if (t.alias) {
            const auto it = columnAliases_.constFind(t.text.toLower());
            if (it != columnAliases_.constEnd() && d_.aliasesKeepCase)
                return QuoteIdentifier(it.value());
            return t.kind == Tok::Name ? QuoteIdentifier(t.text) : t.text;
        }
        // The resolver comes before the column aliases: a name that is both a column and an alias
        // is written as the column.
        if (r_) {
            if (auto c = r_->Column(t.text))
                return *c;
        }
        if (d_.aliasesKeepCase) {
            // Column aliases keep the case they were given, wherever they are used.
            const auto it = columnAliases_.constFind(t.text.toLower());
            if (it != columnAliases_.constEnd())
                return QuoteIdentifier(it.value());
        }
        // Brackets become double quotes. A bare word stays bare and so follows the engine's own
        // rules for letter case.
        return t.kind == Tok::Name ? QuoteIdentifier(t.text) : t.text;
    }

    // Marks are numbered from 1 in the order they are written out, not looked up by their place in
    // the source. Each call uses up a number, so it must be made once for each mark.
    QString param()
    {
        ++params_;
        return d_.Parameter(params_);
    }

    // A LIKE whose operand has just been written, the operand from operandAt on
    // in out. Where the dialect asks for it, a plain pattern, written or bound,
    // becomes a search for its text in the operand, both in capitals (a
    // lower-case form would depend on context: the Greek final sigma); any other
    // becomes a case-insensitive regular expression.
    void renderLike(QString &out, int operandAt, int likeTok, bool negated, int to, int &next)
    {
        const int p = nextSig(likeTok + 1, to);
        // Without a regex form the word alone is written and the pattern is left to the caller's
        // loop, which quotes it unchanged.
        if (!d_.regexLike) {
            next = likeTok + 1;
            out += negated ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE");
            return;
        }
        // The operand's cast follows it directly.
        while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\n')))
            out.chop(1);
        const RegexLike &rx = *d_.regexLike;
        const QString collate = rx.operandCast.arg(QuoteIdentifier(d_.likeCollation));
        const QString head = collate + QLatin1Char(' ');
        const int after = p >= 0 ? nextSig(p + 1, to) : -1;
        // A text or mark followed by one of these operators is only the first piece of the
        // pattern, so it cannot be converted on its own.
        const bool joined = after >= 0 && (isOp(t_[after], "&") || isOp(t_[after], "+") || isOp(t_[after], "||"));
        if (p >= 0 && !joined && (t_[p].kind == Tok::String || t_[p].kind == Tok::Param)) {
            next = p + 1;
            const bool literal = t_[p].kind == Tok::String;
            const QString operand = out.mid(operandAt).trimmed();
            std::optional<JetText::PlainPattern> plain;
            if (d_.plainLikeAsSearch && !operand.isEmpty()) {
                if (literal)
                    plain = JetText::PlainLike(t_[p].text);
                else if (values_ && params_ < values_->size() && !(*values_)[params_].IsNull() &&
                         !(*values_)[params_].IsEmpty())
                    plain = JetText::PlainLike((*values_)[params_].ToString());
            }
            if (!literal) {
                // Noted before param() raises the counter, so the positions count from 0 like the
                // list of values. They tell which bound values are patterns, and which of those
                // the SQL compares as plain text.
                tr_.likeParameters << params_;
                if (plain)
                    tr_.plainLikeParameters << params_;
            }
            const QString pattern = literal ? Quote(plain ? plain->text : JetText::LikeToRegex(t_[p].text)) : param();
            if (!plain) {
                out += head + (negated ? rx.notMatches : rx.matches) + QLatin1Char(' ') + pattern;
                return;
            }
            // Both in capitals by one collation: a pattern left to the server's
            // default would be put in capitals by other rules than the operand
            // ("straße" as "STRAßE" against "STRASSE") and miss its own word.
            const QString text = rx.capitals.arg(QStringLiteral("(%1)%2").arg(operand, collate));
            const QString wanted = rx.capitals.arg(QStringLiteral("(%1)%2").arg(pattern, collate));
            QString test;
            if (plain->anyBefore && plain->anyAfter)
                test = rx.contains.arg(text, wanted);
            else if (plain->anyAfter)
                test = rx.startsWith.arg(text, wanted);
            else if (plain->anyBefore)
                test = rx.endsWith.arg(text, wanted);
            else
                test = rx.equals.arg(text, wanted);
            // The operand is already in the output; it is cut off here because the test contains
            // its own copy. Cutting earlier would have lost the text taken from it above.
            out.truncate(operandAt);
            out += (negated ? QStringLiteral("(NOT ") : QStringLiteral("(")) + test + QLatin1Char(')');
            return;
        }
        // A pattern built by an expression: its literal pieces become LIKE pieces.
        next = likeTok + 1;
        // From here texts are written as pieces of an SQL LIKE pattern, until render meets a word
        // or a comma that ends the expression.
        likeExpression_ = true;
        out += head + (negated ? rx.notLike : rx.like);
    }

    // After a token of these, a new operand begins (the operand of a LIKE runs
    // from there: the operators that bind tighter than LIKE stay inside it).
    bool endsOperand(const Token &t) const
    {
        if (t.kind == Tok::Op)
            return t.text == QLatin1String(",") || t.text == QLatin1String("=") || t.text == QLatin1String("<>") ||
                   t.text == QLatin1String("!=") || t.text == QLatin1String("<") || t.text == QLatin1String(">") ||
                   t.text == QLatin1String("<=") || t.text == QLatin1String(">=");
        // MOD is an operator within an operand and the three constants are values, so these
        // reserved words do not end one. Arithmetic and "&" do not either: in "a & b LIKE 'x*'"
        // the operand begins at a.
        return isKeyword(t) && !isWord(t, "TRUE") && !isWord(t, "FALSE") && !isWord(t, "NULL") && !isWord(t, "MOD");
    }

    // Writes the tokens of [from, to). renderFunction calls it again for each argument, so bracket
    // depth and operand starts belong to one call and count in its own output, while the parameter
    // counter and the LIKE state are shared by all of them.
    QString render(int from, int to)
    {
        QString out;
        int depth = 0;
        // Where the operand being written began, and where each open bracket's did.
        int operandAt = 0;
        bool operandEnded = true;
        std::vector<int> openedAt;
        for (int k = from; k < to;) {
            const Token &t = t_[k];
            if (t.kind != Tok::Space) {
                if (isOp(t, ")") && !openedAt.empty()) {
                    // After a closing bracket the operand is the one that was being written when
                    // the bracket opened: in "(a) LIKE 'x*'" it starts at the bracket, not at a.
                    operandAt = openedAt.back();
                    openedAt.pop_back();
                    operandEnded = false;
                } else if (operandEnded) {
                    // Taken before the opening marks below are written, so a join call that starts
                    // here lies wholly inside the operand.
                    operandAt = static_cast<int>(out.size());
                    operandEnded = false;
                }
                if (isOp(t, "(")) {
                    openedAt.push_back(operandAt);
                    operandEnded = true;
                } else if (endsOperand(t)) {
                    operandEnded = true;
                }
            }
            if (boolOpen_.contains(k))
                out += QLatin1Char('(');
            if (joinOpen_.contains(k))
                out += d_.joinFunction + QLatin1Char('(');
            switch (t.kind) {
            case Tok::Space:
                // A run of blanks shrinks to one character; a line break is kept as one.
                out += t.text.contains(QLatin1Char('\n')) ? QStringLiteral("\n") : QStringLiteral(" ");
                ++k;
                break;
            case Tok::String:
                // The token holds the bare text, so it is quoted anew. Only within a pattern built
                // by an expression are Jet's wildcards changed to those of SQL.
                out += Quote(likeExpression_ ? JetText::LikeToSqlLike(t.text) : t.text);
                ++k;
                break;
            case Tok::Date:
                out += Quote(t.text);
                ++k;
                break;
            case Tok::Number:
                out += t.text;
                ++k;
                break;
            case Tok::Param:
                out += param();
                ++k;
                break;
            case Tok::Name:
                out += t.tableRef ? renderTable(k) : renderName(t);
                ++k;
                break;
            case Tok::Op: {
                if (!t.assign && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("!="))) {
                    // Yes/No compared with True or False: any non-zero number is True.
                    const int nx = nextSig(k + 1, to);
                    if (nx >= 0 && (isWord(t_[nx], "TRUE") || isWord(t_[nx], "FALSE"))) {
                        const bool eq = t.text == QLatin1String("=");
                        const bool isTrue = isWord(t_[nx], "TRUE");
                        // True is stored as -1, but a plain comparison with it would miss other
                        // non-zero values. "= True" and "<> False" become "<>0"; "= False" and "<>
                        // True" become "=0". The constant is used up together with the operator.
                        out += (eq == isTrue) ? QStringLiteral("<>0") : QStringLiteral("=0");
                        k = nx + 1;
                        break;
                    }
                    out += t.text == QLatin1String("!=") ? QStringLiteral("<>") : t.text;
                } else if (t.text == QLatin1String("&")) {
                    // A "&" outside a marked run becomes the engine's own concatenation.
                    out += joinSep_.contains(k) ? QStringLiteral(",") : QStringLiteral("||");
                } else if (t.text == QLatin1String("(")) {
                    ++depth;
                    out += t.text;
                } else if (t.text == QLatin1String(")")) {
                    if (depth == 0)
                        likeExpression_ = false;
                    --depth;
                    out += t.text;
                } else if (t.text == QLatin1String(",")) {
                    likeExpression_ = false;
                    out += t.text;
                } else {
                    out += t.text;
                }
                ++k;
                break;
            }
            case Tok::Word: {
                const QString u = t.text.toUpper();
                if (t.tableRef) {
                    out += renderTable(k);
                    ++k;
                    break;
                }
                if (u == QLatin1String("TRUE") || u == QLatin1String("FALSE")) {
                    // A constant that is no right side of a comparison is written as Jet's number
                    // for it.
                    out += u == QLatin1String("TRUE") ? QStringLiteral("-1") : QStringLiteral("0");
                    ++k;
                    break;
                }
                if (u == QLatin1String("MOD")) {
                    out += QStringLiteral("%");
                    ++k;
                    break;
                }
                // These words end the expression of a pattern, so texts after them are ordinary
                // values again: in "f LIKE g & '*' AND h = 'a*'" the last text must keep its star.
                if (u == QLatin1String("AND") || u == QLatin1String("OR") || u == QLatin1String("THEN") ||
                    u == QLatin1String("ORDER") || u == QLatin1String("GROUP") || u == QLatin1String("ELSE"))
                    likeExpression_ = false;
                if (u == QLatin1String("DISTINCTROW")) {
                    // The word has no counterpart to write; the rows come out as for a plain
                    // SELECT.
                    ++k;
                    break;
                }
                if (u == QLatin1String("NOT")) {
                    const int nx = nextSig(k + 1, to);
                    // NOT and LIKE are taken together because the regex form has an operator of
                    // its own for the pair. For other dialects the NOT is written as a word and
                    // the LIKE follows in its own turn.
                    if (nx >= 0 && isWord(t_[nx], "LIKE") && d_.regexLike) {
                        renderLike(out, operandAt, nx, true, to, k);
                        operandEnded = true;
                        break;
                    }
                }
                if (u == QLatin1String("LIKE")) {
                    renderLike(out, operandAt, k, false, to, k);
                    operandEnded = true;
                    break;
                }
                const int nx = nextSig(k + 1, to);
                if (!isKeyword(t) && nx >= 0 && isOp(t_[nx], "(")) {
                    const int close = matchingParen(nx, to);
                    // A call the dialect knows is written as a whole, arguments included, and the
                    // loop goes on behind its closing bracket. For any other only the name is
                    // written, and its arguments come out token by token.
                    if (auto f = renderFunction(t.text, nx, close)) {
                        out += *f;
                        k = close + 1;
                        break;
                    }
                    out += t.text;
                    ++k;
                    break;
                }
                if (isKeyword(t)) {
                    out += t.text;
                    ++k;
                    break;
                }
                out += renderName(t);
                ++k;
                break;
            }
            }
            // k already points behind what was written, so k - 1 is its last token, also when a
            // whole call or a comparison was taken in one step. The join call is closed before the
            // Yes/No test around it.
            if (joinClose_.contains(k - 1))
                out += QLatin1Char(')');
            if (boolClose_.contains(k - 1) && t_[k - 1].kind != Tok::Space)
                out += QStringLiteral("<>0)");
        }
        return out;
    }

    std::optional<QString> renderFunction(const QString &name, int open, int close)
    {
        // The arguments, split at the commas of this call's own level.
        std::vector<std::pair<int, int>> args;
        int start = open + 1;
        int d = 0;
        for (int k = open + 1; k < close; ++k) {
            if (isOp(t_[k], "("))
                ++d;
            else if (isOp(t_[k], ")"))
                --d;
            else if (d == 0 && isOp(t_[k], ",")) {
                args.push_back({start, k});
                start = k + 1;
            }
        }
        // Tells "Now()" with no argument from a call with one; blanks between the brackets do not
        // count as an argument.
        if (nextSig(open + 1, close) >= 0)
            args.push_back({start, close});
        const QString lower = name.toLower();
        // A rule for the exact number of arguments goes before the general one: Format(a, b) is
        // looked up as "format/2" and then as "format".
        auto it = d_.functions.constFind(lower + QLatin1Char('/') + QString::number(args.size()));
        if (it == d_.functions.constEnd())
            it = d_.functions.constFind(lower);
        if (it == d_.functions.constEnd())
            return std::nullopt;
        QStringList rendered;
        // The arguments are written in the order they were given, whatever order the template puts
        // them in, so their value marks are numbered as in the source.
        for (const auto &a : args)
            rendered << render(a.first, a.second).trimmed();
        QString out = it.value();
        // Placeholders from the highest down, so that $1 never eats the start of $10.
        for (int i = static_cast<int>(rendered.size()); i >= 1; --i)
            out.replace(QLatin1Char('$') + QString::number(i), rendered[i - 1]);
        return out;
    }

    const Dialect &d_;
    const NameResolver *r_;
    const QVector<Variant> *values_;
    QString source_;
    std::vector<Token> t_;
    Translation tr_;
    // Column aliases under their lower-case form, each with the spelling it was given.
    QHash<QString, QString> columnAliases_;
    // Positions in t_, as are the join marks below: a pass that inserts or removes tokens after
    // they are set would shift them onto other tokens.
    QSet<int> boolOpen_, boolClose_;
    QSet<int> joinOpen_, joinClose_, joinSep_;
    QString limit_;
    // How many marks have been written so far, which is also the position, from 0, of the next
    // value to be bound.
    int params_ = 0;
    bool likeExpression_ = false;
};

} // namespace

Translation Translate(const QString &jetSql, const Dialect &dialect, const NameResolver *resolver,
                      const QVector<Variant> *parameters)
{
    return Translator(dialect, resolver, parameters).run(jetSql);
}

SelectShape AnalyzeSelect(const QString &jetSql)
{
    // The dialect is only there to fill the constructor: analyze writes no SQL and does not use
    // it.
    return Translator(SqliteDialect(), nullptr).analyze(jetSql);
}

StatementKind KindOf(const QString &jetSql)
{
    // The first word decides; a statement the program runs thousands of times
    // need not be read whole for it. Anything else is read as before, so a
    // statement that is no query keeps the tokenizer's errors.
    qsizetype i = 0;
    // Brackets are skipped as the full reading does, so "(SELECT ..." is decided here as well.
    while (i < jetSql.size() && (jetSql[i].isSpace() || jetSql[i] == u'('))
        ++i;
    qsizetype end = i;
    // The whole word is taken before it is compared, so a name such as UPDATES is not mistaken for
    // the keyword.
    while (end < jetSql.size() && isWordChar(jetSql[end]))
        ++end;
    const QStringView first = QStringView(jetSql).mid(i, end - i);
    const auto is = [&first](QLatin1StringView word) { return first.compare(word, Qt::CaseInsensitive) == 0; };
    if (is(QLatin1StringView("SELECT")) || is(QLatin1StringView("TRANSFORM")))
        return StatementKind::Select;
    if (is(QLatin1StringView("INSERT")))
        return StatementKind::Insert;
    if (is(QLatin1StringView("UPDATE")))
        return StatementKind::Update;
    if (is(QLatin1StringView("DELETE")))
        return StatementKind::Delete;
    // Reads the text in full and answers from the first token that is neither a space nor an
    // opening bracket. An empty text has none and is Other.
    for (const Token &t : Tokenize(jetSql)) {
        if (t.kind == Tok::Space || isOp(t, "("))
            continue;
        if (isWord(t, "SELECT") || isWord(t, "TRANSFORM"))
            return StatementKind::Select;
        if (isWord(t, "INSERT"))
            return StatementKind::Insert;
        if (isWord(t, "UPDATE"))
            return StatementKind::Update;
        if (isWord(t, "DELETE"))
            return StatementKind::Delete;
        return StatementKind::Other;
    }
    return StatementKind::Other;
}

QString RuleCondition(const QString &rule, const QString &fieldName, const Dialect &dialect,
                      const NameResolver *resolver)
{
    // The rule's comparisons name no field: each part that starts with an operator
    // is about the field itself ("Is Null Or >0" is "f Is Null Or f>0").
    const std::vector<Token> tokens = Tokenize(rule);
    // Builds Jet text first and translates it afterwards. For the field Price, ">0 And <100"
    // becomes "[Price] >0 And [Price] <100".
    QString jet;
    bool atStart = true;
    int depth = 0;
    const QString field = QLatin1Char('[') + fieldName + QLatin1Char(']');
    for (const Token &t : tokens) {
        if (t.kind != Tok::Space && atStart) {
            const bool comparison = (t.kind == Tok::Op && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") ||
                                                          t.text == QLatin1String("<") || t.text == QLatin1String(">") ||
                                                          t.text == QLatin1String("<=") || t.text == QLatin1String(">="))) ||
                                    isWord(t, "LIKE") || isWord(t, "BETWEEN") || isWord(t, "IN") || isWord(t, "IS");
            if (comparison)
                jet += field + QLatin1Char(' ');
            // After NOT the part is still at its start, so "Not Like 'a*'" becomes "Not [Price]
            // Like 'a*'" with the field behind the NOT.
            if (!isWord(t, "NOT"))
                atStart = false;
        }
        if (isOp(t, "("))
            ++depth;
        else if (isOp(t, ")"))
            --depth;
        // The tokens hold texts, names and dates without their delimiters; these are put back, as
        // the result is tokenized once more by Translate.
        switch (t.kind) {
        case Tok::String:
            jet += Quote(t.text);
            break;
        case Tok::Name:
            jet += QLatin1Char('[') + t.text + QLatin1Char(']');
            break;
        case Tok::Date:
            jet += QLatin1Char('#') + t.text + QLatin1Char('#');
            break;
        default:
            jet += t.text;
        }
        // The AND of a BETWEEN gets here too, but the limit after it is a value and no operator,
        // so no field is put in front of it.
        if (depth == 0 && (isWord(t, "OR") || isWord(t, "AND")))
            atStart = true;
    }
    return Translate(jet, dialect, resolver).sql;
}

QString DefaultExpression(const QString &jetDefault, const Dialect &dialect, bool *constant)
{
    QString text = jetDefault.trimmed();
    // A default may be written as an expression with a leading "=", which is no part of its value.
    if (text.startsWith(QLatin1Char('=')))
        text = text.mid(1).trimmed();
    bool isConstant = true;
    const std::vector<Token> tokens = Tokenize(text);
    QString jet;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        // Any opening bracket counts as a possible call, so even "(5)" is reported as not
        // constant.
        if (t.kind == Tok::Op && t.text == QLatin1String("("))
            isConstant = false;
        // Yes, On, No and Off are written as the truth constants, which the translator then turns
        // into -1 and 0.
        if (isWord(t, "YES") || isWord(t, "ON"))
            jet += QStringLiteral("TRUE");
        else if (isWord(t, "NO") || isWord(t, "OFF"))
            jet += QStringLiteral("FALSE");
        else if (t.kind == Tok::String)
            jet += Quote(t.text);
        else if (t.kind == Tok::Name)
            jet += QLatin1Char('[') + t.text + QLatin1Char(']');
        else if (t.kind == Tok::Date)
            jet += QLatin1Char('#') + t.text + QLatin1Char('#');
        else
            jet += t.text;
    }
    if (constant)
        *constant = isConstant;
    // A bare word that is no function ("Now" without brackets is the function in Jet).
    static const QRegularExpression bareNow(QStringLiteral("^(now|date|time|genguid)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Tested on the whole text, so only a default that is nothing but this word gets the brackets.
    // The value changes from row to row and is no constant.
    if (bareNow.match(jet).hasMatch()) {
        jet += QStringLiteral("()");
        if (constant)
            *constant = false;
    }
    // The expression is translated as the column of a SELECT, and the 7 characters of "SELECT "
    // are then cut off: "=Yes" goes through "SELECT TRUE" and "SELECT -1" to "-1". For an empty
    // default the trailing space is trimmed, nothing is left behind position 7, and the result is
    // empty.
    return Translate(QStringLiteral("SELECT ") + jet, dialect).sql.mid(7);
}

} // namespace JetSql
