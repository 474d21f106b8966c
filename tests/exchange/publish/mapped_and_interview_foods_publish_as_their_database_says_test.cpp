// The fields of a published food beyond its values: ids, density, serve weight
// and measures from its document; mapped and unknown documents of the special
// publish ids going out unanalysed; interview question codes; and the build
// stopping with its message on an analysis error or an unknown code.
#include "PublishBuildFixture.h"

#include "common/diagnostics/DebugMod.h"

namespace PublishBuildTest {
namespace {

// Publishes small documents into a data source, reopens what was written and compares the fields
// read back with what the database held. A test stores its documents with Doc, runs Compile and
// then reads through the reopened reader or, where the build may stop, looks at the boxes shown
// and the foods added. The publish id passed to Compile decides whether a document is analysed or
// goes out with its stored mapping, and whether question codes are read. The DebugMod flags are
// static, so the teardown clears them for the next test even when an assertion ends one early.
class PublishBuildFields : public PublishBuildDatabase {
protected:
    void TearDown() override
    {
        DebugMod::DeveloperMode = false;
        DebugMod::IdeMode = false;
        PublishBuildDatabase::TearDown();
    }
    // Joins four record fields into one text so that a mismatch shows them together. The number of
    // values stands last, so an expectation ending in "values " accepts whatever count follows
    // when compared with startsWith. The food must have been found, as its record is dereferenced
    // without a check.
    QString Fields(const ReadFood &food) const
    {
        const FoodRecord &r = *food.record;
        return QStringLiteral("method %1 map '%2' serve %3 values %4")
            .arg(r.CalcMethod)
            .arg(r.maptoid)
            .arg(double(r.ServeWt))
            .arg(r.Nutrients.ids.size());
    }
};

TEST_F(PublishBuildFields, TheDocumentsIdsDensityMeasuresAndTextsGoWithTheFood)
{
    Doc(101, QStringLiteral("Lemonade"), PublishedFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))},
        {{QStringLiteral("SourceID"), Variant(QStringLiteral("S-7"))},
         {QStringLiteral("SourceID2"), Variant(QStringLiteral("T-8"))},
         {QStringLiteral("VolumeML"), Variant(100.0f)},
         {QStringLiteral("VolumeG"), Variant(104.0f)},
         {QStringLiteral("DefaultMeasure"), Variant(QStringLiteral("cup"))},
         {QStringLiteral("IsLiquid"), Variant(true)},
         {QStringLiteral("ilistname"), Variant(QStringLiteral("Lemon drink"))},
         {QStringLiteral("FoodGroup"), Variant(QStringLiteral("1400"))}});
    // The spaces around the name are deliberate: the measure is expected back as plain "cup".
    AddMeasure(101, QStringLiteral("  cup "), 250);
    AddMeasure(101, QStringLiteral("glass"), 200);
    // This row gives no weight, and the measure is still published, with -32 in the place of its
    // weight.
    database.Execute(QStringLiteral("INSERT INTO DocMeasures (Id, Measure) VALUES (101, 'jug')"));
    Doc(102, QStringLiteral("Plain water"), PublishedFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))});
    Built b = Compile();
    ASSERT_FALSE(b.failed);
    auto reader = Reopened(*b.writer);

    QStringList names;
    QVector<float> weights;
    bool isServe = false, isVolume = false, liquid = false;
    QString defaultMeasure;
    float ml = 0, g = 0, edible = 0;
    reader->GetMeasInfo(QStringLiteral("101"), names, weights, isServe, isVolume, liquid, defaultMeasure, ml, g,
                        edible);
    // An unnamed entry comes first, so the three measures of the document start at index 1 and the
    // weights run in step: 250 for cup, 200 for glass, -32 for jug.
    EXPECT_EQ(names, (QStringList{QString(), QStringLiteral("cup"), QStringLiteral("glass"), QStringLiteral("jug")}));
    ASSERT_EQ(weights.size(), 4);
    EXPECT_FLOAT_EQ(weights[1], 250);
    EXPECT_FLOAT_EQ(weights[2], 200);
    EXPECT_FLOAT_EQ(weights[3], -32);
    EXPECT_TRUE(liquid);
    EXPECT_TRUE(isVolume);
    EXPECT_EQ(defaultMeasure, QStringLiteral("cup"));
    EXPECT_FLOAT_EQ(ml, 100);
    EXPECT_FLOAT_EQ(g, 104);

    QString sourceId, user1, user2, mapTo;
    reader->GetAdvancedInfo(QStringLiteral("101"), sourceId, user1, user2, mapTo);
    // SourceID comes back twice, as the source id and as the first user id, while SourceID2 fills
    // the second user id alone.
    EXPECT_EQ(sourceId, QStringLiteral("S-7"));
    EXPECT_EQ(user1, QStringLiteral("S-7"));
    EXPECT_EQ(user2, QStringLiteral("T-8"));
    // The declaration name is taken from ilistname, not from the document's name, Lemonade.
    EXPECT_EQ(FoodOf(*reader, 101).record->DeclarationName.ToString(), QStringLiteral("Lemon drink"));

    // A document without measures, density or serve.
    reader->GetMeasInfo(QStringLiteral("102"), names, weights, isServe, isVolume, liquid, defaultMeasure, ml, g,
                        edible);
    // The variables still hold the first document's results, so these checks also show that the
    // reader overwrites the names and flags instead of leaving the old ones.
    EXPECT_EQ(names, QStringList{QString()});
    EXPECT_FALSE(isVolume);
    EXPECT_FALSE(liquid);
    EXPECT_FLOAT_EQ(FoodOf(*reader, 102).record->ServeWt, -32);
}

