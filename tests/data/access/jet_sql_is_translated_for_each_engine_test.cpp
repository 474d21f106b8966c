// The translator from the Jet dialect: one table of statements, each with what
// SQLite and PostgreSQL receive. Literals keep their inside whatever they hold.
#include "DatabaseFixtures.h"
#include "data/access/DaoErrors.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"

#include <QRegularExpression>
#include <cctype>
#include <string>
#include <gtest/gtest.h>

namespace {

// Tables as the engines name them: an attached schema for SQLite, an exact-case
// name for the server.
class SqliteNames : public JetSql::NameResolver {
public:
    // Gives the name that a table of the Jet statement gets in the translated one: Foods becomes
    // db1."Foods". The flag is set on each call, so the caller finds a defined value in it.
    QString Table(const QString &name, bool &renamed) const override
    {
        renamed = false;
        // The prefix stays outside the quotes. Quoted together, db1.Foods would be a single
        // identifier and not a table within a schema.
        return QStringLiteral("db1.") + JetSql::QuoteIdentifier(name);
    }
};

// The counterpart for PostgreSQL, with no schema in front. The tests hand it over together with
// PostgresDialect, as they do SqliteNames with SqliteDialect.
class ServerNames : public JetSql::NameResolver {
public:
    QString Table(const QString &name, bool &renamed) const override
    {
        renamed = false;
        // PostgreSQL folds an unquoted name to lower case, so the quotes are what keeps Foods from
        // being looked up as foods.
        return JetSql::QuoteIdentifier(name);
    }
};

// Brings two statements to the same spacing, so a test compares their words and not their layout.
// It evens out runs of white space and blanks just inside parentheses. Whether there is a blank
// before a comma or an operator still counts, which is why expected texts hold "Hidden =0" beside
// "IsDefault<>0".
QString normalised(QString s)
{
    // Has to come first: the two replacements after it look for exactly one blank. "(   a )"
    // becomes "( a )" and then "(a)".
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    s.replace(QStringLiteral("( "), QStringLiteral("("));
    s.replace(QStringLiteral(" )"), QStringLiteral(")"));
    return s.trimmed();
}

// One statement and what each engine is to receive for it. The entries of kCases are filled by
// position, so the order of these members matters.
struct Case {
    // Also the source of the test's name. Entries must still differ once caseName has dropped
    // everything but letters and digits, because GoogleTest refuses duplicate names: "NOT LIKE"
    // gives NOTLIKE and "x NOT LIKE" gives XNOTLIKE.
    const char *what;
    // Read as UTF-8. A closing semicolon is allowed and does not reach the engine.
    const char *jet;
    // LIKE keeps its Jet pattern here, so '*apple*' goes through unchanged, and text joined with &
    // becomes a call of cx_jetjoin as long as its operands are plain terms. Table names carry the
    // db1 prefix of SqliteNames.
    const char *sqlite;
    // A literal LIKE pattern becomes a regular expression anchored at both ends: * turns into .*,
    // ? into a dot, # into [0-9] and [!a-c] into [^a-c], so '*apple*' is sent as '^.*apple.*$'.
    // Characters with a meaning in regular expressions get a backslash, as in 'a.b(c)+*', which
    // becomes '^a\.b\(c\)\+.*$'.
    const char *server;
};

// clang-format off
const Case kCases[] = {
    {"LIKE with stars",
     "SELECT * FROM Foods WHERE Name LIKE '*apple*';",
     "SELECT * FROM db1.\"Foods\" WHERE Name LIKE '*apple*'",
     "SELECT * FROM \"Foods\" WHERE Name::text COLLATE \"default\" ~* '^.*apple.*$'"},
    {"NOT LIKE",
     "SELECT * FROM DocFoods WHERE FoodID=5 AND NOT Qty LIKE '*DK*'",
     "SELECT * FROM db1.\"DocFoods\" WHERE FoodID=5 AND NOT Qty LIKE '*DK*'",
     "SELECT * FROM \"DocFoods\" WHERE FoodID=5 AND NOT Qty::text COLLATE \"default\" ~* '^.*DK.*$'"},
    {"x NOT LIKE",
     "SELECT * FROM T WHERE x NOT LIKE 'a*'",
     "SELECT * FROM db1.\"T\" WHERE x NOT LIKE 'a*'",
     "SELECT * FROM \"T\" WHERE x::text COLLATE \"default\" !~* '^a.*$'"},
    {"LIKE with ?, # and bracket escapes",
     "SELECT * FROM T WHERE Code LIKE '[*]?#[!a-c][?]'",
     "SELECT * FROM db1.\"T\" WHERE Code LIKE '[*]?#[!a-c][?]'",
     "SELECT * FROM \"T\" WHERE Code::text COLLATE \"default\" ~* '^[*].[0-9][^a-c][?]$'"},
    {"underscore and percent are plain characters in Jet patterns",
     "SELECT * FROM T WHERE Code LIKE '10_%*'",
     "SELECT * FROM db1.\"T\" WHERE Code LIKE '10_%*'",
     "SELECT * FROM \"T\" WHERE Code::text COLLATE \"default\" ~* '^10_%.*$'"},
    {"regular-expression characters of a pattern are plain",
     "SELECT * FROM T WHERE Code LIKE 'a.b(c)+*'",
     "SELECT * FROM db1.\"T\" WHERE Code LIKE 'a.b(c)+*'",
     "SELECT * FROM \"T\" WHERE Code::text COLLATE \"default\" ~* '^a\\.b\\(c\\)\\+.*$'"},
    {"a pattern built from pieces",
     "SELECT * FROM DocFoods df WHERE df!Qty LIKE '*' & m",
     "SELECT * FROM db1.\"DocFoods\" df WHERE df.Qty LIKE cx_jetjoin('*' , m)",
     "SELECT * FROM \"DocFoods\" df WHERE df.Qty::text COLLATE \"default\" ILIKE '%' || m"},
    {"double-quoted literal",
     "SELECT * FROM Documents WHERE Name=\"O'Brien \"\"x\"\"\"",
     "SELECT * FROM db1.\"Documents\" WHERE Name='O''Brien \"x\"'",
     "SELECT * FROM \"Documents\" WHERE Name='O''Brien \"x\"'"},
    {"literal holding ' \" * ! ; and _",
     "SELECT * FROM T WHERE Note='a''b\"c*d!e;f_g%h' AND Other=\"x;y!z*\";",
     "SELECT * FROM db1.\"T\" WHERE Note='a''b\"c*d!e;f_g%h' AND Other='x;y!z*'",
     "SELECT * FROM \"T\" WHERE Note='a''b\"c*d!e;f_g%h' AND Other='x;y!z*'"},
    {"TRUE and FALSE in a literal stay text",
     "SELECT * FROM T WHERE Note='=TRUE' AND Flag=TRUE",
     "SELECT * FROM db1.\"T\" WHERE Note='=TRUE' AND Flag<>0",
     "SELECT * FROM \"T\" WHERE Note='=TRUE' AND Flag<>0"},
    {"bracketed names",
     "SELECT [Food ID] AS COFACode, NF.[Nutrient ID] FROM [Food File] AS NF",
     "SELECT \"Food ID\" AS COFACode, NF.\"Nutrient ID\" FROM db1.\"Food File\" AS NF",
     "SELECT \"Food ID\" AS \"COFACode\", NF.\"Nutrient ID\" FROM \"Food File\" AS NF"},
    {"bang qualifiers",
     "SELECT d!ID as DocID, d!Name AS DocName FROM Documents d WHERE d!FolderID=f!ID",
     "SELECT d.ID as DocID, d.Name AS DocName FROM db1.\"Documents\" d WHERE d.FolderID=f.ID",
     "SELECT d.ID as \"DocID\", d.Name AS \"DocName\" FROM \"Documents\" d WHERE d.FolderID=f.ID"},
    {"Yes/No compared with True and False",
     "SELECT * FROM T WHERE IsDefault=True AND Hidden = FALSE AND Shown<>TRUE AND Kept <> false",
     "SELECT * FROM db1.\"T\" WHERE IsDefault<>0 AND Hidden =0 AND Shown=0 AND Kept <>0",
     "SELECT * FROM \"T\" WHERE IsDefault<>0 AND Hidden =0 AND Shown=0 AND Kept <>0"},
    {"True and False in SET",
     "UPDATE Interviews SET w1found=false,w2found=TRUE",
     "UPDATE db1.\"Interviews\" SET w1found=0,w2found=-1",
     "UPDATE \"Interviews\" SET w1found=0,w2found=-1"},
    {"True and False in VALUES",
     "INSERT INTO T (a, b) VALUES (TRUE, False)",
     "INSERT INTO db1.\"T\" (a, b) VALUES (-1, 0)",
     "INSERT INTO \"T\" (a, b) VALUES (-1, 0)"},
    {"DELETE * FROM",
     "DELETE * FROM DocAnalyses WHERE DocID=5;",
     "DELETE FROM db1.\"DocAnalyses\" WHERE DocID=5",
     "DELETE FROM \"DocAnalyses\" WHERE DocID=5"},
    {"IsNull()",
     "SELECT * FROM DocFoods WHERE FoodId IS NULL AND NOT IsNull(FoodName);",
     "SELECT * FROM db1.\"DocFoods\" WHERE FoodId IS NULL AND NOT ((FoodName) IS NULL)",
     "SELECT * FROM \"DocFoods\" WHERE FoodId IS NULL AND NOT ((FoodName) IS NULL)"},
    {"First()",
     "SELECT NDB_No AS ID, First(Amount) AS Amt FROM Weight GROUP BY NDB_No, Msre_Desc;",
     "SELECT NDB_No AS ID, cx_first(Amount) AS Amt FROM db1.\"Weight\" GROUP BY NDB_No, Msre_Desc",
     "SELECT NDB_No AS \"ID\", (array_agg(Amount))[1] AS \"Amt\" FROM \"Weight\" GROUP BY NDB_No, Msre_Desc"},
    {"Now() and GenGUID()",
     "INSERT INTO DocHistory (DocID, VersionGUID, ModifiedAt) VALUES (1, GenGUID(), Now())",
     "INSERT INTO db1.\"DocHistory\" (DocID, VersionGUID, ModifiedAt) VALUES (1, cx_genguid(), cx_now())",
     "INSERT INTO \"DocHistory\" (DocID, VersionGUID, ModifiedAt) VALUES (1, ('{' || upper(gen_random_uuid()::text) || '}'), LOCALTIMESTAMP(0))"},
    {"multi-table UPDATE with aliases",
     "UPDATE DocFoods AS df, Documents AS d SET df!FoodName = d!Name WHERE df!FoodID=d!ID AND df!FoodDSID is NULL;",
     "UPDATE db1.\"DocFoods\" AS df SET FoodName = d.Name FROM db1.\"Documents\" AS d WHERE (df.FoodID=d.ID AND df.FoodDSID is NULL)",
     "UPDATE \"DocFoods\" AS df SET FoodName = d.Name FROM \"Documents\" AS d WHERE (df.FoodID=d.ID AND df.FoodDSID is NULL)"},
    {"multi-table UPDATE of three tables",
     "UPDATE DocFoods f, Documents i, Documents d SET f.FoodID=i.ID, f.FoodDSID=Null WHERE f.FoodName=i.Name AND f.Id=d.Id",
     "UPDATE db1.\"DocFoods\" AS f SET FoodID=i.ID, FoodDSID=Null FROM db1.\"Documents\" AS i , db1.\"Documents\" AS d WHERE (f.FoodName=i.Name AND f.Id=d.Id)",
     "UPDATE \"DocFoods\" AS f SET FoodID=i.ID, FoodDSID=Null FROM \"Documents\" AS i , \"Documents\" AS d WHERE (f.FoodName=i.Name AND f.Id=d.Id)"},
    {"UPDATE with INNER JOIN",
     "UPDATE Documents INNER JOIN DocMeasures ON Documents.Id = DocMeasures.Id SET Documents.VolumeG = [EPWeight], Documents.VolumeML = 1 WHERE DocMeasures.Measure='cm cubed';",
     "UPDATE db1.\"Documents\" SET VolumeG = \"EPWeight\", VolumeML = 1 FROM db1.\"DocMeasures\" WHERE (Documents.Id = DocMeasures.Id) AND (DocMeasures.Measure='cm cubed')",
     "UPDATE \"Documents\" SET VolumeG = \"EPWeight\", VolumeML = 1 FROM \"DocMeasures\" WHERE (Documents.Id = DocMeasures.Id) AND (DocMeasures.Measure='cm cubed')"},
    {"single-table UPDATE with a qualified field",
     "UPDATE DocFoods SET DocFoods.FoodID = Null, DocFoods.FoodDSId = Null WHERE FoodID=3",
     "UPDATE db1.\"DocFoods\" SET FoodID = Null, FoodDSId = Null WHERE FoodID=3",
     "UPDATE \"DocFoods\" SET FoodID = Null, FoodDSId = Null WHERE FoodID=3"},
    {"subquery with bang qualifiers",
     "INSERT INTO DocHistory(DocId,VersionGUID) SELECT Id,VersionGUID FROM Documents AS d WHERE NOT EXISTS (SELECT * FROM DocHistory AS dh WHERE d!Id=dh!DocID)",
     "INSERT INTO db1.\"DocHistory\"(DocId,VersionGUID) SELECT Id,VersionGUID FROM db1.\"Documents\" AS d WHERE NOT EXISTS (SELECT * FROM db1.\"DocHistory\" AS dh WHERE d.Id=dh.DocID)",
     "INSERT INTO \"DocHistory\"(DocId,VersionGUID) SELECT Id,VersionGUID FROM \"Documents\" AS d WHERE NOT EXISTS (SELECT * FROM \"DocHistory\" AS dh WHERE d.Id=dh.DocID)"},
    {"joins in parentheses",
     "SELECT * FROM (Products INNER JOIN Categories ON Products.C = Categories.N) LEFT JOIN Items ON Items.P = Products.P",
     "SELECT * FROM (db1.\"Products\" INNER JOIN db1.\"Categories\" ON Products.C = Categories.N) LEFT JOIN db1.\"Items\" ON Items.P = Products.P",
     "SELECT * FROM (\"Products\" INNER JOIN \"Categories\" ON Products.C = Categories.N) LEFT JOIN \"Items\" ON Items.P = Products.P"},
    {"date literal",
     "SELECT * FROM T WHERE At > #3/5/2010 2:07:33 PM# AND Day = #2010-03-05#",
     "SELECT * FROM db1.\"T\" WHERE At > '2010-03-05 14:07:33' AND Day = '2010-03-05 00:00:00'",
     "SELECT * FROM \"T\" WHERE At > '2010-03-05 14:07:33' AND Day = '2010-03-05 00:00:00'"},
    {"a Yes/No field alone as a condition",
     "SELECT * FROM Nutrients WHERE CanShowInNIP AND n.Category=g.ID",
     "SELECT * FROM db1.\"Nutrients\" WHERE CanShowInNIP AND n.Category=g.ID",
     "SELECT * FROM \"Nutrients\" WHERE (CanShowInNIP<>0) AND n.Category=g.ID"},
    {"text joined with &",
     "SELECT Name & ' (' & Code & ')' AS Label FROM T",
     "SELECT cx_jetjoin(Name , ' (' , Code , ')') AS Label FROM db1.\"T\"",
     "SELECT Name || ' (' || Code || ')' AS \"Label\" FROM \"T\""},
    {"a number, a call and a bracketed sum joined to text",
     "SELECT \"\" & R!C_NetQty AS Amt, Trim(a) & (b + 1) & \"x\" FROM T R",
     "SELECT cx_jetjoin('' , R.C_NetQty) AS Amt, cx_jetjoin(Trim(a) , (b + 1) , 'x') FROM db1.\"T\" R",
     "SELECT '' || R.C_NetQty AS \"Amt\", Trim(a) || (b + 1) || 'x' FROM \"T\" R"},
    {"an operand of & that runs on past a plain term keeps the engine's operator",
     "SELECT -a & b, c & d * 2 FROM T",
     "SELECT -a || b, c || d * 2 FROM db1.\"T\"",
     "SELECT -a || b, c || d * 2 FROM \"T\""},
    {"TOP",
     "SELECT TOP 5 * FROM T ORDER BY x",
     "SELECT * FROM db1.\"T\" ORDER BY x LIMIT 5",
     "SELECT * FROM \"T\" ORDER BY x LIMIT 5"},
    {"a right join of two tables runs as a left join on SQLite",
     "SELECT C_ID+1000000 AS ID, Documents.Id FROM Documents RIGHT JOIN KH ON Documents.Id = KH.C_ID+1000000 WHERE (((Documents.Id) Is Null));",
     "SELECT C_ID+1000000 AS ID, Documents.Id FROM db1.\"KH\" LEFT JOIN db1.\"Documents\" ON Documents.Id = KH.C_ID+1000000 WHERE (((Documents.Id) Is Null))",
     "SELECT C_ID+1000000 AS \"ID\", Documents.\"ID\" FROM \"Documents\" RIGHT JOIN \"KH\" ON Documents.\"ID\" = KH.C_ID+1000000 WHERE (((Documents.\"ID\") Is Null))"},
    {"aliases and a qualified star move with their tables",
     "SELECT K.*, D.Id*2 FROM Documents AS D RIGHT OUTER JOIN KH K ON D.Id = K.C_ID ORDER BY K.C_ID",
     "SELECT K.*, D.Id*2 FROM db1.\"KH\" K LEFT JOIN db1.\"Documents\" AS D ON D.Id = K.C_ID ORDER BY K.C_ID",
     "SELECT K.*, D.Id*2 FROM \"Documents\" AS D RIGHT OUTER JOIN \"KH\" K ON D.Id = K.C_ID ORDER BY K.C_ID"},
    {"a bare star keeps the right join and its column order",
     "SELECT * FROM Documents RIGHT JOIN KH ON Documents.Id = KH.C_ID",
     "SELECT * FROM db1.\"Documents\" RIGHT JOIN db1.\"KH\" ON Documents.Id = KH.C_ID",
     "SELECT * FROM \"Documents\" RIGHT JOIN \"KH\" ON Documents.Id = KH.C_ID"},
    {"a third table keeps the right join",
     "SELECT A.x FROM A RIGHT JOIN B ON A.k = B.k INNER JOIN C ON C.k = B.k",
     "SELECT A.x FROM db1.\"A\" RIGHT JOIN db1.\"B\" ON A.k = B.k INNER JOIN db1.\"C\" ON C.k = B.k",
     "SELECT A.x FROM \"A\" RIGHT JOIN \"B\" ON A.k = B.k INNER JOIN \"C\" ON C.k = B.k"},
    {"parameters",
     "SELECT * FROM T WHERE a=? AND b LIKE ?",
     "SELECT * FROM db1.\"T\" WHERE a=? AND b LIKE ?",
     "SELECT * FROM \"T\" WHERE a=$1 AND b::text COLLATE \"default\" ~* $2"},
};
// clang-format on

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.what;
}

