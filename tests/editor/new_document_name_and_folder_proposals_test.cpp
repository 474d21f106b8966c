// A new document's proposed name and folder: the first free number after the
// template's name, the template's remembered folder or one named after it, the
// fall-backs "Documents" and "My Diets and Recipes", never the templates folder;
// and the per-user "Folders" value that remembers the folder for each database.
#include "editor/NewDocumentProposals.h"

#include "common/CxError.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "tests/editor/EditorTestSupport.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace NewDocumentProposalsTest {
namespace {

using NewDocumentProposals::FolderLookups;
using NewDocumentProposals::ProposedFolder;
using NewDocumentProposals::ProposedName;

TEST(NewDocumentName, TakesTheFirstFreeNumberAfterTheTemplatesName)
{
    struct Case {
        const char *templateName;
        QStringList inUse;
        const char *proposed;
    };
    const Case cases[] = {
        {"Diet", {"Diet 1", "Diet 3"}, "Diet 2"},
        {"Recipe", {}, "Recipe 1"},
        {"Recipe", {"Recipe 1"}, "Recipe 2"},
        {"Recipe", {"Recipe", "Recipe 2"}, "Recipe 1"},
        {"Diet", {"diet 1", "DIET 2"}, "Diet 3"},
        {"Diet", {"Diet 1", "Diet 2", "Diet 3", "Diet 4", "Diet 5", "Diet 6", "Diet 7", "Diet 8", "Diet 9"}, "Diet 10"},
        {"Food Record", {"Food Record1"}, "Food Record 1"},
        {"Crème brûlée", {"CRÈME BRÛLÉE 1"}, "Crème brûlée 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.templateName);
        EXPECT_EQ(ProposedName(QString::fromUtf8(c.templateName), c.inUse), QString::fromUtf8(c.proposed));
    }
}

TEST(NewDocumentName, AsksTheDatabaseForEachNameInTurn)
{
    QStringList asked;
    const QString name = ProposedName(QStringLiteral("Menu"), [&asked](const QString &n) {
        asked << n;
        return asked.size() < 3;
    });
    EXPECT_EQ(name, QStringLiteral("Menu 3"));
    EXPECT_EQ(asked, QStringList({"Menu 1", "Menu 2", "Menu 3"}));
}

TEST(NewDocumentName, EveryNumberTakenOverflowsInsteadOfSearchingForever)
{
    int asked = 0;
    try {
        ProposedName(QStringLiteral("Diet"), [&asked](const QString &) {
            ++asked;
            return true;
        });
        FAIL() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::Overflow);
    }
    EXPECT_EQ(asked, 32767);
}

// A database's folders; the folder box for a new document lists the ones marked.
struct Folder {
    int32_t id;
    QString name;
    bool listed;
};
constexpr int32_t kTemplates = 1;
constexpr int32_t kDeletedItems = 2;
constexpr int32_t kDocuments = 3;
constexpr int32_t kRecipes = 4;
constexpr int32_t kSamples = 5;
constexpr int32_t kMyDietsAndRecipes = 6;
constexpr int32_t kHidden = 7;
constexpr int32_t kFoodRecord = 8;
constexpr int32_t kFoodRecords = 9;
constexpr int32_t kOwn = 10;
constexpr int32_t kGone = 99;

const std::vector<Folder> kFolders = {
    {kTemplates, "Templates", false},     {kDeletedItems, "Deleted Items", false},
    {kDocuments, "Documents", true},      {kRecipes, "Recipes", true},
    {kSamples, "Samples", true},          {kMyDietsAndRecipes, "My Diets and Recipes", true},
    {kHidden, "_Hidden", false},          {kFoodRecord, "Food Record", true},
    {kFoodRecords, "Food Records", true}, {kOwn, "Own", true},
};

TEST(NewDocumentFolder, RememberedThenNamedAfterTheTemplateThenDocuments)
{
    struct Case {
        const char *what;
        int32_t shown;
        int32_t remembered;
        const char *templateName;
        std::vector<int32_t> missing; // folders this database lacks
        bool menuvo;
        int32_t proposed;
    };
    const Case cases[] = {
        {"the remembered folder", kOwn, kRecipes, "Diet", {}, false, kRecipes},
        {"the remembered folder before one named after the template", kOwn, kOwn, "Recipe", {}, false, kOwn},
        {"Recipe goes to Recipes", kOwn, -1, "Recipe", {}, false, kRecipes},
        {"a folder of the template's own name first", kOwn, -1, "Food Record", {}, false, kFoodRecord},
        {"its name and s when there is none", kOwn, -1, "Food Record", {kFoodRecord}, false, kFoodRecords},
        {"a gone remembered folder gives Documents", kOwn, kGone, "Recipe", {}, false, kDocuments},
        {"no folder for the template keeps the one shown", kOwn, -1, "Menu", {}, false, kOwn},
        {"the templates folder shown is never proposed", kTemplates, -1, "Menu", {}, false, kDocuments},
        {"the templates folder remembered is never proposed", kOwn, kTemplates, "Menu", {}, false, kDocuments},
        {"a template named as the templates folder", kOwn, -1, "Templates", {}, false, kDocuments},
        {"the deleted-items folder shown is not kept", kDeletedItems, -1, "Menu", {}, false, kDocuments},
        {"a hidden folder remembered gives Documents", kOwn, kHidden, "Menu", {}, false, kDocuments},
        {"without Documents, My Diets and Recipes", kTemplates, -1, "Menu", {kDocuments}, false, kMyDietsAndRecipes},
        {"without either, nothing", kTemplates, -1, "Menu", {kDocuments, kMyDietsAndRecipes}, false, -1},
        {"nothing shown and nothing found", -1, -1, "Menu", {}, false, kDocuments},
        {"the samples folder under Menuvo gives Documents", kOwn, kSamples, "Menu", {}, true, kDocuments},
        {"the samples folder shown under Menuvo", kSamples, -1, "Menu", {}, true, kDocuments},
        {"the samples folder under Menuvo without Documents", kOwn, kSamples, "Menu", {kDocuments}, true, kSamples},
        {"the samples folder otherwise stays", kOwn, kSamples, "Menu", {}, false, kSamples},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto present = [&c](const Folder &f) {
            return std::find(c.missing.begin(), c.missing.end(), f.id) == c.missing.end();
        };
        FolderLookups lookups;
        lookups.listed = [&](int32_t id) {
            for (const Folder &f : kFolders)
                if (f.id == id)
                    return f.listed && present(f);
            return false;
        };
        lookups.folderIdFromName = [&](const QString &name) {
            for (const Folder &f : kFolders)
                if (present(f) && f.name.compare(name, Qt::CaseInsensitive) == 0)
                    return f.id;
            return -1;
        };
        lookups.isSamplesFolder = [&c](int32_t id) { return c.menuvo && id == kSamples; };
        EXPECT_EQ(ProposedFolder(c.shown, kTemplates, c.remembered, QString::fromLatin1(c.templateName), lookups),
                  c.proposed);
    }
}

TEST(NewDocumentFolder, FoldersValueNameIsThePathWithoutSeparatorsAndTheTemplateId)
{
    struct Case {
        const char *path;
        int32_t templateId;
        const char *name;
    };
    const Case cases[] = {
        {"C:\\Data\\Food.mdb", 17, "C:#Data#Food.mdb17"},
        {"/home/ann/Food.CXB", 17, "#home#ann#Food.CXB17"},
        {"\\\\server\\share/My Food.CXB", 3, "##server#share#My Food.CXB3"},
        {"/home/ann/Food.CXB", 170, "#home#ann#Food.CXB170"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NewDocumentProposals::FoldersValueName(QString::fromLatin1(c.path), c.templateId),
                  QString::fromLatin1(c.name));
    }
}

class RememberedFolders : public EditorTest::UserSettingsInTestFolder {};

TEST_F(RememberedFolders, EachDatabaseAndTemplateKeepsItsOwnFolderAsOneValue)
{
    const QString linuxPath = QStringLiteral("/home/ann/Food.CXB");
    const QString otherPath = QStringLiteral("/home/ann/Other Food.CXB");
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(linuxPath, 17), -1);

