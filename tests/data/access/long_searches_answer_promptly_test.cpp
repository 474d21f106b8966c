// Searches with LIKE answer promptly whatever the pattern's length: a pattern
// whose only wildcards are stars at its ends is a plain search for its text on
// either engine, with Jet's rules for letter case; and whatever a server
// statement does, the server stops it at the time-out set at connect, which
// reaches the caller as an engine error.
#include "DatabaseFixtures.h"

#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/JetSql.h"
#include "data/access/JetText.h"
#include "data/access/MyRecordset.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Fixtures::Engine;

namespace {

// --- the server's form of a plain pattern ------------------------------------------

QString blanksCollapsed(QString s)
{
    // Any run of white space becomes one blank, so the comparisons don't depend on how the
    // translator spaces its SQL. Blanks inside quoted text collapse too, so the expected side
    // needs the same treatment or must hold single blanks only.
    s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return s.trimmed();
}

// The flag is set by hand, so the expected forms hold whatever PostgresDialect() itself returns
// for it.
JetSql::Dialect searchingServer()
{
    JetSql::Dialect d = JetSql::PostgresDialect();
    d.plainLikeAsSearch = true;
    return d;
}

// One statement in Jet's SQL and the whole server statement it must become. The place of the stars
// picks the form: both ends give strpos(...) > 0, a last star gives starts_with, a first star
// gives starts_with on both texts reversed, and no star gives plain equality. Both sides go
// through upper(), which is how letter case is ignored. None of these functions reads a pattern,
// so % and _ need no escape.
struct Form {
    const char *what;
    const char *jet;
    const char *server;
};

// clang-format off
const Form kForms[] = {
    {"stars at both ends",
     "SELECT * FROM T WHERE Name LIKE '*apple*'",
     "SELECT * FROM \"T\" WHERE (strpos(upper((Name)::text COLLATE \"default\"), upper(('apple')::text COLLATE \"default\")) > 0)"},
    {"a star at the end",
     "SELECT * FROM T WHERE Name LIKE 'apple*'",
     "SELECT * FROM \"T\" WHERE (starts_with(upper((Name)::text COLLATE \"default\"), upper(('apple')::text COLLATE \"default\")))"},
    {"a star at the start",
     "SELECT * FROM T WHERE Name LIKE '*apple'",
     "SELECT * FROM \"T\" WHERE (starts_with(reverse(upper((Name)::text COLLATE \"default\")), reverse(upper(('apple')::text COLLATE \"default\"))))"},
    {"no star",
     "SELECT * FROM T WHERE Name LIKE 'apple'",
     "SELECT * FROM \"T\" WHERE (upper((Name)::text COLLATE \"default\") = upper(('apple')::text COLLATE \"default\"))"},
    {"NOT before the operand and NOT LIKE",
     "SELECT * FROM T WHERE NOT a LIKE '*x*' AND b NOT LIKE 'y*'",
     "SELECT * FROM \"T\" WHERE NOT (strpos(upper((a)::text COLLATE \"default\"), upper(('x')::text COLLATE \"default\")) > 0) AND "
     "(NOT starts_with(upper((b)::text COLLATE \"default\"), upper(('y')::text COLLATE \"default\")))"},
    {"bracketed characters, percent, underscore and regular-expression characters are plain",
     "SELECT * FROM T WHERE Code LIKE '*[*]50%_a.b(c)+[?][#]*'",
     "SELECT * FROM \"T\" WHERE (strpos(upper((Code)::text COLLATE \"default\"), upper(('*50%_a.b(c)+?#')::text COLLATE \"default\")) > 0)"},
    {"a qualified operand",
     "SELECT * FROM DocFoods df WHERE df!Qty LIKE '*DK*'",
     "SELECT * FROM \"DocFoods\" df WHERE (strpos(upper((df.Qty)::text COLLATE \"default\"), upper(('DK')::text COLLATE \"default\")) > 0)"},
    {"an operand joined with &",
     "SELECT * FROM T WHERE a & ' ' & b LIKE '*x y*' OR c = 1",
     "SELECT * FROM \"T\" WHERE (strpos(upper((a || ' ' || b)::text COLLATE \"default\"), upper(('x y')::text COLLATE \"default\")) > 0) OR c = 1"},
    {"an operand in brackets and a function's result",
     "SELECT * FROM T WHERE (a) LIKE '*x*' AND UCase(b) LIKE 'y*'",
     "SELECT * FROM \"T\" WHERE (strpos(upper(((a))::text COLLATE \"default\"), upper(('x')::text COLLATE \"default\")) > 0) AND "
     "(starts_with(upper((upper(b))::text COLLATE \"default\"), upper(('y')::text COLLATE \"default\")))"},
    {"a pattern with another wildcard stays a regular expression",
     "SELECT * FROM T WHERE Name LIKE '*ap?le*'",
     "SELECT * FROM \"T\" WHERE Name::text COLLATE \"default\" ~* '^.*ap.le.*$'"},
    {"a bound pattern whose value is not known",
     "SELECT * FROM T WHERE a=? AND b LIKE ?",
     "SELECT * FROM \"T\" WHERE a=$1 AND b::text COLLATE \"default\" ~* $2"},
};
// clang-format on

TEST(PlainPatternOnAServer, IsASearchForItsText)
{
    const JetSql::Dialect d = searchingServer();
    // No parameter values are passed here, so a pattern given as ? can't be judged plain and the
    // last form must stay a regular expression.
    for (const Form &f : kForms)
        EXPECT_EQ(blanksCollapsed(JetSql::Translate(QString::fromUtf8(f.jet), d).sql), blanksCollapsed(QString::fromUtf8(f.server)))
            << f.what;
}

TEST(PlainPatternOnAServer, BoundIsASearchWhenItsValueIsPlain)
{
    const JetSql::Dialect d = searchingServer();
    const QString jet = QStringLiteral("UPDATE T SET a = ? WHERE b LIKE ? AND c LIKE ?");
    // The two LIKE values differ on purpose: *salt* has stars only at its ends, while s?lt holds a
    // real wildcard. One statement must therefore mix both forms, chosen by value and not by the
    // SQL text, which is the same for both.
    const QVector<Variant> values{Variant(1), Variant(QStringLiteral("*salt*")), Variant(QStringLiteral("s?lt"))};
    const JetSql::Translation t = JetSql::Translate(jet, d, nullptr, &values);
    // The search form looks for $2 letter by letter, so what is bound there must be the bare text
    // salt; a star left in the value would be searched for as a star.
    EXPECT_EQ(blanksCollapsed(t.sql),
              QStringLiteral("UPDATE \"T\" SET a = $1 WHERE (strpos(upper((b)::text COLLATE \"default\"), upper(($2)::text COLLATE \"default\")) > 0) "
                             "AND c::text COLLATE \"default\" ~* $3"));
    // These positions count from 0, the placeholders in the SQL from 1: position 1 is $2 and
    // position 2 is $3. Position 0 is the value set by the UPDATE and belongs to no LIKE. The
    // second list is the part of the first whose values are plain.
    EXPECT_EQ(t.likeParameters, QList<int>({1, 2}));
    EXPECT_EQ(t.plainLikeParameters, QList<int>({1}));
}

TEST(PlainPatternOnAServer, IsTheTextBetweenItsEndStars)
{
    // Where plain is false the other columns are fillers and are not compared. A bracket pair
    // around one character stands for that character, so a[*]b[!] is the text a*b!, while [!a] is
    // a negated set and not plain. A bracket that is never closed, as in a[b, is ordinary text. A
    // lone star gives an empty text open at both ends; the empty pattern gives an empty text
    // closed at both.
    const struct {
        const char *pattern;
        bool plain;
        const char *text;
        bool before, after;
    } cases[] = {
        {"*salt*", true, "salt", true, true},   {"**salt", true, "salt", true, false},
        {"salt*", true, "salt", false, true},   {"salt", true, "salt", false, false},
        {"*", true, "", true, true},            {"", true, "", false, false},
        {"a[*]b[!]", true, "a*b!", false, false}, {"a[b", true, "a[b", false, false},
        {"s*lt", false, "", false, false},      {"s?lt", false, "", false, false},
        {"#1", false, "", false, false},        {"[a-c]*", false, "", false, false},
        {"[!a]", false, "", false, false},      {"a[]", false, "", false, false},
    };
    for (const auto &c : cases) {
        const auto p = JetText::PlainLike(QString::fromUtf8(c.pattern));
        // A mismatch here ends the test, so the patterns after it go unchecked; the comparisons
        // below let the loop go on.
        ASSERT_EQ(p.has_value(), c.plain) << c.pattern;
        if (!p)
            continue;
        EXPECT_EQ(p->text, QString::fromUtf8(c.text)) << c.pattern;
        EXPECT_EQ(p->anyBefore, c.before) << c.pattern;
        EXPECT_EQ(p->anyAfter, c.after) << c.pattern;
    }
}

// --- on both engines ------------------------------------------------------------------

class SearchOn : public Fixtures::FoodsOn {
protected:
    void SetUp() override
    {
        Fixtures::FoodsOn::SetUp();
        // The base's SetUp may leave db null, and the inserts below would then dereference it.
        if (!db)
            return;
        // These join the foods the base has made. They hold characters that are special to SQL's
        // LIKE or to regular expressions, a real star, and letters whose case forms don't pair one
        // to one: Σ has two small forms, and ß is commonly capitalised as SS.
        for (const char *name : {"50%_off a.b(c)+ [x]", "star * in the middle", "ΟΔΟΣ ΑΣΑ", "Straße", "apple"})
            db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES (?)"), Variant(128),
                        {Variant(QString::fromUtf8(name))});
    }

