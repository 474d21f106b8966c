// A source folder holding one id on two or more rows (a damaged database) is
// copied without those rows, and a warning names them: by their one name, by
// both names, or by the count and the id, with "Duplicate records detected" as
// its details. The rest of the folder still arrives.
#include "DocumentCopyFixture.h"

namespace ids_twice_in_one_folder_are_refused_naming_the_documents {

using dcopy::CopyTest;

struct Duplicates {
    const char *name;
    QStringList names;  // the rows of id 500
    QString mainText;
};

class DuplicateIds : public CopyTest, public ::testing::WithParamInterface<Duplicates> {};

TEST_P(DuplicateIds, AreRefusedWithTheWarningAndNoneIsCopied)
{
    SourceRaw(QStringLiteral("DROP INDEX \"Documents$PrimaryKey\""));
    for (const QString &name : GetParam().names)
        SourceDoc(500, kFruit, name);
    SourceDoc(501, kFruit, QStringLiteral("Pears"));
    Source(QStringLiteral("INSERT INTO DocMeasures (ID, Measure, EPWeight) VALUES (500, 'each', 120)"));

    const auto o = Import({kFruit});

    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    QString main, detail;
    GlobalX::SplitAtFirst(boxes_.shown[0].text, QStringLiteral("\r\n\r\n"), main, detail);
    // Of one name in two spellings, either may be shown.
    EXPECT_EQ(SessionTest::Boxes::Flat(main).compare(GetParam().mainText, Qt::CaseInsensitive), 0)
        << main.toStdString();
    EXPECT_EQ(SessionTest::Boxes::Flat(detail), QStringLiteral("Duplicate records detected"));
    EXPECT_FALSE(o.ids.Contains(500));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE ID=500")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM DocMeasures")), 0);
    EXPECT_EQ(DocColumn(501, QStringLiteral("Name")), QStringLiteral("Pears"));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, DuplicateIds,
    ::testing::Values(
        Duplicates{"TwoNames", {QStringLiteral("B"), QStringLiteral("A")}, QStringLiteral("Unable to import documents: A, B")},
        Duplicates{"OneNameInTwoCases",
                   {QStringLiteral("Apple"), QStringLiteral("APPLE")},
                   QStringLiteral("Unable to import document APPLE")},
        Duplicates{"ThreeRows",
                   {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                   QStringLiteral("Unable to import 3 documents where id=500")}),
    [](const ::testing::TestParamInfo<Duplicates> &info) { return std::string(info.param.name); });

// A document in two chosen folders (ids are unique per database, so only a
// damaged source has one) is copied once, without a second warning.
TEST_F(CopyTest, AnIdInTwoChosenFoldersIsCopiedOnceWithoutAWarning)
{
    SourceRaw(QStringLiteral("DROP INDEX \"Documents$PrimaryKey\""));
    SourceDoc(500, kFruit, QStringLiteral("Apples"));
    SourceDoc(500, kDrinks, QStringLiteral("Apples"));

    const auto o = Import({kFruit, kDrinks});

    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    EXPECT_EQ(o.ids.Value(500), 500);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Documents WHERE Name='Apples'")), 1);
}

} // namespace ids_twice_in_one_folder_are_refused_naming_the_documents
