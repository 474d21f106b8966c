// What one edit of the declaration pane writes: nine properties in the
// store's order, with the fields each type carries and the rest emptied.
#include "labelediting/DeclarationRules.h"

#include <gtest/gtest.h>

namespace each_declaration_edit_writes_the_whole_declaration_test {
namespace {

using namespace DeclarationRules;

// Fills every field whatever the type, so a field the type does not carry must be emptied by
// DeclarationWrites and cannot pass by having been empty already. The blanks around the texts show
// which ones are trimmed.
DeclarationFields Filled(int32_t type)
{
    DeclarationFields f;
    f.type = type;
    f.rateText = QStringLiteral("4");
    f.className = QStringLiteral("Colour");
    f.group = QStringLiteral(" Nuts ");
    f.name = QStringLiteral(" Almond paste ");
    f.code = QStringLiteral(" 160b ");
    f.statementGE5 = QStringLiteral(" almonds, sugar ");
    f.lt5Choice = AlternativeDeclaration;
    f.statementLT5 = QStringLiteral(" almonds ");
    return f;
}

// Takes only the property names, in the order they are written.
QStringList Names(const std::vector<PropertyWrite> &writes)
{
    QStringList names;
    for (const PropertyWrite &w : writes)
        names << w.first;
    return names;
}

// Reads the value as text. The checked at() throws when the list is shorter than expected, so the
// test fails instead of reading past the end.
QString At(const std::vector<PropertyWrite> &writes, int i)
{
    return writes.at(size_t(i)).second.ToString();
}

// The other tests find values by position, so this order is what gives their indexes a meaning: 0
// is the type, 1 the rate, 3 the group and 8 the under-5 statement.
TEST(DeclarationWrites, NinePropertiesInTheStoresOrder)
{
    const std::vector<PropertyWrite> writes = DeclarationWrites(Filled(7));
    EXPECT_EQ(Names(writes),
              QStringList({"IngredientType", "ReconstitutionRatio", "AdditiveClassName", "DeclarationGroup", "IlistName",
                           "IListAdditiveCodeNumber", "IsShowInIngredientStatement", "IListSubIngredientStatement",
                           "IListSubIngredientStatementLT5"}));
}

// Only type 1 keeps the class name and the code, and only type 8 keeps the rate of 4; the others
// write 0. Types 2 and 3 lose the name and are not shown, and the two statements survive for types
// 6 to 8. Texts are trimmed, " 160b " becoming "160b", except the group.
TEST(DeclarationWrites, EachTypeWritesItsOwnFields)
{
    struct Case {
        int32_t type;
        float rate;
        QString className, name, code;
        bool shown;
        QString ge5, lt5;
    } cases[] = {
        {1, 0, "Colour", "Almond paste", "160b", true, "", ""},
        {2, 0, "", "", "", false, "", ""},
        {3, 0, "", "", "", false, "", ""},
        {4, 0, "", "Almond paste", "", true, "", ""},
        {5, 0, "", "Almond paste", "", true, "", ""},
        {6, 0, "", "Almond paste", "", true, "almonds, sugar", "almonds"},
        {7, 0, "", "Almond paste", "", true, "almonds, sugar", "almonds"},
        {8, 4, "", "Almond paste", "", true, "almonds, sugar", "almonds"},
    };
    for (const Case &c : cases) {
        const std::vector<PropertyWrite> w = DeclarationWrites(Filled(c.type));
        // Must stop the test on a mismatch, since the lines below index up to 8 without a check.
        ASSERT_EQ(w.size(), 9u);
        EXPECT_EQ(w[0].second.ToInt32(), c.type);
        EXPECT_EQ(w[1].second.ToSingle(), c.rate) << c.type;
        EXPECT_EQ(At(w, 2), c.className) << c.type;
        EXPECT_EQ(At(w, 3), QStringLiteral(" Nuts ")) << "the group is written as typed";
        EXPECT_EQ(At(w, 4), c.name) << c.type;
        EXPECT_EQ(At(w, 5), c.code) << c.type;
        EXPECT_EQ(w[6].second.ToBool(), c.shown) << c.type;
        EXPECT_EQ(At(w, 7), c.ge5) << c.type;
        EXPECT_EQ(At(w, 8), c.lt5) << c.type;
    }
}

// The stored text alone tells the three choices apart: empty, "-" or the trimmed statement. Filled
// supplies " almonds " each time, so the first two choices must ignore what was typed.
TEST(DeclarationWrites, TheUnder5ChoiceDecidesItsStatement)
{
    const std::pair<LT5Choice, QString> cases[] = {
        {SameAsAbove, QString()}, {NoDeclaration, QStringLiteral("-")}, {AlternativeDeclaration, QStringLiteral("almonds")}};
    for (const auto &[choice, stored] : cases) {
        DeclarationFields f = Filled(7);
        f.lt5Choice = choice;
        EXPECT_EQ(At(DeclarationWrites(f), 8), stored) << int(choice);
    }
}

// Text that is no number, an empty text and a negative number all become -32, while "0" is a valid
// rate and stays 0. Type 8 is needed because the other types write 0 whatever was typed.
TEST(DeclarationWrites, ARateThatIsNoNumberIsUnknown)
{
    const std::pair<QString, float> cases[] = {{"abc", -32.0f}, {"-2", -32.0f}, {"", -32.0f}, {"Yes", -32.0f},
                                               {"0", 0.0f},     {"2.5", 2.5f}};
    for (const auto &[typed, rate] : cases) {
        DeclarationFields f = Filled(8);
        f.rateText = typed;
        EXPECT_EQ(DeclarationWrites(f)[1].second.ToSingle(), rate) << typed.toStdString();
    }
}

// The list is then shorter than nine, so positions from 4 on do not exist.
TEST(DeclarationWrites, WithoutATypeOnlyTheCommonFourAreWritten)
{
    EXPECT_EQ(DeclarationWrites(Filled(NoType)).size(), 4u);
}

} // namespace
} // namespace each_declaration_edit_writes_the_whole_declaration_test
