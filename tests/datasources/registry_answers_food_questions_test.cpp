// The registry's answers about one data-source food: what a caller gets for a
// data source that is not installed, how a found food's key comes back, how deep
// foods that take their values from other foods may nest, and the food names it
// collects for the food-name cache.
#include "RegistryTestSupport.h"

#include "datasources/DataSources.h"
#include "datasources/RecipeInfoClass.h"
#include "nutrients/composition/Composition.h"
#include "tests/nutrients/shared/CompositionTestBasics.h"

namespace RegistryAnswersFoodQuestionsTest {

namespace {

using namespace RegistryTest;

// The marker for a value that is not known. Floats hold -32 exactly, so the tests may compare with
// == and !=.
constexpr float Unknown = -32.0f;

// Fixture whose registry starts empty; a test fills it through Install. The composition test begun
// in SetUp must end in TearDown, and what it reports in between fails the test.
class RegistryFoods : public Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        // Install writes to the database folder alone, so these tests do without a default folder.
        GlobalX::SetDefaultFolderPath(QString());
        nutrients_ = BeginCompositionTest(reports_);
    }
    void TearDown() override
    {
        // Ended before the check, so that anything reported up to then counts too.
        EndCompositionTest();
        EXPECT_TRUE(reports_.isEmpty()) << reports_.join('\n').toStdString();
        Machine::TearDown();
    }
    // Writes the sources as ds00.CXS, ds01.CXS and so on, then lets the registry read the folder.
    // The two-digit numbers keep name order equal to list order for up to 100 sources: ds02 sorts
    // before ds10, where ds2 would not.
    void Install(const std::vector<Source> &sources)
    {
        int n = 0;
        for (const Source &s : sources)
            WriteDataSource(DatabaseFolder(), QStringLiteral("ds%1.CXS").arg(n++, 2, 10, QLatin1Char('0')), s);
        registry.Refresh(DatabaseFolder());
    }
    DataSources registry;

private:
    QStringList reports_;
    NutrientsRef nutrients_;
};

// Looks at ids 0 to 299 and stops at the first known value. The composition must hold at least 300
// values, as the index is not checked here.
bool AllUnknown(const Composition &c)
{
    for (int32_t id = 0; id < 300; ++id)
        if (c.Values()[static_cast<size_t>(id)] != Unknown)
            return false;
    return true;
}

// The outputs of one CalcAmount, which start as markers so that untouched ones show.
struct Calculation {
    QString newfoodname = QStringLiteral("kept");
    QString newiid = QStringLiteral("kept");
    QString newmeasureg = QStringLiteral("kept");
    // The tests expect 0, 1 or 3 in the two codes, so a -1 left over cannot pass for an answer.
    int16_t mapstatus = -1;
    int16_t errorcode = -1;
    QString dsname = QStringLiteral("kept");
};

// Asks for 100g of the food and leaves the three texts after the amount empty. The composition is
// filled in place; the other outputs come back in the result.
Calculation Calculate(DataSources &registry, Composition &c, const QString &name, const QString &key)
{
    Calculation r;
    registry.CalcAmount(c, name, key, QStringLiteral("100g"), QString(), QString(), QString(), r.newfoodname, r.newiid,
                        r.newmeasureg, r.mapstatus, r.errorcode, r.dsname);
    return r;
}