    // The IDs come back in the order of the query, so a caller that compares more than one needs
    // an ORDER BY.
    QList<int> ids(const QString &sql)
    {
        QList<int> out;
        auto rs = db->OpenRecordset(sql, RecordsetType::Snapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            out << rs->FValue(QStringLiteral("ID")).ToInt32();
        return out;
    }
};

TEST_P(SearchOn, PatternsMatchAsJetDoes)
{
    QHash<int, QString> names;
    // The names are read once, before the loop. The updates below change only Energy, so this copy
    // stays true for each pattern.
    auto all = db->OpenRecordset(QStringLiteral("SELECT ID, Name FROM Foods"), RecordsetType::Snapshot);
    for (; !all->EOF_(); all->MoveNext())
        names.insert(all->FValue(QStringLiteral("ID")).ToInt32(), all->FValue(QStringLiteral("Name")).ToString());
    // In the pattern with 50%, [[] stands for one opening bracket and the x] after it is ordinary
    // text, so together they match a literal [x]. In *[x]* the brackets form a set instead, and
    // any name with an x matches. The patterns *ap?le* and [a-c]* keep a real wildcard and can't
    // become a plain search.
    const char *patterns[] = {"*apple*", "apple*", "*APPLE", "apple", "crème brûlée", "*BRÛLÉE", "brûlée",
                              "*ÛLÉ*", "*[*]*", "*", "*50%_OFF A.B(C)+ [[]x]*", "*%*", "*_*", "*Σ ΑΣ*",
                              "*σα", "STRAßE", "*[x]*", "*ap?le*", "[a-c]*"};
    for (const char *p : patterns) {
        const QString pattern = QString::fromUtf8(p);
        // The expected rows are not written out by hand: JetText::Like picks them from the names,
        // and the engine must pick the same ones. A failure means that the two disagree, not which
        // of them is right.
        QList<int> expected;
        for (auto it = names.constBegin(); it != names.constEnd(); ++it)
            if (JetText::Like(it.value(), pattern))
                expected << it.key();
        // A QHash gives its keys in no fixed order, so they are sorted to match ORDER BY ID.
        std::sort(expected.begin(), expected.end());
        const QString literal = JetSql::Quote(pattern);
        EXPECT_EQ(ids(QStringLiteral("SELECT ID FROM Foods WHERE Name LIKE %1 ORDER BY ID").arg(literal)), expected)
            << p;
        // NOT LIKE must return exactly the remaining rows. That holds only while no Name is Null,
        // since a Null satisfies neither LIKE nor NOT LIKE.
        QList<int> others = names.keys();
        std::sort(others.begin(), others.end());
        for (int id : expected)
            others.removeOne(id);
        EXPECT_EQ(ids(QStringLiteral("SELECT ID FROM Foods WHERE Name NOT LIKE %1 ORDER BY ID").arg(literal)), others)
            << "NOT " << p;
        // The same pattern once more, this time as a parameter. The count covers rows matched, not
        // rows whose value changed, so rows already set to 1 by an earlier pattern still count.
        db->Execute(QStringLiteral("UPDATE Foods SET Energy = 1 WHERE Name LIKE ?"), Variant(128), {Variant(pattern)});
        EXPECT_EQ(db->RecordsAffected(), expected.size()) << "bound " << p;
    }
}

TEST_P(SearchOn, AMillionCharacterPatternAnswersPromptly)
{
    const QString run(1000000, QLatin1Char('x'));
    // Only row 2 gets the long text, and it is written before the clock starts, so the limit below
    // covers the searches alone.
    db->Execute(QStringLiteral("UPDATE Foods SET Notes = ? WHERE ID = 2"), Variant(128),
                {Variant(QStringLiteral("start ") + run + QStringLiteral(" end"))});
    QElapsedTimer clock;
    clock.start();
    // The stored run is in small letters and this pattern in capitals, so a match also shows that
    // case is still ignored at this length.
    const QString upper = QStringLiteral("*") + run.toUpper() + QStringLiteral("*");
    EXPECT_EQ(ids(QStringLiteral("SELECT ID FROM Foods WHERE Notes LIKE %1").arg(JetSql::Quote(upper))), QList<int>({2}));
    // The same pattern against the short names: the text sought is far longer than the text
    // searched, and no row may match.
    EXPECT_EQ(ids(QStringLiteral("SELECT ID FROM Foods WHERE Name LIKE %1").arg(JetSql::Quote(upper))), QList<int>());
    const QString prefix = QStringLiteral("start ") + run + QStringLiteral("*");
    EXPECT_EQ(ids(QStringLiteral("SELECT ID FROM Foods WHERE Notes LIKE %1").arg(JetSql::Quote(prefix))), QList<int>({2}));
    db->Execute(QStringLiteral("UPDATE Foods SET Energy = 9 WHERE Notes LIKE ?"), Variant(128), {Variant(upper)});
    EXPECT_EQ(db->RecordsAffected(), 1);
    // The run is followed by " end" in the row, never by y, so this search has to fail after a
    // very long partial match, and the DELETE must remove nothing.
    db->Execute(QStringLiteral("DELETE FROM Foods WHERE Notes LIKE ?"), Variant(128),
                {Variant(QStringLiteral("*") + run + QStringLiteral("y*"))});
    EXPECT_EQ(db->RecordsAffected(), 0);
    // One limit covers the five statements together, on either engine.
    EXPECT_LT(clock.elapsed(), 20000) << "milliseconds for five searches by a million characters";
}

INSTANTIATE_TEST_SUITE_P(Engines, SearchOn, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto &info) { return Fixtures::EngineName(info.param).toStdString(); });

