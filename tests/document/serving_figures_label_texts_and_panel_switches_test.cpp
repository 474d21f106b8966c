// A document's serving figures follow its serve type and the weight of its
// analysis, density and serve volume its stored volume; label texts and panel
// switches read their defaults until set; a quantity search is handed to the host.
#include "DocumentDatabase.h"

#include "nutrients/composition/Composition.h"

#include "TestSupport.h"

using namespace DocumentTest;

namespace {

// The number that stands for "no value" in these tests. Getters return it when a figure cannot be
// worked out, and the tables also store it as an input. The tests set properties on a document in
// memory, by key or by setter, and read them back through the getters; no document is saved. What
// a document lacks it asks for through signals, so analysis and quantity search are played by
// lambdas connected to it, which answer by changing arguments passed by reference. Most checks run
// down a table of cases with a fresh document for each.
constexpr float U = -32.0f;

// An absent value is Empty here: it is not written.
void Store(DocumentClass &doc, const char *key, const Variant &value)
{
    if (!value.IsEmpty())
        doc.setDataProperty(QString::fromUtf8(key), value);
}

// Offers the document a live analysis of that weight, as an editor's grid does.
void OfferAnalysis(DocumentClass &doc, float weight)
{
    auto analysis = std::make_shared<Composition>();
    // Nutrient 0 carries the weight that the serving figures are worked out from.
    analysis->SetNutrient(0, weight);
    // The lambda holds its own share of the analysis, which keeps it alive as long as the
    // connection. The answer goes back through the reference, so the slot must run during the
    // signal, as it does with sender and receiver in one thread.
    QObject::connect(&doc, &DocumentClass::RequestAnalysis,
                     [analysis](DocumentClass &, std::shared_ptr<Composition> &offered) { offered = analysis; });
}

class ServingFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The analysis weight is a stored value: it reads through the database's nutrients.
        ASSERT_TRUE(database.Make(Engine::Sqlite));
        database.Open();
        ASSERT_NE(database.Session()->Nutrients(), nullptr);
    }
    void TearDown() override
    {
        // SetUp may have stopped at an ASSERT, so the session and its database are checked before
        // closing.
        if (auto s = database.Session(); s && s->DB())
            s->CloseDB();
    }
    DocumentDatabase database;
};

TEST_F(ServingFigures, ServeWeightAndNumberOfServesAreTwoViewsOfOneValue)
{
    // The stored value is either the weight of a serve or the number of serves, and the other
    // figure is the analysis weight divided by it: 1000 / 250 gives 4 serves, 600 / 4 gives 150 g.
    // The type matches in any case of letters, but "NumServes " with a trailing blank does not and
    // counts as a weight. A divisor of 0 or a missing number gives U, while a stored number of
    // serves is still returned when the weight is unknown.
    const struct Case {
        Variant serveType;
        Variant serveValue;
        float weight;
        bool isNumberOfServes;
        float numberOfServes;
        float serveWt;
    } cases[] = {
        {"Weight", 250.0f, 1000, false, 4, 250},
        {"NumServes", 4.0f, 1000, true, 4, 250},
        {"NUMSERVES", 4.0f, 600, true, 4, 150},
        {"numServes", int16_t(8), 1000, true, 8, 125},
        {"NumServes ", 250.0f, 1000, false, 4, 250},
        {"Other", 200.0f, 1000, false, 5, 200},
        {Variant(), 250.0f, 1000, false, 4, 250},
        {"NumServes", 0.0f, 1000, true, 0, U},
        {"NumServes", 4.0f, U, true, 4, U},
        {"Weight", Variant(), 1000, false, U, U},
        {"Weight", U, 1000, false, U, U},
    };
    for (const Case &c : cases) {
        // An absent type is an empty Variant, which gets a readable label of its own for failure
        // messages.
        const std::string label = c.serveType.IsEmpty() ? "(absent)" : c.serveType.ToString().toStdString();
        DocumentClass doc;
        // The keys are written in unusual case on purpose: "servetype" and "SERVEVALUE" must reach
        // the same properties as the usual spelling.
        Store(doc, "servetype", c.serveType);
        Store(doc, "SERVEVALUE", c.serveValue);
        OfferAnalysis(doc, c.weight);
        EXPECT_EQ(doc.IsNumberOfServes(), c.isNumberOfServes) << label;
        EXPECT_FLOAT_EQ(doc.NumberOfServes(), c.numberOfServes) << label;
        EXPECT_FLOAT_EQ(doc.ServeWt(), c.serveWt) << label;
    }
}

