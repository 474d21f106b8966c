// The routines the imports share: random document ids that stay in range and
// do not repeat when drawn in a tight loop, food names tidied as the tables
// need, a template found by name, and a field copied between rows.
#include "ShippedTemplateCopy.h"
#include "../../session/SessionTestSupport.h"

#include "data/access/MyField.h"
#include "exchange/import/ImportRoutines.h"

#include <QSet>

namespace import_routines {

TEST(RandomDocID, StaysInRangeAndTenThousandDrawsInATightLoopHardlyRepeat)
{
    // The set keeps one copy of each id, so its size after the loop is the number of different ids
    // drawn.
    QSet<int32_t> ids;
    for (int i = 0; i < 10000; ++i) {
        const int32_t id = ImportRoutines::RandomDocID();
        ASSERT_GE(id, 1);
        // The upper bound lies six below the largest int32_t, 2147483647, so a caller can count a
        // little past a drawn id without overflowing.
        ASSERT_LE(id, 2147483641);
        ids.insert(id);
    }
    // Random draws may repeat by chance, so up to five repeats pass. With 10000 draws from about
    // 2.1 billion ids, far less than one repeat is expected, while a generator seeded anew from
    // the clock on each call would repeat in bulk and fail here.
    EXPECT_GE(ids.size(), 9995);
    // The argument is the lowest number allowed. So close to the top of int32_t, a sum that
    // overflowed would turn negative and fail the first check.
    for (int i = 0; i < 1000; ++i) {
        const int32_t n = ImportRoutines::RandomNumber(2000000000);
        ASSERT_GE(n, 2000000000);
        ASSERT_LE(n, 2147483647);
    }
}

TEST(CxName, TidiesAFoodNameAsTheTablesWriteIt)
{
    // Outer blanks go, one blank after a comma goes, and the first letter alone stays large. Of
    // two blanks after a comma one remains, so "  Cheese,  blue  " becomes "Cheese, blue".
    const struct {
        const char *in, *out;
    } cases[] = {
        {"BUTTER, SALTED", "Butter,salted"},
        {" , ", ","},
        {"", ""},
        {"a, b, c", "A,b,c"},
        {"  Cheese,  blue  ", "Cheese, blue"},
        {"MILK,WHOLE", "Milk,whole"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImportRoutines::CxName(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
    // ProperCase changes its argument in place. The first character here is a blank, so no letter
    // is raised and "mIXED" becomes "mixed".
    QString text = QStringLiteral(" mIXED, case ");
    ImportRoutines::ProperCase(text);
    EXPECT_EQ(text.toStdString(), " mixed, case ") << "nothing trimmed, no comma rule";
}

class OnTheShippedTemplate : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs and closes the session.
    void SetUp() override
    {
        path_ = ImportTest::CopyOfShippedTemplate(folder_);
        session_.OpenDB2(path_);
        ASSERT_FALSE(session_.iserror()) << boxes_.All().toStdString();
    }
    void TearDown() override { session_.CloseDB(); }

    // Members are destroyed in reverse order, so the session goes before the folder that was
    // handed to the template copy.
    SessionTest::Boxes boxes_;
    SessionTest::Folder folder_;
    QString path_;
    DBClass session_;
};

TEST_F(OnTheShippedTemplate, ATemplateIsFoundByNameInTheTemplatesFolderOnly)
{
    const int32_t food = ImportRoutines::TemplateDocID(session_, QStringLiteral("Food"));
    EXPECT_GT(food, 0);
    EXPECT_EQ(session_.DocFolderID(food), session_.TemplatesFolderID());
    EXPECT_EQ(ImportRoutines::TemplateDocID(session_, QStringLiteral("food")), food) << "names compare ignoring case";
    EXPECT_EQ(ImportRoutines::TemplateDocID(session_, QStringLiteral("No such template")), -1);
}

TEST_F(OnTheShippedTemplate, AFieldIsCopiedBetweenRowsAndOneTheSourceLacksBecomesNull)
{
    const int32_t food = ImportRoutines::TemplateDocID(session_, QStringLiteral("Food"));
    // The source selects ID and Name but not Description, which makes Description the field it
    // lacks. The target is the same row with its whole set of columns.
    auto source = session_.OpenRecordset(QStringLiteral("SELECT ID, Name FROM Documents WHERE ID=") + QString::number(food), 0);
    auto target = session_.OpenRecordset(QStringLiteral("SELECT * FROM Documents WHERE ID=") + QString::number(food), 0);
    ASSERT_FALSE(source->EOF_());
    // The row must be in edit before its fields can be set. No update follows, so the values
    // checked below are those of the pending edit.
    target->Edit();
    target->Fields()->Item(Variant(QStringLiteral("Name")))->setValue(Variant(QStringLiteral("changed")));
    // Description gets a text first, so that the null found later can come only from the copy.
    target->Fields()->Item(Variant(QStringLiteral("Description")))->setValue(Variant(QStringLiteral("some text")));
    ImportRoutines::CopyFieldValue(*target, *source, QStringLiteral("Name"));
    ImportRoutines::CopyFieldValue(*target, *source, QStringLiteral("Description"));
    EXPECT_EQ(target->FValue(QStringLiteral("Name")).ToString().toStdString(), "Food");
    EXPECT_TRUE(target->FValue(QStringLiteral("Description")).IsNull());
    source->CloseRS();
    target->CloseRS();
}

} // namespace import_routines
