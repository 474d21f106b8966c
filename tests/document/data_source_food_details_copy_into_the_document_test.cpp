// A local document made to stand for a data-source food takes that food's
// measures (each described by where it came from), its volume, liquid flag and
// default measure, and its ingredient-list information; what the food does not
// know leaves the document's own values.
#include "DocumentDatabase.h"

#include "tests/datasources/DataSourceTestSupport.h"

#include "common/TextConversions.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"

using namespace DocumentTest;

namespace {

// Builds a zero-based text array, the shape in which measure names and descriptions are kept.
// Three values give the bounds 0 to 2.
Variant texts(std::initializer_list<QString> values)
{
    VariantArray a(VarType::String, 0, int32_t(values.size()) - 1);
    int32_t i = 0;
    for (const QString &v : values)
        a.Set(i++, v);
    return Variant(std::move(a));
}

// Each test gets a new database with one small data source beside it: Apple knows every detail
// that is copied, Banana only its weight of 100. The document already holds values of its own, so
// a test can tell a copied value from one left alone.
class DataSourceFoodDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        InstallDataSourceServices();
        // The source id and the food's own id make up the key used by the tests: "1001:1" is Apple
        // and "1001:2" is Banana.
        DataSourceTest::Builder garden(1001, QStringLiteral("Garden foods"));
        DataSourceTest::Food &apple = garden.Add(QStringLiteral("Apple"), 1)
                                          .Value(0, 100.0f)
                                          .Measure(QStringLiteral("cup"), 120.0f)
                                          .Measure(QStringLiteral("slice"), 15.0f)
                                          .Measure(QStringLiteral("whole"), 180.0f)
                                          .Volume(250.0f, 240.0f)
                                          .Liquid();
        apple.defMeas = QStringLiteral("cup");
        apple.declarationName = QStringLiteral("Apples");
        apple.ingredients = QStringLiteral("apple, water");
        garden.Add(QStringLiteral("Banana"), 2).Value(0, 100.0f);
        // The source file is put into the database folder before the database is opened, so it is
        // already there when the session starts.
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Garden.CXS")), garden.Bytes()));
        database.Open();
        doc = database.NewDocument();
        // The document's own values, which unknown values of the food leave alone.
        doc->setDataProperty(QStringLiteral("EdiblePortion"), 90.0f);
        doc->setDataProperty(QStringLiteral("VolumeML"), 5.0f);
        // Elements 2 and 3 stay unset. The array is compared as a whole later, so a copy that
        // filled them in would be noticed.
        VariantArray own(VarType::Variant, 0, 3);
        own.Set(0, int16_t(1));
        own.Set(1, texts({QString(), QStringLiteral("bowl")}));
        ownMeasures = Variant(std::move(own));
        doc->setDataProperty(QStringLiteral("Measures"), ownMeasures);
    }
    void TearDown() override
    {
        // The document goes before the session it was made from is closed. The session is tested
        // for null because TearDown also runs when an assertion in SetUp fails before the database
        // was opened.
        doc.reset();
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
        // The sources, the standard measures and the shared server are global and would otherwise
        // carry over into the next test.
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
    }

    DocumentDatabase database;
    std::unique_ptr<DocumentClass> doc;
    Variant ownMeasures;
};

