// A label finds a document's characterising ingredients under their singular,
// plural and bracketed forms; ingredient groups and characterising components
// read and write back as the label windows expect.
#include "document/DocumentClass.h"

#include "nutrients/model/NutList.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

Variant Texts(const QStringList &names)
{
    // The bounds are inclusive and start at 0: two names give 0 to 1, and an empty list would give
    // an upper bound of -1.
    VariantArray array(VarType::String, 0, int32_t(names.size()) - 1);
    for (int i = 0; i < names.size(); ++i)
        array.Set(i, names[i]);
    return Variant(std::move(array));
}

KeyedCollection<QString> Names(const QStringList &names)
{
    // Key and item are the same text, which is the shape that Entries() checks on the way back.
    KeyedCollection<QString> collection(true);
    for (const QString &name : names)
        collection.Add(name, name);
    return collection;
}

// Keys and items in order; each entry's item must be its key.
QStringList Entries(const KeyedCollection<QString> &names)
{
    QStringList out;
    for (int i = 0; i < names.Count(); ++i) {
        EXPECT_EQ(names.KeyAt(i), names.At(i));
        out << names.KeyAt(i);
    }
    return out;
}

TEST(CharacterisingIngredients, WordFormsOfTheStoredNames)
{
    // Expected order: the stored names as spelled, then the derived forms in capitals, then all of
    // these in brackets. A singular gains S, and a final Y also becomes IES: Strawberry gives
    // STRAWBERRYS and STRAWBERRIES. A plural loses its S, and IES also becomes Y: Berries gives
    // BERRIE and BERRY, while the shorter Pies gives just PIE. A single letter has no other form.
    // Forms already present in any case are left out, so Egg with Eggs adds nothing but brackets.
    const struct Case {
        QStringList stored;
        QStringList allForms;
    } cases[] = {
        {{"Strawberry"}, {"Strawberry", "STRAWBERRYS", "STRAWBERRIES", "<Strawberry>", "<STRAWBERRYS>", "<STRAWBERRIES>"}},
        {{"Berries"}, {"Berries", "BERRIE", "BERRY", "<Berries>", "<BERRIE>", "<BERRY>"}},
        {{"Fries"}, {"Fries", "FRIE", "FRY", "<Fries>", "<FRIE>", "<FRY>"}},
        {{"Pies"}, {"Pies", "PIE", "<Pies>", "<PIE>"}},
        {{"Peas"}, {"Peas", "PEA", "<Peas>", "<PEA>"}},
        {{"Egg", "Eggs"}, {"Egg", "Eggs", "<Egg>", "<Eggs>"}},
        {{"A"}, {"A", "<A>"}},
        // Names differing only in case: the first is kept.
        {{"Salt", "SALT", "Milk"}, {"Salt", "Milk", "SALTS", "MILKS", "<Salt>", "<Milk>", "<SALTS>", "<MILKS>"}},
        // A bracketed form already present is not added twice.
        {{"Oat", "<oat>"}, {"Oat", "<oat>", "OATS", "<OAT>S", "<<oat>>", "<OATS>", "<<OAT>S>"}},
        {{}, {}},
    };
    for (const Case &c : cases) {
        DocumentClass doc;
        // The empty case leaves the property unset, so it covers an absent value rather than an
        // empty array. The unusual capitals in the property name show that names are matched
        // without regard to case.
        if (!c.stored.isEmpty())
            doc.setDataProperty(QStringLiteral("basEci"), Texts(c.stored));
        const QString label = c.stored.join(QLatin1Char(','));
        // What the readers must return without the extra forms: the first spelling of each name,
        // so Salt, SALT, Milk becomes Salt, Milk.
        QStringList distinct;
        for (const QString &name : c.stored)
            if (!distinct.contains(name, Qt::CaseInsensitive))
                distinct << name;
        EXPECT_EQ(Entries(doc.BaseCharacterisingIngredients(false)), distinct) << label.toStdString();
        EXPECT_EQ(Entries(doc.BaseCharacterisingIngredients(true)), c.allForms) << label.toStdString();
        // This document was given no name and no automatic-name setting, so the second reader must
        // agree with the first in both modes.
        EXPECT_EQ(Entries(doc.CharacterisingIngredientsWithAutoNames(false)), distinct) << label.toStdString();
        EXPECT_EQ(Entries(doc.CharacterisingIngredientsWithAutoNames(true)), c.allForms) << label.toStdString();
    }
}