// Runs the food questions with keys that lead to no installed data source. The answers differ in
// kind: some outputs are reset, others must stay as the caller left them, and callers have to know
// which.
TEST_F(RegistryFoods, AFoodOfADataSourceNotInstalled)
{
    Install({OneFood(7, QStringLiteral("Seven"))});
    // No colon, a data source not installed, and an id not in its plain decimal form.
    for (const char *key : {"12345", "99:1", "007:1"}) {
        SCOPED_TRACE(key);
        Composition c;
        // A known value set beforehand, so that AllUnknown passes only if CalcAmount overwrote it.
        c.SetNutrient(3, 5.0f);
        const Calculation r = Calculate(registry, c, QStringLiteral("Milk"), QLatin1String(key));
        // Status 3 alone does not mean failure: a food found by its own id gives 3 as well, with
        // error code 0. The error code tells the two apart.
        EXPECT_EQ(r.mapstatus, 3);
        EXPECT_EQ(r.errorcode, 1);
        EXPECT_TRUE(AllUnknown(c));
        EXPECT_EQ(r.newiid, QStringLiteral("kept"));
        EXPECT_EQ(r.newfoodname, QStringLiteral("kept"));
        EXPECT_EQ(r.dsname, QStringLiteral("kept"));
        // The depth must return to 0 on this early way out too.
        EXPECT_EQ(registry.CalculationDepth(), 0);

        EXPECT_FALSE(registry.FoodExists2(QLatin1String(key)));
        EXPECT_EQ(registry.NutVal2(QLatin1String(key), 3), Unknown);
        // The zeros differ from Unknown, so the comparison fails for any of the five outputs that
        // NutVal leaves alone.
        float n100 = 0, nmj = 0, ndw = 0, perUnit = 0, kjPerUnit = 0;
        QString qty = QStringLiteral("kept");
        registry.NutVal(QLatin1String(key), 3, n100, nmj, ndw, QString(), perUnit, kjPerUnit, qty);
        EXPECT_EQ(std::vector<float>({n100, nmj, ndw, perUnit, kjPerUnit}), std::vector<float>(5, Unknown));
        EXPECT_TRUE(qty.isEmpty());

        QStringList names{QStringLiteral("kept")};
        QVector<float> weights{1.0f, 2.0f};
        bool serve = true, volume = true, liquid = true;
        QString defMeas = QStringLiteral("kept");
        float ml = 0, g = 0, edible = 0;
        registry.GetMeasInfo(QLatin1String(key), names, weights, serve, volume, liquid, defMeas, ml, g, edible);
        // The names become a list of one empty text, not an empty list, while the two weights
        // stay. The lists can thus differ in length, and an index into one need not fit the other.
        EXPECT_EQ(names, QStringList{QString()});
        EXPECT_EQ(weights, (QVector<float>{1.0f, 2.0f}));
        EXPECT_FALSE(serve || volume || liquid);
        EXPECT_TRUE(defMeas.isEmpty());
        EXPECT_EQ(std::vector<float>({ml, g, edible}), std::vector<float>(3, Unknown));

        QString a = QStringLiteral("a"), b = QStringLiteral("b"), d = QStringLiteral("d"), e = QStringLiteral("e");
        registry.GetAdvancedInfo(QLatin1String(key), a, b, d, e);
        // Unlike GetMeasInfo, these two calls leave their outputs untouched, so a caller must set
        // them beforehand.
        EXPECT_EQ(QStringList({a, b, d, e}), QStringList({"a", "b", "d", "e"}));
        bool additive = true;
        registry.GetIListInfo(QLatin1String(key), a, additive, b, d);
        EXPECT_EQ(QStringList({a, b, d}), QStringList({"a", "b", "d"}));
        EXPECT_TRUE(additive);
        EXPECT_EQ(registry.GetQuestions(QLatin1String(key)), 0);
        EXPECT_EQ(registry.GetRecipeInfo(QLatin1String(key)), nullptr);
    }
    // A missing data source gives a text to show, whereas a missing food of an installed one gives
    // an empty name.
    EXPECT_EQ(registry.FoodName(99, 1), QStringLiteral("unknown:datasource is missing <99:1>"));
    EXPECT_EQ(registry.FoodName1(QStringLiteral("99:1")), QStringLiteral("unknown:datasource is missing <99:1>"));
    EXPECT_EQ(registry.foodid(QStringLiteral("Milk"), QStringLiteral("99")), QString());
    EXPECT_EQ(registry.foodid(QStringLiteral("Milk"), QString()), QString());
    EXPECT_EQ(registry.foodid2(QStringLiteral("Milk"), 99), QString());
    EXPECT_EQ(registry.dsname(99), QString());
    EXPECT_EQ(registry.DSRevision(99), 0);
}

// Asks for the same food twice. Id 999 does not exist in data source 12, so Milk is found by name
// and its key returned; id 345 is a direct hit and needs no new key.
TEST_F(RegistryFoods, AFoodFoundByNameComesBackWithItsWholeKey)
{
    Install({Source{12, QStringLiteral("Twelve"), 3, {Plain(QStringLiteral("Milk"), 345, {{3, 12.5f}})}}});

    Composition byName;
    const Calculation found = Calculate(registry, byName, QStringLiteral("Milk"), QStringLiteral("12:999"));
    EXPECT_EQ(found.mapstatus, 1);
    // The new key carries the data source as well, 12:345 and not just 345, so it can be used as a
    // key again.
    EXPECT_EQ(found.newiid, QStringLiteral("12:345"));
    // The data source's name is filled in for a hit by id only; after a hit by name the caller's
    // text stays.
    EXPECT_EQ(found.dsname, QStringLiteral("kept"));
    EXPECT_EQ(byName.Values()[3], 12.5f);

    Composition byId;
    const Calculation own = Calculate(registry, byId, QStringLiteral("Milk"), QStringLiteral("12:345"));
    EXPECT_EQ(own.mapstatus, 3);
    EXPECT_EQ(own.errorcode, 0);
    // Emptied, not kept: an empty new key here means that the given one was right.
    EXPECT_TRUE(own.newiid.isEmpty());
    EXPECT_EQ(own.dsname, QStringLiteral("Twelve"));
    EXPECT_EQ(byId.Values()[3], 12.5f);
    EXPECT_EQ(registry.CalculationDepth(), 0);
}