// --- the server's time-out ------------------------------------------------------------

class ServerTimeOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings of the Cibolux variant, in files of this test.
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        // The folders are redirected before the first connection is made, because the time-out is
        // read from the settings at connect; a setting found elsewhere would change what the tests
        // see.
        Win32API::SetSettingsFolders(settings_.filePath(QStringLiteral("user")), settings_.filePath(QStringLiteral("machine")));
        t_ = std::make_unique<Fixtures::TestDatabase>(Engine::Postgres);
        // GTEST_SKIP leaves SetUp and the test body doesn't run, but TearDown still does, so the
        // folders and the program name are put back.
        if (!t_->Available())
            GTEST_SKIP() << t_->SkipReason().toStdString();
        Fixtures::MakeFoods(*t_->db());
    }
    void TearDown() override
    {
        // The database goes first, while the settings it was opened with are still in place.
        t_.reset();
        // Later tests read no setting of this test.
        Win32API::SetSettingsFolders(spare_.filePath(QStringLiteral("user")), spare_.filePath(QStringLiteral("machine")));
        MainModule::SetProgramName(programName_);
    }

    static QString setting(MyDatabase &db)
    {
        // The server is asked for the value in force on this connection. It answers in the largest
        // unit that fits, so 60 seconds read as 1min and 300 as 5min.
        auto rs = db.OpenRecordset(QStringLiteral("SELECT current_setting('statement_timeout') AS t"), RecordsetType::Snapshot);
        return rs->FValue(QStringLiteral("t")).ToString();
    }
    static int32_t rows(MyDatabase &db)
    {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Foods"), RecordsetType::Snapshot);
        return GlobalDBFunctions::FullRecordCount(*rs);
    }

    // Taken when the fixture is built, before SetUp sets its own program name, so TearDown can
    // restore it.
    const QString programName_ = MainModule::ProgramName();
    QTemporaryDir settings_;
    QTemporaryDir spare_;
    std::unique_ptr<Fixtures::TestDatabase> t_;
};

