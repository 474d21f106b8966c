// The bytes of a data-source file as the writer lays them out: header, metadata,
// the blank entry and the packed nutrient values.
#include "DataSourceTestSupport.h"

#include <gtest/gtest.h>

namespace DataSourceFileBytesTest {

using namespace DataSourceTest;

namespace {

QByteArray Hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

TEST(DataSourceFileBytes, HeaderAndEmptyMetadataEndAtOffset108)
{
    const QByteArray bytes = Builder(77).Description(QString()).Bytes();
    EXPECT_EQ(bytes.left(14), QByteArray("Ombrix_DS_B ") + Hex("0600"));
    EXPECT_EQ(MetadataEnd(bytes), 108);
    // No foods: one blank entry in each section (2 + 2 + 2 + 4 + 22) and a blank
    // record of zeros and empty tagged values.
    const QByteArray blankRecord = QByteArray(4, '\0') + Hex("0000") + QByteArray(4 + 16, '\0')
                                   + Hex("0000 0000 0000 0000 0000 0000 0000 0000 0000");
    EXPECT_EQ(bytes.mid(108), QByteArray(32, '\0') + blankRecord);
}

TEST(DataSourceFileBytes, NutrientFieldPackedOrEmpty)
{
    Builder b;
    b.Add(QStringLiteral("Twelve and a half"), 1).Value(3, 12.5f);
    b.Add(QStringLiteral("Unknown"), 2);
    const QByteArray bytes = b.Bytes();
    const QByteArray packed = Hex("0C20 0100 02000000 00000000 0220 0100 01000000 00000000 0300"
                                  " 0420 0100 01000000 00000000 00004841");
    EXPECT_TRUE(bytes.contains(packed));
    auto ds = std::make_unique<cxsdrv>();
    ds->InitFromBytes(bytes, QStringLiteral("x.cxs"), true);
    EXPECT_EQ(ds->count(), 2);
}

} // namespace

} // namespace DataSourceFileBytesTest