TEST_F(ServingFigures, DensityAndServeVolumeFromTheStoredVolume)
{
    // Density is grams over millilitres, and serve volume is serve weight over density: 103 / 100
    // gives 1.03, and 206 / 1.03 gives 200 ml. A volume of 0 or a missing weight leaves both at U;
    // a missing serve weight leaves the density intact. The whole number 100 works like the float.
    const struct Case {
        Variant volumeG;
        Variant volumeML;
        Variant serveWt;
        float density;
        float serveVolume;
    } cases[] = {
        {103.0f, 100.0f, 206.0f, 1.03f, 200},
        {103.0f, 0.0f, 206.0f, U, U},
        {Variant(), 100.0f, 206.0f, U, U},
        {U, 100.0f, 206.0f, U, U},
        {50.0f, 100.0f, Variant(), 0.5f, U},
        {50.0f, int32_t(100), 20.0f, 0.5f, 40},
    };
    for (const Case &c : cases) {
        DocumentClass doc;
        Store(doc, "VolumeG", c.volumeG);
        Store(doc, "VolumeML", c.volumeML);
        // No serve type is stored, so this value is read as the weight of a serve.
        Store(doc, "ServeValue", c.serveWt);
        OfferAnalysis(doc, 1000);
        const std::string label = (c.volumeG.IsEmpty() ? QStringLiteral("-") : c.volumeG.ToString()).toStdString()
            + " / " + c.volumeML.ToString().toStdString();
        // VolumeG returns the stored number as it is, U included, and U when nothing is stored.
        EXPECT_FLOAT_EQ(doc.VolumeG(), c.volumeG.IsEmpty() ? U : c.volumeG.ToSingle()) << label;
        EXPECT_FLOAT_EQ(doc.Density(), c.density) << label;
        EXPECT_FLOAT_EQ(doc.ServeVolume(), c.serveVolume) << label;
    }
    DocumentClass doc;
    EXPECT_FLOAT_EQ(doc.ServesPerPack(), U) << "a document not read from its row holds no numbers";
    // Once the property is set, the getter returns it on a document that was never read from a
    // row.
    doc.setDataProperty(QStringLiteral("ServesPerPack"), 2.5f);
    EXPECT_FLOAT_EQ(doc.ServesPerPack(), 2.5f);
}

TEST(PanelSwitches, ReadTheirDefaultsUntilSet)
{
    using Get = bool (DocumentClass::*)();
    using Set = void (DocumentClass::*)(bool);
    // One row per switch, with pointers to its getter and setter and the value it must have while
    // nothing is stored. IsLiquid is tested without a setter, hence the nullptr.
    const struct Case {
        const char *key;
        Get get;
        Set set;
        bool absent;
    } cases[] = {
        {"IsShowServeSizeInNIP", &DocumentClass::IsShowServeSizeInNIP, &DocumentClass::setIsShowServeSizeInNIP, true},
        {"IsShowServesPerPackInNIP", &DocumentClass::IsShowServesPerPackInNIP,
         &DocumentClass::setIsShowServesPerPackInNIP, true},
        {"IsShowPerServeInNIP", &DocumentClass::IsShowPerServeInNIP, &DocumentClass::setIsShowPerServeInNIP, true},
        {"IsShowDIInNIP", &DocumentClass::IsShowDIInNIP, &DocumentClass::setIsShowDIInNIP, false},
        {"IsShowPer100gInNIP", &DocumentClass::IsShowPer100gInNIP, &DocumentClass::setIsShowPer100gInNIP, true},
        {"IsShowPer100mlInNIP", &DocumentClass::IsShowPer100mlInNIP, &DocumentClass::setIsShowPer100mlInNIP, false},
        {"IsAutoUseDocNameInCI", &DocumentClass::IsAutoUseDocNameInCI, &DocumentClass::setIsAutoUseDocNameInCI, false},
        {"IsShowTIVEN", &DocumentClass::IsShowTIVEN, &DocumentClass::setIsShowTIVEN, false},
        {"AllowFoodSelectionsFromDataSources", &DocumentClass::AllowFoodSelectionsFromDatasources,
         &DocumentClass::setAllowFoodSelectionsFromDatasources, true},
        {"IsShowInIngredientStatement", &DocumentClass::IsShowInIngredientStatement,
         &DocumentClass::setIsShowInIngredientStatement, true},
        {"IsLiquid", &DocumentClass::IsLiquid, nullptr, false},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromUtf8(c.key);
        DocumentClass doc;
        EXPECT_EQ((doc.*c.get)(), c.absent) << c.key << " absent";
        // A text that cannot be read as a boolean must fall back to the default, which for some
        // switches is true, and not simply to false.
        doc.setDataProperty(key.toLower(), QStringLiteral("perhaps"));
        EXPECT_EQ((doc.*c.get)(), c.absent) << c.key << " holding a text that is no boolean";
        // The lower-case, upper-case and usual spellings of the key all address one value, so each
        // of these calls replaces the one before.
        doc.setDataProperty(key.toUpper(), QStringLiteral("true"));
        EXPECT_TRUE((doc.*c.get)()) << c.key << " holding the text true";
        // A number counts as well: 0 reads as false even where the default is true.
        doc.setDataProperty(key, int16_t(0));
        EXPECT_FALSE((doc.*c.get)()) << c.key << " holding 0";
        if (!c.set)
            continue;
        // A new document, so that the modified flag and the stored value can come only from the
        // setter.
        DocumentClass other;
        (other.*c.set)(!c.absent);
        EXPECT_TRUE(other.IsModified()) << c.key;
        // The value set is the opposite of the default, so a setter that did nothing would be
        // noticed.
        EXPECT_EQ((other.*c.get)(), !c.absent) << c.key;
        EXPECT_EQ(other.DataProperty(key), Variant(!c.absent)) << c.key << " stored as a boolean under its key";
    }
}

