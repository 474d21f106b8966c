// "Multiply By" and "Divide By" rewrite the selected quantities that read as
// plain amounts, with two decimals below 10 and none from 10 up, the measure
// after the number without a blank; the rest, fractions and mixed numbers among
// them, stay.
#include "EditingFixture.h"

namespace FoodGridEditingTest {
namespace {

class MultiplyQuantities : public EditingGrid {
protected:
    // Writes the quantities from row 1, selects them and applies the factor.
    QStringList apply(const QStringList &quantities, float factor, bool divide)
    {
        QVector<GridRow> rows;
        for (const QString &qty : quantities)
            rows.append({.food = QStringLiteral("Food"), .qty = qty});
        WriteRows(*grid, rows);
        Place(1, Column::Quantity, int32_t(quantities.size()), Column::Quantity);
        editor().MultiplyQuantities(factor, divide);
        QStringList after;
        for (int32_t r = 1; r <= int32_t(quantities.size()); ++r)
            after << cells().TextMatrix(r, Column::Quantity);
        return after;
    }
};

TEST_F(MultiplyQuantities, OnlyPlainAmountsAreMultiplied)
{
    const QStringList before{QStringLiteral("2 cups"), QStringLiteral("150g"), QStringLiteral("1/2 cup"),
                             QStringLiteral("dk"),     QString(),              QStringLiteral("cup"),
                             QStringLiteral("1 1/2 cup (8 fl oz)")};
    const QStringList after = apply(before, 3, false);
    EXPECT_EQ(after, (QStringList{QStringLiteral("6.00cups"), QStringLiteral("450g"), QStringLiteral("1/2 cup"),
                                  QStringLiteral("dk"), QString(), QStringLiteral("cup"),
                                  QStringLiteral("1 1/2 cup (8 fl oz)")}));
    EXPECT_TRUE(grid->Dirty());
}

TEST_F(MultiplyQuantities, ResultsTakeTwoDecimalsBelowTen)
{
    const struct {
        const char *qty;
        float factor;
        bool divide;
        const char *result;
    } cases[] = {
        {"100g", 50, true, "2.00g"},  {"1g", 50, true, "0.02g"},    {"5 slices", 2, false, "10slices"},
        {"19g", 2, true, "9.50g"},    {"3g", 3, true, "1.00g"},     {"1 cup", 2, true, "0.50cup"},
        {"150g", 2, false, "300g"},   {"dk slice", 2, false, "dk slice"}, {"-2g", 2, false, "-2g"},
    };
    for (const auto &c : cases) {
        const QStringList after = apply({QString::fromLatin1(c.qty)}, c.factor, c.divide);
        EXPECT_EQ(after.value(0), QString::fromLatin1(c.result)) << c.qty << (c.divide ? " / " : " * ") << c.factor;
    }
}

} // namespace
} // namespace FoodGridEditingTest
