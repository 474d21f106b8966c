// A view over rows given as keys of a row source paints the same pixels as a
// view over rows whose cells were written with the source's texts, pictures and
// fore colours.
#include "tests/ui/grid/widgets/GridInputTestSupport.h"

#include "ui/grid/widgets/GridView.h"

#include <QTest>

namespace SourcedRowsPaintAsWrittenCellsTest {

namespace {

class Source : public GridRowSource {
public:
    QString Text(int32_t key, int32_t col) const override { return QStringLiteral("k%1 c%2").arg(key).arg(col); }
    QImage Picture(int32_t key, int32_t col) const override
    {
        if (col != 2 || key % 2)
            return {};
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }
    QColor ForeColor(int32_t key, int32_t col) const override
    {
        return col == 1 && key % 3 == 0 ? QColor(Qt::red) : QColor();
    }
};

void shape(GridView &view)
{
    view.resize(400, 220);
    GridModel &m = *view.Model();
    m.SetCols(4);
    m.SetRows(40);
    for (int32_t c = 0; c < m.Cols(); ++c)
        m.SetColWidth(c, 1400);
    m.SetTextMatrix(0, 1, QStringLiteral("Food"));
}

} // namespace

TEST(SourcedRowsPainting, APageOfSourcedRowsPaintsAsTheSameCellsWritten)
{
    GridView sourced;
    GridView written;
    shape(sourced);
    shape(written);
    auto source = std::make_shared<Source>();
    sourced.Model()->SetRowSource(source);
    for (int32_t r = 1; r < 40; ++r) {
        const int32_t key = 40 - r;
        sourced.Model()->SetRowSourceKey(r, key);
        for (int32_t c = 0; c < 4; ++c) {
            written.Model()->SetTextMatrix(r, c, source->Text(key, c));
            written.Model()->SetCellPicture(r, c, source->Picture(key, c));
            written.Model()->SetCellForeColor(r, c, source->ForeColor(key, c));
        }
    }
    sourced.show();
    written.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sourced));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&written));
    const QImage a = sourced.viewport()->grab().toImage();
    const QImage b = written.viewport()->grab().toImage();
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a, b);
    // The page shows something beyond the background: red texts and blue pictures.
    bool red = false;
    bool blue = false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor colour = a.pixelColor(x, y);
            red = red || (colour.red() > 200 && colour.green() < 80);
            blue = blue || colour == QColor(Qt::blue);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

} // namespace SourcedRowsPaintAsWrittenCellsTest