TEST(LabelTexts, ReadEmptyUntilSetAndAreStoredUnderTheirNames)
{
    using Get = QString (DocumentClass::*)();
    using Set = void (DocumentClass::*)(const QString &);
    // As with the switches, one row per text pairs the key with its getter and setter.
    const struct Case {
        const char *key;
        Get get;
        Set set;
    } cases[] = {
        {"ServingSizeDescription", &DocumentClass::ServingSizeDescription, &DocumentClass::setServingSizeDescription},
        {"LabelName", &DocumentClass::LabelName, &DocumentClass::setLabelName},
        {"StorageInstructions", &DocumentClass::StorageInstructions, &DocumentClass::setStorageInstructions},
        {"PreparationInstructions", &DocumentClass::PreparationInstructions,
         &DocumentClass::setPreparationInstructions},
        {"LabelFootnotes", &DocumentClass::LabelFootnotes, &DocumentClass::setLabelFootnotes},
        {"LabelDescription", &DocumentClass::LabelDescription, &DocumentClass::setLabelDescription},
        {"IngredientStatementOverride", &DocumentClass::IngredientStatementOverride,
         &DocumentClass::setIngredientStatementOverride},
    };
    for (const Case &c : cases) {
        DocumentClass doc;
        EXPECT_EQ((doc.*c.get)(), QString()) << c.key;
        (doc.*c.set)(QStringLiteral("Keep refrigerated; 2 °C"));
        EXPECT_TRUE(doc.IsModified()) << c.key;
        // Read back under the upper-case key, to show that the setter stored the text under this
        // name whatever the case. The degree sign shows that characters beyond ASCII survive.
        EXPECT_EQ(doc.DataProperty(QString::fromUtf8(c.key).toUpper()).ToString(),
                  QStringLiteral("Keep refrigerated; 2 °C"))
            << c.key;
        (doc.*c.set)(QString());
        // Setting an empty text must clear the earlier one, so the getter reads as it did before
        // anything was set.
        EXPECT_EQ((doc.*c.get)(), QString()) << c.key;
    }
}

TEST(FindQty, AsksTheHostAndReportsWhenNoneAnswers)
{
    // The flags say what the host does and what must come of it. A report is due when the request
    // was not processed, be it because no host is connected or because the host says so; in the
    // latter case a success set by the host still reaches the caller.
    const struct Case {
        const char *what;
        bool host;
        bool processed;
        bool found;
        bool success;
        bool reported;
    } cases[] = {
        {"the host finds a quantity", true, true, true, true, false},
        {"the host finds none and leaves success as given", true, true, false, false, false},
        {"the host does not process the request", true, false, true, true, true},
        {"no host", false, false, false, false, true},
    };
    for (const Case &c : cases) {
        DocumentClass doc;
        QList<QVariantList> asked;
        if (c.host)
            QObject::connect(&doc, &DocumentClass::RequestFindQty,
                             [&](int32_t nutId, float nutVal, int32_t row, bool &success, bool &processed) {
                                 // Recorded before the lambda changes anything, so the list shows
                                 // the flags as the host received them.
                                 asked.append({nutId, nutVal, row, success, processed});
                                 if (c.found)
                                     success = true;
                                 processed = c.processed;
                             });
        // Passed in as true, yet the host must receive false and the case without a host must end
        // with false. FindQty therefore has to clear the flag before it asks.
        bool success = true;
        // Has to exist before FindQty runs, so that it catches the report raised during the call.
        TestSupport::ExpectReports reports;
        doc.FindQty(208, 12.5f, 3, success);
        EXPECT_EQ(success, c.success) << c.what;
        EXPECT_EQ(reports.Count(), c.reported ? 1 : 0) << c.what;
        // The count is checked again because the EXPECT above does not stop the test, and reading
        // the first signature of an empty list would be out of range.
        if (c.reported && reports.Count() == 1) {
            EXPECT_TRUE(reports.Signatures()[0].endsWith(QStringLiteral("-A-DC-FindQty"))) << c.what;
        }
        if (c.host) {
            // Exactly one request, with nutrient, quantity and row passed on unchanged and both
            // flags false.
            EXPECT_EQ(asked, (QList<QVariantList>{{208, 12.5f, 3, false, false}})) << c.what;
        }
    }
}

} // namespace