TEST_F(PublishBuildFields, MappedAndUnknownDocumentsOfTheSpecialIdsGoOutUnanalysed)
{
    const QHash<QString, Variant> mapped{{QStringLiteral("CalcMethod"), Variant(int16_t(1))},
                                         {QStringLiteral("MapTo"), Variant(QStringLiteral("1001:2"))},
                                         {QStringLiteral("ilistsubingredientstatement"),
                                          Variant(QStringLiteral("Milk (as mapped)"))}};
    // The copy differs only in CalcMethod, so both documents carry the same MapTo and the same
    // stored statement.
    QHash<QString, Variant> unknown = mapped;
    unknown[QStringLiteral("CalcMethod")] = Variant(int16_t(3));
    // Both documents also have a real ingredient line. An analysis would therefore yield values,
    // and their absence under 12 and 31 shows that the line was passed over.
    Doc(101, QStringLiteral("Mapped milk"), PublishedFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))}, mapped);
    Doc(102, QStringLiteral("Unknown milk"), PublishedFolder, {Ing(CalcTest::Milk, QStringLiteral("100 g"))}, unknown);
    // Under 12 and 31 the method and the map are kept and no values are written; under 5000 the
    // same documents go out with method 0 and an empty map.
    struct Case {
        const char *publishId;
        QString mapped;
        QString unknown;
    } cases[] = {
        {"12", QStringLiteral("method 1 map '1001:2' serve -32 values 0"),
         QStringLiteral("method 3 map '1001:2' serve -32 values 0")},
        {"31", QStringLiteral("method 1 map '1001:2' serve -32 values 0"),
         QStringLiteral("method 3 map '1001:2' serve -32 values 0")},
        {"5000", QStringLiteral("method 0 map '' serve -32 values "), QStringLiteral("method 0 map '' serve -32 values ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.publishId);
        Built b = Compile(QString::fromLatin1(c.publishId));
        ASSERT_FALSE(b.failed) << Boxes().join(QLatin1Char('|')).toStdString();
        auto reader = Reopened(*b.writer);
        const ReadFood m = FoodOf(*reader, 101);
        const ReadFood u = FoodOf(*reader, 102);
        EXPECT_TRUE(Fields(m).startsWith(c.mapped)) << Fields(m).toStdString();
        EXPECT_TRUE(Fields(u).startsWith(c.unknown)) << Fields(u).toStdString();
        const bool analysed = QString::fromLatin1(c.publishId) == QStringLiteral("5000");
        // 100 g of milk gives 4 of protein when analysed, so the comparison must hold for 5000 and
        // fail for the other two ids.
        EXPECT_EQ(m.Value(CalcTest::Protein) == 4.0f, analysed);
        if (!analysed) {
            // The statement is the stored text word for word; one made from the ingredient line
            // would not contain "(as mapped)".
            EXPECT_EQ(m.record->IListStr.ToString(), QStringLiteral("Milk (as mapped)"));
        }
    }
}

TEST_F(PublishBuildFields, AnInterviewIdReadsQuestionCodesFromTheDescription)
{
    // Three codes, parted once by a comma and once by a semicolon, each followed by a space, are
    // read into the single number 5.
    Doc(101, QStringLiteral("Toast"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))},
        {{QStringLiteral("Description"), Variant(QStringLiteral("F, SP; SD"))}});
    struct Case {
        const char *publishId;
        // Id 12 gives 0 here although it shares the unanalysed treatment of 31 above, so the two
        // rules cover different sets of ids.
        int32_t questions;
    } cases[] = {{"7", 5}, {"31", 5}, {"12", 0}, {"5000", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.publishId);
        Built b = Compile(QString::fromLatin1(c.publishId));
        ASSERT_FALSE(b.failed);
        EXPECT_EQ(Reopened(*b.writer)->GetQuestions(QStringLiteral("101")), c.questions);
    }
}

