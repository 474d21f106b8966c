// Which nodes the folder tree shows and where, which node stays selected when the
// folders change under it, and what a drag over a node or a drop on it may do,
// tried on plain rows and keys.
#include "common/OLEDragDropObject.h"
#include "dbadmin/browser/FolderTreePlan.h"

#include "../../common/PrintQString.h"

#include <gtest/gtest.h>

namespace DbBrowserTest {
namespace {

using namespace FolderTree;

// Both ids come back as literal keys further down, "X1" for the templates and "X2" for the deleted
// items, so changing a constant means changing those keys too.
constexpr int32_t kTemplates = 1;
constexpr int32_t kDeleted = 2;

// Each row holds an id, a name and a folder type: 0 for ordinary folders, 1 for the deleted items,
// 2 for the templates. Tests that index into a plan count on these positions.
QList<FolderRow> standardRows()
{
    // As the query orders them: by type, then name.
    return {{21, QStringLiteral("Breakfasts"), 0},     {30, QStringLiteral("My Documents"), 0},
            {20, QStringLiteral("Recipes"), 0},        {44, QStringLiteral("_Archive"), 0},
            {kDeleted, QStringLiteral("Deleted Items"), 1}, {kTemplates, QStringLiteral("Templates"), 2}};
}

// A node with a parent key is indented by two blanks, so one comparison of string lists checks
// order and nesting together. The indent is the same whichever parent the key names.
QStringList texts(const TreePlan &plan)
{
    QStringList out;
    for (const NodePlan &node : plan.nodes)
        out << (node.parentKey.isEmpty() ? QString() : QStringLiteral("  ")) + node.text;
    return out;
}

TEST(TheFolderTree, ShowsTheRootThenTemplatesThenDeletedItemsAndWithoutItTheOtherWayRound)
{
    PlanOptions withRoot;
    withRoot.showAllFolders = true;
    // Under the root the ordinary folders become children, while the two special folders stay on
    // the top level, templates first. Without the root the order of the rows holds.
    EXPECT_EQ(texts(PlanTree(standardRows(), withRoot)),
              (QStringList{"All Folders", "  Breakfasts", "  My Documents", "  Recipes", "Templates", "Deleted Items"}));
    EXPECT_EQ(texts(PlanTree(standardRows(), PlanOptions{})),
              (QStringList{"Breakfasts", "My Documents", "Recipes", "Deleted Items", "Templates"}));
}

TEST(TheFolderTree, GivesEachKindOfFolderItsPicture)
{
    const TreePlan plan = PlanTree(standardRows(), PlanOptions{});
    // Six rows give five nodes because _Archive is hidden by default. A wrong count ends the test
    // here, before the indexes below can read past the end.
    ASSERT_EQ(plan.nodes.size(), 5);
    EXPECT_EQ(plan.nodes[0].image, Folder);
    EXPECT_EQ(plan.nodes[0].selectedImage, OpenFolder);
    EXPECT_EQ(plan.nodes[3].image, DeletedItems);
    EXPECT_EQ(plan.nodes[4].image, Templates);
    EXPECT_EQ(plan.nodes[4].key, QStringLiteral("X1"));
}

TEST(TheFolderTree, NamesAFolderWithoutANameAfterItsKey)
{
    // The fallback name is built from the whole key, not the bare id: 17 gives the key "X17" and
    // so the text "FolderX17".
    const TreePlan plan = PlanTree({{17, QString(), 0}}, PlanOptions{});
    ASSERT_EQ(plan.nodes.size(), 1);
    EXPECT_EQ(plan.nodes[0].text, QStringLiteral("FolderX17"));
    EXPECT_EQ(plan.nodes[0].key, QStringLiteral("X17"));
}

TEST(TheFolderTree, ShowsUnderscoreFoldersOnlyWhenAskedOrInATemplateFile)
{
    struct Case {
        bool showHidden;
        QString path;
        bool archiveShown;
    };
    // A template file is known by the end of its path, letter case ignored. "x.cxt.bak" ends
    // differently and "cxt" has no dot, so both keep _Archive hidden.
    const Case cases[] = {
        {false, QStringLiteral("/data/Foods.CXB"), false},
        {true, QStringLiteral("/data/Foods.CXB"), true},
        {false, QStringLiteral("/data/x.cxt"), true},
        {false, QStringLiteral("/data/X.CXT"), true},
        {false, QStringLiteral("/data/x.cxt.bak"), false},
        {false, QStringLiteral("/data/cxt"), false},
    };
    for (const Case &c : cases) {
        PlanOptions options;
        options.showHiddenFolders = c.showHidden;
        options.databasePath = c.path;
        EXPECT_EQ(texts(PlanTree(standardRows(), options)).contains(QStringLiteral("_Archive")), c.archiveShown)
            << c.path.toStdString() << " hidden shown " << c.showHidden;
    }
}

TEST(TheFolderTree, KnowsTheSpecialFoldersByTheirIdsWhateverTypeTheirRowsCarry)
{
    // A file whose special folders carry each other's folder type.
    const QList<FolderRow> swapped = {{30, QStringLiteral("My Documents"), 0},
                                      {kTemplates, QStringLiteral("Templates"), 1},
                                      {kDeleted, QStringLiteral("Deleted Items"), 2}};
    PlanOptions options;
    // Ids set here win over the type in the row. Row 1 carries type 1, which alone would make it
    // the deleted items, yet it must be placed and pictured as the templates.
    options.deletedItemsFolderId = kDeleted;
    options.templatesFolderId = kTemplates;
    options.showAllFolders = true;
    TreePlan plan = PlanTree(swapped, options);
    EXPECT_EQ(texts(plan), (QStringList{"All Folders", "  My Documents", "Templates", "Deleted Items"}));
    EXPECT_EQ(plan.nodes[2].image, Templates);
    EXPECT_EQ(plan.nodes[3].image, DeletedItems);

    // The show switches go by id as well: this one removes row 2 although its type is 2.
    options.showDeletedItems = false;
    EXPECT_EQ(texts(PlanTree(swapped, options)), (QStringList{"All Folders", "  My Documents", "Templates"}));
    options.showDeletedItems = true;
    options.showTemplates = false;
    EXPECT_EQ(texts(PlanTree(swapped, options)), (QStringList{"All Folders", "  My Documents", "Deleted Items"}));
}

TEST(TheFolderTree, LeavesOutFoldersOfAnUnknownType)
{
    // Type 7 matches no known kind, so its row is dropped without ending the plan: Soups, which
    // follows it, still appears.
    EXPECT_EQ(texts(PlanTree({{5, QStringLiteral("Odd"), 7}, {6, QStringLiteral("Soups"), 0}}, PlanOptions{})),
              QStringList{"Soups"});
}

TEST(TheFolderTree, WithEveryKindOffHoldsTheRootAloneOrNothing)
{
    PlanOptions none;
    none.showStandard = none.showDeletedItems = none.showTemplates = false;
    EXPECT_TRUE(PlanTree(standardRows(), none).nodes.isEmpty());
    none.showAllFolders = true;
    EXPECT_EQ(texts(PlanTree(standardRows(), none)), QStringList{"All Folders"}) << "the root alone";
}

TEST(TheFolderTree, ReadsFolderIdsBackFromKeys)
{
    // The root and an empty key give -1, while a key that cannot be read gives no value.
    // 2147483647 is the largest id that fits; X99999999999 overflows and gives no value instead of
    // a wrapped number.
    const std::pair<const char *, std::optional<int32_t>> cases[] = {
        {"ROOT", -1}, {"", -1}, {"X17", 17}, {"X-3", -3}, {"X2147483647", 2147483647},
        {"Xabc", std::nullopt}, {"X", std::nullopt}, {"X99999999999", std::nullopt},
    };
    for (const auto &[key, id] : cases)
        EXPECT_EQ(FolderIdFromKey(QString::fromLatin1(key)), id) << key;
    EXPECT_EQ(FolderKey(17), QStringLiteral("X17"));
}

TEST(TheFolderTree, KeepsTheSelectionOrMovesItToANeighbourWhenTheFolderWent)
{
    struct Case {
        const char *what;
        KeptSelection kept;
        QStringList keysAfter;
        QString selected;
    };
    const QStringList three = {"ROOT", "X21", "X30"};
    // KeepSelection gets the selected key, then its next and its previous sibling, and KeyToSelect
    // tries them in that order against the new keys. With X25 gone, both X30 and X21 exist and the
    // next one, X30, wins. When none is left, a tree of one node selects that node and a larger
    // one selects nothing.
    const Case cases[] = {
        {"still there", KeepSelection("X21", "X30", "ROOT"), three, "X21"},
        {"gone: its next sibling", KeepSelection("X25", "X30", "X21"), three, "X30"},
        {"gone, last: its previous sibling", KeepSelection("X31", QString(), "X30"), three, "X30"},
        {"gone with both neighbours: the single node", KeepSelection("X21", "X30", QString()), {"ROOT"}, "ROOT"},
        {"gone with both neighbours among many: nothing", KeepSelection("X21", "X30", QString()),
         {"ROOT", "X40"}, QString()},
        {"nothing selected: the first node", KeptSelection{}, three, "ROOT"},
        {"nothing selected, the first keyless: the second", KeptSelection{}, {"", "X21"}, "X21"},
        {"nothing selected in an empty tree", KeptSelection{}, {}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyToSelect(c.kept, c.keysAfter), c.selected) << c.what;
}

TEST(TheFolderTree, OffersAMoveOverEveryFolderButTheTemplatesAndTheRoot)
{
    struct Case {
        std::optional<QString> key;
        bool offersFormat;
        int effect;
    };
    // No key means a gap between nodes, an empty key a node without one; neither takes a move. X1
    // is refused because it matches the templates id passed as the third argument.
    const Case cases[] = {
        {std::nullopt, true, DropNone}, {QStringLiteral("X21"), false, DropNone},
        {QStringLiteral("ROOT"), true, DropNone}, {QString(), true, DropNone},
        {QStringLiteral("X1"), true, DropNone}, {QStringLiteral("X2"), true, DropMove},
        {QStringLiteral("X21"), true, DropMove},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DragOverEffect(c.key, c.offersFormat, kTemplates), c.effect) << c.key.value_or("<gap>").toStdString();
}

// Sends the object to bytes and back, so the drop tests see a payload as a receiver rebuilds it
// and not the sender's own object.
OLEDragDropObject payloadOf(const QString &path)
{
    OLEDragDropObject sent;
    sent.Setdbpath(path);
    sent.Add(QStringLiteral("101"));
    QByteArray bytes;
    sent.ToByteArray(bytes);
    OLEDragDropObject received;
    received.FromByteArray(bytes);
    return received;
}

TEST(TheFolderTree, TakesADropOnlyOfItsOwnDatabaseOntoAFolder)
{
    const QString ours = QStringLiteral("/tmp/browser-test/Foods.CXB");
    struct Case {
        const char *what;
        std::optional<QString> key;
        bool offersFormat;
        OLEDragDropObject payload;
        bool taken;
    };
    // Both databases are called Foods.CXB and differ by folder, so the comparison has to use more
    // than the file name.
    const Case cases[] = {
        {"ours onto a folder", QStringLiteral("X21"), true, payloadOf(ours), true},
        {"ours onto the deleted items", QStringLiteral("X2"), true, payloadOf(ours), true},
        {"another database", QStringLiteral("X21"), true, payloadOf(QStringLiteral("/tmp/other/Foods.CXB")), false},
        {"not a payload", QStringLiteral("X21"), true, OLEDragDropObject(), false},
        {"without the format", QStringLiteral("X21"), false, payloadOf(ours), false},
        {"onto the root", QStringLiteral("ROOT"), true, payloadOf(ours), false},
        {"between nodes", std::nullopt, true, payloadOf(ours), false},
        {"onto a keyless node", QString(), true, payloadOf(ours), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DropIsForUs(c.key, c.offersFormat, c.payload, ours), c.taken) << c.what;
}

TEST(TheFolderTree, MovesOnlyIdsThatAreWholeSigned32BitNumbers)
{
    // The text must be a plain decimal number from its first to its last character, so a blank on
    // either side gives no value. Both limits of int32_t are accepted; 2147483648, one above the
    // upper limit, is refused and not wrapped.
    const std::pair<const char *, std::optional<int32_t>> cases[] = {
        {"101", 101},           {"-7", -7},           {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX}, {"2147483648", std::nullopt}, {"5:123", std::nullopt},
        {"", std::nullopt},     {" 12", std::nullopt}, {"12 ", std::nullopt},
        {"1.5", std::nullopt},  {"0x10", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto &[text, id] : cases)
        EXPECT_EQ(DocumentIdFromText(QString::fromLatin1(text)), id) << '"' << text << '"';
}

} // namespace
} // namespace DbBrowserTest
