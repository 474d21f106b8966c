// Charts from the real editor on a copy of the standard template with the
// shipped sample foods: a saved recipe of sample foods published to a file gets
// a PMS chart at the caret, plotting the recipe's own fat ratios; after two
// more ingredients the update refills the chart from the editor, and every
// part of the saved file parses.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "../mainwin/SampleFoodRows.h"
#include "PublishedFileFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "wordpublisher/Graphs.h"
#include "wordpublisher/widgets/EditorBoundEditor.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"

#include <QXmlStreamReader>

namespace a_published_recipe_charts_its_fat_ratios_and_follows_its_foods_gui_test {
namespace {

using namespace MainWinDocumentTest;
using namespace WordPublisher;

// Runs the insert and the update directly on a file, without the tool window, while the open
// editor supplies the recipe. Tests compare two readings: Expected() from the live editor and
// ChartInFile() from the file on disk.
class PublishedCharts : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would use a window that may not exist.
        if (HasFatalFailure())
            return;
        window_->resize(1280, 800);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        GlobalX::ClearRecordedMessages();
    }
    // Call this after each save and before reading nutrients; figures read during a recalculation
    // could still be the old ones.
    void Recalculated()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Doc()->IsRecalculating(); }, 5000));
    }
    // The PMS chart the editor's recipe should show now: label and whole
    // percentage of each fat ratio enabled, the collection's first last.
    std::pair<QStringList, std::vector<std::optional<double>>> Expected()
    {
        EditorFieldValueSource source(*Doc());
        std::pair<QStringList, std::vector<std::optional<double>>> out;
        const std::shared_ptr<Nutrients> nutrients = Doc()->Nutrients();
        // Counts down because the chart lists the collection's last ratio first. The index must
        // stay signed: an empty collection starts it at -1 and the loop is skipped.
        for (int16_t i = nutrients->count() - 1; i >= 0; --i) {
            const NutrientRef n = nutrients->items(i);
            if ((n->id == 1016 || n->id == 1017 || n->id == 1018) && n->IsEnabledForView && n->IsEnabledForDB) {
                out.first << GraphLabel(*n);
                out.second.push_back(GraphPercentage(source.NutrientValue(n->id, QString())));
            }
        }
        return out;
    }
    // Gives nothing unless the file holds exactly one drawing and it is a PMS chart, so an update
    // that added a second chart instead of refilling the first fails the test.
    std::optional<Docx::BarChart> ChartInFile() const
    {
        Docx::DocxPackage package;
        if (!package.ReadFile(path_docx_))
            return std::nullopt;
        const auto drawings = Docx::Drawings(package);
        if (drawings.size() != 1 || GraphKindOf(drawings[0].description) != QStringLiteral("PMS"))
            return std::nullopt;
        return Docx::ReadBarChart(package.PartBytes(drawings[0].chartPart));
    }
    QTemporaryDir files_;
    // Built from files_, so it must be declared after it: members are initialised in the order of
    // declaration.
    QString path_docx_ = files_.filePath(QStringLiteral("Egg custard.docx"));
};

TEST_F(PublishedCharts, APMSChartFollowsTheRecipesFoodsThroughAnUpdate)
{
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->NameBox()->selectAll();
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Egg custard"));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *items = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->isVisible(); }, 2000));
    AddSampleFood(items, 1, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("100"));
    // The first save gives the recipe the id that is written into the file as DOCID below.
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew());
    Recalculated();

    const QString id = QString::number(Doc()->docid());
    // A minimal published file: one line of text and the four identifying variables, with DOCID
    // naming the recipe open in the editor.
    ASSERT_TRUE(PublishedFile::WriteFile(
        path_docx_, PublishedFile::Package(PublishedFile::Paragraph(PublishedFile::TextRun(QStringLiteral("Fats: "))),
                                           {{QStringLiteral("DOCID"), id},
                                            {QStringLiteral("DOCNAME"), QStringLiteral("Egg custard")},
                                            {QStringLiteral("ISDIET"), QStringLiteral("False")},
                                            {QStringLiteral("ISUPDATED"), QStringLiteral("True")}})));
    EditorBoundEditor bound(*Doc());
    EditorFieldValueSource source(*Doc());
    // Offset 6 in paragraph 0 is the end of "Fats: ", which has six characters.
    ASSERT_TRUE(InsertGraphIntoFile(path_docx_, bound, source, QStringLiteral("PMS"), {0, 6}));
    const auto first = Expected();
    // Without this, an empty chart would match an empty expectation and the comparisons below
    // would prove nothing.
    ASSERT_FALSE(first.first.isEmpty()) << "the standard template shows the fat ratios";
    auto chart = ChartInFile();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->categories, first.first);
    EXPECT_EQ(chart->values, first.second);
    EXPECT_EQ(chart->title, QStringLiteral("PMS"));

    AddSampleFood(items, 2, QStringLiteral("apples"), QStringLiteral("Apples,raw,with skin"), QStringLiteral("200"));
    AddSampleFood(items, 3, QStringLiteral("bananas"), QStringLiteral("Bananas,raw"), QStringLiteral("100"));
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    Recalculated();
    const auto second = Expected();
    // If the ratios had not moved, a chart that was never refilled would pass the checks after the
    // update.
    EXPECT_NE(second.second, first.second) << "fruit changes the recipe's fat ratios";

    FieldValueTable values;
    // The same bound editor as for the insert, now with three foods in its recipe, so the update
    // has to take the current figures.
    const UpdateResult result = UpdateDocument(path_docx_, bound, values);
    ASSERT_EQ(result.outcome, UpdateOutcome::Updated) << PublishedFile::ShownMessages().join(u'|').toStdString();
    // Read from disk again, since the earlier value is a copy from before the update.
    chart = ChartInFile();
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->categories, second.first);
    EXPECT_EQ(chart->values, second.second);

    Docx::DocxPackage saved;
    ASSERT_TRUE(saved.ReadFile(path_docx_));
    // Each part is parsed as XML, so a part in another format, such as an image, would fail here.
    for (const QString &name : saved.PartNames()) {
        QXmlStreamReader reader(saved.PartBytes(name));
        // The reader reports an error only once it reaches the fault, so each part is read
        // through; atEnd() also turns true on an error, which ends the loop.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_FALSE(reader.hasError()) << name.toStdString() << ": " << reader.errorString().toStdString();
    }
}

} // namespace
} // namespace a_published_recipe_charts_its_fat_ratios_and_follows_its_foods_gui_test
