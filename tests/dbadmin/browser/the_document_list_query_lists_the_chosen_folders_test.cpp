// What the document list fetches from a database made by code: one folder's
// documents by bare name, or every standard folder's with the folder named,
// the folders whose names begin with "_" left out unless asked for.
#include "DocumentListDatabase.h"
#include "dbadmin/browser/DocumentListRules.h"

namespace {

using namespace DocumentList;
using namespace DocumentListTest;

class DocumentListQuery : public DocumentListDatabase {
protected:
    QStringList texts(int32_t folderId, int showType = kNameOnly)
    {
        QStringList shown;
        for (const Row &row : FetchRows(&session_, folderId))
            shown << DisplayText(row, showType);
        return shown;
    }
};

struct QueryCase {
    int32_t folderId;
    int showType;
    QStringList shown;
};

class DocumentListQueryTable : public DocumentListQuery, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(DocumentListQueryTable, ListsTheFoldersDocuments)
{
    open();
    const QueryCase &c = GetParam();
    EXPECT_EQ(texts(c.folderId, c.showType), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DocumentListQueryTable,
    ::testing::Values(
        QueryCase{kDesserts, kNameOnly, {"Apple pie", "Pie crust"}},
        QueryCase{kDesserts, kIdAndName, {"P-17 -- Apple pie", "Pie crust"}},
        // A document based on no template is listed in its folder only.
        QueryCase{kMine, kNameOnly, {"Loose note"}},
        QueryCase{kTemplates, kNameOnly, {"Basic recipe", "Plain recipe"}},
        QueryCase{kAllFolders, kNameOnly, {"Apple pie [Desserts]", "Chicken soup [Soups]", "Pea soup [Soups]", "Pie crust [Desserts]"}},
        QueryCase{kAllFolders, kIdAndName,
                  {"P-17 -- Apple pie [Desserts]", "Chicken soup [Soups]", "Pea soup [Soups]", "Pie crust [Desserts]"}},
        QueryCase{kAllFoldersWithHidden, kNameOnly,
                  {"Apple pie [Desserts]", "Chicken soup [Soups]", "Old cake [_Archive]", "Pea soup [Soups]",
                   "Pie crust [Desserts]"}},
        QueryCase{kArchive, kNameOnly, {"Old cake"}}));

TEST_F(DocumentListQuery, TheUnderscoreIsAPlainCharacter)
{
    // A folder whose name has "_" later on, or begins with another character,
    // stays in the All Folders view.
    addFolder(30, QStringLiteral("Cakes_old"));
    addFolder(31, QStringLiteral("xArchive"));
    addDocument(140, QStringLiteral("Sponge"), 30, Variant(kBasicRecipe), Variant(2));
    addDocument(141, QStringLiteral("Tart"), 31, Variant(kBasicRecipe), Variant(2));
    open();
    const QStringList shown = texts(kAllFolders);
    EXPECT_TRUE(shown.contains(QStringLiteral("Sponge [Cakes_old]"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Tart [xArchive]"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Old cake [_Archive]")));
}

TEST_F(DocumentListQuery, AFolderWithoutATypeIsAStandardFolder)
{
    // Earlier versions made new folders without a type; their documents stay
    // in the All Folders view.
    addFolder(32, QStringLiteral("Untyped"));
    execute(QStringLiteral("UPDATE Folders SET FolderType=NULL WHERE ID=32"));
    addDocument(142, QStringLiteral("Scone"), 32, Variant(kBasicRecipe), Variant(2));
    open();
    const QStringList shown = texts(kAllFolders);
    EXPECT_TRUE(shown.contains(QStringLiteral("Scone [Untyped]"))) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(DocumentListQuery, RowsCarryIdAndIcon)
{
    open();
    const std::vector<Row> rows = FetchRows(&session_, kSoups);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, kChickenSoup);
    EXPECT_EQ(rows[0].docIcon, 3);
    EXPECT_EQ(rows[0].folder, QString());
}

TEST_F(DocumentListQuery, NoDatabaseNoRows)
{
    EXPECT_TRUE(FetchRows(nullptr, kAllFolders).empty());
    EXPECT_TRUE(FetchRows(&session_, kAllFolders).empty());
}

} // namespace