TEST_F(ServerTimeOut, IsAMinuteUnlessTheSettingSaysOtherwise)
{
    EXPECT_EQ(setting(*t_->db()), QStringLiteral("1min"));
    // The setting counts seconds, and 0 means no limit. A new connection is opened after each
    // change, since one already open keeps the value it was given.
    Win32API::WriteSetting(QStringLiteral("Server"), QStringLiteral("StatementTimeout"), Variant(int32_t(0)));
    auto unlimited = t_->OpenAgain();
    EXPECT_EQ(setting(*unlimited), QStringLiteral("0"));
    unlimited->CloseDB();
    Win32API::WriteSetting(QStringLiteral("Server"), QStringLiteral("StatementTimeout"), Variant(int32_t(300)));
    auto longer = t_->OpenAgain();
    EXPECT_EQ(setting(*longer), QStringLiteral("5min"));
    longer->CloseDB();
}

TEST_F(ServerTimeOut, StopsALongStatementWithAnEngineError)
{
    Win32API::WriteSetting(QStringLiteral("Server"), QStringLiteral("StatementTimeout"), Variant(int32_t(1)));
    auto db = t_->OpenAgain();
    // On PostgreSQL a failed statement normally leaves its whole transaction refusing further
    // work. The insert before the time-out and the one after it show that the failure stays within
    // its own statement.
    db->BeginTrans();
    db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Quince')"), Variant(128));
    QElapsedTimer clock;
    clock.start();
    try {
        // pg_sleep runs once for each row. With Quince, Foods has four rows, so the statement
        // would take about 40 seconds if nothing stopped it after one.
        db->OpenRecordset(QStringLiteral("SELECT pg_sleep(10) AS s FROM Foods"), RecordsetType::Snapshot);
        FAIL() << "a statement ran past the time-out";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::QueryTimeout) << e.Description().toStdString();
        EXPECT_EQ(e.Source(), QStringLiteral("DAO"));
    }
    // Eight seconds is less than the sleep of a single row, so passing shows that the server cut
    // the statement short.
    EXPECT_LT(clock.elapsed(), 8000);
    // The connection and its transaction go on.
    db->Execute(QStringLiteral("INSERT INTO Foods (Name) VALUES ('Rhubarb')"), Variant(128));
    db->CommitTrans();
    // Three foods from MakeFoods, plus Quince from before the time-out and Rhubarb from after it.
    EXPECT_EQ(rows(*db), 5);
    db->CloseDB();
}

} // namespace