// Runs each entry of kCases through both tests below. The entries on Yes/No values show a rule
// that holds for both engines: a comparison with True becomes <>0 and one with False becomes =0,
// while a True that is written becomes -1. Any value other than 0 therefore counts as True when it
// is read.
class TranslatedStatement : public ::testing::TestWithParam<Case> {};

// Two rewrites happen for this engine alone. A right join of two tables becomes a left join with
// the tables exchanged, but a bare star or a third table keeps the right join, since exchanging
// the tables would change the column order of the star.
TEST_P(TranslatedStatement, ReachesSqliteAsWritten)
{
    const Case &c = GetParam();
    // Handed over by address, so it has to live until Translate returns.
    SqliteNames names;
    EXPECT_EQ(normalised(JetSql::Translate(QString::fromUtf8(c.jet), JetSql::SqliteDialect(), &names).sql),
              normalised(QString::fromUtf8(c.sqlite)))
        << c.what;
}

// The same statements with the other dialect and resolver. Here names given with AS come out in
// quotes, as in AS "DocName", because PostgreSQL would otherwise return the column as docname.
TEST_P(TranslatedStatement, ReachesTheServerAsWritten)
{
    const Case &c = GetParam();
    ServerNames names;
    // Both sides pass through normalised, so an expected text in kCases need not copy the
    // translator's spacing exactly.
    EXPECT_EQ(normalised(JetSql::Translate(QString::fromUtf8(c.jet), JetSql::PostgresDialect(), &names).sql),
              normalised(QString::fromUtf8(c.server)))
        << c.what;
}

