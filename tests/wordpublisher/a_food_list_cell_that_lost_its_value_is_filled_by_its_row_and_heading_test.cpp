// A food list cell is found by its row and its column's heading: a Note cell
// whose value a word processor dropped (its control, its tag or its blank
// gone with the bookmark) is filled again on update, and so are the rows
// grown from it; where the headings are gone or a row's cells are merged, the
// rows keep the names they hold.
#include "FoodListFixture.h"

#include "wordpublisher/FieldPlacement.h"

#include "docx/DocxBodyEdits.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

namespace FoodListCellFillTests {

using namespace FoodListFixture;
using PublishedFile::ShownMessages;

// A recipe's table of Food, Quantity and Note over two foods without notes.
void TwoFoodsWithoutNotes(PublishedList &file)
{
    file.RecipeOfTheSoup();
    file.AddFood(QStringLiteral("Egg"), QStringLiteral("100 g"));
    file.AddFood(QStringLiteral("Milk"), QStringLiteral("200 g"));
    ASSERT_TRUE(file.InsertAtEnd()) << ShownMessages().join(u'|').toStdString();
}

int64_t ControlOf(const PublishedList &file, const QString &tag)
{
    const std::vector<Docx::ContentControl> tagged = file.package.Body().ControlsTagged(tag);
    EXPECT_EQ(tagged.size(), 1u) << tag.toStdString();
    return tagged.empty() ? -1 : tagged.front().id;
}

// The names of each data row's values.
std::vector<QStringList> DataRowNames(const Docx::DocxPackage &package)
{
    std::vector<QStringList> names;
    const ListRows rows = ListRowsOf(package, 0);
    for (size_t r = 1; r < rows.size(); ++r) {
        names.emplace_back();
        for (const auto &[tag, text] : rows[r])
            names.back() << tag;
    }
    return names;
}

struct LossCase {
    const char *name;
    std::function<void(PublishedList &, const QString &)> lose; // what the word processor left of the value
};

void PrintTo(const LossCase &c, std::ostream *os) { *os << c.name; }

class ANoteCellThatLostItsValue : public testing::TestWithParam<LossCase> {};

TEST_P(ANoteCellThatLostItsValue, IsFilledOnUpdateAndSoAreTheRowsGrownFromIt)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(TwoFoodsWithoutNotes(file));
    for (const char *name : {"FL_1_16", "FL_2_16"})
        GetParam().lose(file, QLatin1String(name));
    for (const char *name : {"FL_1_16", "FL_2_16"})
        ASSERT_TRUE(file.package.Body().ControlsTagged(QLatin1String(name)).empty()) << name;

    // Notes given afterwards, and a third food with one.
    file.source.items.rows[1][16] = QStringLiteral("warmed");
    file.AddFood(QStringLiteral("Sugar"), QStringLiteral("30 g"));
    file.source.items.rows[3][16] = QStringLiteral("sifted");
    file.Update();

    EXPECT_EQ(DataRowNames(file.package), (std::vector<QStringList>{{"FL_1_12", "FL_1_13", "FL_1_16"},
                                                                    {"FL_2_12", "FL_2_13", "FL_2_16"},
                                                                    {"FL_3_12", "FL_3_13", "FL_3_16"}}));
    const std::vector<QStringList> texts = ListTableTexts(file.package, 0);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1][2], QStringLiteral("warmed ")) << "the value, then its blank, as placing it gives";
    EXPECT_EQ(texts[2][2].trimmed(), QString());
    EXPECT_EQ(texts[3][2], QStringLiteral("sifted "));
    EXPECT_EQ(texts[3][0], QStringLiteral("Sugar "));
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheWordProcessorLeft, ANoteCellThatLostItsValue,
    testing::Values(
        // Its second save: the control and its blanks gone, an empty run left.
        LossCase{"NothingButAnEmptyParagraph",
                 [](PublishedList &file, const QString &name) {
                     const Docx::ContentControl c = file.package.Body().ControlsTagged(name).at(0);
                     ASSERT_TRUE(file.package.Body().RemoveControl(c.id, false));
                     const QString left = file.package.Body().Paragraphs().at(size_t(c.start.paragraph)).text;
                     ASSERT_TRUE(Docx::DeleteText(file.package, {c.start.paragraph, 0},
                                                  {c.start.paragraph, int(left.size())}));
                 }},
        // The controls taken out by the user: the blanks stay.
        LossCase{"ItsBlanks",
                 [](PublishedList &file, const QString &name) {
                     ASSERT_TRUE(file.package.Body().RemoveControl(ControlOf(file, name), true));
                 }},
        // Its bookmark gone, the control kept without its tag.
        LossCase{"AControlWithoutItsTag",
                 [](PublishedList &file, const QString &name) {
                     ASSERT_TRUE(file.package.Body().SetControlTag(ControlOf(file, name), QString()));
                 }}),
    [](const testing::TestParamInfo<LossCase> &info) { return std::string(info.param.name); });

TEST(AFoodListWithoutItsHeadings, KeepsTheNamesItsRowsHold)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(TwoFoodsWithoutNotes(file));
    for (const char *heading : {"FLH_12", "FLH_13", "FLH_16"})
        ASSERT_TRUE(file.package.Body().RemoveControl(ControlOf(file, QLatin1String(heading)), true));
    ASSERT_TRUE(file.package.Body().RemoveControl(ControlOf(file, QStringLiteral("FL_1_16")), true));
    file.Update();
    EXPECT_EQ(DataRowNames(file.package),
              (std::vector<QStringList>{{"FL_1_12", "FL_1_13"}, {"FL_2_12", "FL_2_13", "FL_2_16"}}));
}

TEST(AFoodListRowWithMergedCells, KeepsTheNamesItHolds)
{
    PublishedList file;
    ASSERT_NO_FATAL_FAILURE(TwoFoodsWithoutNotes(file));
    // The first food row's Food cell merged with its Quantity cell: its
    // second cell is the Note cell, which no heading's place names.
    ASSERT_TRUE(file.package.Body().RemoveControl(ControlOf(file, QStringLiteral("FL_1_13")), false));
    const QString main = file.package.MainPartName();
    QString xml = QString::fromUtf8(file.package.PartBytes(main));
    const qsizetype row = xml.indexOf(QStringLiteral("<w:tr"), xml.indexOf(QStringLiteral("<w:tr")) + 1);
    const qsizetype food = xml.indexOf(QStringLiteral("<w:tc>"), row);
    const qsizetype quantity = xml.indexOf(QStringLiteral("<w:tc>"), food + 1);
    const qsizetype quantityEnd = xml.indexOf(QStringLiteral("</w:tc>"), quantity) + 7;
    xml.remove(quantity, quantityEnd - quantity);
    xml.insert(xml.indexOf(QStringLiteral("</w:tcPr>"), food), QStringLiteral("<w:gridSpan w:val=\"2\"/>"));
    ASSERT_TRUE(Docx::RewriteParts(file.package, {{main, xml.toUtf8()}}));
    ASSERT_EQ(Docx::ReadTable(file.package, 0)->rows.at(1).spans, (std::vector<int>{2, 1}));
    file.Update();
    EXPECT_EQ(DataRowNames(file.package),
              (std::vector<QStringList>{{"FL_1_12", "FL_1_16"}, {"FL_2_12", "FL_2_13", "FL_2_16"}}));
}

} // namespace FoodListCellFillTests
