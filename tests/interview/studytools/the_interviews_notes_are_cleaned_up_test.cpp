// The clean-up of imported interviews' notes on a study's session: marker
// segments taken out and put in front, brands and amounts moved out of the
// notes, preparation hints turned into quantity tags, punctuation and
// don't-know remnants tidied away, proposed brands written into the notes that
// name them, and the retired data source's food references cleared.
#include "StudyDatabase.h"

#include "interview/studytools/InterviewNotes.h"

namespace the_interviews_notes_are_cleaned_up {
namespace {

using namespace StudyTest;

// The key is found in any case. When a segment was taken and text remains, the rest ends in
// exactly one ";": "lots BRAND:Acme; more" gives "lots more;", and "BRAND:x;" gets no second one.
// When no segment is found, no ";" is added.
TEST(InterviewNoteMarkers, TakeNoteMarkerTakesOneSegmentOut)
{
    const struct {
        const char *key;
        const char *note;
        const char *value;
        const char *rest;
    } cases[] = {
        // A lone segment needs no ";".
        {"BRAND", "BRAND:Acme", "Acme", ""},
        {"BRAND", "BRAND: Acme ;", "Acme", ""},
        // From the middle: the text around it joined by a blank, the ";" appended kept.
        {"BRAND", "lots BRAND:Acme; more", "Acme", "lots more;"},
        {"BRAND", "brand:acme;HOW_MUCH:2 cups", "acme", "HOW_MUCH:2 cups;"},
        {"HOW_MUCH", "BRAND:x; HOW_MUCH:2 cups", "2 cups", "BRAND:x;"},
        // A "$$" mark ends the segment before it.
        {"BRAND", "BRAND:Acme $$ok", "Acme", "$$ok;"},
        // No such key: the note trimmed and its blanks collapsed.
        {"BRAND", "  no   marker here ", "", "no marker here"},
        {"HOW_MUCH", "BRAND:Acme", "", "BRAND:Acme"},
        // A blank between the key and its ":" is no marker.
        {"BRAND", "BRAND :Acme;", "", "BRAND :Acme;"},
        {"ANYTHING_ELSE", "ANYTHING_ELSE:;", "", ""},
        {"BRAND", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + c.note);
        // Both outputs start with junk to show that they are overwritten on every path, also for
        // an empty note or a missing key, where a leftover value would pass for a found one.
        QString rest = QStringLiteral("junk"), value = QStringLiteral("junk");
        // The rest comes before the value in the parameters, the reverse of the table above. Both
        // are QStrings, so swapping them would still compile.
        InterviewNotes::TakeNoteMarker(QString::fromLatin1(c.key), QString::fromLatin1(c.note), rest, value);
        EXPECT_EQ(value, QString::fromLatin1(c.value));
        EXPECT_EQ(rest, QString::fromLatin1(c.rest));
    }
}

TEST(InterviewNoteMarkers, SetNoteMarkerPutsTheSegmentFirstAndBlankListedNoteBlanksOnlyWholeItems)
{
    // The old segment is taken out before the new one goes in front, so a key never stands twice:
    // removing "HOW_MUCH:1 cup" leaves "BRAND:x;", and "HOW_MUCH:2 cups; " is set before it.
    EXPECT_EQ(InterviewNotes::SetNoteMarker(QStringLiteral("HOW_MUCH"), QStringLiteral("2 cups"),
                                            QStringLiteral("BRAND:x; HOW_MUCH:1 cup")),
              QStringLiteral("HOW_MUCH:2 cups; BRAND:x;"));
    // An empty value only removes the segment; no bare "BRAND:" is written in its place.
    EXPECT_EQ(InterviewNotes::SetNoteMarker(QStringLiteral("BRAND"), QString(), QStringLiteral("BRAND:x; hot")),
              QStringLiteral("hot;"));
    // Items are divided by "|" and compared whole, ignoring case. "dk  brand" is made of two
    // listed words but is no item itself, so it stays, with its blanks collapsed. A match gives
    // one blank, not an empty string, so a caller testing for emptiness has to trim first.
    const QString list = QStringLiteral("DK|dk;|brand");
    EXPECT_EQ(InterviewNotes::BlankListedNote(QStringLiteral("dk"), list), QStringLiteral(" "));
    EXPECT_EQ(InterviewNotes::BlankListedNote(QStringLiteral("BRAND"), list), QStringLiteral(" "));
    EXPECT_EQ(InterviewNotes::BlankListedNote(QStringLiteral("dk  brand"), list), QStringLiteral("dk brand"));
}

class NoteCleanup : public StudyDatabase {
protected:
    // The base class has to set up the study first, since AddRecord() writes into it.
    void SetUp() override
    {
        StudyDatabase::SetUp();
        record = AddRecord(QStringLiteral("12345"));
    }
    // Food name, quantity and note of the record's rows, in order.
    QStringList Items()
    {
        // SeqNo keeps the rows in the order they were added, so the expected lists match by
        // position. A Null note and an empty one look the same in this output.
        return Rows(StudyPath(), QStringLiteral("SELECT FoodName, Qty, Note FROM DocFoods WHERE Id=%1 ORDER BY SeqNo")
                                     .arg(record));
    }
    int32_t record = 0;
};

// A brand replaces what follows "::" in the name, or is appended with "::" when there is none:
// "Bread,White::OldBrand" becomes "Bread,White::Tip Top", "Tea" becomes "Tea::Bushells". An amount
// goes behind the quantity in angle brackets, leaving the quantity itself as it was. ANYTHING_ELSE
// goes only when it is empty, so the biscuit's answer stays. Notes without a marker still have
// their blanks collapsed.
TEST_F(NoteCleanup, MoveNoteMarkersMovesBrandsIntoNamesAndAmountsOntoQuantities)
{
    AddRows(StudyPath(), record,
            {{.name = "Bread,White::OldBrand", .qty = "2 slices", .note = "BRAND:Tip Top; toasted"},
             {.name = "Milk", .qty = "1 glass", .note = "HOW_MUCH:half a glass;ANYTHING_ELSE:;"},
             {.name = "Biscuit", .qty = "1", .note = "ANYTHING_ELSE:yes, a cream one;"},
             {.name = "Tea", .qty = "1 cup", .note = "brand:Bushells"},
             {.name = "Apple", .qty = "1", .note = "  red   one "},
             {.name = "Egg", .qty = "1"}});
    Open();
    InterviewNotes(session()).MoveNoteMarkers();
    EXPECT_EQ(Items(), (QStringList{
                           QStringLiteral("Bread,White::Tip Top|2 slices|toasted;"),
                           QStringLiteral("Milk|1 glass <half a glass>|;"),
                           QStringLiteral("Biscuit|1|ANYTHING_ELSE:yes, a cream one;"),
                           QStringLiteral("Tea::Bushells|1 cup|"),
                           QStringLiteral("Apple|1|red one"),
                           QStringLiteral("Egg|1|"),
                       }));
}

// A note that is nothing but the hint is emptied once the quantity is tagged; a longer one keeps
// its text, as for the second Toast. Bread gets the one tag <toast> though its note names the
// bakery too. "bakery-made" and "on toast" show that containing a hint's word is not enough.
TEST_F(NoteCleanup, TagPreparationNotesTagsTheQuantityAndTheLastMatchingRuleWins)
{
    AddRows(StudyPath(), record,
            {{.name = "Roll", .qty = "1 roll", .note = "bakery"},
             {.name = "Bread", .qty = "2", .note = "from the bakery, toast slice"},
             {.name = "Onion", .note = "Chopped"},
             {.name = "Toast", .qty = "1 slice", .note = "toast thickness"},
             {.name = "Toast", .qty = "2 slices", .note = "thin, toast thickness please"},
             {.name = "Cake", .qty = "1", .note = "bakery-made"},
             {.name = "Jam", .qty = "1 tsp", .note = "on toast"}});
    Open();
    InterviewNotes(session()).TagPreparationNotes();
    EXPECT_EQ(Items(), (QStringList{
                           QStringLiteral("Roll|1 roll <bakery>|"),
                           QStringLiteral("Bread|2 <toast>|from the bakery, toast slice"),
                           QStringLiteral("Onion| <chopped>|"),
                           QStringLiteral("Toast|1 slice <toast>|"),
                           QStringLiteral("Toast|2 slices <toast>|thin, toast thickness please"),
                           QStringLiteral("Cake|1|bakery-made"),
                           QStringLiteral("Jam|1 tsp|on toast"),
                       }));
}

// Punctuation goes only from the ends, so "- sliced, thin -" keeps its inner comma. A don't-know
// remnant is blanked only when nothing else is left: "dk" goes, "dk, with milk" stays whole.
TEST_F(NoteCleanup, TidyNotesStripsEdgePunctuationAndBlanksDontKnowRemnants)
{
    AddRows(StudyPath(), record,
            {{.name = "A", .note = "ANYTHING_ELSE:DK;"},
             {.name = "B", .note = "(very hot)"},
             {.name = "C", .note = " dk brand name; "},
             {.name = "D", .note = "- sliced, thin -"},
             {.name = "E", .note = "dk"},
             {.name = "F", .note = "brand"},
             {.name = "G", .note = "ok"},
             {.name = "H", .note = "dk, with milk"}});
    Open();
    InterviewNotes(session()).TidyNotes();
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("A||"), QStringLiteral("B||very hot"), QStringLiteral("C||"),
                                    QStringLiteral("D||sliced, thin"), QStringLiteral("E||"), QStringLiteral("F||"),
                                    QStringLiteral("G||ok"), QStringLiteral("H||dk, with milk")}));
    // Items() cannot tell Null from empty text, so the Nulls are counted separately: A, C, E and
    // F.
    EXPECT_EQ(Rows(StudyPath(), QStringLiteral("SELECT Count(*) FROM DocFoods WHERE Note IS NULL AND Id=%1").arg(record)),
              QStringList{QStringLiteral("4")})
        << "an emptied note is Null";
}