// "LIKE with ?, # and bracket escapes" is named LIKEWithAndBracketEscapes.
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name;
    // Starts as true so that the first letter becomes a capital, as in "parameters", which gives
    // Parameters.
    bool wordStart = true;
    for (const char *p = info.param.what; *p; ++p) {
        // isalnum and toupper are undefined for negative values, which a plain char can hold for
        // bytes above 127.
        const unsigned char c = static_cast<unsigned char>(*p);
        // GoogleTest accepts only letters, digits and underscores in such a name. Whatever else
        // appears is dropped and marks the start of a new word, and several such characters in a
        // row count as one gap: "DELETE * FROM" gives DELETEFROM.
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        // Only the first letter of a word is changed; the rest keep their case, so "date literal"
        // gives DateLiteral and TOP stays TOP.
        name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
        wordStart = false;
    }
    return name;
}

// The third argument names each test after its entry and not after its position, so adding an
// entry in the middle leaves the other names as they are.
INSTANTIATE_TEST_SUITE_P(EveryRule, TranslatedStatement, ::testing::ValuesIn(kCases), caseName);

TEST(JetSqlTranslation, RefusesASecondStatement)
{
    try {
        // What matters is the text after the semicolon. A semicolon at the very end is accepted,
        // as several entries of kCases show.
        JetSql::Translate(QStringLiteral("DELETE FROM T; DROP TABLE U"), JetSql::SqliteDialect());
        // Reached only if Translate returns normally. Without it the test would pass when nothing
        // is thrown, because the checks stand in the catch block.
        FAIL() << "a second statement was let through";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::TrailingCharacters);
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
}

