// Two users on one database: when another session (another process) saved a
// document after this one opened it, this one's Save asks before it writes
// anything. No keeps the other version whole and this one unchanged in memory;
// Yes stores this one whole; either way the document then opens as exactly one
// version. Saves nobody else came between, new documents and Save As never ask.
#include "AnotherSession.h"

#include "common/TextConversions.h"

using namespace DocumentTest;

namespace asks_first {

constexpr int32_t kTemplate = 11;
constexpr int32_t kPie = 201;
const QString kQuestion = QStringLiteral("has been changed by another user since you opened it.");

QStringList foodNames(DocumentClass &doc)
{
    QStringList out;
    const VariantArray foods = doc.DataProperty(QStringLiteral("Foods")).Array();
    for (int32_t i = 2; i <= foods.UBound(); ++i)
        out << GlobalX::NullToText(foods.At(i)).section(QLatin1Char('\t'), 10, 10);
    return out;
}

// A version of the pie: its description and its food rows.
struct Version {
    QString description;
    QStringList foods;
    bool operator==(const Version &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Version &v)
{
    return out << v.description.toStdString() << " [" << v.foods.join(QStringLiteral(", ")).toStdString() << "]";
}

const Version kTheirs{QStringLiteral("theirs"), {QStringLiteral("Food 1"), QStringLiteral("Food 2")}};

// Changes the open document into the version given, the food rows by their first field.
void makeInto(DocumentClass &doc, const Version &v)
{
    doc.setDescription(v.description);
    VariantArray foods = doc.DataProperty(QStringLiteral("Foods")).Array();
    const VariantArray rows = foods;
    foods.Resize(1 + v.foods.size());
    for (int i = 0; i < v.foods.size(); ++i) {
        QStringList fields = GlobalX::NullToText(rows.At(2)).split(QLatin1Char('\t'));
        fields[10] = v.foods[i];
        foods.Set(2 + i, fields.join(QLatin1Char('\t')));
    }
    doc.setDataProperty(QStringLiteral("Foods"), Variant(std::move(foods)));
}

// The other session opens the pie, makes it into `v` and saves.
bool theyMakeIt(DocumentDatabase &database, const Version &v)
{
    auto doc = database.NewDocument();
    bool ok = false;
    doc->OpenDoc(kPie, false, true, ok);
    if (!ok)
        return false;
    makeInto(*doc, v);
    doc->Save(ok, false, false, 0);
    return ok;
}

class AsksFirst : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        addDocument(kTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(), 1);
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
                                        "Description) VALUES (?, ?, ?, ?, 1, 'as made')"),
                         {id, name, folder, templateId});
        for (int i = 0; i < foods; ++i)
            database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, ?, ?, ?)"),
                             {id, int16_t(i + 1), QStringLiteral("Food %1").arg(i + 1), QStringLiteral("%1 g").arg(i + 4)});
    }

    std::unique_ptr<DocumentClass> openPie()
    {
        auto doc = database.NewDocument();
        bool ok = false;
        doc->OpenDoc(kPie, false, true, ok);
        EXPECT_TRUE(ok);
        return doc;
    }

    // The pie as stored: one row of Documents and its food rows, read afresh.
    Version stored()
    {
        const QStringList descriptions = database.Column(
            QStringLiteral("SELECT Description FROM Documents WHERE ID=201"), QStringLiteral("Description"));
        EXPECT_EQ(descriptions.size(), 1);
        const Version fromRows{descriptions.value(0),
                               database.Column(QStringLiteral("SELECT FoodName FROM DocFoods WHERE Id=201 ORDER BY SeqNo"),
                                               QStringLiteral("FoodName"))};
        // ... and as a new session opens it.
        database.Open();
        auto doc = openPie();
        const Version opened{GlobalX::NullToText(doc->DataProperty(QStringLiteral("Description"))), foodNames(*doc)};
        EXPECT_EQ(opened, fromRows);
        return fromRows;
    }

    QString storedVersion()
    {
        return database.Column(QStringLiteral("SELECT VersionGUID FROM Documents WHERE ID=201"), QStringLiteral("VersionGUID"))
            .value(0);
    }

    DocumentDatabase database;
};

TEST_F(AsksFirst, TheSecondSaveAsksAndTheAnswerDecidesWhichVersionIsKept)
{
    const Version ours{QStringLiteral("ours"), {QStringLiteral("Food 1"), QStringLiteral("Food 2"),
                                                QStringLiteral("Food 3"), QStringLiteral("Our food")}};
    const struct {
        const char *name;
        int answer;
        bool saved;
        Version kept;
    } cases[] = {
        {"No keeps theirs", GlobalX::Msg::ResultNo, false, kTheirs},
        {"Yes stores ours", GlobalX::Msg::ResultYes, true, ours},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        database.Execute({QStringLiteral("UPDATE Documents SET Description='as made' WHERE ID=201")});
        database.Open();
        auto doc = openPie();
        ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) { return theyMakeIt(other, kTheirs); }));
        const QString theirVersion = storedVersion();

        makeInto(*doc, ours);
        const int answer = c.answer;
        SessionTest::Boxes boxes([answer](const GlobalX::ComposedMessage &box) {
            return SessionTest::Boxes::Flat(box.text).contains(kQuestion) ? answer : 0;
        });
        bool saved = !c.saved;
        doc->Save(saved, false, false, 0);

        EXPECT_EQ(saved, c.saved);
        ASSERT_EQ(boxes.shown.size(), 1u) << boxes.All().toStdString();
        EXPECT_EQ(SessionTest::Boxes::Flat(boxes.shown[0].text),
                  QStringLiteral("Apple pie has been changed by another user since you opened it. "
                                 "Do you want to replace the other user's changes with yours?"));
        EXPECT_EQ(boxes.shown[0].Buttons(), GlobalX::Msg::YesNo);
        // In memory the document is as the user left it.
        EXPECT_EQ((Version{doc->Description(), foodNames(*doc)}), ours);
        EXPECT_EQ(doc->isnew(), false);
        EXPECT_EQ(storedVersion() == theirVersion, !c.saved);
        EXPECT_EQ(stored(), c.kept);
    }
}