TEST_F(DataSourceFoodDetails, MeasuresVolumeAndDefaultMeasureComeFromTheFood)
{
    // A given source text is put in front of the food's own, parted by "; ". Without one, the
    // description starts with the food's source.
    const struct {
        const char *source;
        QString description;
    } cases[] = {
        {"", QStringLiteral("Source:GARDEN:Apple; ")},
        {"$Source:Default", QStringLiteral("$Source:Default; Source:GARDEN:Apple; ")},
    };
    for (const auto &c : cases) {
        // Both cases use the same document, so the second call must replace the measures of the
        // first instead of adding to them.
        doc->SetMeasuresTo(QStringLiteral("1001:1"), QString::fromLatin1(c.source));
        const Variant measures = doc->DataProperty(QStringLiteral("Measures"));
        ASSERT_TRUE(measures.IsArray()) << c.source;
        EXPECT_EQ(measures.Array().At(0), Variant(int16_t(1)));
        EXPECT_EQ(measures.Array().At(1), texts({QString(), QStringLiteral("cup"), QStringLiteral("slice"),
                                                 QStringLiteral("whole")}));
        // Position 0 of the parallel arrays stands for no measure, so the three measures take the
        // positions 1 to 3 and the upper bound is 3.
        const VariantArray &weights = measures.Array().At(2).Array();
        EXPECT_EQ(weights.UBound(), 3);
        EXPECT_FLOAT_EQ(weights.At(1).ToSingle(), 120.0f);
        EXPECT_FLOAT_EQ(weights.At(3).ToSingle(), 180.0f);
        // The description is written at position 0 too, where the name is empty.
        EXPECT_EQ(measures.Array().At(3), texts({c.description, c.description, c.description, c.description}))
            << c.source;
        EXPECT_FLOAT_EQ(doc->DataProperty(QStringLiteral("VolumeML")).ToSingle(), 250.0f);
        EXPECT_FLOAT_EQ(doc->DataProperty(QStringLiteral("VolumeG")).ToSingle(), 240.0f);
        // The food gives no edible portion, so the 90 set beforehand remains, while the volume of
        // 5 has been replaced by 250.
        EXPECT_FLOAT_EQ(doc->DataProperty(QStringLiteral("EdiblePortion")).ToSingle(), 90.0f);
        EXPECT_EQ(doc->DataProperty(QStringLiteral("IsLiquid")), Variant(true));
        EXPECT_EQ(doc->DataProperty(QStringLiteral("DefaultMeasure")), Variant(QStringLiteral("cup")));
    }
}

TEST_F(DataSourceFoodDetails, AFoodWithoutMeasuresOrVolumeLeavesTheDocumentsOwn)
{
    doc->SetMeasuresTo(QStringLiteral("1001:2"), QString());
    EXPECT_EQ(doc->DataProperty(QStringLiteral("Measures")), ownMeasures);
    EXPECT_FLOAT_EQ(doc->DataProperty(QStringLiteral("VolumeML")).ToSingle(), 5.0f);
    // The document had no VolumeG of its own and Banana has none to give, so the value stays Null
    // instead of becoming 0.
    EXPECT_TRUE(doc->DataProperty(QStringLiteral("VolumeG")).IsNull());
    EXPECT_EQ(doc->DataProperty(QStringLiteral("IsLiquid")), Variant(false));
    // NullToText turns Null into an empty text, so either form of "no default measure" is accepted
    // here.
    EXPECT_EQ(GlobalX::NullToText(doc->DataProperty(QStringLiteral("DefaultMeasure"))), QString());
}

TEST_F(DataSourceFoodDetails, IngredientListInformationIsCopiedAndShown)
{
    doc->SetIListInfo(QStringLiteral("1001:1"));
    // The name for the ingredient list is the food's declaration name "Apples", not its plain name
    // "Apple".
    EXPECT_EQ(doc->DataProperty(QStringLiteral("ILISTNAME")), Variant(QStringLiteral("Apples")));
    EXPECT_EQ(doc->DataProperty(QStringLiteral("IsShowInIngredientStatement")), Variant(true));
    // Apple has no additive code, and that is copied as nothing, either Null or an empty text.
    EXPECT_EQ(GlobalX::NullToText(doc->DataProperty(QStringLiteral("IlistAdditiveCodeNumber"))), QString());
    EXPECT_EQ(doc->DataProperty(QStringLiteral("IListSubIngredientStatement")), Variant(QStringLiteral("apple, water")));
    EXPECT_TRUE(doc->IsModified());
}

} // namespace