TEST(JetSqlTranslation, RefusesAnUnterminatedLiteral)
{
    try {
        // The quote before x is never closed, so the literal runs to the end of the statement.
        JetSql::Translate(QStringLiteral("SELECT * FROM T WHERE a='x"), JetSql::SqliteDialect());
        FAIL();
    } catch (const CxError &e) {
        // A different number from the one for a second statement, so a caller can tell the two
        // refusals apart.
        EXPECT_EQ(e.Number(), DaoErr::SyntaxError);
    }
}

// The server receives b ~* $2, which needs a regular expression, but the value of a parameter is
// unknown at translation. The result therefore reports which parameters stand after LIKE, so that
// their values can be converted when they are bound.
TEST(JetSqlTranslation, MarksLikeParametersForTheServer)
{
    const auto t = JetSql::Translate(QStringLiteral("SELECT * FROM T WHERE a=? AND b LIKE ?"), JetSql::PostgresDialect());
    EXPECT_EQ(t.parameters, 2);
    // ASSERT, because the next check reads the first element.
    ASSERT_EQ(t.likeParameters.size(), 1);
    // Positions count from 0: the second question mark is 1 here, although it is $2 in the SQL.
    EXPECT_EQ(t.likeParameters[0], 1);
}

// A field rule leaves out the field it speaks of. RuleCondition puts the quoted name in front of
// each comparison that lacks a left side, which turns the rule into a condition an engine can
// evaluate.
TEST(JetSqlTranslation, FieldRulesNameTheirField)
{
    // No table resolver is passed, since the rule refers to its own field and to no table.
    EXPECT_EQ(JetSql::RuleCondition(QStringLiteral("=19"), QStringLiteral("DBVersion"), JetSql::SqliteDialect(), nullptr),
              QStringLiteral("\"DBVersion\" =19"));
    // The name goes in twice, once for each side of Or: "Is Null Or >0" would otherwise leave >0
    // with nothing to compare.
    EXPECT_EQ(normalised(JetSql::RuleCondition(QStringLiteral("Is Null Or >0"), QStringLiteral("Qty"),
                                               JetSql::SqliteDialect(), nullptr)),
              QStringLiteral("\"Qty\" Is Null Or \"Qty\" >0"));
    // The same holds after And. The pattern 'A*' keeps its star, because LIKE for SQLite takes Jet
    // patterns.
    EXPECT_EQ(normalised(JetSql::RuleCondition(QStringLiteral("Like 'A*' And <> 'AB'"), QStringLiteral("Code"),
                                               JetSql::SqliteDialect(), nullptr)),
              QStringLiteral("\"Code\" LIKE 'A*' And \"Code\" <> 'AB'"));
}

