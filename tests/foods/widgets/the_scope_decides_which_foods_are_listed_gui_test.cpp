// What a host's scope does to the list: the status bits a food must carry or
// must not carry, the document left out, and the list's own data sources, which
// replace the program-wide food-name cache and are loaded once.
#include "ScopeFixture.h"

namespace the_scope_decides_which_foods_are_listed {

using namespace ScopeTest;

// Checks which foods reach the grid under the scope a host sets. The include and exclude bits, the
// left-out document and the data sources are stored on the list and take effect at the next
// search; changing the bits or sources schedules one, while changing the document does not. Once a
// source is added, the list searches names it loaded itself instead of the shared cache, until the
// sources are reset. Documents in a folder whose name starts with an underscore show which of the
// two is in use.
class ListScope : public ShippedDatabaseList {};

// Comparing as sets leaves out order and repeats, so the cases below say nothing about either.
QSet<QString> setOf(const QStringList &names) { return QSet<QString>(names.begin(), names.end()); }

TEST_F(ListScope, IncludeAndExcludeBitsChooseTheDocumentsListed)
{
    struct Case {
        const char *what;
        int32_t include;
        int32_t exclude;
        QStringList listed;
    };
    const QStringList all{QStringLiteral("Apple pie"), QStringLiteral("Apple, raw"), QStringLiteral("Apple juice")};
    // An include value of 0 lets everything in; otherwise one matching bit is enough. With include
    // 0x1 | 0x4 = 0x5 both the raw apple and the pie pass, then exclude 0x4 takes the pie out
    // again.
    const Case cases[] = {
        {"no bits: every entry passes", 0, 0, all},
        {"documents of the open database only", 0x80, 0, all},
        {"documents of the open database hidden", 0, 0x80, {}},
        {"foods only, not recipes or ingredients", 0x1, 0, {QStringLiteral("Apple, raw")}},
        {"recipes only", 0x4, 0, {QStringLiteral("Apple pie")}},
        {"an exclude bit wins over a matching include bit", 0x1 | 0x4, 0x4, {QStringLiteral("Apple, raw")}},
        {"documents but not ingredients", 0x80, 0x2, {QStringLiteral("Apple pie"), QStringLiteral("Apple, raw")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        list->setSearchIncludeStatusSettings(c.include);
        list->setSearchExcludeStatusSettings(c.exclude);
        EXPECT_EQ(list->SearchIncludeStatusSettings(), c.include);
        EXPECT_EQ(list->SearchExcludeStatusSettings(), c.exclude);
        Search(QStringLiteral("apple"));
        EXPECT_EQ(setOf(Names()), setOf(c.listed));
    }
}

TEST_F(ListScope, ChangingTheBitsOrTheSourcesSchedulesASearchAfter100Ms)
{
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"include bits", [this] { list->setSearchIncludeStatusSettings(0x1); }},
        {"exclude bits", [this] { list->setSearchExcludeStatusSettings(0x2); }},
        {"reset of the sources", [this] { list->ResetDataSources(); }},
        {"a source added", [this] { list->AddDataSource(3); }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        // Searching first leaves the timer idle, so an active timer afterwards comes from the
        // change being tested.
        Search(QStringLiteral("apple"));
        change();
        EXPECT_TRUE(list->FilterTimer()->isActive());
        EXPECT_EQ(list->FilterTimer()->interval(), 100);
    }
}

TEST_F(ListScope, TheExcludedDocumentIsLeftOutAtTheNextSearchWithoutOneOfItsOwn)
{
    Search(QStringLiteral("apple"));
    list->setExcludeDocID(kAppleRaw);
    EXPECT_EQ(list->ExcludeDocID(), kAppleRaw);
    // The setter starts nothing, so the old row stays visible until a search is made. A host that
    // wants it gone at once has to search again.
    EXPECT_FALSE(list->FilterTimer()->isActive()) << "no new search of its own";
    EXPECT_TRUE(Names().contains(QStringLiteral("Apple, raw")));
    Search(QStringLiteral("apple"));
    EXPECT_FALSE(Names().contains(QStringLiteral("Apple, raw")));
    EXPECT_TRUE(Names().contains(QStringLiteral("Apple pie")));
}

TEST_F(ListScope, AddingOneSourceTwiceListsItTwice)
{
    // Entry 0 is there from the start and remains after a reset, so added sources begin at
    // position 1. Repeats are kept and not merged.
    EXPECT_EQ(list->OwnDataSources(), QVector<int32_t>{0});
    list->AddDataSource(7);
    list->AddDataSource(7);
    EXPECT_EQ(list->OwnDataSources(), (QVector<int32_t>{0, 7, 7}));
    list->ResetDataSources();
    EXPECT_EQ(list->OwnDataSources(), QVector<int32_t>{0});
}

// The list's own names keep the documents of folders named "_...", which the
// program-wide cache leaves out: they tell the two apart.
TEST_F(ListScope, OwnSourcesReplaceTheCacheUntilTheyAreReset)
{
    db->ExecuteSQL(QStringLiteral("INSERT INTO Folders (ID, Name) VALUES (40, '_Hidden');"));
    AddDocument(200, QStringLiteral("Apple tart"), kRecipeTemplate, 40);
    // Searches the shared cache first, to show that the hidden folder's document is missing before
    // a source is added.
    Search(QStringLiteral("apple"));
    EXPECT_FALSE(Names().contains(QStringLiteral("Apple tart")));

    list->AddDataSource(1);
    Search(QStringLiteral("apple"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Apple tart")));
    EXPECT_TRUE(Names().contains(QStringLiteral("Apple pie")));

    list->ResetDataSources();
    Search(QStringLiteral("apple"));
    EXPECT_FALSE(Names().contains(QStringLiteral("Apple tart")));
}

// The own names are loaded once for the sources listed and kept at every
// keystroke, however many they are; adding a source loads them again.
TEST_F(ListScope, OwnNamesOver40000DocumentsAreLoadedOnceAndSearched)
{
    // One transaction around the inserts spares the database a commit for each of the 40000 rows.
    db->BeginTrans();
    for (int32_t i = 1; i <= 40000; ++i)
        AddDocument(1000 + i, QStringLiteral("Pantry item %1").arg(i, 5, 10, QLatin1Char('0')), kFoodTemplate, kFoods,
                    false);
    db->CommitTrans();
    list->setIsShowAll(true);
    list->AddDataSource(1);
    // Loads the list's own names. A document added after this point is unknown to them.
    Search(QStringLiteral("pantry item 40000"));
    ASSERT_TRUE(Names().contains(QStringLiteral("Pantry item 40000")));

    AddDocument(99999, QStringLiteral("Pantry item 99999"), kFoodTemplate, kFoods);
    Search(QStringLiteral("pantry item 99999"));
    EXPECT_FALSE(Names().contains(QStringLiteral("Pantry item 99999"))) << "the names were loaded again";

    // Adding a source that is already listed still counts as a change, so the names are loaded
    // again and now include the new document.
    list->AddDataSource(1);
    Search(QStringLiteral("pantry item 99999"));
    EXPECT_TRUE(Names().contains(QStringLiteral("Pantry item 99999")));
}

TEST_F(ListScope, TheNutrientFilterIsOnlyStored)
{
    list->SetNutrientFilter({0, 3}, {0, 1.5f}, {0, 9.0f});
    EXPECT_TRUE(list->IsNutrientFilterOn());
    EXPECT_FALSE(list->FilterTimer()->isActive());
    // All three apples are still listed: the filter reports that it is on but does not narrow the
    // result.
    Search(QStringLiteral("apple"));
    EXPECT_EQ(Names().size(), 3);
    list->ClearNutrientFilter();
    EXPECT_FALSE(list->IsNutrientFilterOn());
}

TEST_F(ListScope, ShadowAndDocumentsExistChangeNothingShown)
{
    Search(QStringLiteral("apple"));
    const QStringList before = Names();
    // The flag can be read back, but the rows on show must stay exactly as they were, order
    // included.
    list->setisShadow(true);
    EXPECT_TRUE(list->isShadow());
    EXPECT_EQ(Names(), before);
    EXPECT_FALSE(list->DocumentsExist());
}

} // namespace the_scope_decides_which_foods_are_listed
