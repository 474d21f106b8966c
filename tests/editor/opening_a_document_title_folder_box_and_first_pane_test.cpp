// What the editor shows when a document comes in: the title bar's caption, the
// folders its folder box lists, the header rows in interview mode and under
// Menuvo, and the pane it opens on.
#include "editor/OpenDocumentRules.h"

#include <gtest/gtest.h>
#include <set>

namespace OpenDocumentRulesTest {
namespace {

using namespace OpenDocumentRules;

// A new document's caption leaves the folder out even when one is given. A stored one appends " -
// " and the folder, and with an empty folder it is the bare name, with no dangling dash.
TEST(OpeningADocument, TitleShowsNewOrTheFolder)
{
    struct Case {
        const char *name;
        bool isNew;
        const char *folder;
        const char *caption;
    };
    const Case cases[] = {
        {"Recipe 1", true, "Recipes", "Recipe 1 (New)"},
        {"Recipe 1", true, "", "Recipe 1 (New)"},
        {"Apple pie", false, "Recipes", "Apple pie - Recipes"},
        {"Apple pie", false, "", "Apple pie"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(TitleCaption(QString::fromLatin1(c.name), c.isNew, QString::fromLatin1(c.folder)),
                  QString::fromLatin1(c.caption));
    }
}

// The folder's number is what marks templates and deleted documents; only for other folders does
// the name decide which folders are listed.
TEST(OpeningADocument, StoredDocumentsFolderBoxFollowsItsFolder)
{
    // Both special folder numbers are passed in as arguments, so the values here only have to
    // differ from each other and from kOwn.
    constexpr int32_t kTemplates = 1, kDeleted = 2, kOwn = 10;
    struct Case {
        const char *what;
        int32_t folder;
        const char *name;
        int objectType;
        bool enabled;
    };
    // Only a leading underscore makes a folder hidden: "_Work" brings in the hidden folders,
    // "My_Work" does not. The templates row is the only one that expects a disabled box.
    const Case cases[] = {
        {"a template lists every folder, disabled", kTemplates, "Templates", kAllFolders, false},
        {"a deleted document lists every folder", kDeleted, "Deleted Items", kAllFolders, true},
        {"a hidden folder lists hidden ones too", kOwn, "_Work", kWithHiddenFolders, true},
        {"an ordinary folder", kOwn, "Recipes", kOrdinaryFolders, true},
        {"an underscore inside the name is ordinary", kOwn, "My_Work", kOrdinaryFolders, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The deleted folder goes in before the templates folder, the reverse of the order above.
        // Both are int32_t, so a swap would still compile; the template row would then come back
        // enabled and fail.
        const FolderBoxSetup setup = StoredDocumentFolderBox(c.folder, QString::fromLatin1(c.name), kDeleted,
                                                             kTemplates);
        EXPECT_EQ(setup.objectType, c.objectType);
        EXPECT_EQ(setup.enabled, c.enabled);
    }
}

// Interview mode outranks Menuvo: with it on, both Menuvo values give the same rows. Menuvo alone
// takes away just the based-on row.
TEST(OpeningADocument, InterviewModeAndMenuvoHideHeaderRows)
{
    struct Case {
        bool interview, menuvo;
        const char *caption;
        bool nameAndFolder, basedOn, description;
    };
    const Case cases[] = {
        {false, false, "Description:", true, true, true},
        {false, true, "Description:", true, false, true},
        {true, false, "Comments:", false, false, false},
        {true, true, "Comments:", false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "interview " << c.interview << " menuvo " << c.menuvo);
        const HeaderRows rows = HeaderRowsFor(c.interview, c.menuvo);
        EXPECT_EQ(rows.descriptionCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(rows.nameAndFolder, c.nameAndFolder);
        EXPECT_EQ(rows.basedOn, c.basedOn);
        EXPECT_EQ(rows.description, c.description);
    }
}

// The order of the checks matters. A single tab comes first, even for a new document; then new or
// interview gives 0; then the remembered pane, the current one, 1, 3 and 0 are tried until one has
// a tab.
TEST(OpeningADocument, OpensOnTheRememberedPaneWhileItHasATab)
{
    struct Case {
        const char *what;
        bool isNew, interview;
        int16_t tabCount, remembered, current;
        std::set<int16_t> tabs;
        std::optional<int16_t> view;
    };
    // Pane 6 has no tab, so eight tabs reach up to number 8 and a tab count cannot serve as the
    // highest pane number.
    const std::set<int16_t> all = {0, 1, 2, 3, 4, 5, 7, 8};
    const Case cases[] = {
        {"one tab leaves the view alone", false, false, 1, 4, 2, {0}, std::nullopt},
        {"one tab, new document too", true, false, 1, 4, 2, {0}, std::nullopt},
        {"a new document opens on General", true, false, 8, 4, 2, all, 0},
        {"interview mode opens on General", false, true, 8, 4, 2, all, 0},
        {"the remembered pane", false, false, 8, 4, 2, all, 4},
        {"none remembered keeps the current pane", false, false, 8, -1, 2, all, 2},
        {"a hidden remembered pane keeps the current pane", false, false, 3, 4, 2, {0, 1, 2}, 2},
        {"then pane 1", false, false, 3, 4, 7, {0, 1, 3}, 1},
        {"then pane 3", false, false, 2, 4, 7, {0, 3}, 3},
        {"then General", false, false, 2, 4, 7, {0, 8}, 0},
        {"a remembered pane out of range", false, false, 8, 12, 5, all, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The range check sits in the callback because its answer for pane 12 would be false
        // anyway, so the result alone could not show that an impossible pane was asked about.
        const auto hasTab = [&c](int16_t pane) {
            EXPECT_TRUE(pane >= 0 && pane <= 8) << "asked about pane " << pane;
            return c.tabs.count(pane) > 0;
        };
        // An empty optional means the view is left as it is, which differs from 0, a move to
        // General.
        EXPECT_EQ(OpeningView(c.isNew, c.interview, c.tabCount, c.remembered, c.current, hasTab), c.view);
    }
}

} // namespace
} // namespace OpenDocumentRulesTest
