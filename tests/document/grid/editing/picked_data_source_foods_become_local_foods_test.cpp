// In a database that keeps local copies of data-source foods, a food picked in
// the grid names the local food "<name> *" mapped to it, made once; a database
// without the template or folder for them keeps the data-source food and says so.
#include "EditingFixture.h"

#include "session/DBClass.h"

namespace FoodGridEditingTest {
namespace {

using namespace CalcTest;

// The fixture's stored cake and recipe template.
constexpr int32_t kStoredCake = 50;
constexpr int32_t kRecipeTemplate = 11;

// A food list that offers Sugar and Milk of the data source and the stored cake.
class LocalFoodsList : public GridFoodList {
protected:
    // Fills in the same four entries whatever the filter is, so the tests can pick by index: 1 is
    // Sugar, 2 Milk and 3 the cake. Entry 0 is a heading without an id. A search also sets the
    // choice back to 1, so an index has to be set after the filter.
    void Search() override
    {
        mEntries = {{QStringLiteral("heading"), QString()},
                    {QStringLiteral("Sugar"), Sugar},
                    {QStringLiteral("Milk"), Milk},
                    {QStringLiteral("Cake"), QString::number(kStoredCake)}};
        mListIndex = 1;
    }
};

// The database's settings for local copies, written before the session opens.
struct LocalCopySettings {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char *name;
    Variant folder;
    Variant templateId;
    // The reason the user is told; empty when the copy is made.
    QString refusal;
};

// GoogleTest finds this by the type's namespace and prints the name in its messages instead of the
// raw bytes.
void PrintTo(const LocalCopySettings &s, std::ostream *os)
{
    *os << s.name;
}

class LocalFoodGrid : public BoundEditingGrid, public ::testing::WithParamInterface<LocalCopySettings> {
protected:
    void OpenSession() override
    {
        // The base opens the session, so the settings have to be in the table before that call.
        database.Execute(QStringLiteral("UPDATE Properties SET IsCreateLocalDocsFromFoods=?, DefaultLocalDocFolder=?, "
                                        "DefaultLocalDocTemplate=?"),
                         {Variant(int16_t(-1)), GetParam().folder, GetParam().templateId});
        BoundEditingGrid::OpenSession();
    }
    void SetUp() override
    {
        BoundEditingGrid::SetUp();
        // A failed ASSERT in the base's SetUp leaves only that function; without this check the
        // lines below would go on with a fixture that is not set up.
        if (HasFatalFailure())
            return;
        AddCake();
        edit().SetFoodList(std::make_shared<LocalFoodsList>());
        view->SetRowCount(20);
    }
    // Picks the list's entry in the Food cell of the row.
    void Pick(int32_t row, int32_t entry)
    {
        Place(row, Column::Food);
        edit().BeginCellEdit(QStringLiteral("x"), false);
        // Leaves only Pick when it fails; the test that called it goes on.
        ASSERT_TRUE(edit().IsEditing());
        edit().FoodList().setVisible(true);
        // The filter comes before the index because a search would set the choice back to 1. The
        // commit then takes the entry at the index, not the typed "x".
        edit().FoodList().setFilter(QStringLiteral("x"));
        edit().FoodList().setListIndex(entry);
        edit().CommitCellEdit(false);
    }
    QStringList LocalFoodIds(const QString &name)
    {
        return database.Column(QStringLiteral("SELECT ID FROM Documents WHERE Name='%1'").arg(name),
                               QStringLiteral("ID"));
    }
};

TEST_P(LocalFoodGrid, APickedDataSourceFoodNamesItsLocalFoodMadeOnce)
{
    // Sugar goes into rows 1 and 2 to show that the second pick finds the copy made by the first.
    // The cake in row 3 is already a food of the database and must stay as it is, whatever the
    // settings are.
    const LocalCopySettings &settings = GetParam();
    Pick(1, 1);
    Pick(2, 1);
    Pick(3, 3);

    EXPECT_FALSE(edit().IsEditing());
    EXPECT_EQ(view->FoodName(1), QStringLiteral("Sugar")) << "the row keeps the picked text";
    EXPECT_EQ(view->foodid(3), QString::number(kStoredCake)) << "a food of the database keeps its id";
    const QStringList made = LocalFoodIds(QStringLiteral("Sugar *"));
    if (settings.refusal.isEmpty()) {
        // Stops the test here if there is no copy, because first() must not be called on an empty
        // list.
        ASSERT_EQ(made.size(), 1) << "one local food for the same food picked twice";
        EXPECT_EQ(view->foodid(1), made.first());
        EXPECT_EQ(view->foodid(2), made.first());
        const QString where = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(made.first());
        // MapTo holds the id of the data-source food, which ties the copy to it.
        EXPECT_EQ(database.Column(where, QStringLiteral("MapTo")), QStringList{Sugar});
        EXPECT_EQ(database.Column(where, QStringLiteral("CalcMethod")), QStringList{QStringLiteral("1")});
        EXPECT_EQ(database.Column(where, QStringLiteral("FolderId")), QStringList{settings.folder.ToString()});
        EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('|')).toStdString();
    } else {
        EXPECT_TRUE(made.isEmpty());
        EXPECT_EQ(view->foodid(1), Sugar) << "the row keeps the data-source food";
        EXPECT_EQ(view->foodid(2), Sugar);
        const QStringList shown = ShownMessages();
        // Three picks give two messages, since the cake needs no copy. The check also guards the
        // first() calls below.
        ASSERT_EQ(shown.size(), 2) << "told at each pick";
        // simplified() turns line breaks and runs of blanks into single blanks, so the phrase is
        // found wherever the message wraps.
        EXPECT_TRUE(shown.first().simplified().contains(settings.refusal)) << shown.first().toStdString();
        EXPECT_TRUE(shown.first().contains(QStringLiteral("Sugar *"))) << shown.first().toStdString();
    }
}

// An id that no document has, 999, is refused with the same words as no template at all. The two
// refusals differ in naming the template or the folder.
const LocalCopySettings kSettings[] = {
    {"TemplateAndFolderSet", Variant(int32_t(1)), Variant(int32_t(kRecipeTemplate)), {}},
    {"NoTemplate", Variant(int32_t(1)), Variant::Null(), QStringLiteral("no default local document template")},
    {"AMissingTemplate", Variant(int32_t(1)), Variant(int32_t(999)),
     QStringLiteral("no default local document template")},
    {"NoFolder", Variant::Null(), Variant(int32_t(kRecipeTemplate)),
     QStringLiteral("no default local document folder")},
};

INSTANTIATE_TEST_SUITE_P(Settings, LocalFoodGrid, ::testing::ValuesIn(kSettings),
                         [](const ::testing::TestParamInfo<LocalCopySettings> &info) {
                             // Names each run after its case, such as NoFolder, where GoogleTest
                             // would otherwise use an index.
                             return std::string(info.param.name);
                         });

TEST_F(BoundEditingGrid, WithoutTheSettingAPickKeepsTheDataSourceFood)
{
    // This test runs on the base fixture, whose session opens without the settings LocalFoodGrid
    // writes. Pick belongs to that class, so its steps are repeated here.
    edit().SetFoodList(std::make_shared<LocalFoodsList>());
    WriteRows(*view, {GridRow{}});
    Place(1, Column::Food);
    edit().BeginCellEdit(QStringLiteral("x"), false);
    ASSERT_TRUE(edit().IsEditing());
    edit().FoodList().setVisible(true);
    edit().FoodList().setFilter(QStringLiteral("x"));
    edit().FoodList().setListIndex(1);
    edit().CommitCellEdit(false);
    EXPECT_EQ(view->foodid(1), Sugar);
    EXPECT_TRUE(database.Column(QStringLiteral("SELECT ID FROM Documents WHERE Name='Sugar *'"), QStringLiteral("ID"))
                    .isEmpty());
}

} // namespace
} // namespace FoodGridEditingTest
