// The field buttons a recipe and a food record get, their captions and
// states for the bound document, the captions a file from another program
// document carries, what each code's click does, and the reference-value
// menu items a recipe's file leaves disabled.
#include "FieldValueFakes.h"
#include "PublishedFileFixture.h"

#include "wordpublisher/FieldButtonRules.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedFile;
using namespace WordPublisher;

namespace {

QStringList Codes(const std::vector<FieldButton> &buttons)
{
    QStringList codes;
    for (const FieldButton &button : buttons)
        codes << button.code;
    return codes;
}

// Finds the state of one button by its code. The two lists are parallel, states[i] belonging to
// buttons[i], so both must come from the same catalogue. The match is case-sensitive, and the
// result points into the caller's states, which must outlive it; a code the catalogue lacks gives
// null.
const FieldButtonState *StateOf(const std::vector<FieldButton> &buttons, const std::vector<FieldButtonState> &states,
                                const char *code)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].code == QLatin1String(code))
            return &states[i];
    return nullptr;
}

TEST(FieldButtons, EachKindOfDocumentGetsItsOwnCatalogue)
{
    struct Case {
        // 1 gives the recipe's buttons and 2 the food record's: METHOD, SERVES and YIELD belong to
        // the first, PERSON to the second.
        int32_t style;
        // Takes ID away from a recipe's buttons, which brings the count from 20 down to 19.
        bool menuvo;
        std::vector<const char *> present, absent;
        // The full size, so that a button added, dropped or doubled is noticed even when its code
        // is in neither list.
        size_t count;
    } const cases[] = {
        {1, false, {"DOCNAME", "ID", "METHOD", "SERVES", "YIELD", "NIP", "SI"}, {"PERSON"}, 20},
        {2, false, {"DOCNAME", "ID", "PERSON", "FOODLIST"}, {"METHOD", "SERVES", "YIELD"}, 18},
        {1, true, {"DOCNAME", "METHOD"}, {"ID", "PERSON"}, 19},
    };
    for (const Case &c : cases) {
        const QStringList codes = Codes(FieldButtonCatalogue(c.style, c.menuvo));
        EXPECT_EQ(size_t(codes.size()), c.count) << "style " << c.style << " menuvo " << c.menuvo;
        for (const char *code : c.present)
            EXPECT_TRUE(codes.contains(QLatin1String(code))) << code;
        for (const char *code : c.absent)
            EXPECT_FALSE(codes.contains(QLatin1String(code))) << code;
    }
    EXPECT_EQ(FieldButtonCatalogue(1, false).front().caption, QStringLiteral("Name"));
}

TEST(FieldButtons, CaptionsAndStatesFollowTheBoundDocumentsPanes)
{
    struct Case {
        const char *what;
        bool foodRecord;
        // An index into the editor's panes. Here 1 is the foods or ingredients pane and 7 the
        // notes pane.
        int hiddenPane; // -1 for none
        const char *code;
        const char *caption;
        // Hiding a pane does not act alike on the buttons that relate to it: without pane 1 SERVES
        // is disabled, while FOODLIST stays enabled for both kinds of document. NIP and
        // INGREDIENTSTATEMENT are in a food record's catalogue too, but disabled.
        bool enabled;
    } const cases[] = {
        {"notes pane shown", false, -1, "NOTES", "Notes", true},
        {"notes pane hidden", false, 7, "NOTES", "Notes", false},
        {"a recipe's foods pane hidden", false, 1, "FOODLIST", "Ingredients", true},
        {"a food record's foods pane hidden", true, 1, "FOODLIST", "Foods", true},
        {"a food record's foods pane", true, -1, "FOODLIST", "Foods", true},
        {"a recipe's serves", false, -1, "SERVES", "Serves >>", true},
        {"a recipe without its ingredients pane", false, 1, "SERVES", "Serves >>", false},
        {"a food record's label", true, -1, "NIP", "NIP", false},
        {"a food record's statement", true, -1, "INGREDIENTSTATEMENT", "Ingredient Statement", false},
        {"a recipe's message keeps its caption", false, -1, "FOOTER", "Message", true},
        {"a food record's person", true, -1, "PERSON", "Person Details", true},
    };
    for (const Case &c : cases) {
        FieldValueFakes::FakeSource editor;
        if (c.foodRecord)
            FieldValueFakes::MakeFoodRecord(editor);
        else
            FieldValueFakes::MakeRecipe(editor);
        editor.tabNames[7] = QStringLiteral("Notes");
        // The test for -1 must come before the cast, since size_t(-1) is a huge index far outside
        // the panes.
        if (c.hiddenPane >= 0)
            editor.visible[size_t(c.hiddenPane)] = false;
        const auto buttons = FieldButtonCatalogue(editor.Style(), false);
        // No file is bound, so the captions and states can come only from the editor and the
        // catalogue. The last argument turns the fields on.
        const auto states = RefreshFieldButtons(buttons, &editor, nullptr, true);
        const FieldButtonState *state = StateOf(buttons, states, c.code);
        // An assertion that ends the test, because the lines below read through the pointer.
        ASSERT_NE(state, nullptr) << c.what;
        EXPECT_EQ(state->caption, QString::fromLatin1(c.caption)) << c.what;
        EXPECT_EQ(state->enabled, c.enabled) << c.what;
    }
}