TEST_F(PublishBuildFields, AnUnknownQuestionCodeStopsTheBuildWithItsMessage)
{
    Doc(101, QStringLiteral("Toast"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))},
        {{QStringLiteral("Description"), Variant(QStringLiteral("F ZZ"))}});
    Doc(102, QStringLiteral("Waffle"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
    // Visibility decides only whether the box appears: the build fails with or without it.
    // Developer mode still shows the box but lets the build finish. The message quotes the whole
    // description, not just the code that was not recognised.
    struct Case {
        const char *name;
        bool visible;
        bool developer;
        bool failed;
        QStringList boxes;
    } cases[] = {
        {"shown", true, false, true, {QStringLiteral("Invalid question code in Toast: F ZZ")}},
        {"not shown", false, false, true, {}},
        {"developer mode goes on", true, true, false, {QStringLiteral("Invalid question code in Toast: F ZZ")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages are recorded across builds, so without this a case would also count the boxes
        // of the one before.
        GlobalX::ClearRecordedMessages();
        ports.visible = c.visible;
        DebugMod::DeveloperMode = c.developer;
        Built b = Compile(QStringLiteral("7"));
        EXPECT_EQ(b.failed, c.failed);
        EXPECT_EQ(Boxes(), c.boxes);
        // The build stops at the document: the one after it is not added.
        EXPECT_EQ(b.writer->FoodNames(1).isEmpty(), c.failed);
    }
}

TEST_F(PublishBuildFields, AnAnalysisErrorStopsAPublicationNamingTheDocumentAndItsFolder)
{
    // The stew lists itself as its ingredient, which is what makes its analysis fail.
    Doc(101, QStringLiteral("Circular stew"), PublishedFolder, {Ing(QStringLiteral("101"), QStringLiteral("100 g"))});
    Doc(102, QStringLiteral("Dumplings"), PublishedFolder, {Ing(CalcTest::Flour, QStringLiteral("100 g"))});
    // A failure needs reportErrors on and the IDE flag off. Unlike developer mode with a question
    // code, the IDE case goes on without showing a box.
    struct Case {
        const char *name;
        bool reportErrors;
        bool ide;
        bool failed;
        int boxes;
    } cases[] = {
        {"a publication", true, false, true, 1},
        {"the cache build ignores it", false, false, false, 0},
        {"in the IDE the run goes on", true, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GlobalX::ClearRecordedMessages();
        DebugMod::IdeMode = c.ide;
        Built b = Compile(QStringLiteral("5000"), false, true, c.reportErrors);
        EXPECT_EQ(b.failed, c.failed);
        // This has to be an ASSERT, because front() below needs a box to be there.
        ASSERT_EQ(Boxes().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(Boxes().front(), QStringLiteral("Unable to analyse 'Circular stew' in folder 'Published'. "
                                                      "Error: 19 You will need to fix this error before publishing "
                                                      "again."));
        }
        // Positions count from zero, so 1 is the second food: Dumplings is there whenever the
        // stew's error did not stop the build.
        EXPECT_EQ(b.writer->FoodNames(1).isEmpty(), c.failed);
    }
}

} // namespace
} // namespace PublishBuildTest
