// The program names itself after the variant it was started as.
#include "CommonTestSupport.h"

#include "common/ProductIdentity.h"

#include <cstdlib>

using namespace GlobalX;

TEST(ProductIdentity, TitlesFollowTheProgramName)
{
    // The override wins over the name: "cx" alone gives id 4, "cx" with "mv" gives 1. A name that
    // fits neither variant gives id 0 and an empty title.
    struct Case {
        QString name, override;
        int id;
        QString title;
    } cases[] = {
        {"cibolux", "", 4, "Cibolux"}, {"CX", "", 4, "Cibolux"}, {"mv", "", 1, "Menuvo"},
        {"Menuvo", "", 1, "Menuvo"},   {"cx", "mv", 1, "Menuvo"}, {"other", "", 0, ""},
    };
    for (const Case &c : cases) {
        CommonTest::RunAs as(c.name, c.override);
        EXPECT_EQ(MainModule::ProductId(), c.id) << c.name.toStdString();
        EXPECT_EQ(ProductTitle(), c.title);
        EXPECT_EQ(MainModule::IsCibolux(), c.id == 4);
        EXPECT_EQ(MainModule::IsMenuvo(), c.id == 1);
    }
    CommonTest::RunAs overridden("cx", "mv");
    EXPECT_EQ(ExeName(), "mv");
    EXPECT_EQ(ProductFullName(), "Menuvo 2009");
    // Built while the first RunAs still lives; the newer one decides until the scope ends.
    CommonTest::RunAs unknown("other");
    EXPECT_TRUE(ProductTitleById().IsEmpty());
}

TEST(ProductIdentity, VersionTextPadsMinorAndRevision)
{
    // The revision is filled to two digits, 5 to "05", and 123 stays whole. The minor number
    // stands as given in these rows: 0, 1 and 12.
    EXPECT_EQ(VersionText(), "6.0.2562");
    EXPECT_EQ(VersionText(6, 0, 5), "6.0.05");
    EXPECT_EQ(VersionText(6, 12, 123), "6.12.123");
    EXPECT_EQ(VersionText(6, 1, 7), "6.1.07");
    EXPECT_EQ(ProductYearText(), "2009");
}

TEST(ProductIdentity, ProductNameIsReplacedOnlyForMenuvo)
{
    // Without a RunAs the tests run as Cibolux, so the text comes back unchanged.
    EXPECT_EQ(SubstituteProductName("Cibolux and Menuvo"), "Cibolux and Menuvo");
    CommonTest::RunAs menuvo("mv");
    EXPECT_EQ(SubstituteProductName("CIBOLUX, cibolux and Cibolux"), "Menuvo, Menuvo and Menuvo");
    EXPECT_EQ(SubstituteProductName("nothing to do"), "nothing to do");
}

TEST(ProductIdentity, AFolderOfTheProductsNameInAQuotedPathStaysAsOnDisk)
{
    CommonTest::RunAs menuvo("mv");
    // A name that is part of a path must stay, or the message would point to a folder that does
    // not exist. The first row holds both cases: the opening word becomes "Menuvo", the folder
    // after "Ombrix Software/" keeps its name.
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"Cibolux cannot open nutrient data file:\r\n/home/ann/Ombrix Software/Cibolux/Nutrients.MDB",
         "Menuvo cannot open nutrient data file:\r\n/home/ann/Ombrix Software/Cibolux/Nutrients.MDB"},
        {"C:\\Program Files\\Cibolux\\Data missing", "C:\\Program Files\\Cibolux\\Data missing"},
        {"/tmp/cibolux-tests.x1/Default.CXB", "/tmp/cibolux-tests.x1/Default.CXB"},
        {"Open in Cibolux, then close Cibolux.", "Open in Menuvo, then close Menuvo."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubstituteProductName(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
}

TEST(ProductIdentity, TitleGoesIntoTheEnvironment)
{
    SetAppTitleEnvironment("Menuvo");
    EXPECT_EQ(qEnvironmentVariable("APPTITLE"), "Menuvo");
}
