// Foods of the food groups marked homemade-or-commercial get the slash list of
// the qualifiers their names do not rule out; a single qualifier left is never
// appended, and other groups' foods stay as they are.
#include "tests/curation/transforms/TransformsDatabase.h"

using namespace TransformsTest;

namespace {

// Checks how the list of homemade, packaged and takeaway is chosen for a food name and appended to
// it. The first two tests store documents and food groups, open the working file, run
// ApplyHomemadeCommercialTransform and read the names back. The last two go below that and call
// the choosing and word-matching steps through Access with plain strings, with no file opened.
// Together they follow one path: the words of a name rule qualifiers out, what remains becomes a
// slash list, and a list of fewer than two is dropped.
class HomemadeCommercialQualifiers : public TransformsDatabase {};

// The first test gives these groups the marks true, false and Null, so that an unset mark is seen
// to act like false. Group 99 in its table gets no row at all.
constexpr int32_t kQualifiersMarkedGroup = 11;
constexpr int32_t kQualifiersUnmarkedGroup = 12;
constexpr int32_t kQualifiersUnsetGroup = 13;

TEST_F(HomemadeCommercialQualifiers, EveryNameOfAMarkedGroupGetsTheQualifiersItAllows)
{
    // The group carries a question code, so the last check of this test also shows that the
    // transform leaves Description alone even when the group has a code.
    AddFoodGroup(kQualifiersMarkedGroup, true, QStringLiteral("B1"));
    AddFoodGroup(kQualifiersUnmarkedGroup, false);
    AddFoodGroup(kQualifiersUnsetGroup, Variant::Null());
    // The leading comma makes the list one more term of the name. Slashes part the choices, while
    // takeaway~restaurant~cafe comes and goes as a single choice.
    const QString all = QStringLiteral(",homemade/packaged/takeaway~restaurant~cafe");
    const struct {
        const char *name;
        // A Variant, because a document's group can be a number or Null.
        Variant group;
        QString after;
    } cases[] = {
        {"Pie,meat", kQualifiersMarkedGroup, "Pie,meat" + all},
        // "commercial" rules homemade out only.
        {"Pie,meat,commercial", kQualifiersMarkedGroup, "Pie,meat,commercial,packaged/takeaway~restaurant~cafe"},
        // One qualifier left is no choice.
        {"Soup,canned", kQualifiersMarkedGroup, "Soup,canned"},
        {"Pasta,Packaged", kQualifiersMarkedGroup, "Pasta,Packaged"},
        {"Biscuit,tinned,homemade", kQualifiersMarkedGroup, "Biscuit,tinned,homemade"},
        // "homemade" rules packaged out, not homemade.
        {"Cake,homemade", kQualifiersMarkedGroup, "Cake,homemade,homemade/takeaway~restaurant~cafe"},
        {"Scone,HOME PREPARED", kQualifiersMarkedGroup, "Scone,HOME PREPARED,homemade/takeaway~restaurant~cafe"},
        {"Crumpets,plain", kQualifiersMarkedGroup, "Crumpets,plain,packaged/takeaway~restaurant~cafe"},
        // A blank before the word: no listed word.
        {"Bread, canned", kQualifiersMarkedGroup, "Bread, canned" + all},
        // In no excluding list.
        {"Pie,instant mix", kQualifiersMarkedGroup, "Pie,instant mix" + all},
        // The name is bound, never spliced into the statement.
        {"Shepherd's pie", kQualifiersMarkedGroup, "Shepherd's pie" + all},
        {"Pie,apple", kQualifiersUnmarkedGroup, "Pie,apple"},
        {"Pie,cherry", kQualifiersUnsetGroup, "Pie,cherry"},
        {"Pie,peach", 99, "Pie,peach"},
        {"Pie,plum", Variant::Null(), "Pie,plum"},
    };
    // Filled in the order of cases, so ids[i] is the document of cases[i].
    QVector<int32_t> ids;
    for (const auto &c : cases)
        ids << AddDocument(DocRow{.name = QString::fromUtf8(c.name), .foodgroup = c.group});
    Open();
    fdd.ApplyHomemadeCommercialTransform();
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(NameOf(ids[i]), cases[i].after) << cases[i].name;
    // The description is not touched.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE Description IS NOT NULL")), QStringList{"0"});
}

// The transform does not recognise its own list. After the first run the last term is
// homemade/packaged/takeaway~restaurant~cafe, which as a whole is no listed word, so nothing is
// ruled out and all three qualifiers are appended again. Callers must therefore run it once per
// expansion.
TEST_F(HomemadeCommercialQualifiers, ASecondRunBeforeTheExpansionAppendsASecondList)
{
    AddFoodGroup(kQualifiersMarkedGroup, true);
    const int32_t pie = AddDocument(DocRow{.name = QStringLiteral("Pie"), .foodgroup = kQualifiersMarkedGroup});
    Open();
    fdd.ApplyHomemadeCommercialTransform();
    fdd.ApplyHomemadeCommercialTransform();
    EXPECT_EQ(NameOf(pie), QStringLiteral("Pie,homemade/packaged/takeaway~restaurant~cafe,"
                                          "homemade/packaged/takeaway~restaurant~cafe"));
}

// A qualifier needs both its flag and a name that does not rule it out. For Pie,canned all three
// flags are set, but canned rules out homemade and takeaway; packaged is left alone and the result
// is empty.
TEST_F(HomemadeCommercialQualifiers, EachQualifierIsOfferedOnlyWhenAllowedAndNotRuledOut)
{
    const struct {
        const char *name;
        // The flags come in the argument order of ChooseQualifiers, packaged first, whereas the
        // resulting list starts with homemade.
        bool packaged, homemade, takeaway;
        const char *list;
    } cases[] = {
        {"Pie", true, true, true, "homemade/packaged/takeaway~restaurant~cafe"},
        {"Pie", true, false, true, "packaged/takeaway~restaurant~cafe"},
        {"Pie", false, true, true, "homemade/takeaway~restaurant~cafe"},
        {"Pie", true, true, false, "homemade/packaged"},
        {"Pie", true, false, false, ""},
        {"Pie", false, false, false, ""},
        {"Pie,canned", true, true, true, ""},
        {"Pie,home prepared", false, true, true, "homemade/takeaway~restaurant~cafe"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Access::ChooseQualifiers(fdd, QString::fromUtf8(c.name), c.packaged, c.homemade, c.takeaway),
                  QString::fromUtf8(c.list))
            << c.name << c.packaged << c.homemade << c.takeaway;
}

// Naming a kind and excluding another are separate questions with separate word lists. An instant
// mix names packaged but excludes nothing, while Crumpets names packaged and excludes homemade,
// yet still allows takeaway.
TEST_F(HomemadeCommercialQualifiers, AWordCountsOnlyAsAWholeCommaPartInAnyCase)
{
    const struct {
        const char *name;
        // The order of the kinds differs between the two halves: the names columns end with
        // takeaway, the excludes columns with packaged.
        bool namesHomemade, namesPackaged, namesTakeaway, excludesHomemade, excludesTakeaway, excludesPackaged;
    } cases[] = {
        {"Cake,homemade", true, false, false, false, false, true},
        {"Cake,Home Prepared", true, false, false, false, false, true},
        {"Beans,TINNED", false, true, false, true, true, false},
        {"Pie,instant mix", false, true, false, false, false, false},
        {"Crumpets", false, true, false, true, false, false},
        {"Cake, homemade", false, false, false, false, false, false},
        {"Cake,homemade style", false, false, false, false, false, false},
        {"Cake,,", false, false, false, false, false, false},
        {"", false, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(Access::NamesHomemade(fdd, name), c.namesHomemade) << c.name;
        EXPECT_EQ(Access::NamesPackaged(fdd, name), c.namesPackaged) << c.name;
        EXPECT_EQ(Access::NamesTakeaway(fdd, name), c.namesTakeaway) << c.name;
        EXPECT_EQ(Access::ExcludesHomemade(fdd, name), c.excludesHomemade) << c.name;
        EXPECT_EQ(Access::ExcludesTakeaway(fdd, name), c.excludesTakeaway) << c.name;
        EXPECT_EQ(Access::ExcludesPackaged(fdd, name), c.excludesPackaged) << c.name;
    }
    // An empty list never answers yes.
    EXPECT_FALSE(Access::HasListedWord(fdd, QStringLiteral("Cake,,"), QString()));
    // Between these semicolons lies an empty word, and Cake,, has empty parts. The two must not
    // match, or a stray comma would count as a listed word.
    EXPECT_FALSE(Access::HasListedWord(fdd, QStringLiteral("Cake,,"), QStringLiteral(";;")));
    // A word is the text between two neighbouring semicolons.
    EXPECT_TRUE(Access::HasListedWord(fdd, QStringLiteral("a,c"), QStringLiteral(";x;b;c;")));
    // The part b;c does occur in the list between semicolons, so a plain text search would say
    // yes. It spans two words and must be refused.
    EXPECT_FALSE(Access::HasListedWord(fdd, QStringLiteral("a,b;c"), QStringLiteral(";x;b;c;")));
}

} // namespace