TEST(FieldButtons, NoEditorOrFieldsOffDisableEveryButton)
{
    FieldValueFakes::FakeSource editor;
    FieldValueFakes::MakeRecipe(editor);
    const auto buttons = FieldButtonCatalogue(1, false);
    // The casts give both entries one type, which the braced list needs: a bare nullptr and a
    // FakeSource pointer would not compile together. Fields are off in both rounds, so even a
    // bound recipe leaves every button disabled.
    for (FieldValueSource *bound : {static_cast<FieldValueSource *>(nullptr), static_cast<FieldValueSource *>(&editor)})
        for (const FieldButtonState &state : RefreshFieldButtons(buttons, bound, nullptr, false))
            EXPECT_FALSE(state.enabled) << state.caption.toStdString();
}

TEST(FieldButtons, AFileFromAnotherProgramDocumentShowsItsOwnCaptions)
{
    FieldValueFakes::FakeSource editor;
    FieldValueFakes::MakeRecipe(editor);
    // The file names its own document in DOCID and describes a button by two properties: "$$" and
    // the code for the caption, "$" and the code for the state, as True or False. METHOD has
    // neither here.
    const Docx::DocxPackage file = Read(Package(Paragraph(TextRun(QStringLiteral("x"))),
                                                {{QStringLiteral("DOCID"), QStringLiteral("7")},
                                                 {QStringLiteral("$$DOCNAME"), QStringLiteral("Menu name")},
                                                 {QStringLiteral("$DOCNAME"), QStringLiteral("True")},
                                                 {QStringLiteral("$$NOTES"), QStringLiteral("Remarks")},
                                                 {QStringLiteral("$NOTES"), QStringLiteral("False")}}));
    const auto buttons = FieldButtonCatalogue(1, false);
    const auto states = RefreshFieldButtons(buttons, &editor, &file, true);
    // StateOf's result is read without a check in this test, which relies on the recipe catalogue
    // having DOCNAME, NOTES and METHOD.
    EXPECT_EQ(StateOf(buttons, states, "DOCNAME")->caption, QStringLiteral("Menu name"));
    EXPECT_TRUE(StateOf(buttons, states, "DOCNAME")->enabled);
    EXPECT_EQ(StateOf(buttons, states, "NOTES")->caption, QStringLiteral("Remarks"));
    EXPECT_FALSE(StateOf(buttons, states, "NOTES")->enabled);
    EXPECT_FALSE(StateOf(buttons, states, "METHOD")->enabled) << "no caption: disabled";

    editor.id = 7; // the file is this document's: the editor's captions again
    // The same file and buttons as before, so only the id makes the difference: with 7 on both
    // sides the file's "Menu name" is ignored, and METHOD, which has no caption in the file, is
    // enabled again.
    const auto own = RefreshFieldButtons(buttons, &editor, &file, true);
    EXPECT_EQ(StateOf(buttons, own, "DOCNAME")->caption, QStringLiteral("Name"));
    EXPECT_TRUE(StateOf(buttons, own, "METHOD")->enabled);
}

TEST(FieldButtons, AClickOnACodeDoesWhatItsCodeSays)
{
    struct Case {
        const char *code;
        FieldClick click;
        // The name of the value that a click inserts, empty for every click but NamedValue. It is
        // mostly the code itself, but PERSON stands for PDETAIL, and the lower-case "person" shows
        // that case does not matter.
        const char *value;
    } const cases[] = {
        {"DOCNAME", FieldClick::NamedValue, "DOCNAME"},
        {"person", FieldClick::NamedValue, "PDETAIL"},
        {"SERVINGSIZE", FieldClick::NamedValue, "SERVINGSIZE"},
        {"SERVES", FieldClick::ServesMenu, ""},
        {"YIELD", FieldClick::YieldMenu, ""},
        {"ANALYSES", FieldClick::AnalysesMenu, ""},
        {"GRAPHS", FieldClick::GraphsMenu, ""},
        {"FOODLIST", FieldClick::FoodList, ""},
        {"NIP", FieldClick::Nip, ""},
        {"FOLDER", FieldClick::Nothing, ""},
        {"NUTRIENT", FieldClick::Nothing, ""},
    };
    // The kind of click and the value's name come from two separate functions, so each code goes
    // through both to show that they agree.
    for (const Case &c : cases) {
        EXPECT_EQ(FieldClickOf(QString::fromLatin1(c.code)), c.click) << c.code;
        EXPECT_EQ(FieldValueNameOf(QString::fromLatin1(c.code)), QString::fromLatin1(c.value)) << c.code;
    }
}

TEST(FieldButtons, OnlyAFoodRecordsFileEnablesTheReferenceValueItems)
{
    struct Case {
        // Of these four files only the one with ISDIET set to False disables the items. A file
        // without the property, or with text that is neither True nor False such as "maybe",
        // leaves them enabled.
        std::vector<std::pair<QString, QString>> properties;
        bool enabled;
    } const cases[] = {
        {{{QStringLiteral("ISDIET"), QStringLiteral("False")}}, false},
        {{{QStringLiteral("ISDIET"), QStringLiteral("True")}}, true},
        {{}, true},
        {{{QStringLiteral("ISDIET"), QStringLiteral("maybe")}}, true},
    };
    // The body is one empty paragraph each time, so the properties alone decide the result.
    for (const Case &c : cases)
        EXPECT_EQ(AreDietItemsEnabled(Read(Package(Paragraph(QString()), c.properties))), c.enabled);
}

} // namespace
