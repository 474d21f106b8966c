// Every food of a NUTTAB table becomes a document of the folder "Foods" whose
// id its food code gives, based on the template "Food", with the source's
// description, derivation, scientific name and sampling in its description; the
// source's folders come in under their own ids, and a second import updates the
// same documents in place. Without the templates or the folder the run stops
// before it writes, naming what is missing.
#include "NuttabImportFixture.h"

namespace nuttab_import {

TEST(NuttabFoodCodes, GiveTheirDocumentIdsAndAnotherShapeIsRefused)
{
    const struct {
        const char *code;
        int32_t id; // 0: refused
    } cases[] = {
        {"01A10010", 16510010},  {"01a10010", 16510010}, {"13Z00001", 139000001}, {"99Z99999", 999099999},
        {"00000000", 4800000},   {"20910203", 205710203}, {"1A10010", 0},       {"01A100100", 0},
        {"01-10010", 0},         {"0XA10010", 0},         {"01A1001X", 0},       {"", 0},
        {"01É10010", 0},
    };
    for (const auto &c : cases) {
        const QString code = QString::fromUtf8(c.code);
        if (c.id == 0) {
            try {
                PellagoImport::getDocIdFromCOFACode(code);
                ADD_FAILURE() << c.code << " was taken";
            } catch (const CxError &e) {
                EXPECT_TRUE(e.Description().contains(QLatin1Char('"') + code + QLatin1Char('"'))) << c.code;
            }
        } else {
            EXPECT_EQ(PellagoImport::getDocIdFromCOFACode(code), c.id) << c.code;
        }
    }
}

TEST_F(NuttabImportTest, NuttabFoodsBecomeDocumentsOfTheFoldersFoodsBasedOnTheTemplateFood)
{
    NuttabSource::Tables tables;
    tables.foods = {
        {"01A10010", "BUTTER, SALTED", "Dairy spread made from cream", "Analysed", "Bos taurus", "Retail, 2006"},
        {"02b20020", "  apple , raw  ", nullptr, "Borrowed", nullptr, "Retail"},
        {"13R00001", "cake, apple", "Baked", nullptr, nullptr, nullptr},
    };
    tables.folders = {{901, "Dairy"}, {902, "Fruit"}};
    RunImport<PellagoImport>(tables);
    EXPECT_EQ(boxes_.All().toStdString(), "Finished importing from Nuttab Sample.");

    const QString crlf = QStringLiteral("\r\n");
    const struct {
        int32_t id;
        const char *name, *sourceId;
        QString description;
    } cases[] = {
        {16510010, "Butter,salted", "01A10010",
         "Dairy spread made from cream" + crlf + crlf + "Derivation: Analysed" + crlf + "Scientific Name: Bos taurus" +
             crlf + "Sampling: Retail, 2006"},
        // An empty column adds nothing after its label, and an empty
        // description leaves the text beginning with the two line breaks.
        {26620020, "Apple ,raw", "02b20020",
         crlf + crlf + "Derivation: Borrowed" + crlf + "Scientific Name: " + crlf + "Sampling: Retail"},
        {138200001, "Cake,apple", "13R00001",
         "Baked" + crlf + crlf + "Derivation: " + crlf + "Scientific Name: " + crlf + "Sampling: "},
    };
    for (const auto &c : cases) {
        const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(c.id);
        auto field = [&](const char *name) { return Column(row, QString::fromLatin1(name)).join(u'|').toStdString(); };
        EXPECT_EQ(field("Name"), c.name) << c.id;
        EXPECT_EQ(field("SourceID"), c.sourceId) << c.id;
        EXPECT_EQ(field("Description"), c.description.toStdString()) << c.id;
        EXPECT_EQ(field("FolderId"), std::to_string(FoodsFolder())) << c.id;
        EXPECT_EQ(field("BasedOnTemplateID"), std::to_string(Template("Food"))) << c.id;
        EXPECT_EQ(field("Icon"), "2") << c.id;
        EXPECT_EQ(field("DocType"), "1") << c.id;
        EXPECT_EQ(field("YieldType"), "Percent") << c.id;
        EXPECT_EQ(field("ServeType"), "NumServes") << c.id;
        for (const char *empty : {"VolumeML", "VolumeG", "yieldvalue", "ServeValue", "CObj"})
            EXPECT_EQ(field(empty), "<null>") << c.id << " " << empty;
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE FolderId=%1").arg(FoodsFolder())), 3)
        << "every food in \"Foods\", whatever folders the source holds";
}

TEST_F(NuttabImportTest, NuttabFoodsWithNamesAndDescriptionsLongerThanTheirColumnsAreKeptCut)
{
    const QByteArray name = QByteArray("PIE, ") + QByteArray(150, 'X');
    const QByteArray description = QByteArray(300, 'd');
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", name.constData(), description.constData(), "Analysed"}};
    auto run = RunImport<PellagoImport>(tables);
    EXPECT_TRUE(run->Finished()) << boxes_.All().toStdString();
    const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(kButter);
    EXPECT_EQ(Column(row, QStringLiteral("Name")).value(0).toStdString(), "Pie," + std::string(96, 'x'));
    EXPECT_EQ(Column(row, QStringLiteral("Description")).value(0).toStdString(), std::string(255, 'd'));
}

TEST_F(NuttabImportTest, NuttabFoldersComeInUnderTheirOwnIdsAndAnOpenFolderWithTheIdIsRenamed)
{
    const QStringList before = Column(QStringLiteral("SELECT ID, Name FROM Folders ORDER BY ID"), QStringLiteral("Name"));
    NuttabSource::Tables tables;
    // 5 is the template's "Recipes".
    tables.folders = {{5, "Mixed dishes"}, {901, "Dairy"}, {902, "Fruit"}};
    RunImport<PellagoImport>(tables);
    const QString byId = QStringLiteral("SELECT Name FROM Folders WHERE ID=%1");
    EXPECT_EQ(Column(byId.arg(5), QStringLiteral("Name")), QStringList{QStringLiteral("Mixed dishes")});
    EXPECT_EQ(Column(byId.arg(901), QStringLiteral("Name")), QStringList{QStringLiteral("Dairy")});
    EXPECT_EQ(Column(byId.arg(902), QStringLiteral("Name")), QStringList{QStringLiteral("Fruit")});
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Folders")), before.size() + 2);
    EXPECT_EQ(Column(byId.arg(6), QStringLiteral("Name")), QStringList{QStringLiteral("Foods")}) << "others left alone";
    EXPECT_TRUE(notices_.isEmpty()) << notices_.join(u';').toStdString();
}

TEST_F(NuttabImportTest, NuttabImportedASecondTimeUpdatesTheSameDocumentsInPlace)
{
    NuttabSource::Tables tables;
    tables.foods = {{"01A10010", "BUTTER, SALTED", "Spread"}, {"02B20020", "APPLE, RAW", "Fruit"}};
    tables.values = {{"01A10010", "PROT", "0.85"}, {"02B20020", "PROT", "0.3"}};
    tables.factors = {{"PROT", Variant(1.0)}};
    RunImport<PellagoImport>(tables);
    session_.ExecuteSQL(QStringLiteral("UPDATE Documents SET method='Keep cold', Name='Old name' WHERE ID=16510010"));
    const int documents = Count(QStringLiteral("SELECT Count(*) AS N FROM Documents"));

    tables.foods[0].description = "Spread, salted";
    RunImport<PellagoImport>(tables);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents")), documents);
    const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=16510010");
    EXPECT_EQ(Column(row, QStringLiteral("method")), QStringList{QStringLiteral("Keep cold")})
        << "a column the import does not set keeps its value";
    EXPECT_EQ(Column(row, QStringLiteral("Name")), QStringList{QStringLiteral("Butter,salted")});
    EXPECT_TRUE(Column(row, QStringLiteral("Description")).value(0).startsWith(QStringLiteral("Spread, salted\r\n")));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM DocNutrients")), 2) << "values rebuilt, not doubled";
}

// A run that stops leaves nothing: also the folders of a first step that had
// finished before the second found its folder missing.
TEST_F(NuttabImportTest, NuttabRunWithoutItsTemplatesOrFolderStopsAndLeavesNothingAndSaysWhatIsMissing)
{
    const struct {
        const char *name;
        const char *removal;
        const char *label;
        const char *message;
    } cases[] = {
        {"no Food", "DELETE FROM Documents WHERE Name='Food'", "Creating folders",
         "The templates folder holds no template \"Food\"."},
        {"no Recipe", "DELETE FROM Documents WHERE Name='Recipe'", "Creating folders",
         "The templates folder holds no template \"Recipe\"."},
        {"no Foods", "DELETE FROM Folders WHERE Name='Foods'", "Importing documents",
         "The database has no folder \"Foods\", into which the foods are imported."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        session_.ExecuteSQL(QString::fromUtf8(c.removal));
        NuttabSource::Tables tables;
        tables.foods = {{"01A10010", "BUTTER"}};
        tables.folders = {{901, "Dairy"}};
        const int documents = Count(QStringLiteral("SELECT Count(*) AS N FROM Documents"));
        auto run = RunImport<PellagoImport>(tables);
        EXPECT_TRUE(run->Failed());
        EXPECT_EQ(boxes_.All().toStdString(), (QStringLiteral("Unable to finish \"") + QString::fromUtf8(c.label) +
                                               QStringLiteral("\". ") + QString::fromUtf8(c.message))
                                                  .toStdString());
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Documents")), documents);
        EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) AS N FROM Folders WHERE ID=901")), 0);
    }
}

} // namespace nuttab_import
