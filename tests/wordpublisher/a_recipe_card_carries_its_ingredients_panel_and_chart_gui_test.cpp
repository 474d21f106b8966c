// The user's way to a full recipe card: a saved recipe of one sample food is
// published from the Tools menu, then the tool window's Foods, NIP and
// Graphs > PMS place the ingredients table, the nutrition panel and a chart.
// Two ingredients added in the editor, Update grows the table by two rows,
// gives the panel the new values and refills the chart; every part of the
// saved file still parses.
#include "ToolWindowFixture.h"

#include "docx/DocxChart.h"

#include <QAction>
#include <QMenu>
#include <QXmlStreamReader>

namespace a_recipe_card_carries_its_ingredients_panel_and_chart_gui_test {
namespace {

using namespace ToolWindowTest;
using namespace PublishedFile;

const QString kMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
const QString kButter = QStringLiteral("Butter,salted");

class ARecipeCard : public ToolWindowFixture {
protected:
    Docx::DocxPackage Card() const { return Read(ReadFileBytes(answers_.savedAs)); }
    static QStringList TableTexts(const Docx::DocxPackage &file, size_t table)
    {
        QStringList texts;
        const auto paragraphs = file.Body().Paragraphs();
        const auto tables = file.Body().Tables();
        for (const auto &row : tables.at(table).firstParagraphs)
            for (int paragraph : row)
                texts << paragraphs.at(size_t(paragraph)).text;
        return texts;
    }
    void ChooseGraph(const QString &kind)
    {
        auto *graphs = ToolWindow()->findChild<QMenu *>(QStringLiteral("Graphs"));
        ASSERT_TRUE(graphs);
        for (QAction *action : graphs->actions())
            if (action->text() == kind)
                return action->trigger();
        FAIL() << kind.toStdString();
    }
};

TEST_F(ARecipeCard, ItsTablePanelAndChartFollowTwoMoreIngredientsThroughTheUpdate)
{
    PublishEggCustard();
    if (HasFatalFailure())
        return;

    // At the end of the card, one after the other.
    ToolWindow()->SetCaret({1, 9});
    GlobalX::ClearRecordedMessages();
    QTest::mouseClick(FieldButton(QStringLiteral("FOODLIST")), Qt::LeftButton);
    QTest::mouseClick(FieldButton(QStringLiteral("NIP")), Qt::LeftButton);
    ChooseGraph(QStringLiteral("PMS"));
    EXPECT_TRUE(ShownMessages().isEmpty()) << ShownMessages().join(QLatin1Char('|')).toStdString();
    const Docx::DocxPackage placed = Card();
    ASSERT_EQ(placed.Body().Tables().size(), 2u);
    ASSERT_EQ(Docx::Drawings(placed).size(), 1u);
    const size_t rowsBefore = placed.Body().Tables().at(0).firstParagraphs.size();
    const QStringList panelBefore = TableTexts(placed, 1);
    const std::optional<Docx::BarChart> chartBefore =
        Docx::ReadBarChart(placed.PartBytes(Docx::Drawings(placed).at(0).chartPart));
    ASSERT_TRUE(chartBefore);

    window_->showNormal();
    ShowActive();
    FooditemsArray *items = Doc()->FoodItemsGrid();
    AddSampleFood(items, 2, QStringLiteral("milk"), kMilk, QStringLiteral("200"));
    AddSampleFood(items, 3, QStringLiteral("butter"), kButter, QStringLiteral("50"));
    Save();
    QTest::mouseClick(ToolWindow()->findChild<QPushButton *>(QStringLiteral("UpdateCmd")), Qt::LeftButton);

    const Docx::DocxPackage updated = Card();
    ASSERT_EQ(updated.Body().Tables().size(), 2u);
    EXPECT_EQ(updated.Body().Tables().at(0).firstParagraphs.size(), rowsBefore + 2) << "one row a new ingredient";
    EXPECT_TRUE(TableTexts(updated, 0).join(QLatin1Char('|')).contains(kButter));
    EXPECT_NE(TableTexts(updated, 1), panelBefore) << "the panel shows the new recipe's values";
    ASSERT_EQ(Docx::Drawings(updated).size(), 1u);
    EXPECT_EQ(Docx::Drawings(updated).at(0).description, QStringLiteral("CXGRAPH:PMS"));
    const std::optional<Docx::BarChart> chartAfter =
        Docx::ReadBarChart(updated.PartBytes(Docx::Drawings(updated).at(0).chartPart));
    ASSERT_TRUE(chartAfter);
    EXPECT_EQ(chartAfter->categories, chartBefore->categories);
    EXPECT_NE(chartAfter->values, chartBefore->values) << "butter and milk change the fat ratios";

    for (const QString &name : updated.PartNames()) {
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader reader(updated.PartBytes(name));
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << name.toStdString();
    }
}

} // namespace
} // namespace a_recipe_card_carries_its_ingredients_panel_and_chart_gui_test
