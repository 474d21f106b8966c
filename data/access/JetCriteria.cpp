// A small recursive-descent parser over the translator's tokens and an evaluator
// with Jet's three-valued logic: any comparison with Null is Null, and Null does
// not match.
#include "data/access/JetCriteria.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"

#include <cmath>

using JetSql::Tok;
using JetSql::Token;

// One node of the parsed criteria. Which members count depends on kind: Constant uses value, Field
// uses field, and Unary, Binary, Compare and Function use op. A node owns its operands, so the
// root frees the whole tree.
struct JetCriteria::Node {
    enum Kind { Constant, Field, Unary, Binary, Compare, Like, IsNull, In, Between, Function } kind = Constant;
    Variant value;
    // The column number that the lookup gave for the name; it is handed to the row reader as it
    // is.
    int field = -1;
    QString op; // operator or function name (upper case)
    // Set for NOT LIKE, NOT IN, NOT BETWEEN and IS NOT NULL. A NOT in front of an expression
    // becomes a Unary node instead.
    bool negated = false;
    // Operands in reading order. For In the first is the tested value and the rest are the list;
    // for Between they are the value, the lower bound and the upper bound.
    std::vector<std::unique_ptr<Node>> kids;
};

namespace {

using Node = JetCriteria::Node;
using NodePtr = std::unique_ptr<Node>;

// Each level of binding has its method, and the loosest, orExpr, calls down to the tightest,
// primary. A method starts at token i_ and leaves i_ on the first token it did not use, which is
// how the level above finds its operator. A parser serves for one text.
class Parser {
public:
    Parser(const QString &text, const JetCriteria::FieldLookup &lookup) : lookup_(lookup)
    {
        // Spaces are dropped here so that looking one token ahead finds the next token that means
        // something.
        for (Token &t : JetSql::Tokenize(text))
            if (t.kind != Tok::Space)
                t_.push_back(std::move(t));
    }

