// A program database made by code for the document list's tests: folders
// "Desserts", "Soups" and the hidden "_Archive" beside the standard ones, a few
// recipes (one with the user id "P-17"), two templates, the start-up one among
// them, and a database control over its open session.
#pragma once

#include "../../session/DatabaseWithDocuments.h"

#include "common/diagnostics/AppEvents.h"
#include "session/DatabaseControls.h"

namespace DocumentListTest {

constexpr int32_t kDesserts = 20;
constexpr int32_t kSoups = 21;
constexpr int32_t kArchive = 22;
constexpr int32_t kSpare = 23; // empty
constexpr int32_t kMine = ProgramDatabase::MyDocumentsFolderId;
constexpr int32_t kTemplates = ProgramDatabase::TemplatesFolderId;
constexpr int32_t kDeletedItems = ProgramDatabase::DeletedItemsFolderId;

constexpr int32_t kBasicRecipe = 120; // the start-up template
constexpr int32_t kPlainRecipe = 121; // a template nothing is based on
constexpr int32_t kApplePie = 101;
constexpr int32_t kPieCrust = 102;
constexpr int32_t kChickenSoup = 103;
constexpr int32_t kPeaSoup = 104;
constexpr int32_t kOldCake = 105;
constexpr int32_t kLooseNote = 106; // based on no template

// The session's change notices reach the lists through the one hub of the run,
// which must be there before any session is made.
class HubEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CreateAppEventHub(); }
};
inline ::testing::Environment *const kHub = ::testing::AddGlobalTestEnvironment(new HubEnvironment);

class SessionControl : public QObject, public DatabaseControl {
public:
    explicit SessionControl(::DBClass *session) : session_(session) { setObjectName(QStringLiteral("DB")); }
    QString DatabasePath() const override { return session_ ? session_->DatabasePath() : QString(); }
    ::DBClass *DBClass() const override { return session_; }
    std::shared_ptr<::DBClass> SharedSession() const override
    {
        return std::shared_ptr<::DBClass>(session_, [](::DBClass *) {});
    }
    QObject *ControlObject() override { return this; }

private:
    ::DBClass *session_;
};

class DocumentListDatabase : public SessionTest::DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        SessionTest::DatabaseWithDocuments::SetUp();
        addFolder(kDesserts, QStringLiteral("Desserts"));
        addFolder(kSoups, QStringLiteral("Soups"));
        addFolder(kArchive, QStringLiteral("_Archive"));
        addFolder(kSpare, QStringLiteral("Spare"));
        addTemplate(kBasicRecipe, QStringLiteral("Basic recipe"), 2);
        addTemplate(kPlainRecipe, QStringLiteral("Plain recipe"), 2);
        const Variant basic(kBasicRecipe);
        addDocument(kApplePie, QStringLiteral("Apple pie"), kDesserts, basic, Variant(2));
        addDocument(kPieCrust, QStringLiteral("Pie crust"), kDesserts, basic, Variant(2));
        addDocument(kChickenSoup, QStringLiteral("Chicken soup"), kSoups, basic, Variant(3));
        addDocument(kPeaSoup, QStringLiteral("Pea soup"), kSoups, basic, Variant(3));
        addDocument(kOldCake, QStringLiteral("Old cake"), kArchive, basic, Variant(2));
        addDocument(kLooseNote, QStringLiteral("Loose note"), kMine, Variant::Null(), Variant(4));
        setUserId(kApplePie, QStringLiteral("P-17"));
        execute(QStringLiteral("UPDATE Properties SET StartUpTemplateID=") + QString::number(kBasicRecipe));
    }

    void setUserId(int32_t id, const QString &userId)
    {
        execute(QStringLiteral("UPDATE Documents SET SourceID=? WHERE ID=?"), {Variant(userId), Variant(id)});
    }
    // Documents "Item 1" .. "Item n" in a folder, from the id given on.
    void addItems(int32_t folder, int n, int32_t firstId)
    {
        for (int i = 0; i < n; ++i)
            addDocument(firstId + i, QStringLiteral("Item %1").arg(i + 1, 2, 10, QLatin1Char('0')), folder,
                        Variant(kBasicRecipe), Variant(2));
    }
    // The document's first food is the other document, as an ingredient.
    void useAsIngredient(int32_t ingredient, int32_t in)
    {
        execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodID, FoodName, Qty) VALUES (?, 1, ?, 'x', '1')"),
                {Variant(in), Variant(ingredient)});
    }
    int32_t folderOf(int32_t id) { return session_.DocFolderID(id); }

    SessionControl control_{&session_};
};

} // namespace DocumentListTest
