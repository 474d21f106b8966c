// What the matcher's tests share: data sources written by the program's
// data-source writer (the standard five, 30, 31, 20, 6 and 5, or any made for
// one test), installed in the shared server's registry from a folder; a terms
// file "QUELTFDDMatchingTerms.MDB" (SQLite, table FDDMatchingTerms) of given
// rows; study databases "quelt_x.cxb" and "skarn_x.cxb" made from the standard
// template, with a "Foods" folder of id 100 and helpers for descriptions and
// their DocFoods rows; the boxes answered and kept; and MapFDDFoodsBuilderProbe,
// the tests' one view of the matcher's inner steps.
//
// The writer sorts through cxcalc20: a test target using this defines CX_CALCLIB_DIR.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/datasources/DataSourceTestSupport.h"
#include "tests/session/SessionTestSupport.h"

#include "common/ProgramFolders.h"
#include "common/StartupFlags.h"
#include "common/TextConversions.h"
#include "common/diagnostics/INIFile.h"
#include "curation/matching/MapFDDFoodsBuilder.h"
#include "data/access/DAODBEngine.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/cxsdrv.h"
#include "session/DBClass.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <vector>

// Lists of texts in test failures read as quoted texts.
inline void PrintTo(const QStringList &texts, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *os << (i ? ", " : "") << '"' << texts[i].toStdString() << '"';
    *os << '}';
}

// The matcher's inner steps and state, for the tests (the class's friend).
class MapFDDFoodsBuilderProbe {
public:
    explicit MapFDDFoodsBuilderProbe(MapFDDFoodsBuilder &builder) : b_(builder) {}

    // Binds the matcher as Init does, without its checks and boxes: the session
    // (may be null), the readers in this order with their term indexes, and the
    // rules of the terms file when loadTerms is set (else an empty rule store).
    void Bind(DBClass *session, const std::vector<std::shared_ptr<cxsdrv>> &readers, bool loadTerms = false)
    {
        b_.DB = session;
        b_.Sources = KeyedCollection<std::shared_ptr<cxsdrv>>(false);
        b_.TermIndexes = KeyedCollection<std::shared_ptr<TermIndex>>(true);
        for (const auto &reader : readers) {
            b_.Sources.Add(reader->name(), reader);
            b_.TermIndexes.Add(reader->name(), b_.IndexDataSource(*reader));
        }
        if (loadTerms)
            b_.LoadMatchingTerms();
        else
            b_.TermRules = std::make_unique<MapFDDFoodsBuilder::SourceLevel>(true);
    }
    void SetDB(DBClass *session) { b_.DB = session; }
    bool RulesLoaded() const { return b_.TermRules != nullptr; }

    // ---- Matching terms
    void LoadMatchingTerms() { b_.LoadMatchingTerms(); }
    QString TermsFilePath(const QString &folder) const { return b_.TermsFilePath(folder); }
    void AddTermRule(const QString &source, const QString &priority, const QString &keyword, const QString &term,
                     const QString &alternative)
    {
        b_.AddTermRule(source, priority, keyword, term, alternative);
    }
    // The alternatives text of a term in a group; "(no group)" or "(no term)" when missing.
    QString Alternatives(const QString &source, const QString &priority, const QString &keyword, const QString &term)
    {
        const auto *group = b_.TermRuleGroup(source, priority, keyword, false);
        if (!group)
            return QStringLiteral("(no group)");
        return group->Contains(term) ? group->Item(term) : QStringLiteral("(no term)");
    }
    bool HasGroup(const QString &source, const QString &priority, const QString &keyword)
    {
        return b_.TermRuleGroup(source, priority, keyword, false) != nullptr;
    }
    // Every rule group as "source|priority|keyword", in the order made.
    QStringList Groups() const
    {
        QStringList out;
        if (!b_.TermRules)
            return out;
        b_.TermRules->ForEach([&](const QString &source, const auto &priorities) {
            priorities->ForEach([&](const QString &p, const auto &keywords) {
                keywords->ForEach([&](const QString &k, const auto &) { out << source + '|' + p + '|' + k; });
            });
        });
        return out;
    }
    // The phrase rules as "phrase=replacement", in order.
    QStringList PhraseRules() const
    {
        QStringList out;
        b_.PhraseRules.ForEach([&](const QString &k, const QString &v) { out << k + '=' + v; });
        return out;
    }

