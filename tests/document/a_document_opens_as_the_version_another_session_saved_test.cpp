// A document that another session (another process) saved after this session
// opened the database opens as that session saved it: its name, description,
// notes, serves and person details together with its food rows, never the new
// rows under the old details; a save in the middle of the read waits for the
// read to end. Reading many documents quickly stays quick.
#include "AnotherSession.h"

#include "common/TextConversions.h"
#include "data/access/SqliteConnection.h"

#include <QElapsedTimer>
#include <atomic>
#include <sqlite3.h>

using namespace DocumentTest;

namespace opens_as_saved {

constexpr int32_t kTemplate = 11;
constexpr int32_t kPie = 201;

// What a user sees of the document: its details and its food rows.
struct Seen {
    QString name, description, notes;
    float serves = -32;
    float age = -32;
    QStringList foods;
};

Seen seen(DocumentClass &doc)
{
    Seen s;
    s.name = doc.DocName();
    s.description = GlobalX::NullToText(doc.DataProperty(QStringLiteral("Description")));
    s.notes = GlobalX::NullToText(doc.DataProperty(QStringLiteral("Notes")));
    s.serves = doc.DataProperty(QStringLiteral("ServeValue")).ToSingle();
    s.age = doc.DataProperty(QStringLiteral("PersonInfo")).Array().At(2).ToSingle();
    const VariantArray foods = doc.DataProperty(QStringLiteral("Foods")).Array();
    for (int32_t i = 2; i <= foods.UBound(); ++i)
        s.foods << GlobalX::NullToText(foods.At(i)).section(QLatin1Char('\t'), 10, 11);
    return s;
}

QString describe(const Seen &s)
{
    return QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 rows: %7")
        .arg(s.name, s.description, s.notes)
        .arg(s.serves)
        .arg(s.age)
        .arg(s.foods.size())
        .arg(s.foods.join(QStringLiteral("; ")));
}

// The other session's edit: every detail and the food rows change together.
bool editAndSave(DocumentDatabase &database, bool &saved)
{
    auto doc = database.NewDocument();
    bool ok = false;
    doc->OpenDoc(kPie, false, true, ok);
    if (!ok)
        return false;
    doc->setDescription(QStringLiteral("theirs"));
    doc->setDataProperty(QStringLiteral("Notes"), QStringLiteral("their notes"));
    doc->setDataProperty(QStringLiteral("ServeValue"), 250.0f);
    VariantArray person = doc->DataProperty(QStringLiteral("PersonInfo")).Array();
    person.Set(2, 41.0f);
    doc->setDataProperty(QStringLiteral("PersonInfo"), Variant(std::move(person)));
    VariantArray foods = doc->DataProperty(QStringLiteral("Foods")).Array();
    foods.Resize(foods.UBound() - 1);
    doc->setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
    doc->Save(saved, false, false, 0);
    return saved;
}

class OpensAsSaved : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        addDocument(kTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(), 0);
        addDocument(kPie, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, kTemplate, 3);
        database.Open();
    }
    void TearDown() override
    {
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }

    void addDocument(int32_t id, const QString &name, int32_t folder, const Variant &templateId, int foods)
    {
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                        "Description, notes, ServeValue, Age) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)"),
                         {id, name, folder, templateId, QStringLiteral("ours"), QStringLiteral("our notes"), 100.0f,
                          30.0f});
        for (int i = 0; i < foods; ++i)
            database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, ?, ?, ?)"),
                             {id, int16_t(i + 1), QStringLiteral("Food %1").arg(i + 1), QStringLiteral("%1 g").arg(i + 4)});
    }

    Seen open(int32_t id, bool fullRead = true)
    {
        auto doc = database.NewDocument();
        bool ok = false;
        doc->OpenDoc(id, false, fullRead, ok);
        EXPECT_TRUE(ok);
        return seen(*doc);
    }

    DocumentDatabase database;
};