TEST_F(AsksFirst, AfterYesTheNextSaveDoesNotAskAgain)
{
    auto doc = openPie();
    ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) { return theyMakeIt(other, kTheirs); }));
    SessionTest::Boxes boxes([](const GlobalX::ComposedMessage &) { return GlobalX::Msg::ResultYes; });
    bool saved = false;
    doc->setDescription(QStringLiteral("ours"));
    doc->Save(saved, false, false, 0);
    ASSERT_TRUE(saved);
    doc->setDescription(QStringLiteral("ours again"));
    doc->Save(saved, false, false, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(boxes.Count(kQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(stored().description, QStringLiteral("ours again"));
}

TEST_F(AsksFirst, ARowChangedAgainWhileTheQuestionWasOpenIsNotOverwritten)
{
    auto doc = openPie();
    ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) { return theyMakeIt(other, kTheirs); }));
    const Version later{QStringLiteral("theirs, later"), {QStringLiteral("Later food")}};
    // While the question is open the other user saves once more; then Yes.
    SessionTest::Boxes boxes([&](const GlobalX::ComposedMessage &box) {
        if (!SessionTest::Boxes::Flat(box.text).contains(kQuestion))
            return 0;
        EXPECT_TRUE(AnotherSession::Run(database, [&](DocumentDatabase &other) { return theyMakeIt(other, later); }));
        return GlobalX::Msg::ResultYes;
    });
    doc->setDescription(QStringLiteral("ours"));
    bool saved = true;
    doc->Save(saved, false, false, 0);

    EXPECT_FALSE(saved);
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to save document.")), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Apple pie was changed by another user while it was being saved")), 1)
        << boxes.All().toStdString();
    EXPECT_EQ(doc->Description(), QStringLiteral("ours"));
    EXPECT_EQ(stored(), later);
}

TEST_F(AsksFirst, SavesThatNobodyElseCameBetweenDoNotAsk)
{
    SessionTest::Boxes boxes;
    const QString made = storedVersion();
    auto doc = openPie();
    bool saved = false;
    doc->setDescription(QStringLiteral("first"));
    doc->Save(saved, false, false, 0);
    ASSERT_TRUE(saved);
    const QString first = storedVersion();
    doc->setDescription(QStringLiteral("second"));
    doc->Save(saved, false, false, 0);
    ASSERT_TRUE(saved);
    const QString second = storedVersion();
    // Every save leaves a version of its own in the row.
    EXPECT_NE(first, made);
    EXPECT_NE(second, first);

    // A new document, and Save As onto the name of a document the other user changed.
    ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) { return theyMakeIt(other, kTheirs); }));
    auto fresh = database.NewDocument();
    fresh->OpenDoc(kTemplate, true, true, saved);
    ASSERT_TRUE(saved);
    fresh->Save(saved, false, false, 0);
    EXPECT_TRUE(saved);
    fresh->setDocName(QStringLiteral("Apple pie"));
    fresh->setFolderID(ProgramDatabase::MyDocumentsFolderId);
    fresh->SaveAs(QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, saved);
    EXPECT_TRUE(saved);
    EXPECT_EQ(fresh->docid(), kPie);
    EXPECT_EQ(boxes.Count(kQuestion), 0) << boxes.All().toStdString();
    // The copy saved over it is now its own version: a Save does not ask.
    fresh->setDescription(QStringLiteral("copy, saved again"));
    fresh->Save(saved, false, false, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(boxes.Count(kQuestion), 0) << boxes.All().toStdString();
    EXPECT_EQ(stored().description, QStringLiteral("copy, saved again"));
}

} // namespace asks_first

namespace asks_first {

TEST_F(AsksFirst, ADatabaseWithoutVersionsSavesWithoutAsking)
{
    // The versions go while the document is open, after another user's save
    // (a file whose Documents table lacks them when it opens is damage, which
    // the open refuses).
    auto doc = openPie();
    ASSERT_TRUE(AnotherSession::Run(database, [](DocumentDatabase &other) { return theyMakeIt(other, kTheirs); }));
    database.Session()->ExecuteSQL(QStringLiteral("ALTER TABLE Documents DROP COLUMN VersionGUID"));
    SessionTest::Boxes boxes;
    doc->setDescription(QStringLiteral("ours"));
    bool saved = false;
    doc->Save(saved, false, false, 0);
    EXPECT_TRUE(saved) << boxes.All().toStdString();
    EXPECT_EQ(boxes.shown.size(), 0u) << boxes.All().toStdString();
    EXPECT_EQ(stored().description, QStringLiteral("ours"));
}

} // namespace asks_first
