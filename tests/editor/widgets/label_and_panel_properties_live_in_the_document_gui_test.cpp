// The food label's texts and the nutrition panel's switches as the editor gives
// them: their defaults, which of them mark the document modified, the analysis
// change each set announces, the label's lists and the label window's answer.
#include "EditorFixture.h"

#include "document/grid/widgets/FooditemsArray.h"
#include "nutrients/model/NutList.h"

#include <QSignalSpy>

namespace LabelAndPanelPropertiesTest {
namespace {

using EditorTest::EditorFixture;

// Opens stored documents on the document object itself and not through the editor's own OpenDoc,
// so these tests reach the label properties without the header filling.
class LabelProperties : public EditorFixture {
protected:
    // ASSERT_TRUE leaves this helper but not the test that called it: after a failed open the test
    // carries on, with the grid not handed to the document.
    void OpenStored(int32_t id, int16_t docType = 1)
    {
        AddStored(id, {}, docType);
        Reread();
        ASSERT_TRUE(doc()->OpenDoc(id, false));
        doc()->Doc()->setFoodItems(editor->FoodItemsGrid());
    }
};

// The name goes to Qt's property() and setProperty(), the key to the document's Properties(). They
// are kept apart because they can differ: the last row is set as IsAutoUseDocNameForCI and read
// back as IsAutoUseDocNameInCI.
struct Switch {
    const char *name;
    const char *key;
    bool byDefault;
};
const Switch kSwitches[] = {
    {"IsShowServesPerPackInNIP", "IsShowServesPerPackInNIP", true},
    {"IsShowPerServeInNIP", "IsShowPerServeInNIP", true},
    {"IsShowServeSizeInNIP", "IsShowServeSizeInNIP", true},
    {"IsShowDIInNIP", "IsShowDIInNIP", false},
    {"IsShowPer100gInNIP", "IsShowPer100gInNIP", true},
    {"IsShowPer100mlInNIP", "IsShowPer100mlInNIP", false},
    {"IsAutoUseDocNameForCI", "IsAutoUseDocNameInCI", false},
};

// One list is enough here, as each text has the same name as a Qt property and as a document key.
const char *const kTexts[] = {"LabelName",        "StorageInstructions", "PreparationInstructions",
                              "LabelFootnotes",   "LabelDescription",    "ServingSizeDescription"};

TEST_F(LabelProperties, ASwitchReadsItsDefaultThenMarksModifiedAndAnnouncesTheChange)
{
    OpenStored(9401);
    for (const Switch &s : kSwitches) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(editor->property(s.name).toBool(), s.byDefault);

        editor->setDirty(false);
        // Made anew for each switch, so the count of 1 belongs to this one set and not to earlier
        // rounds.
        QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
        // QObject::setProperty returns false for a name that is not a declared property, so this
        // also catches a misspelt or removed one. Setting the opposite of the default keeps a set
        // that does nothing from passing.
        ASSERT_TRUE(editor->setProperty(s.name, !s.byDefault));
        EXPECT_EQ(heard.count(), 1);
        EXPECT_TRUE(editor->Dirty());
        EXPECT_EQ(editor->property(s.name).toBool(), !s.byDefault);
        EXPECT_EQ(editor->Properties(QString::fromLatin1(s.key)).ToBool(), !s.byDefault);
    }
}

TEST_F(LabelProperties, ATextIsStoredAndAnnouncedButLeavesTheModifiedFlagToTheCaller)
{
    OpenStored(9402);
    for (const char *name : kTexts) {
        SCOPED_TRACE(name);
        EXPECT_EQ(editor->property(name).toString(), QString());
        editor->setDirty(false);
        QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
        // The property's own name is part of the text, for example "Keep cool (LabelName)", so a
        // text stored under another one's key would show.
        const QString text = QStringLiteral("Keep cool (%1)").arg(QString::fromLatin1(name));
        ASSERT_TRUE(editor->setProperty(name, text));
        EXPECT_EQ(heard.count(), 1);
        EXPECT_FALSE(editor->Dirty());
        EXPECT_EQ(editor->property(name).toString(), text);
        EXPECT_EQ(editor->Properties(QString::fromLatin1(name)).ToString(), text);
    }
}

TEST_F(LabelProperties, TheIngredientStatementOverrideAnnouncesNothing)
{
    OpenStored(9403);
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);
    editor->setIngredientStatementOverride(QStringLiteral("Flour, milk."));
    EXPECT_EQ(heard.count(), 0);
    EXPECT_EQ(editor->IngredientStatementOverride(), QStringLiteral("Flour, milk."));
    EXPECT_EQ(doc()->Doc()->IngredientStatementOverride(), QStringLiteral("Flour, milk."));
}

TEST_F(LabelProperties, TheLabelsListsAreStoredAndMarkModifiedWithoutAnnouncement)
{
    OpenStored(9404);
    QSignalSpy heard(editor, &CiboluxCC1::AnalysisChanged);

    auto nutrients = std::make_shared<NutList>();
    editor->setDirty(false);
    editor->setNutLabelDefs(nutrients);
    // Shared pointers compare by address, so the editor and the document must both hand back this
    // very list and not an equal copy.
    EXPECT_EQ(editor->NutLabelDefs(), nutrients);
    EXPECT_EQ(doc()->Doc()->NutLabelDefs(), nutrients);
    EXPECT_TRUE(editor->Dirty());

    auto components = std::make_shared<NutList>();
    // Cleared again, since the first list left the flag set and would hide a second setter that
    // does not mark.
    editor->setDirty(false);
    editor->setCharacterisingComponentsDefs(components);
    EXPECT_EQ(editor->CharacterisingComponentsDefs(), components);
    EXPECT_TRUE(editor->Dirty());
    EXPECT_EQ(heard.count(), 0);
}

TEST_F(LabelProperties, TheDocumentsAnswers)
{
    OpenStored(9405);
    EXPECT_FALSE(editor->IsLiquid());
    doc()->setDataProperty(QStringLiteral("IsLiquid"), true);
    EXPECT_TRUE(editor->IsLiquid());

    editor->setIsForceBackgroundCalc(true);
    // The set just above asked for true, and the answer stays false.
    EXPECT_FALSE(editor->IsForceBackgroundCalc());
}

TEST_F(LabelProperties, AFoodRecordOffersNoLabelWindow)
{
    OpenStored(9406, 2);
    editor->setStyle(2);
    EXPECT_FALSE(editor->IsShowLabelWindow());
}

} // namespace
} // namespace LabelAndPanelPropertiesTest
