// An older program's document file opens as a new, unsaved document of the open
// database, based on the template its extension names: the file's name, no id,
// the template's id, marked as read from a file. An unknown extension or a
// missing template is shown and opens nothing; a damaged file is an error and
// never a success.
#include "DocumentDatabase.h"
#include "LegacyDocumentFixtures.h"

#include "session/ProgramDatabaseBuilder.h"

#include <QFile>

using namespace DocumentTest;

namespace {

// Ids of the two template rows; the tests compare them with the document's BasedOnTemplateID.
constexpr int32_t kFoodRecord = 501;
constexpr int32_t kRecipe = 502;

class OlderDocumentFileOpens : public OnBothEngines {
protected:
    // "Recipe" gets id 502 and type 1, and whatever else is passed gets id 501 and type 2, so one
    // call can take only one name besides "Recipe". The names go into the SQL text between quotes
    // and must not contain a quote themselves.
    void AddTemplates(const QStringList &names)
    {
        const int32_t folder = session().TemplatesFolderID();
        for (const QString &name : names)
            database.Execute(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType) "
                                            "VALUES (%1, %2, 0, '%3', %4)")
                                 .arg(name == "Recipe" ? kRecipe : kFoodRecord)
                                 .arg(folder)
                                 .arg(name)
                                 .arg(name == "Recipe" ? 1 : 2));
    }

    // The QFile is closed when it goes out of scope on return, so the bytes are written out before
    // the caller opens the path.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = database.Folder().Path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

} // namespace

TEST_P(OlderDocumentFileOpens, AsANewDocumentBasedOnTheTemplateOfItsExtension)
{
    AddTemplates({"Food Record", "Recipe"});
    // The same bytes serve each case, so any difference in the template comes from the extension
    // alone.
    const QByteArray fixture = LegacyFixture::Build(LegacyFixture::OfVersion(8)).bytes;
    // The extension is matched without regard to case, and only the part after the last dot is
    // taken off the name: "bar.v2.Cxf" becomes "bar.v2" and is based on Recipe, as a .cxr file is.
    struct Case {
        const char *file;
        bool isnew;
        int32_t templateId;
        const char *name;
    } cases[] = {
        {"Week one.cxd", true, kFoodRecord, "Week one"},
        {"Cake.CXR", false, kRecipe, "Cake"},
        {"bar.v2.Cxf", true, kRecipe, "bar.v2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = WriteFile(QString::fromUtf8(c.file), fixture);
        auto doc = database.NewDocument();
        bool success = false;
        doc->OpenFile(path, c.isnew, success);
        EXPECT_TRUE(success);
        EXPECT_EQ(doc->DocName(), c.name);
        EXPECT_EQ(doc->docid(), -1);
        EXPECT_EQ(doc->FilePath(), path);
        // The flag is the one passed in, independent of the id: "Cake.CXR" is not new and still
        // has no id of its own.
        EXPECT_EQ(doc->isnew(), c.isnew);
        EXPECT_TRUE(doc->IsFile());
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->DataProperty("BasedOnTemplateID").ToInt32(), c.templateId);
        // The accented letters show that text from the file is decoded properly and not just
        // copied as ASCII.
        EXPECT_EQ(doc->DataProperty("NOTES").ToString(), QStringLiteral("Serve cold \u00e9t\u00e9"));
        EXPECT_EQ(doc->DataProperty("Foods").Array().UBound(), 3);
    }
    EXPECT_EQ(database.Boxes().shown.size(), 0u) << database.Boxes().All().toStdString();
}