TEST_F(RegistryFoods, LookupsOfAnInstalledDataSource)
{
    Install({Source{12, QStringLiteral("Twelve"), 3, {Plain(QStringLiteral("Milk"), 345, {{3, 12.5f}})}}});
    // foodid takes the data source as text and returns the bare id, 345; foodid2 takes a number
    // and returns the whole key, 12:345. The two results are not interchangeable.
    EXPECT_EQ(registry.foodid(QStringLiteral("Milk"), QStringLiteral("12")), QStringLiteral("345"));
    EXPECT_EQ(registry.foodid(QStringLiteral("Cheese"), QStringLiteral("12")), QString());
    EXPECT_EQ(registry.foodid2(QStringLiteral("Milk"), 12), QStringLiteral("12:345"));
    EXPECT_EQ(registry.foodid2(QStringLiteral("Cheese"), 12), QString());
    // Names of data sources are matched without regard to case, and -1 stands for no match.
    EXPECT_EQ(registry.dsid(QStringLiteral("tWELVE")), 12);
    EXPECT_EQ(registry.dsid(QStringLiteral("Thirteen")), -1);
    EXPECT_EQ(registry.dsname(12), QStringLiteral("Twelve"));
    EXPECT_EQ(registry.DSRevision(12), 3);
    EXPECT_TRUE(registry.FoodExists2(QStringLiteral("12:345")));
    EXPECT_FALSE(registry.FoodExists2(QStringLiteral("12:346")));
    // An id that is no number counts as a food that does not exist and raises no error.
    EXPECT_FALSE(registry.FoodExists2(QStringLiteral("12:abc")));
    EXPECT_EQ(registry.FoodName1(QStringLiteral("12:345")), QStringLiteral("Milk"));
    EXPECT_EQ(registry.FoodName(12, 346), QString());
    EXPECT_EQ(registry.NutVal2(QStringLiteral("12:345"), 3), 12.5f);
    EXPECT_EQ(registry.NutVal2(QStringLiteral("12:346"), 3), Unknown);
}

// Data sources 1 to 7, each food 1 taking its values from food 1 of the next;
// 7's has values of its own. 20 and 21 take theirs from each other.
std::vector<Source> Chain()
{
    std::vector<Source> sources;
    // The key is built from the next id: source 1 points to 2:1, and source 6 to 7:1, the food
    // with the value.
    for (int32_t id = 1; id <= 6; ++id)
        sources.push_back(Source{id, QStringLiteral("Link %1").arg(id), 1,
                                 {MappedTo(QStringLiteral("Linked"), 1, QStringLiteral("%1:1").arg(id + 1))}});
    sources.push_back(Source{7, QStringLiteral("End"), 1, {Plain(QStringLiteral("Linked"), 1, {{3, 12.5f}})}});
    sources.push_back(Source{20, QStringLiteral("Ping"), 1, {MappedTo(QStringLiteral("Loop"), 1, QStringLiteral("21:1"))}});
    sources.push_back(Source{21, QStringLiteral("Pong"), 1, {MappedTo(QStringLiteral("Loop"), 1, QStringLiteral("20:1"))}});
    return sources;
}

// Starting at 2:1 takes six calculations, for sources 2 to 7, and yields 12.5. Starting at 1:1
// would take a seventh, so the value stays unknown. The loop between 20 and 21 never meets a value
// and must still come to an end.
TEST_F(RegistryFoods, SixNestedCalculationsGoThroughTheSeventhIsRefused)
{
    Install(Chain());
    struct Case {
        const char *key;
        float value;
    };
    for (const Case &k : {Case{"2:1", 12.5f}, Case{"1:1", Unknown}, Case{"20:1", Unknown}}) {
        SCOPED_TRACE(k.key);
        Composition c;
        // With an empty name, the key alone has to find the food.
        Calculate(registry, c, QString(), QLatin1String(k.key));
        EXPECT_EQ(c.Values()[3], k.value);
        // A refused calculation must leave no count behind, or later ones would start deeper and
        // be refused too early.
        EXPECT_EQ(registry.CalculationDepth(), 0);
        EXPECT_EQ(registry.NutVal2(QLatin1String(k.key), 3), k.value);
        EXPECT_EQ(registry.CalculationDepth(), 0);
    }
}

