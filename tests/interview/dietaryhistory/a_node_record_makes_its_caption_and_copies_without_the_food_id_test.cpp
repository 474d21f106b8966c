// The answer record every interview node carries: its caption from the name,
// the frequency and the quantity, and its copy.
#include "interview/dietaryhistory/CheckListNode.h"

#include <gtest/gtest.h>

namespace {

// Fills the public fields of a CheckListNode and reads back what QuantifiedName and Copy make of
// them. Each CaptionCase pairs a frequency and a quantity with the caption they must give. The
// copy test sets the fields first, so one that Copy dropped would show as a mismatch.
struct CaptionCase {
    const char *fq;
    const char *qty;
    const char *caption;
};

class NodeCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(NodeCaption, ShowsTheQuantityOnlyWithAFrequency)
{
    CheckListNode record;
    record.FullName = QStringLiteral("Toast");
    record.Fq = QString::fromUtf8(GetParam().fq);
    record.Qty = QString::fromUtf8(GetParam().qty);
    EXPECT_EQ(record.QuantifiedName(), QString::fromUtf8(GetParam().caption));
}

// The third case decides the rule: a quantity without a frequency leaves plain "Toast", while "3W"
// alone still gets its brackets, with no comma after it.
INSTANTIATE_TEST_SUITE_P(Cases, NodeCaption,
                         ::testing::Values(CaptionCase{"3W", "2 slices", "Toast [3W, 2 slices]"},
                                           CaptionCase{"3W", "", "Toast [3W]"},
                                           CaptionCase{"", "2 slices", "Toast"},
                                           CaptionCase{"", "", "Toast"}));

TEST(NodeRecordCopy, KeepsEveryAnswerButTheFoodId)
{
    CheckListNode record;
    record.FullName = QStringLiteral("Toast");
    record.ShortName = QStringLiteral("Toast, white");
    record.NodeID = 12;
    record.AdditionsID = 7;
    record.foodid = 4711;
    record.Qty = QStringLiteral("2 slices");
    record.Fq = QStringLiteral("3W");
    record.IsPass1CutoffNode = true;
    record.IsFoodNode = true;

    const CheckListNode copy = record.Copy();
    // The record held 4711, so 0 shows that the id is reset, not carried over.
    EXPECT_EQ(copy.foodid, 0);
    EXPECT_EQ(copy.FullName, record.FullName);
    EXPECT_EQ(copy.ShortName, record.ShortName);
    EXPECT_EQ(copy.NodeID, 12);
    EXPECT_EQ(copy.AdditionsID, 7);
    EXPECT_EQ(copy.Qty, record.Qty);
    EXPECT_EQ(copy.Fq, record.Fq);
    EXPECT_TRUE(copy.IsPass1CutoffNode);
    EXPECT_TRUE(copy.IsFoodNode);
    // ShortName differs from FullName, so this also pins down which name the caption uses.
    EXPECT_EQ(copy.QuantifiedName(), QStringLiteral("Toast [3W, 2 slices]"));
}

} // namespace