// A proposal applies when the food's name matches and the note contains the proposal's note text,
// both in any case. A note that already has a BRAND segment is not touched, even though "tip top"
// occurs in the Wonder row.
TEST_F(NoteCleanup, ApplyProposedBrandsWritesTheBrandFirstAndLeavesBrandMarkedNotesAlone)
{
    Study(QStringLiteral("CREATE TABLE ProposedBrands (FoodName TEXT(255), [Note] TEXT(255), "
                         "[Proposed Brand And Product Name] TEXT(255), IsBRAND BIT)"));
    const auto propose = [this](const char *food, const char *note, const QVariant &brand, bool isBrand) {
        // A null QVariant has to reach the table as a real Null, not as empty text, for Juice to
        // test a proposal without a brand.
        Study(QStringLiteral("INSERT INTO ProposedBrands VALUES (?, ?, ?, ?)"),
              {Variant(QString::fromLatin1(food)), Variant(QString::fromLatin1(note)),
               brand.isNull() ? Variant::Null() : Variant(brand.toString()), Variant(isBrand)});
    };
    propose("Bread", "tip top", QStringLiteral("Tip Top"), true);
    propose("Cereal", "kelloggs", QStringLiteral("Kellogg's, Corn Flakes"), true);
    // This proposal is not marked as a brand, the next has none, and the last starts with a blank.
    // None of the three changes a note, although each one's text occurs in its food's note.
    propose("Milk", "pura", QStringLiteral("Pura"), false);
    propose("Juice", "golden", QVariant(), true);
    propose("Cheese", "bega", QStringLiteral(" Bega"), true);
    AddRows(StudyPath(), record,
            {{.name = "Bread", .note = "got \"Tip Top\" white"},
             {.name = "Bread", .note = "BRAND:Wonder; tip top style"},
             {.name = "Bread", .note = "home made"},
             {.name = "cereal", .note = "Kelloggs cornflakes brand"},
             {.name = "Milk", .note = "pura light"},
             {.name = "Juice", .note = "golden circle"},
             {.name = "Cheese", .note = "bega tasty"}});
    Open();
    InterviewNotes(session()).ApplyProposedBrands();
    // In the first row the brand's words are cut out and the double quotes around them become
    // single ones, leaving "got ' ' white". For the cereal the brand loses its comma, and
    // "cornflakes" leaves the note although the brand spells it as two words, while "kelloggs"
    // stays, in lower case.
    EXPECT_EQ(Items(), (QStringList{
                           QStringLiteral("Bread||BRAND:Tip Top; got ' ' white"),
                           QStringLiteral("Bread||BRAND:Wonder; tip top style"),
                           QStringLiteral("Bread||home made"),
                           QStringLiteral("cereal||BRAND:Kellogg's Corn Flakes; kelloggs brand"),
                           QStringLiteral("Milk||pura light"),
                           QStringLiteral("Juice||golden circle"),
                           QStringLiteral("Cheese||bega tasty"),
                       }));
}

TEST_F(NoteCleanup, ClearDataSourceFoodLinksClearsOnlyTheRetiredSourcesReferences)
{
    // The number before the colon lands in fooddsid and the one after it in FoodID, so "1028:9"
    // reads back as 9 and 1028. Clearing empties both columns together; a food number without its
    // source would point nowhere definite.
    AddRows(StudyPath(), record, {{.name = "Old", .food = "1694411823:17"}, {.name = "Kept", .food = "1028:9"}});
    Open();
    InterviewNotes(session()).ClearDataSourceFoodLinks();
    EXPECT_EQ(Rows(StudyPath(),
                   QStringLiteral("SELECT FoodName, FoodID, fooddsid FROM DocFoods WHERE Id=%1 ORDER BY SeqNo").arg(record)),
              (QStringList{QStringLiteral("Old||"), QStringLiteral("Kept|9|1028")}));
}

} // namespace
} // namespace the_interviews_notes_are_cleaned_up