// DefaultExpression turns the default of a declaration into an expression of the engine, and
// reports through its last argument whether that is a fixed value or has to be computed anew.
TEST(JetSqlTranslation, DefaultsBecomeEngineExpressions)
{
    bool constant = true;
    EXPECT_EQ(JetSql::DefaultExpression(QStringLiteral("False"), JetSql::SqliteDialect(), &constant), QStringLiteral("0"));
    EXPECT_TRUE(constant);
    // The double quotes of Jet become single ones, so the apostrophe inside has to be doubled:
    // "it's" turns into 'it''s'.
    EXPECT_EQ(JetSql::DefaultExpression(QStringLiteral("\"it's\""), JetSql::SqliteDialect(), &constant),
              QStringLiteral("'it''s'"));
    // A call gives a new value each time, so it is reported as not constant, unlike the False
    // above.
    EXPECT_EQ(JetSql::DefaultExpression(QStringLiteral("GenGUID()"), JetSql::SqliteDialect(), &constant),
              QStringLiteral("cx_genguid()"));
    EXPECT_FALSE(constant);
    // The equals sign that may stand before a default is not part of the expression and is
    // dropped.
    EXPECT_EQ(JetSql::DefaultExpression(QStringLiteral("=Now()"), JetSql::PostgresDialect(), &constant),
              QStringLiteral("LOCALTIMESTAMP(0)"));
}

