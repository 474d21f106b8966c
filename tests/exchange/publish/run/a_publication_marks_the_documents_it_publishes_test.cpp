// A publication marks every food or recipe document outside the templates and
// deleted items that lies in a published folder or was published before: its
// published mark set, its changed-since mark cleared, the revision noted. The
// marking goes by the document's own type, not its template's.
#include "PublishRunFixture.h"

#include <QRegularExpression>

namespace PublishRunTest {
namespace {

// Each case adds one document to the fixture's database, publishes as revision 3 and reads the
// document's marks back by SQL. The cases vary the folder, the template, the document's type and
// whether it was published before. The expected outcome is a single flag, from which the test
// works out what the three columns must hold.
struct MarkCase {
    const char *what;
    int32_t folder;
    int32_t basedOn;
    int docType;
    bool publishedBefore;
    bool marked;
};

class PublishRunMarking : public Fixture, public ::testing::WithParamInterface<MarkCase> {
protected:
    static constexpr int32_t kDoc = 5001;

    // The changed-since mark starts as TRUE in every case, so that a cleared mark can be told from
    // one that was never set. The insert leaves LastPublishRevisionNo out, so a number found there
    // later comes from the publication.
    void AddDocument(const MarkCase &c)
    {
        session_.ExecuteSQL(
            QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType, IsPublished, "
                           "IsIncrementalPublish) VALUES (%1, %2, %3, 'Scones', %4, %5, TRUE)")
                .arg(kDoc)
                .arg(c.folder)
                .arg(c.basedOn)
                .arg(c.docType)
                .arg(c.publishedBefore ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    }
    // The column name goes into the SQL text as it stands, so it has to be a plain column name.
    Variant Column(const QString &column)
    {
        return session_.DB()->LookupValue(QStringLiteral("SELECT ") + column +
                                              QStringLiteral(" FROM Documents WHERE ID=") + QString::number(kDoc),
                                          {});
    }
};

TEST_P(PublishRunMarking, MarksByFolderPastPublicationAndTheDocumentsType)
{
    const MarkCase c = GetParam();
    AddDocument(c);
    ASSERT_TRUE(Publish(Choices(QStringLiteral("4242"), QStringLiteral("3")))) << boxes_.All().toStdString();

    // A document that is passed over keeps the published mark it had: the recipe among the deleted
    // items was published before, is not marked now, and still reads true.
    EXPECT_EQ(Column(QStringLiteral("IsPublished")).ToBool(), c.marked || c.publishedBefore);
    EXPECT_EQ(Column(QStringLiteral("IsIncrementalPublish")).ToBool(), !c.marked);
    const Variant revision = Column(QStringLiteral("LastPublishRevisionNo"));
    if (c.marked) {
        EXPECT_EQ(revision.ToInt32(), 3);
    } else {
        // Null also for documents published before: the run does not note its revision on a
        // document it passes over.
        EXPECT_TRUE(revision.IsNull());
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByDocument, PublishRunMarking,
    ::testing::Values(MarkCase{"a recipe in a published folder", Fixture::kRecipesFolder, Fixture::kRecipeTemplate, 1, false, true},
                      MarkCase{"a recipe in an unpublished folder", Fixture::kFoodsFolder, Fixture::kRecipeTemplate, 1, false, false},
                      MarkCase{"a recipe published before, its folder no longer", Fixture::kFoodsFolder, Fixture::kRecipeTemplate, 1,
                               true, true},
                      // Marked although the build, which goes by the template's type, leaves it out.
                      MarkCase{"a food product on a food record template", Fixture::kRecipesFolder, Fixture::kFoodRecordTemplate, 1,
                               false, true},
                      MarkCase{"a food record on a recipe template", Fixture::kRecipesFolder, Fixture::kRecipeTemplate, 2, false,
                               false},
                      MarkCase{"a recipe among the deleted items", Fixture::kDeletedItemsFolder, Fixture::kRecipeTemplate, 1, true,
                               false},
                      MarkCase{"a recipe among the templates", Fixture::kTemplatesFolder, Fixture::kRecipeTemplate, 1, true, false}),
    [](const ::testing::TestParamInfo<MarkCase> &info) {
        // Test names cannot hold spaces or punctuation, so each such character becomes an
        // underscore: "published before, its folder" gives published_before__its_folder. Two
        // descriptions that differ in punctuation alone would get the same name and clash.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });


} // namespace
} // namespace PublishRunTest
