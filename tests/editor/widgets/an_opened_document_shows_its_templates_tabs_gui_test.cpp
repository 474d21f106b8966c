// The editor's sides together on a real open: the pane an opened document shows
// (general for a new one, else the template's remembered pane when it has a
// tab), the label window only for a recipe whose foods have a tab, and a tab
// renamed on a saved template reaching the documents made from it.
#include "EditorFixture.h"

#include "ui/controls/CXTabStrip.h"

#include <QLineEdit>
#include <QTest>

namespace OpenedDocumentTabsTest {
namespace {

using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

constexpr int32_t kNoFoodsTemplate = 9003;

class OpenedDocumentTabs : public EditorTest::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddDocument(kNoFoodsTemplate, {});
        File(kNoFoodsTemplate, ProgramDatabase::TemplatesFolderId, QStringLiteral("Plain"));
        AddTabs(kNoFoodsTemplate, QStringLiteral("Ingredients"));
        database.Execute(QStringLiteral("UPDATE DocTabs SET isvisible = ? WHERE Id = ? AND SeqNo = 1"),
                         {false, kNoFoodsTemplate});
        AddStored(9601);
        AddStored(9602);
        AddStored(9603);
        database.Execute(QStringLiteral("UPDATE Documents SET BasedOnTemplateID = ? WHERE ID = 9603"),
                         {kNoFoodsTemplate});
        AddStored(9604, {}, 2);
        Reread();
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int16_t i = 0; i < editor->TabStrip()->TabCount(); ++i)
            captions << editor->TabStrip()->TabCaption(i);
        return captions;
    }
};

TEST_F(OpenedDocumentTabs, ANewDocumentShowsItsGeneralPaneAndAStoredOneTheRememberedPane)
{
    Open(kRecipeTemplate, true);
    EXPECT_EQ(editor->View(), CiboluxCC1::PaneGeneral);
    EXPECT_EQ(Captions().size(), 8);

    Open(9601);
    editor->setView(CiboluxCC1::PaneMethod); // remembered for the template's documents
    Open(9602);
    EXPECT_EQ(editor->View(), CiboluxCC1::PaneMethod);
    EXPECT_FALSE(editor->PaneWidget(CiboluxCC1::PaneMethod)->isHidden());

    // A pane the template does not offer falls back on the foods.
    editor->setView(CiboluxCC1::PaneGeneral);
    control->SaveUserSetting(QStringLiteral("\\Templates\\%1").arg(kRecipeTemplate), QStringLiteral("CurrentTab"),
                             int32_t(CiboluxCC1::PaneDescription));
    Open(9601);
    EXPECT_EQ(editor->View(), CiboluxCC1::PaneGeneral) << "the pane shown before, which has a tab";
}

TEST_F(OpenedDocumentTabs, TheLabelWindowBelongsToARecipeWhoseFoodsHaveATab)
{
    const struct {
        int32_t id;
        bool shown;
    } cases[] = {{9601, true}, {9603, false}, {9604, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Open(c.id);
        EXPECT_EQ(editor->IsShowLabelWindow(), c.shown);
    }
}

TEST_F(OpenedDocumentTabs, ADietRecordOffersItsFourPanes)
{
    Open(kDietTemplate, true);
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("General"), QStringLiteral("Foods"), QStringLiteral("Goals"),
                                       QStringLiteral("Notes")}));
}

TEST_F(OpenedDocumentTabs, ATabRenamedOnASavedTemplateReachesItsNewDocuments)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Open(kRecipeTemplate);
    editor->setView(CiboluxCC1::PaneMethod);
    QTest::mouseClick(editor->TabStrip(), Qt::RightButton, {}, QPoint(5, 5));
    QAction *rename = editor->findChild<QAction *>(QStringLiteral("RenamePaneCmd"));
    ASSERT_NE(rename, nullptr);
    rename->trigger();
    QLineEdit *box = editor->RenameTabBox();
    ASSERT_TRUE(box->isVisible());
    box->setText(QStringLiteral("Steps"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(editor->Dirty());

    bool saved = false;
    const int answers = database.Boxes().shown.size();
    editor->Save2(&form, saved);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    EXPECT_EQ(database.Boxes().shown.size(), size_t(answers) + 1) << "the question about saving a template";

    Open(kRecipeTemplate, true);
    EXPECT_TRUE(Captions().contains(QStringLiteral("Steps"))) << Captions().join(QLatin1Char(',')).toStdString();
}

} // namespace
} // namespace OpenedDocumentTabsTest