    NodePtr parse()
    {
        if (t_.empty())
            DaoErrors::Raise(DaoErr::MissingOperator);
        NodePtr n = orExpr();
        // Tokens left over mean that two expressions stand side by side with no operator, as in "a
        // b", or that a parenthesis closes too often.
        if (i_ < t_.size())
            DaoErrors::Raise(DaoErr::MissingOperator);
        return n;
    }

private:
    // Tests without moving on. The kind must be Word, so a Name token spelled like a keyword is
    // not taken for an operator.
    bool word(const char *w) const
    {
        return i_ < t_.size() && t_[i_].kind == Tok::Word &&
               t_[i_].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool op(const char *o) const { return i_ < t_.size() && t_[i_].kind == Tok::Op && t_[i_].text == QLatin1String(o); }
    // Requires the operator and steps over it, where op only looks.
    void expectOp(const char *o)
    {
        if (!op(o))
            DaoErrors::Raise(DaoErr::MissingOperator);
        ++i_;
    }
    static NodePtr make(Node::Kind k, const QString &o = {})
    {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->op = o;
        return n;
    }
    // A node over left and the operand parsed next, the operator already read.
    NodePtr binary(Node::Kind k, const QString &o, NodePtr left, NodePtr (Parser::*operand)())
    {
        auto n = make(k, o);
        // Left goes in before the operand is parsed, which gives kids[0] and kids[1] the order
        // that subtraction, division and comparison rely on.
        n->kids.push_back(std::move(left));
        n->kids.push_back((this->*operand)());
        return n;
    }
    // A unary operator over the operand parsed next, the operator already read.
    NodePtr prefix(const QString &o, NodePtr (Parser::*operand)())
    {
        auto n = make(Node::Unary, o);
        n->kids.push_back((this->*operand)());
        return n;
    }
    // Expressions separated by commas, added to the node's operands.
    void expressionList(Node &n)
    {
        n.kids.push_back(orExpr());
        while (op(",")) {
            ++i_;
            n.kids.push_back(orExpr());
        }
    }

    NodePtr orExpr()
    {
        NodePtr left = andExpr();
        // OR and XOR bind equally and group from the left. The index moves past the operator while
        // the arguments are evaluated, before binary parses the right operand.
        while (word("OR") || word("XOR"))
            left = binary(Node::Binary, t_[i_++].text.toUpper(), std::move(left), &Parser::andExpr);
        return left;
    }
    NodePtr andExpr()
    {
        NodePtr left = notExpr();
        // AND binds tighter than OR: "a OR b AND c" is read as a OR (b AND c).
        while (word("AND")) {
            ++i_;
            left = binary(Node::Binary, QStringLiteral("AND"), std::move(left), &Parser::notExpr);
        }
        return left;
    }
    NodePtr notExpr()
    {
        // NOT takes in a whole comparison but stops at AND: "NOT a = 1 AND b" is read as (NOT (a =
        // 1)) AND b. Calling itself allows NOT NOT.
        if (word("NOT")) {
            ++i_;
            return prefix(QStringLiteral("NOT"), &Parser::notExpr);
        }
        return comparison();
    }
    NodePtr comparison()
    {
        NodePtr left = additive();
        bool negated = false;
        // A NOT after the left operand is used up only when LIKE, IN or BETWEEN follows. Before
        // another token it is left in place, and the caller then fails on it as a missing
        // operator.
        if (word("NOT") && i_ + 1 < t_.size()) {
            const QString nx = t_[i_ + 1].text.toUpper();
            if (nx == QLatin1String("LIKE") || nx == QLatin1String("IN") || nx == QLatin1String("BETWEEN")) {
                negated = true;
                ++i_;
            }
        }
        if (i_ < t_.size() && t_[i_].kind == Tok::Op) {
            const QString o = t_[i_].text;
            if (o == QLatin1String("=") || o == QLatin1String("<>") || o == QLatin1String("<") ||
                o == QLatin1String(">") || o == QLatin1String("<=") || o == QLatin1String(">=") ||
                o == QLatin1String("!=")) {
                ++i_;
                // Both != and <> are stored as <>, so the evaluator has one spelling to test. The
                // operands are additive expressions and the method returns at once, so "a = b = c"
                // is refused, not chained.
                return binary(Node::Compare, o == QLatin1String("!=") ? QStringLiteral("<>") : o, std::move(left),
                              &Parser::additive);
            }
        }
        if (word("LIKE")) {
            ++i_;
            auto n = binary(Node::Like, {}, std::move(left), &Parser::additive);
            n->negated = negated;
            return n;
        }
        if (word("IS")) {
            ++i_;
            auto n = make(Node::IsNull);
            // This NOT comes after IS, so it is read here and not by the look ahead above.
            if (word("NOT")) {
                n->negated = true;
                ++i_;
            }
            if (!word("NULL"))
                DaoErrors::Raise(DaoErr::MissingOperator);
            ++i_;
            n->kids.push_back(std::move(left));
            return n;
        }
        if (word("IN")) {
            ++i_;
            auto n = make(Node::In);
            n->negated = negated;
            n->kids.push_back(std::move(left));
            expectOp("(");
            // The list is added behind the tested value. At least one expression is required, so
            // "IN ()" is an error.
            expressionList(*n);
            expectOp(")");
            return n;
        }
        if (word("BETWEEN")) {
            ++i_;
            // The bounds are parsed as additive expressions so that the AND between them is left
            // for this code. In "x BETWEEN 1 AND 5 AND y" the first AND belongs to BETWEEN and the
            // second joins the conditions.
            auto n = binary(Node::Between, {}, std::move(left), &Parser::additive);
            n->negated = negated;
            if (!word("AND"))
                DaoErrors::Raise(DaoErr::MissingOperator);
            ++i_;
            n->kids.push_back(additive());
            return n;
        }
        return left;
    }
    NodePtr additive()
    {
        NodePtr left = multiplicative();
        // The operators +, - and & share one level and group from the left: "10 - 3 - 2" is 5.
        while (op("+") || op("-") || op("&"))
            left = binary(Node::Binary, t_[i_++].text, std::move(left), &Parser::multiplicative);
        return left;
    }
    NodePtr multiplicative()
    {
        NodePtr left = unary();
        while (op("*") || op("/") || op("\\") || word("MOD"))
            left = binary(Node::Binary, t_[i_++].text.toUpper(), std::move(left), &Parser::unary);
        return left;
    }
    NodePtr unary()
    {
        // The sign binds tighter than multiplication, and a sign before a number is an operator,
        // not part of the literal. A plus sign leaves no node.
        if (op("-")) {
            ++i_;
            return prefix(QStringLiteral("-"), &Parser::unary);
        }
        if (op("+")) {
            ++i_;
            return unary();
        }
        return primary();
    }
    NodePtr primary()
    {
        if (i_ >= t_.size())
            DaoErrors::Raise(DaoErr::MissingOperator);
        const Token &t = t_[i_];
        // Wraps the value in a node and steps over its token, so each literal case can return at
        // once.
        auto constant = [&](Variant v) {
            auto n = make(Node::Constant);
            n->value = std::move(v);
            ++i_;
            return n;
        };
        switch (t.kind) {
        case Tok::Number: {
            bool ok = false;
            const double d = t.text.toDouble(&ok);
            if (!ok)
                DaoErrors::Raise(DaoErr::MissingOperator);
            // A number with neither point nor exponent that fits 32 bits becomes a whole number: 5
            // is an Int32, while 5.0 and 3000000000 are doubles.
            if (!t.text.contains(QLatin1Char('.')) && !t.text.contains(QLatin1Char('e'), Qt::CaseInsensitive) &&
                std::fabs(d) <= 2147483647.0)
                return constant(Variant(static_cast<int32_t>(d)));
            return constant(Variant(d));
        }
        case Tok::String:
            return constant(Variant(t.text));
        case Tok::Date:
            return constant(Variant(*JetValues::ParseDateText(t.text)));
        case Tok::Op:
            if (t.text == QLatin1String("(")) {
                ++i_;
                NodePtr n = orExpr();
                expectOp(")");
                return n;
            }
            DaoErrors::Raise(DaoErr::MissingOperator);
        case Tok::Word:
        case Tok::Name: {
            const QString u = t.text.toUpper();
            // The keywords and function calls are looked for in Word tokens only; a Name token
            // goes on to be a column even when it is spelled TRUE.
            if (t.kind == Tok::Word) {
                if (u == QLatin1String("TRUE"))
                    return constant(Variant(true));
                if (u == QLatin1String("FALSE"))
                    return constant(Variant(false));
                if (u == QLatin1String("NULL"))
                    return constant(Variant::Null());
                if (i_ + 1 < t_.size() && t_[i_ + 1].kind == Tok::Op && t_[i_ + 1].text == QLatin1String("("))
                    return function();
            }
            // A qualified name ("Documents.Name", "d!Name") names its last part.
            QString name = t.text;
            ++i_;
            // Each turn replaces the name by the part after the dot or exclamation mark, so
            // "a.b.c" asks for c. The qualifiers are dropped unchecked.
            while (i_ + 1 < t_.size() && t_[i_].kind == Tok::Op &&
                   (t_[i_].text == QLatin1String(".") || t_[i_].text == QLatin1String("!")) &&
                   (t_[i_ + 1].kind == Tok::Word || t_[i_ + 1].kind == Tok::Name)) {
                name = t_[i_ + 1].text;
                i_ += 2;
            }
            // Names are resolved once, while parsing, so an unknown one raises before a row is
            // read and evaluation works with column numbers.
            const int column = lookup_(name);
            if (column < 0)
                DaoErrors::Raise(DaoErr::UnknownName, {name});
            auto n = make(Node::Field);
            n->field = column;
            return n;
        }
        default:
            DaoErrors::Raise(DaoErr::MissingOperator);
        }
    }
    // Called with i_ on the name and an opening parenthesis known to follow. An unknown function
    // raises here, while parsing; the number of arguments is tested later, in evalFunction. A new
    // function must be added both to this list and there.
    NodePtr function()
    {
        static const QStringList known = {
            QStringLiteral("ISNULL"), QStringLiteral("LEN"), QStringLiteral("UCASE"), QStringLiteral("LCASE"),
            QStringLiteral("TRIM"), QStringLiteral("LTRIM"), QStringLiteral("RTRIM"), QStringLiteral("LEFT"),
            QStringLiteral("RIGHT"), QStringLiteral("MID"), QStringLiteral("NZ"), QStringLiteral("VAL"),
            QStringLiteral("CSTR"), QStringLiteral("CLNG"), QStringLiteral("CINT"), QStringLiteral("CDBL"),
            QStringLiteral("ABS"), QStringLiteral("INT"), QStringLiteral("IIF"), QStringLiteral("INSTR")};
        const QString name = t_[i_].text.toUpper();
        if (!known.contains(name))
            DaoErrors::Raise(DaoErr::UndefinedFunction, {t_[i_].text});
        // Steps over the name and the opening parenthesis together.
        i_ += 2;
        auto n = make(Node::Function, name);
        if (!op(")"))
            expressionList(*n);
        expectOp(")");
        return n;
    }

    std::vector<Token> t_;
    size_t i_ = 0;
    // A reference, used only while parsing, so the lookup has to live just as long as the parser.
    const JetCriteria::FieldLookup &lookup_;
};


double asNumber(const Variant &v)
{
    // True counts as -1, as in Jet, so a true Boolean equals -1 and not 1.
    if (v.Type() == VarType::Boolean)
        return v.ToBool() ? -1 : 0;
    if (v.Type() == VarType::Date)
        return v.ToDate().serial;
    return v.ToDouble();
}

// -1, 0, 1, or nullopt when either side is Null.
std::optional<int> compareValues(const Variant &a, const Variant &b)
{
    if (a.IsNull() || b.IsNull())
        return std::nullopt;
    auto cmp = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    const bool aText = a.Type() == VarType::String;
    const bool bText = b.Type() == VarType::String;
    // Two texts compare as text even when both look like numbers or dates; the conversions below
    // need at least one side that is not text.
    if (aText && bText)
        return JetText::Compare(a.ToString(), b.ToString());
    if (a.Type() == VarType::Date || b.Type() == VarType::Date) {
        // Gives a date's serial number for either side, so a Date can meet a number or a text that
        // reads as a date. When the text does not, nullopt sends both sides to the text
        // comparison.
        auto serial = [](const Variant &v) -> std::optional<double> {
            if (v.Type() == VarType::String) {
                if (auto d = JetValues::ParseDateText(v.ToString()))
                    return d->serial;
                return std::nullopt;
            }
            return asNumber(v);
        };
        const auto x = serial(a);
        const auto y = serial(b);
        if (x && y)
            return cmp(*x, *y);
        return JetText::Compare(a.ToString(), b.ToString());
    }
    // Numbers compare as numbers, and a number against text reads the text as a
    // number when it is one; what does not read as a number compares as text.
    try {
        // 10 against the text "9" compares as 10 and 9 and gives 1. A text that fails to convert
        // throws, and the catch falls back to comparing both as text.
        return cmp(asNumber(a), asNumber(b));
    } catch (const CxError &) {
        return JetText::Compare(a.ToString(), b.ToString());
    }
}

Variant truth(std::optional<bool> b)
{
    return b ? Variant(*b) : Variant::Null();
}

// Jet's truth of a value: Null stays Null, numbers are true when not 0.
std::optional<bool> truthOf(const Variant &v)
{
    // Empty counts as false and Null stays unknown, so the two must be told apart before ToBool is
    // tried.
    if (v.IsNull() || v.IsEmpty())
        return v.IsNull() ? std::nullopt : std::optional<bool>(false);
    try {
        return v.ToBool();
    } catch (const CxError &) {
        DaoErrors::Raise(DaoErr::TypeMismatchInCriteria);
    }
}

Variant eval(const Node &n, const JetCriteria::RowReader &row);

Variant evalFunction(const Node &n, const JetCriteria::RowReader &row)
{
    // All arguments are evaluated before the function is chosen. IIF thus evaluates both of its
    // branches, and an error in the one not taken is still raised.
    std::vector<Variant> a;
    for (const auto &k : n.kids)
        a.push_back(eval(*k, row));
    auto need = [&](size_t lo, size_t hi) {
        if (a.size() < lo || a.size() > hi)
            DaoErrors::Raise(DaoErr::MissingOperator);
    };
    const QString &f = n.op;
    // ISNULL, NZ and IIF have to stand before the loop over Null arguments, since they give an
    // answer for Null where the other functions return Null.
    if (f == QLatin1String("ISNULL")) {
        need(1, 1);
        return Variant(a[0].IsNull());
    }
    if (f == QLatin1String("NZ")) {
        need(1, 2);
        if (!a[0].IsNull())
            return a[0];
        // With no second argument, Null becomes the empty text.
        return a.size() > 1 ? a[1] : Variant(QString());
    }
    if (f == QLatin1String("IIF")) {
        need(3, 3);
        // A Null condition counts as not true and picks the third argument.
        return truthOf(a[0]).value_or(false) ? a[1] : a[2];
    }
    for (const Variant &v : a)
        if (v.IsNull())
            return Variant::Null();
    if (f == QLatin1String("LEN")) {
        need(1, 1);
        return Variant(static_cast<int32_t>(a[0].ToString().size()));
    }
    if (f == QLatin1String("UCASE")) {
        need(1, 1);
        return Variant(a[0].ToString().toUpper());
    }
    if (f == QLatin1String("LCASE")) {
        need(1, 1);
        return Variant(a[0].ToString().toLower());
    }
    if (f == QLatin1String("TRIM")) {
        need(1, 1);
        return Variant(a[0].ToString().trimmed());
    }
    if (f == QLatin1String("LTRIM") || f == QLatin1String("RTRIM")) {
        need(1, 1);
        QString s = a[0].ToString();
        if (f == QLatin1String("LTRIM"))
            while (s.startsWith(QLatin1Char(' ')))
                s.remove(0, 1);
        else
            while (s.endsWith(QLatin1Char(' ')))
                s.chop(1);
        return Variant(s);
    }
    if (f == QLatin1String("LEFT")) {
        need(2, 2);
        return Variant(a[0].ToString().left(a[1].ToInt32()));
    }
    if (f == QLatin1String("RIGHT")) {
        need(2, 2);
        return Variant(a[0].ToString().right(a[1].ToInt32()));
    }
    if (f == QLatin1String("MID")) {
        need(2, 3);
        const QString s = a[0].ToString();
        // Positions count from 1 in the criteria and from 0 in QString: MID("Water", 2, 3) starts
        // at index 1 and gives "ate". A start below 1 is taken as 1.
        const int start = std::max(1, a[1].ToInt32()) - 1;
        return Variant(a.size() > 2 ? s.mid(start, a[2].ToInt32()) : s.mid(start));
    }
    if (f == QLatin1String("INSTR")) {
        need(2, 3);
        int start = 0;
        QString s, t;
        // With three arguments the start position comes first, which shifts the two texts by one
        // place.
        if (a.size() == 3) {
            start = std::max(1, a[0].ToInt32()) - 1;
            s = a[1].ToString();
            t = a[2].ToString();
        } else {
            s = a[0].ToString();
            t = a[1].ToString();
        }
        // The search ignores case. Adding 1 turns the index into a position from 1 and makes a
        // failed search, -1, into 0: INSTR("Apple", "P") is 2.
        return Variant(static_cast<int32_t>(s.indexOf(t, start, Qt::CaseInsensitive) + 1));
    }
    if (f == QLatin1String("VAL")) {
        need(1, 1);
        const QString s = a[0].ToString().trimmed();
        int len = 0;
        // Takes the longest start made of digits and points, with a sign allowed in first place
        // only: "-12.5 g" gives -12.5. Text that does not begin this way gives 0 instead of an
        // error.
        while (len < s.size() && (s[len].isDigit() || s[len] == u'.' || (len == 0 && (s[len] == u'-' || s[len] == u'+'))))
            ++len;
        bool ok = false;
        const double d = s.left(len).toDouble(&ok);
        return Variant(ok ? d : 0.0);
    }
    if (f == QLatin1String("CSTR"))
        return Variant(a.at(0).ToString());
    if (f == QLatin1String("CLNG"))
        return Variant(a.at(0).ToInt32());
    if (f == QLatin1String("CINT"))
        return Variant(a.at(0).ToInt16());
    if (f == QLatin1String("CDBL"))
        return Variant(a.at(0).ToDouble());
    if (f == QLatin1String("ABS"))
        return Variant(std::fabs(asNumber(a.at(0))));
    // Rounds down and not toward zero, so INT(-2.5) is -3.
    if (f == QLatin1String("INT"))
        return Variant(std::floor(asNumber(a.at(0))));
    DaoErrors::Raise(DaoErr::UndefinedFunction, {f});
}

Variant eval(const Node &n, const JetCriteria::RowReader &row)
{
    switch (n.kind) {
    case Node::Constant:
        return n.value;
    case Node::Field:
        return row(n.field);
    case Node::Unary: {
        const Variant v = eval(*n.kids[0], row);
        if (n.op == QLatin1String("NOT")) {
            // The opposite of unknown is unknown: NOT Null stays Null, so a row that fails a
            // condition on a Null also fails its negation.
            const auto b = truthOf(v);
            return truth(b ? std::optional<bool>(!*b) : std::nullopt);
        }
        if (v.IsNull())
            return v;
        return Variant(-asNumber(v));
    }
    case Node::Binary: {
        if (n.op == QLatin1String("AND") || n.op == QLatin1String("OR") || n.op == QLatin1String("XOR")) {
            // The left side is evaluated first, and when it alone decides the result the right
            // side is not evaluated, so an error there does not arise.
            const auto a = truthOf(eval(*n.kids[0], row));
            if (n.op == QLatin1String("AND") && a == std::optional<bool>(false))
                return Variant(false);
            if (n.op == QLatin1String("OR") && a == std::optional<bool>(true))
                return Variant(true);
            const auto b = truthOf(eval(*n.kids[1], row));
            if (n.op == QLatin1String("AND")) {
                // False decides an AND even beside a Null: Null AND False is False, while Null AND
                // True is Null.
                if (b == std::optional<bool>(false))
                    return Variant(false);
                return (a && b) ? Variant(true) : Variant::Null();
            }
            if (n.op == QLatin1String("OR")) {
                // The mirror of AND: Null OR True is True, while Null OR False is Null.
                if (b == std::optional<bool>(true))
                    return Variant(true);
                return (a && b) ? Variant(false) : Variant::Null();
            }
            // XOR has no deciding side, so one Null makes the result Null.
            return (a && b) ? Variant(*a != *b) : Variant::Null();
        }
        const Variant a = eval(*n.kids[0], row);
        const Variant b = eval(*n.kids[1], row);
        // The & operator joins text and reads Null as empty, so it must come before the Null test
        // that governs the other operators: "a" & Null is "a", but "a" + Null is Null.
        if (n.op == QLatin1String("&")) {
            const QString sa = a.IsNull() ? QString() : a.ToString();
            const QString sb = b.IsNull() ? QString() : b.ToString();
            return Variant(sa + sb);
        }
        if (a.IsNull() || b.IsNull())
            return Variant::Null();
        // Plus joins only when both sides are text. With a number on either side it adds: "2" + 3
        // is 5.
        if (n.op == QLatin1String("+") && a.Type() == VarType::String && b.Type() == VarType::String)
            return Variant(a.ToString() + b.ToString());
        const double x = asNumber(a);
        const double y = asNumber(b);
        if (n.op == QLatin1String("+"))
            return Variant(x + y);
        if (n.op == QLatin1String("-"))
            return Variant(x - y);
        if (n.op == QLatin1String("*"))
            return Variant(x * y);
        // The operators left at this point all divide, and a zero divisor gives Null, which does
        // not match, instead of an error.
        if (y == 0)
            return Variant::Null();
        if (n.op == QLatin1String("/"))
            return Variant(x / y);
        if (n.op == QLatin1String("\\"))
            return Variant(std::trunc(std::nearbyint(x) / std::nearbyint(y)));
        // Works on rounded operands too, and the result takes the sign of the left one: -7 MOD 3
        // is -1.
        return Variant(std::fmod(std::nearbyint(x), std::nearbyint(y))); // MOD
    }
    case Node::Compare: {
        // The result is the sign of left against right, and each operator below is a test on that
        // sign.
        const auto c = compareValues(eval(*n.kids[0], row), eval(*n.kids[1], row));
        if (!c)
            return Variant::Null();
        const QString &o = n.op;
        bool r = false;
        if (o == QLatin1String("="))
            r = *c == 0;
        else if (o == QLatin1String("<>"))
            r = *c != 0;
        else if (o == QLatin1String("<"))
            r = *c < 0;
        else if (o == QLatin1String(">"))
            r = *c > 0;
        else if (o == QLatin1String("<="))
            r = *c <= 0;
        else
            r = *c >= 0;
        return Variant(r);
    }
    case Node::Like: {
        const Variant v = eval(*n.kids[0], row);
        const Variant p = eval(*n.kids[1], row);
        // Null is returned before the negation is applied, so a Null value matches neither LIKE
        // nor NOT LIKE.
        if (v.IsNull() || p.IsNull())
            return Variant::Null();
        return Variant(JetText::Like(v.ToString(), p.ToString()) != n.negated);
    }
    case Node::IsNull:
        // Always gives true or false, never Null, which makes it the way to pick out Null rows.
        return Variant(eval(*n.kids[0], row).IsNull() != n.negated);
    case Node::In: {
        const Variant v = eval(*n.kids[0], row);
        if (v.IsNull())
            return Variant::Null();
        bool sawNull = false;
        for (size_t i = 1; i < n.kids.size(); ++i) {
            const auto c = compareValues(v, eval(*n.kids[i], row));
            // A Null in the list might have been the value, so it is remembered while the search
            // goes on; a later match still decides.
            if (!c)
                sawNull = true;
            else if (*c == 0)
                return Variant(!n.negated);
        }
        // 5 IN (1, Null) is Null, and so is 5 NOT IN (1, Null). Without a Null in the list, a
        // failed search gives false for IN and true for NOT IN.
        return sawNull ? Variant::Null() : Variant(n.negated);
    }
    case Node::Between: {
        const Variant v = eval(*n.kids[0], row);
        const auto lo = compareValues(v, eval(*n.kids[1], row));
        const auto hi = compareValues(v, eval(*n.kids[2], row));
        if (!lo || !hi)
            return Variant::Null();
        // Both bounds belong to the range. For 5 BETWEEN 5 AND 10, lo is 0 and hi is -1, so the
        // test holds.
        return Variant((*lo >= 0 && *hi <= 0) != n.negated);
    }
    case Node::Function:
        return evalFunction(n, row);
    }
    return Variant::Null();
}

} // namespace

// Parses the whole text at once, so syntax errors, unknown names and unknown functions are raised
// by construction. The finished tree holds column numbers and does not refer to the lookup.
JetCriteria::JetCriteria(const QString &criteria, const FieldLookup &lookup) : root_(Parser(criteria, lookup).parse()) {}

// Freeing the tree needs the full definition of Node, which stands in this file, so the destructor
// is defaulted here.
JetCriteria::~JetCriteria() = default;
JetCriteria::JetCriteria(JetCriteria &&) noexcept = default;

// Returns the plain value, which may be Null or not a Boolean at all. Unlike Matches, it lets
// conversion errors through unchanged.
Variant JetCriteria::Evaluate(const RowReader &row) const
{
    return eval(*root_, row);
}

bool JetCriteria::Matches(const RowReader &row) const
{
    try {
        // Null becomes false here, at the very end, so that NOT, AND and OR inside the criteria
        // still see it as unknown.
        return truthOf(eval(*root_, row)).value_or(false);
    } catch (const CxError &e) {
        // An error that already carries the DAO source is passed on as it is. Other errors, such
        // as a value that does not convert, are turned into a type mismatch in the criteria.
        if (e.Source() == DaoErrors::Source())
            throw;
        DaoErrors::Raise(DaoErr::TypeMismatchInCriteria);
    }
}