TEST_F(OpensAsSaved, ADocumentSavedByAnotherSessionOpensWithAllItsNewDetails)
{
    const Seen before = open(kPie);
    ASSERT_EQ(before.description, QStringLiteral("ours"));
    ASSERT_EQ(before.foods.size(), 3);

    ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) {
        bool saved = false;
        return editAndSave(other, saved);
    }));

    const Seen after = open(kPie);
    EXPECT_EQ(after.description, QStringLiteral("theirs")) << describe(after).toStdString();
    EXPECT_EQ(after.notes, QStringLiteral("their notes"));
    EXPECT_FLOAT_EQ(after.serves, 250.0f);
    EXPECT_FLOAT_EQ(after.age, 41.0f);
    EXPECT_EQ(after.foods.size(), 2) << describe(after).toStdString();

    // This session's save of what it read keeps the other session's version whole.
    auto doc = database.NewDocument();
    bool ok = false;
    doc->OpenDoc(kPie, false, true, ok);
    ASSERT_TRUE(ok);
    doc->Save(ok, false, false, 0);
    ASSERT_TRUE(ok) << database.Boxes().All().toStdString();
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Description FROM Documents WHERE ID=201"),
                              QStringLiteral("Description")),
              QStringList{QStringLiteral("theirs")});
    EXPECT_EQ(database.Column(QStringLiteral("SELECT FoodName FROM DocFoods WHERE Id=201 ORDER BY SeqNo"),
                              QStringLiteral("FoodName")),
              (QStringList{QStringLiteral("Food 1"), QStringLiteral("Food 2")}));
}

// The watch over this process's statements: at its first read of food rows the
// other session is told to save, and the read waits a while for that save.
std::atomic<AnotherSession *> saveOnFoodRead{nullptr};
bool otherEndedDuringRead = false;

int onStatement(unsigned, void *, void *statement, void *)
{
    AnotherSession *other = saveOnFoodRead.load();
    if (!other)
        return 0;
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    if (!sql.contains(QLatin1String("DocFoods"), Qt::CaseInsensitive))
        return 0;
    saveOnFoodRead = nullptr;
    other->Go();
    otherEndedDuringRead = other->EndsWithin(1500);
    return 0;
}

TEST_F(OpensAsSaved, ASaveThatComesDuringTheReadWaitsForItsEnd)
{
    bool saved = false;
    AnotherSession other(
        database, [](DocumentDatabase &) { return true; },
        [&saved](DocumentDatabase &o) { return editAndSave(o, saved); });
    ASSERT_TRUE(other.Prepared());

    sqlite3_trace_v2(SqliteEngine::Shared().db(), SQLITE_TRACE_STMT, onStatement, nullptr);
    saveOnFoodRead = &other;
    const Seen during = open(kPie);
    sqlite3_trace_v2(SqliteEngine::Shared().db(), 0, nullptr, nullptr);
    saveOnFoodRead = nullptr;

    // Read whole as it was: the other session could not commit in between.
    EXPECT_FALSE(otherEndedDuringRead);
    EXPECT_EQ(during.description, QStringLiteral("ours")) << describe(during).toStdString();
    EXPECT_EQ(during.foods.size(), 3) << describe(during).toStdString();
    // Its save went through once the read had ended, and opens whole.
    EXPECT_TRUE(other.Finish());
    const Seen after = open(kPie);
    EXPECT_EQ(after.description, QStringLiteral("theirs")) << describe(after).toStdString();
    EXPECT_EQ(after.foods.size(), 2) << describe(after).toStdString();
}

TEST_F(OpensAsSaved, QuickReadsOfManyDocumentsStayQuick)
{
    constexpr int kDocuments = 300;
    {
        // Written in one transaction of a connection of the test's own.
        auto db = DAODBEngine::OpenDatabase(database.Address(), false, false, false, false);
        db->BeginTrans();
        for (int i = 0; i < kDocuments; ++i) {
            const int32_t id = 1000 + i;
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                       "VALUES (?, ?, ?, 11, 1)"),
                        Variant(int32_t(128)), {id, QStringLiteral("Label %1").arg(id), ProgramDatabase::MyDocumentsFolderId});
            for (int16_t r = 1; r <= 2; ++r)
                db->Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, ?, 'Food', '5 g')"),
                            Variant(int32_t(128)), {id, r});
        }
        db->CommitTrans();
        db->CloseDB();
    }
    database.Open();

    QElapsedTimer timer;
    timer.start();
    int read = 0;
    auto doc = database.NewDocument();
    for (int i = 0; i < kDocuments; ++i) {
        bool ok = false;
        doc->OpenDoc(1000 + i, false, false, ok);
        read += ok ? 1 : 0;
    }
    const qint64 ms = timer.elapsed();
    EXPECT_EQ(read, kDocuments);
    // Label publishing reads documents this way in a loop: each read stays a
    // few index lookups, a few milliseconds at the most even on a busy machine.
    EXPECT_LT(ms, kDocuments * 5) << ms << " ms for " << kDocuments << " quick reads";
    std::printf("quick reads: %d documents in %lld ms\n", kDocuments, static_cast<long long>(ms));
}

} // namespace opens_as_saved
