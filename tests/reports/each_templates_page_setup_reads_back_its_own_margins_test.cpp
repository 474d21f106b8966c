// The main window has one report control for every document it shows, so one
// print surface: a template's page setup reads back its own margins, paper and
// orientation, and a template with none stored the page a new surface starts
// with, never what the page setup or the report of another template left on the
// surface.
#include "ReportCoreFixture.h"

#include <QPageLayout>
#include <QPrinter>

using namespace ReportTest;

namespace {

constexpr int32_t kRecipeTemplate = 12345;
constexpr int32_t kFoodRecordTemplate = 777;
constexpr int32_t kStartingMargin = 1080; // a new surface's, in twips
constexpr int32_t kFortyMillimetres = 2268;

// The margins the page setup dialog opened with, in whole twips.
struct ShownPage {
    int32_t left = -1, top = -1, right = -1, bottom = -1;
    int32_t orientation = -1;
};

int32_t twips(double millimetres)
{
    return int32_t(std::lround(millimetres * 1440 / 25.4));
}

} // namespace

class EachTemplatesPageSetup : public ReportCoreTest {
protected:
    // Page Setup opened on the core's document and left with Cancel: what it
    // showed.
    ShownPage OpenPageSetup()
    {
        ShownPage shown;
        catalogue_->pageSetupAnswer = false;
        catalogue_->onPageSetup = [&shown](QPrinter &printer) {
            const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
            shown = {twips(m.left()), twips(m.top()), twips(m.right()), twips(m.bottom()),
                     printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0};
        };
        core_.ShowPageSetupDlg();
        return shown;
    }
    QString storedFor(int32_t templateId, const char *key)
    {
        return stored(QStringLiteral("Printing\\%1").arg(templateId), QString::fromLatin1(key));
    }
};

TEST_F(EachTemplatesPageSetup, AFoodRecordDoesNotShowTheMarginsARecipeWasGiven)
{
    // The recipe's page: 40 mm all round, landscape; then its report drawn.
    catalogue_->onPageSetup = [](QPrinter &printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(40, 40, 40, 40), QPageLayout::Millimeter);
    };
    core_.ShowPageSetupDlg();
    ASSERT_EQ(storedFor(kRecipeTemplate, "MarginLeft"), QString::number(kFortyMillimetres));
    core_.BuildReport(false, QString(), 0);

    // The same control, now on a food record.
    editor_.SetDocument(kFoodRecordTemplate);
    const ShownPage record = OpenPageSetup();
    EXPECT_EQ(record.left, kStartingMargin);
    EXPECT_EQ(record.top, kStartingMargin);
    EXPECT_EQ(record.right, kStartingMargin);
    EXPECT_EQ(record.bottom, kStartingMargin) << "not the report's own bottom margin either";
    EXPECT_EQ(record.orientation, 0);
    for (const char *key : {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"})
        EXPECT_EQ(storedFor(kFoodRecordTemplate, key), QString::number(kStartingMargin)) << key;
    EXPECT_EQ(storedFor(kFoodRecordTemplate, "Orientation"), QStringLiteral("0"));

    // Back on the recipe, its own page again.
    editor_.SetDocument(kRecipeTemplate);
    const ShownPage recipe = OpenPageSetup();
    EXPECT_EQ(recipe.left, kFortyMillimetres);
    EXPECT_EQ(recipe.top, kFortyMillimetres);
    EXPECT_EQ(recipe.right, kFortyMillimetres);
    EXPECT_EQ(recipe.bottom, kFortyMillimetres);
    EXPECT_EQ(recipe.orientation, 1);
}