    // ---- Term index and term matching
    std::shared_ptr<TermIndex> IndexDataSource(const cxsdrv &ds) const { return b_.IndexDataSource(ds); }
    static void AddIndexEntry(TermIndex &index, const QString &term, int32_t f, int32_t q)
    {
        MapFDDFoodsBuilder::AddIndexEntry(index, term, f, q);
    }
    const TermPostings *IndexLookup(const QString &term, const cxsdrv &ds) const { return b_.IndexLookup(term, ds); }
    static void MergeMatches(TermPostings &target, const TermPostings *other)
    {
        MapFDDFoodsBuilder::MergeMatches(target, other);
    }
    TermPostings MatchNumberForms(const QString &term, const cxsdrv &ds) const { return b_.MatchNumberForms(term, ds); }
    TermPostings MatchTermForms(const QString &term, const cxsdrv &ds) const { return b_.MatchTermForms(term, ds); }
    static QString SwapFirstWords(const QString &text) { return MapFDDFoodsBuilder::SwapFirstWords(text); }
    TermPostings MatchTerm(const QString &term, const cxsdrv &ds, const QString &base, const QString &description)
    {
        return b_.MatchTerm(term, ds, base, description);
    }
    static QString JoinTermWords(const QString &text) { return MapFDDFoodsBuilder::JoinTermWords(text); }
    static void VisitNumberForms(QStringList &words, int32_t index)
    {
        MapFDDFoodsBuilder::VisitNumberForms(words, index);
    }

    // ---- The run
    static QString NormaliseDescription(const QString &text) { return MapFDDFoodsBuilder::NormaliseDescription(text); }
    void ScorePass(const QString &text, cxsdrv &ds) { b_.ScorePass(text, ds); }
    static bool ContainsWholeTerms(const QString &text, const QString &phrase)
    {
        return MapFDDFoodsBuilder::ContainsWholeTerms(text, phrase);
    }
    QString StripDroppedTerms(const QString &s, const cxsdrv &ds) { return b_.StripDroppedTerms(s, ds); }
    static int32_t MinimumHits(int32_t n) { return MapFDDFoodsBuilder::MinimumHits(n); }
    static QString MapToSuffix(cxsdrv &ds, int32_t position) { return MapFDDFoodsBuilder::MapToSuffix(ds, position); }
    int32_t SourceIndex(int32_t id) const { return b_.SourceIndex(id); }
    static bool HasDocFoods(DBClass &db, int32_t docId) { return MapFDDFoodsBuilder::HasDocFoods(db, docId); }
    static int32_t NextDocFoodsSeqNo(DBClass &db, int32_t docId)
    {
        return MapFDDFoodsBuilder::NextDocFoodsSeqNo(db, docId);
    }
    static QString CommaPart(const QString &text, int32_t n) { return MapFDDFoodsBuilder::CommaPart(text, n); }
    // Food key to hit count of list 1, as "key=count", in order.
    QStringList Matches1Hits() const
    {
        QStringList out;
        b_.Matches1Hits.ForEach([&](const QString &k, int32_t v) { out << k + '=' + QString::number(v); });
        return out;
    }
    void ClearLists()
    {
        for (auto *list : {&b_.Matches1, &b_.Matches1A, &b_.Matches1B, &b_.Matches2, &b_.Matches3})
            *list = KeyedCollection<QString>(false);
        b_.Matches1Hits = KeyedCollection<int32_t>(false);
    }

private:
    MapFDDFoodsBuilder &b_;
};

