// The drag data's block holds at most 32767 characters of payload text: a
// selection whose path and ids would pass that starts no drag, rather than
// one whose ids are cut short.
#include "common/OLEDragDropObject.h"
#include "dbadmin/browser/DocumentListRules.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    int ids;
    bool fits;
};

class DragSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(DragSize, FitsOrStartsNone)
{
    OLEDragDropObject payload;
    payload.Setdbpath(QStringLiteral("/home/user/Cibolux/Foods.CXB"));
    for (int i = 0; i < GetParam().ids; ++i)
        payload.Add(QString::number(100000 + i));
    EXPECT_EQ(DocumentList::FitsOneDrag(payload.value()), GetParam().fits) << payload.value().size();
}

// Each id of six digits takes seven characters with its line end.
INSTANTIATE_TEST_SUITE_P(Table, DragSize,
                         ::testing::Values(SizeCase{1, true}, SizeCase{4000, true}, SizeCase{4670, true},
                                           SizeCase{4690, false}, SizeCase{10000, false}));

} // namespace