// Data source 1 with n foods named "Food 0001" on, the first one hidden.
Source Sized(int32_t id, const QString &name, int n)
{
    Source s{id, name, 1, {}};
    // Numbers padded to four digits make name order the same as id order. With the first food
    // hidden, n foods show n - 1 names.
    for (int i = 0; i < n; ++i)
        s.foods.push_back(Plain(QStringLiteral("Food %1").arg(i + 1, 4, 10, QLatin1Char('0')), i + 1, {}, i == 0));
    return s;
}

// The six parallel lists GetFoodNames appends to, filled with entries 0 to upper, so each starts
// with upper + 1 of them.
struct NameArrays {
    QStringList names, keys, folders, dsNames;
    QVector<int32_t> status, icons;
    explicit NameArrays(int upper)
    {
        for (int i = 0; i <= upper; ++i) {
            names << QStringLiteral("cached %1").arg(i);
            keys << QString::number(i);
            folders << QString();
            dsNames << QString();
            status << 0;
            icons << 0;
        }
    }
};

TEST_F(RegistryFoods, FoodNamesStopBeforeThirtyTwoThousand)
{
    Install({Sized(1, QStringLiteral("Thousand"), 1000), Sized(2, QStringLiteral("Nine Nine Nine"), 999),
             Sized(3, QStringLiteral("Three"), 3)});
    struct Case {
        const char *title;
        int upper;
        QVector<int32_t> list;
        int appended;
        bool told;
    };
    // The limit is tested with the last index plus all foods of a data source, hidden ones
    // included: 31000 + 1000 reaches 32000 and is refused, 31000 + 999 = 31999 passes and adds 998
    // names. After those, the last index is 31998, and three more foods go over. The list's first
    // entry is a placeholder that is skipped.
    const Case cases[] = {
        {"1,000 more would reach 32,000", 31000, {0, 1}, 0, true},
        {"999 more stay below", 31000, {0, 2}, 998, false},
        {"after the limit even a small one is skipped", 31000, {0, 1, 3}, 0, true},
        {"a data source fills up to the limit, the next is skipped", 31000, {0, 2, 3}, 998, true},
        {"the placeholder is not an id", 0, {3}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Cleared for each case, or the message of an earlier one would be counted again.
        GlobalX::ClearRecordedMessages();
        NameArrays a(c.upper);
        registry.GetFoodNames(a.names, a.keys, a.folders, a.dsNames, a.status, a.icons, &c.list);
        EXPECT_EQ(a.names.size(), c.upper + 1 + c.appended);
        EXPECT_EQ(a.dsNames.size(), a.names.size());
        EXPECT_EQ(a.status.size(), a.names.size());
        EXPECT_EQ(a.icons.size(), a.names.size());
        const QStringList told = c.told ? QStringList{"Unable to load all foodnames. Maxiumum limit exceeded."}
                                        : QStringList{};
        QStringList shown;
        for (const QString &text : BoxTexts())
            shown << CommonTest::FlatText(text);
        EXPECT_EQ(shown, told);
    }
}

// New entries go behind the cached one. The placeholder 0 is skipped, source 1 is not listed, and
// food 1 of source 3 is hidden, which leaves 3:2 and 3:3.
TEST_F(RegistryFoods, FoodNamesOfTheListedDataSourcesInNameOrder)
{
    Install({Sized(1, QStringLiteral("One"), 3), Sized(3, QStringLiteral("Three"), 3)});
    NameArrays a(0);
    const QVector<int32_t> list{0, 3};
    registry.GetFoodNames(a.names, a.keys, a.folders, a.dsNames, a.status, a.icons, &list);
    EXPECT_EQ(a.names, (QStringList{"cached 0", "Food 0002", "Food 0003"}));
    EXPECT_EQ(a.keys, (QStringList{"0", "3:2", "3:3"}));
    // Foods of data sources have no folder, yet an empty text is added for each to keep the lists
    // aligned.
    EXPECT_EQ(a.folders, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(a.dsNames, (QStringList{QString(), "Three", "Three"}));
    EXPECT_EQ(a.status, (QVector<int32_t>{0, 3329, 3329}));
    EXPECT_EQ(a.icons, (QVector<int32_t>{0, 4, 4}));

    NameArrays none(0);
    registry.GetFoodNames(none.names, none.keys, none.folders, none.dsNames, none.status, none.icons, nullptr);
    EXPECT_EQ(none.names.size(), 1) << "no list, no names";

    MainModule::InterviewMode = true;
    NameArrays all(0);
    const QVector<int32_t> placeholderOnly{0};
    registry.GetFoodNames(all.names, all.keys, all.folders, all.dsNames, all.status, all.icons, &placeholderOnly);
    // The list names no data source, but both are collected: one cached entry plus two visible
    // foods from each makes 5.
    EXPECT_EQ(all.names.size(), 5) << "an interview collects every data source";
}

} // namespace

} // namespace RegistryAnswersFoodQuestionsTest