TEST_P(OlderDocumentFileOpens, NothingOpensWithoutAKnownExtensionAndItsTemplate)
{
    // Only Recipe exists, so the .CXD file has a known extension and fails at the later step, the
    // search for Food Record.
    AddTemplates({"Recipe"});
    const QByteArray fixture = LegacyFixture::Build(LegacyFixture::OfVersion(6)).bytes;
    // A file without a dot counts as having an empty extension, hence the empty brackets in the
    // message for "plain".
    struct Case {
        const char *file;
        const char *shown;
    } cases[] = {
        {"notes.txt", "Cannot open document with this extension (txt)."},
        {"plain", "Cannot open document with this extension ()."},
        {"Week one.CXD", "The template Food Record does not exist but is required to open this document."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        auto doc = database.NewDocument();
        doc->setDocName(QStringLiteral("Before"));
        doc->setDataProperty("Notes", QStringLiteral("old"));
        // Starts as true so that the check below proves OpenFile itself sets it to false.
        bool success = true;
        doc->OpenFile(WriteFile(QString::fromUtf8(c.file), fixture), true, success);
        EXPECT_FALSE(success);
        EXPECT_EQ(database.Boxes().Count(QString::fromUtf8(c.shown)), 1) << database.Boxes().All().toStdString();
        // The Notes value set above is gone while the name set beside it stays: a refused open
        // empties the property store but not the name.
        EXPECT_EQ(doc->Store().Count(), 0);
        EXPECT_EQ(doc->DocName(), "Before");
        EXPECT_FALSE(doc->IsFile());
    }
}

// Element 1 of the file's rows stands where the grid keeps its header: the rows
// after it are the document's food rows, numbered from 2.
TEST_P(OlderDocumentFileOpens, SavedUnderANameItsFoodRowsAreTheFilesRowsAfterTheFirst)
{
    AddTemplates({"Recipe"});
    LegacyFixture::Spec spec = LegacyFixture::OfVersion(6);
    // The fields are separated by tabs and counted from 0: day is 5, meal 6, food 10, quantity 11,
    // unit 12 and the remark 14. The Pear row leaves day and meal empty on purpose.
    spec.rows = QStringList{
        QStringLiteral("header slot"),
        QStringLiteral("\t\t\t\t\tMon\tBreakfast\t\t\t\tApple\t100\tg\t\tcrisp"),
        QStringLiteral("\t\t\t\t\t\t\t\t\t\tPear\t2\tcup\t\t"),
        QStringLiteral("\t\t\t\t\tTue\tLunch\t\t\t\tBread\t1\tslice\t\t"),
    };
    auto doc = database.NewDocument();
    bool success = false;
    doc->OpenFile(WriteFile(QStringLiteral("Lunch box.cxr"), LegacyFixture::Build(spec).bytes), true, success);
    ASSERT_TRUE(success);
    // The importer names the document and places it in a folder before saving it.
    doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
    doc->SaveAs(QStringLiteral("Lunch box"), ProgramDatabase::MyDocumentsFolderId, success);
    ASSERT_TRUE(success) << database.Boxes().All().toStdString();
    EXPECT_FALSE(doc->IsFile());
    // The id goes into the queries below, so the test stops here if the save gave none.
    ASSERT_GT(doc->docid(), 0);

    // Ordered by SeqNo, so the columns read one at a time line up: the second entry of each list
    // belongs to Pear.
    const QString rows = QStringLiteral("SELECT * FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(doc->docid());
    EXPECT_EQ(database.Column(rows, "SeqNo"), (QStringList{"2", "3", "4"}));
    EXPECT_EQ(database.Column(rows, "FoodName"), (QStringList{"Apple", "Pear", "Bread"}));
    // Quantity and unit are two fields in the file and one column in the table: "100" and "g" are
    // stored as "100g".
    EXPECT_EQ(database.Column(rows, "Qty"), (QStringList{"100g", "2cup", "1slice"}));
    // Pear has no day or meal of its own and is stored with those of the row above it, Mon and
    // Breakfast, until the Bread row brings new ones.
    EXPECT_EQ(database.Column(rows, "Day"), (QStringList{"Mon", "Mon", "Tue"}));
    EXPECT_EQ(database.Column(rows, "Meal"), (QStringList{"Breakfast", "Breakfast", "Lunch"}));
    EXPECT_EQ(database.Column(QStringLiteral("SELECT BasedOnTemplateID FROM Documents WHERE Name='Lunch box'"),
                              "BasedOnTemplateID"),
              QStringList{QString::number(kRecipe)});

    // A food section that was not read leaves the saved document without rows.
    spec.foodVersion = 4;
    // The spec still holds the same rows, so finding none after the save is due to the changed
    // section version alone. The open itself still succeeds.
    auto unread = database.NewDocument();
    unread->OpenFile(WriteFile(QStringLiteral("Unread.cxr"), LegacyFixture::Build(spec).bytes), true, success);
    ASSERT_TRUE(success);
    unread->setFolderID(ProgramDatabase::MyDocumentsFolderId);
    unread->SaveAs(QStringLiteral("Unread"), ProgramDatabase::MyDocumentsFolderId, success);
    ASSERT_TRUE(success) << database.Boxes().All().toStdString();
    // Count(*) returns a row even when nothing matches, so the expected result is the text "0" and
    // not an empty list.
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Count(*) AS N FROM DocFoods WHERE Id=%1").arg(unread->docid()), "N"),
              QStringList{"0"});
}

TEST_P(OlderDocumentFileOpens, ADamagedFileIsAnErrorNeverASuccess)
{
    AddTemplates({"Recipe"});
    // Three bytes are missing at the very end, so most of the file reads well before the damage
    // shows.
    const QByteArray whole = LegacyFixture::Build(LegacyFixture::OfVersion(7)).bytes;
    auto doc = database.NewDocument();
    bool success = true;
    try {
        doc->OpenFile(WriteFile(QStringLiteral("Cut.cxr"), whole.left(whole.size() - 3)), true, success);
        ADD_FAILURE() << "opened";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), 10102);
        EXPECT_EQ(e.Source(), "Cibolux.Document");
    }
    // The flag was true before the call, so OpenFile must have cleared it before the error left
    // it.
    EXPECT_FALSE(success);
    EXPECT_FALSE(doc->IsFile());
}

INSTANTIATE_TEST_SUITE_P(Engines, OlderDocumentFileOpens, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         EngineParamName);