// One text, one Jet pattern and whether they match. These entries test the matching itself, where
// kCases tests how a pattern is rewritten.
struct LikeCase {
    const char *text;
    // The entries come largely in pairs that fix a meaning from both sides: a#b matches "a7b" but
    // not "axb", a[*]b matches "a*b" but not "axb", and a?c matches "abc" but not "ac", since ?
    // stands for exactly one character. The signs _ and % have no special meaning, so 10_5 does
    // not match "1005".
    const char *pattern;
    bool matches;
};

// clang-format off
const LikeCase kLike[] = {
    {"Apple pie", "*apple*", true},
    {"GREEN APPLE", "*apple*", true},
    {"Crème BRÛLÉE", "*brûlée*", true},
    {"ÉCLAIR", "éclair", true},
    {"Banana", "*apple*", false},
    {"a*b", "a[*]b", true},
    {"axb", "a[*]b", false},
    {"a?b", "a[?]b", true},
    {"a#b", "a[#]b", true},
    {"a7b", "a#b", true},
    {"axb", "a#b", false},
    {"10_5", "10_5", true},
    {"1005", "10_5", false},
    {"50%", "50%", true},
    {"500", "50%", false},
    {"cat", "[a-c]at", true},
    {"rat", "[!a-c]at", true},
    {"bat", "[!a-c]at", false},
    {"abc", "a?c", true},
    {"ac", "a?c", false},
    {"sandwich, ham", "sandwich,*", true},
    {"x;y", "*;*", true},
};
// clang-format on

TEST(JetLikePatterns, MatchAsJetDoes)
{
    // EXPECT lets the loop go on after a mismatch, and the message names the text and the pattern,
    // as one test covers the whole list.
    for (const LikeCase &c : kLike)
        EXPECT_EQ(JetText::Like(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
            << c.text << " LIKE " << c.pattern;
}

TEST(JetTextComparison, IgnoresLetterCaseBeyondAscii)
{
    EXPECT_EQ(JetText::Compare(u"crème", u"CRÈME"), 0);
    // By character code the capital B (66) would come before the small a (97). The order is that
    // of the letters, so apple comes first.
    EXPECT_LT(JetText::Compare(u"apple", u"Banana"), 0);
    // The UTF-8 form takes lengths in bytes: ÄPFEL has 5 characters but 6 bytes, so the size has
    // to come from the byte array and not from the text.
    const QByteArray a = QStringLiteral("ÄPFEL").toUtf8();
    const QByteArray b = QStringLiteral("äpfel").toUtf8();
    EXPECT_EQ(JetText::CompareUtf8(a.constData(), a.size(), b.constData(), b.size()), 0);
}

} // namespace