    NewDocumentProposals::RememberFolder(linuxPath, 17, 42);
    NewDocumentProposals::RememberFolder(linuxPath, 1, 5);
    NewDocumentProposals::RememberFolder(otherPath, 17, 8);
    NewDocumentProposals::RememberFolder(QStringLiteral("C:\\Data\\Food.mdb"), 17, 9);

    EXPECT_EQ(NewDocumentProposals::RememberedFolder(linuxPath, 17), 42);
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(linuxPath, 1), 5);
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(otherPath, 17), 8);
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(QStringLiteral("C:\\Data\\Food.mdb"), 17), 9);
    EXPECT_EQ(NewDocumentProposals::RememberedFolder(linuxPath, 2), -1);

    // A path's "/" would have made groups of its folders; every value stays
    // directly under "Folders".
    QSettings file(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ombrix Software"),
                   GlobalX::ProductTitle());
    file.beginGroup(QStringLiteral("6/Folders"));
    EXPECT_TRUE(file.childGroups().isEmpty());
    QStringList keys = file.childKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"#home#ann#Food.CXB1", "#home#ann#Food.CXB17", "#home#ann#Other Food.CXB17",
                                 "C:#Data#Food.mdb17"}));
}

} // namespace
} // namespace NewDocumentProposalsTest