namespace MatchingTest {

// One food of a test data source.
struct SourceFood {
    QString name;
    int32_t id = 0;
    bool hidden = false;
    QString mapTo; // the food key it maps to; empty: none
};

struct SourceSpec {
    int32_t id = 0;
    QString name;
    std::vector<SourceFood> foods;
};

// The data source written by the program's writer into bytes and read back.
inline std::shared_ptr<cxsdrv> ReaderOf(const SourceSpec &spec)
{
    DataSourceTest::Builder builder(spec.id, spec.name);
    builder.Revision(1);
    for (const SourceFood &food : spec.foods) {
        DataSourceTest::Food &added = builder.Add(food.name, food.id).Hidden(food.hidden);
        added.Value(0, 100.0f);
        if (!food.mapTo.isEmpty())
            added.MapTo(food.mapTo);
    }
    auto reader = std::make_shared<cxsdrv>();
    reader->InitFromBytes(builder.Bytes(), QStringLiteral("DS%1.CXS").arg(spec.id), false);
    return reader;
}

// Writes the data source as "DS<id>.CXS" in the folder; its path.
inline QString WriteSource(const QString &folder, const SourceSpec &spec)
{
    DataSourceTest::Builder builder(spec.id, spec.name);
    builder.Revision(1);
    for (const SourceFood &food : spec.foods) {
        DataSourceTest::Food &added = builder.Add(food.name, food.id).Hidden(food.hidden);
        added.Value(0, 100.0f);
        if (!food.mapTo.isEmpty())
            added.MapTo(food.mapTo);
    }
    return builder.WriteTo(folder, QStringLiteral("DS%1.CXS").arg(spec.id));
}

// Data sources 30, 31, 20, 6 and 5 with a few foods each: names in several
// parts, one hidden food, and names with ",dk", ",other" and "+" that are never
// candidates. Abbreviations: au07, km09, nu06, au99 and "USDA SR28".
inline std::vector<SourceSpec> StandardSources()
{
    return {
        {30, QStringLiteral("AUSNUT 2007 Foods"),
         {{QStringLiteral("Apple, raw"), 3001},
          {QStringLiteral("Apple, green, raw"), 3002},
          {QStringLiteral("Beef in gravy, canned"), 3003},
          {QStringLiteral("Milk, cow, full cream"), 3004},
          {QStringLiteral("Bread, white"), 3005},
          {QStringLiteral("Apple, baked"), 3006, true},
          {QStringLiteral("Apple,dk"), 3007},
          {QStringLiteral("Apple,other"), 3008},
          {QStringLiteral("Apple + pear"), 3009}}},
        {31, QStringLiteral("kelmora2009"),
         {{QStringLiteral("Apple, raw"), 3101}, {QStringLiteral("Butter, salted"), 3102}}},
        {20, QStringLiteral("NUTTAB 2006"),
         {{QStringLiteral("Apple, raw"), 2001},
          {QStringLiteral("Butter, not salted"), 2002},
          {QStringLiteral("Salmon, fresh"), 2003},
          {QStringLiteral("Bread, wholemeal"), 2004}}},
        {6, QStringLiteral("AUSNUT (All Foods)"), {{QStringLiteral("Apple, raw"), 601}}},
        {5, QStringLiteral("USDA SR28"), {{QStringLiteral("Apples, raw, with skin"), 501}}},
    };
}

// One row of FDDMatchingTerms; every field is text, as the matcher reads it.
struct TermRow {
    QString source;
    QString term;
    QString priority;
    QString synonyms;
    QString keyword;
    bool reversible = false;
};

// Writes the terms file (SQLite) with the table FDDMatchingTerms holding the
// rows in order; an existing file is replaced.
inline void WriteTermsFile(const QString &path, const std::vector<TermRow> &rows)
{
    QFile::remove(path);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE FDDMatchingTerms (ID INTEGER PRIMARY KEY, Source VARCHAR(50), "
                           "Term VARCHAR(255), Priority VARCHAR(50), Synonyms VARCHAR(255), Keyword VARCHAR(255), "
                           "Reversible BIT)",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_stmt *insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "INSERT INTO FDDMatchingTerms (Source, Term, Priority, Synonyms, Keyword, Reversible) "
                                 "VALUES (?, ?, ?, ?, ?, ?)",
                                 -1, &insert, nullptr),
              SQLITE_OK);
    for (const TermRow &row : rows) {
        int column = 1;
        for (const QString *text : {&row.source, &row.term, &row.priority, &row.synonyms, &row.keyword}) {
            const QByteArray utf8 = text->toUtf8();
            if (text->isEmpty())
                sqlite3_bind_null(insert, column++);
            else
                sqlite3_bind_text(insert, column++, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(insert, column, row.reversible ? -1 : 0);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Sets a key of the settings file for one test and puts the old value back.
class IniValue {
public:
    IniValue(const QString &key, const QString &value) : key_(key), old_(IniSettings.value(key))
    {
        IniSettings.setValue(key, value);
    }
    ~IniValue() { IniSettings.setValue(key_, old_); }
    IniValue(const IniValue &) = delete;
    IniValue &operator=(const IniValue &) = delete;

private:
    QString key_;
    QString old_;
};

// The folder of the study's descriptions.
constexpr int32_t kFoodsFolderId = 100;
constexpr int32_t kRecipeTemplate = 11; // "Recipe" of the standard template

// A folder of study databases made from the standard template ("Foods" is
// folder 100; the template's own folder 6 is renamed "Standard Foods"), data
// sources installed beside them when a test asks, no terms file unless a test
// writes one, the extended features on (a study database is known by its name
// only then), and the boxes kept.
class MatchingDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        extendedFeatures_ = MainModule::ExtendedFeaturesOn;
        MainModule::ExtendedFeaturesOn = true;
        QDir().mkpath(GlobalX::DataFolder());
        QDir().mkpath(GlobalX::CommonDataFolder());
        // The terms file is looked for beside the database only.
        mapPath_ = std::make_unique<IniValue>(QStringLiteral("MapFDDTermsPath"), QString());
        sharedPath_ = std::make_unique<IniValue>(QStringLiteral("SharedFDDTermsPath"), QString());
    }
    void TearDown() override
    {
        for (auto &[path, session] : sessions_)
            if (session && session->DB())
                session->CloseDB();
        sessions_.clear();
        ReleaseSharedServer();
        MainModule::ExtendedFeaturesOn = extendedFeatures_;
    }

    QString Path(const QString &name) const { return folder.Path(name); }

    // Writes the data sources into the folder and loads the shared server's
    // registry from it.
    void InstallSources(const std::vector<SourceSpec> &specs = StandardSources())
    {
        for (const SourceSpec &spec : specs)
            WriteSource(folder.path(), spec);
        RefreshRegistry();
    }
    void RefreshRegistry()
    {
        ::Server *server = SharedServer();
        ASSERT_NE(server, nullptr);
        server->Registry().Refresh(folder.path());
    }

    // "QUELTFDDMatchingTerms.MDB" (or the name given) beside the databases.
    void WriteTerms(const std::vector<TermRow> &rows, const QString &name = QStringLiteral("QUELTFDDMatchingTerms.MDB"))
    {
        WriteTermsFile(Path(name), rows);
    }

    // A copy of the standard template under that name ("quelt_x.cxb",
    // "skarn_x.cxb"), with "Foods" as folder 100; its path.
    QString MakeStudy(const QString &name = QStringLiteral("quelt_x.cxb"))
    {
        const QString path = Path(name);
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        EXPECT_TRUE(QFile::copy(shipped, path)) << path.toStdString();
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Execute(path, QStringLiteral("UPDATE Folders SET Name='Standard Foods' WHERE ID=6"));
        AddFolder(path, kFoodsFolderId, QStringLiteral("Foods"));
        return path;
    }
    void AddFolder(const QString &path, int32_t id, const QString &name)
    {
        Execute(path, QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (?, ?)"), {Variant(id), Variant(name)});
    }
    // A description (a type-1 document) in the folder; its id.
    int32_t AddDescription(const QString &path, const QString &name, int32_t folderId = kFoodsFolderId,
                           int16_t calcMethod = 0)
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT MAX(ID) AS M FROM Documents"), RecordsetType::Snapshot);
        const int32_t id = std::max(1000, GlobalX::LongOrDefault(rs->FieldValue(0), 0) + 1);
        rs->CloseRS();
        db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, CalcMethod) "
                                   "VALUES (?, ?, ?, ?, 1, ?)"),
                    Variant(int32_t(128)),
                    {Variant(id), Variant(name), Variant(folderId), Variant(kRecipeTemplate), Variant(calcMethod)});
        db->CloseDB();
        return id;
    }
    // One DocFoods row of a document.
    void AddDocFood(const QString &path, int32_t docId, int16_t seqNo, const QString &foodKey, const QString &foodName,
                    const QString &note, const QString &qty = QStringLiteral("1g"))
    {
        const qsizetype colon = foodKey.indexOf(QLatin1Char(':'));
        Execute(path,
                QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, FoodName, Qty, Note) "
                               "VALUES (?,?,?,?,?,?,?)"),
                {Variant(docId), Variant(seqNo),
                 colon <= 0 ? Variant::Null() : Variant(foodKey.left(colon).toInt()),
                 Variant(foodKey.mid(colon + 1).toInt()), OrNull(foodName), OrNull(qty), OrNull(note)});
    }

    // A session on the database, kept open until the test ends.
    DBClass &Open(const QString &path)
    {
        auto &session = sessions_[path];
        if (session && session->DB())
            session->CloseDB();
        session = std::make_shared<DBClass>();
        session->OpenDB2(path);
        EXPECT_FALSE(session->iserror()) << boxes.All().toStdString();
        return *session;
    }

    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    static QStringList Rows(const QString &path, const QString &sql)
    {
        return Fixtures::QueryRows(path, sql);
    }
    static void Execute(const QString &path, const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;

private:
    static Variant OrNull(const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(t); }
    bool extendedFeatures_ = false;
    std::unique_ptr<IniValue> mapPath_;
    std::unique_ptr<IniValue> sharedPath_;
    std::map<QString, std::shared_ptr<DBClass>> sessions_;
};

} // namespace MatchingTest