TEST(CharacterisingIngredients, GivenBackTheyAreStoredAsTexts)
{
    DocumentClass doc;
    doc.setDocName(QStringLiteral("Strawberry Jam"));
    doc.setDataProperty(QStringLiteral("IsAutoUseDocNameInCI"), true);
    EXPECT_TRUE(Entries(doc.CharacterisingIngredientsWithAutoNames(true)).isEmpty())
        << "the document's name adds no names";

    // Adding to the returned collection must not reach the document; a change counts once it is
    // handed back through the setter.
    KeyedCollection<QString> handedOut = doc.BaseCharacterisingIngredients(false);
    handedOut.Add(QStringLiteral("Jam"), QStringLiteral("Jam"));
    EXPECT_TRUE(doc.DataProperty(QStringLiteral("BaseCI")).IsNull()) << "a handed-out collection is the caller's";

    doc.SetBaseCharacterisingIngredients(Names({"Strawberry", "Cream"}));
    // The collection is stored as a zero-based array of texts, so two names have the bounds 0 and
    // 1.
    const Variant stored = doc.DataProperty(QStringLiteral("BaseCI"));
    ASSERT_TRUE(stored.IsArray());
    EXPECT_EQ(stored.Array().LBound(), 0);
    EXPECT_EQ(stored.Array().UBound(), 1);
    EXPECT_EQ(stored.Array().At(1).ToString(), QStringLiteral("Cream"));
    EXPECT_EQ(Entries(doc.BaseCharacterisingIngredients(false)), (QStringList{"Strawberry", "Cream"}));
    EXPECT_TRUE(doc.BaseCharacterisingIngredients(true).Contains(QStringLiteral("<strawberries>")))
        << "forms are found without regard to case";

    // An empty collection clears the property to Null instead of storing an array without
    // elements, and Null reads back as no names.
    doc.SetBaseCharacterisingIngredients(Names({}));
    EXPECT_TRUE(doc.DataProperty(QStringLiteral("BaseCI")).IsNull());
    EXPECT_EQ(doc.BaseCharacterisingIngredients(true).Count(), 0);
}

TEST(CharacterisingIngredients, AStoredValueThatIsNoListOfTextsIsReported)
{
    // Two kinds of wrong value follow: a bare text that is not in an array, and an array whose
    // element type is a number.
    VariantArray numbers(VarType::Long, 0, 0);
    numbers.Set(0, Variant(int32_t(7)));
    for (const Variant &value : {Variant(QStringLiteral("Strawberry")), Variant(std::move(numbers))}) {
        DocumentClass doc;
        doc.setDataProperty(QStringLiteral("BaseCI"), value);
        // Created anew for each value and before the read, so the count of one belongs to this
        // read alone.
        TestSupport::ExpectReports reports;
        // A wrong value does not throw: the caller gets an empty collection and the problem goes
        // to the reports.
        EXPECT_EQ(doc.BaseCharacterisingIngredients(true).Count(), 0);
        ASSERT_EQ(reports.Count(), 1);
        EXPECT_TRUE(reports.Signatures().value(0).endsWith(QStringLiteral("-A-DC-BaseCI")))
            << reports.Signatures().join(QLatin1Char(' ')).toStdString();
    }
}

TEST(IngredientGroups, ReadTrimmedAndWrittenEachFollowedBySemicolon)
{
    // The text is split at semicolons, each part is trimmed, blank parts are dropped and a repeat
    // differing in case is ignored. " Dairy ; ;Nuts;  Cereals  ;" has three usable parts, and
    // writing them back puts a semicolon after each, the last included.
    const struct Case {
        const char *stored; // nullptr: absent
        QStringList groups;
        const char *written;
    } cases[] = {
        {" Dairy ; ;Nuts;  Cereals  ;", {"Dairy", "Nuts", "Cereals"}, "Dairy;Nuts;Cereals;"},
        {"Fish", {"Fish"}, "Fish;"},
        {"Fish;fish;Soy", {"Fish", "Soy"}, "Fish;Soy;"},
        {" ; ;", {}, ""},
        {nullptr, {}, ""},
    };
    for (const Case &c : cases) {
        DocumentClass doc;
        // A null pointer leaves the property absent, which must read as no groups, just like a
        // text of blanks and semicolons.
        if (c.stored)
            doc.setDataProperty(QStringLiteral("ingredientgroups"), QString::fromUtf8(c.stored));
        const KeyedCollection<QString> groups = doc.IngredientGroups();
        EXPECT_EQ(Entries(groups), c.groups) << (c.stored ? c.stored : "(absent)");
        // Writing back what was read normalises the text: "Fish" becomes "Fish;" although no group
        // has changed.
        doc.setIngredientGroups(groups);
        EXPECT_EQ(doc.DataProperty(QStringLiteral("IngredientGroups")).ToString(), QString::fromUtf8(c.written))
            << (c.stored ? c.stored : "(absent)");
    }
}

TEST(CharacterisingComponents, AnAbsentListIsNewOnEveryReadAndAStoredOneShared)
{
    DocumentClass doc;
    // While nothing is stored, each read builds a separate list that the document does not keep.
    // The 208 added here is therefore missing from the second read, and the document stays
    // unmodified. To keep a list, it must be passed to the setter.
    const auto first = doc.CharacterisingComponentsDefs();
    ASSERT_NE(first, nullptr);
    first->Add(208);
    const auto second = doc.CharacterisingComponentsDefs();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->count(), 0) << "adding to a new list changes nothing";
    EXPECT_FALSE(doc.IsModified());

    // The document keeps the same shared list, not a copy. After the setter, adding 205 through
    // the caller's own pointer raises the document's count from 2 to 3.
    auto chosen = std::make_shared<NutList>(std::initializer_list<int32_t>{203, 204});
    doc.setCharacterisingComponentsDefs(chosen);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.CharacterisingComponentsDefs(), chosen);
    chosen->Add(205);
    EXPECT_EQ(doc.CharacterisingComponentsDefs()->count(), 3) << "held by reference";

    auto panel = std::make_shared<NutList>(std::initializer_list<int32_t>{1});
    // Unlike the characterising components, an absent label list reads as null, so callers have to
    // check before using it.
    EXPECT_EQ(doc.NutLabelDefs(), nullptr);
    doc.setNutLabelDefs(panel);
    EXPECT_EQ(doc.NutLabelDefs(), panel) << "the stored list itself";
}

} // namespace
