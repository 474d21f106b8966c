// A report bound to the document editor reads the editor's document through
// the report's editor interface: its name, panes, database control and
// template (so the print settings follow the template), and hears when the
// analysis changes. Once the editor is gone, every answer is empty.
#include "ReportFakes.h"

#include "tests/editor/widgets/EditorFixture.h"

#include "reports/PrintSettings.h"
#include "reports/widgets/EditorReportAnswers.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using EditorTest::EditorFixture;
using EditorTest::kRecipeTemplate;

// Puts EditorReportAnswers between a report and a live document editor and checks what it passes
// on. The first test opens a document on the recipe template, compares each answer with the
// editor's own and saves a print setting through the answers. The second deletes the editor while
// the answers object lives on, then asks again. Both work on the editor pointer inherited from
// EditorFixture.
class EditorForReports : public EditorFixture {};

TEST_F(EditorForReports, TheReportReadsTheEditorsDocumentAndItsTemplatesSettings)
{
    Open(kRecipeTemplate, true);
    // The name is entered with blanks at both ends and expected without them: "  Lunch " reads
    // back as "Lunch".
    editor->NameBox()->setText(QStringLiteral("  Lunch "));
    EditorReportAnswers answers(editor);

    EXPECT_EQ(answers.DocName(), QStringLiteral("Lunch"));
    EXPECT_EQ(answers.Style(), editor->Style());
    EXPECT_EQ(answers.TabName(1), QStringLiteral("Ingredients"));
    EXPECT_TRUE(answers.IsTabVisible(1));
    EXPECT_FALSE(answers.IsTabVisible(42));
    EXPECT_EQ(answers.DB(), static_cast<DatabaseControl *>(control));
    EXPECT_EQ(answers.DocControl(), editor->DocControl());
    EXPECT_EQ(answers.DocC(), editor->DocC());
    EXPECT_EQ(answers.FoodItems(), &editor->FoodItems());
    EXPECT_EQ(answers.Analyses(), &editor->Analyses());
    EXPECT_EQ(answers.RDIS(), editor->RDIS());
    EXPECT_EQ(answers.Nutrients(), editor->Nutrients());
    EXPECT_EQ(answers.Properties(QStringLiteral("BasedOnTemplateID")).ToInt32(), kRecipeTemplate);

    PrintSettings settings;
    settings.SetEditor(&answers);
    // The settings object is given nothing but the answers, so both the template ID in the key and
    // the database the value lands in have to come through them.
    settings.SavePrintSetting(QString(), QStringLiteral("MarginLeft"), QStringLiteral("1440"));
    EXPECT_EQ(control->GetUserSetting(QStringLiteral("Printing\\") + QString::number(kRecipeTemplate),
                                      QStringLiteral("MarginLeft"), Variant(QString()), Win32API::SettingType::Text),
              QStringLiteral("1440"));

    // The spy listens to the answers while the editor emits, so a count of 1 shows the signal is
    // passed on, and just once.
    QSignalSpy changed(&answers, &ReportEditor::AnalysisChanged);
    emit editor->AnalysisChanged();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(EditorForReports, OnceTheEditorIsGoneEveryAnswerIsEmpty)
{
    Open(kRecipeTemplate, true);
    EditorReportAnswers answers(editor);
    delete editor;
    // The pointer is shared with the fixture and would dangle after the delete.
    editor = nullptr;
    EXPECT_EQ(answers.DocName(), QString());
    EXPECT_EQ(answers.DB(), nullptr);
    EXPECT_EQ(answers.DocC(), nullptr);
    EXPECT_EQ(answers.FoodItems(), nullptr);
    EXPECT_TRUE(answers.Properties(QStringLiteral("NutLabelDefs")).IsEmpty());
    // These return nothing to compare; they only have to run with no editor behind them.
    answers.Refresh2(false, true);
    answers.CancelSelection();
}

} // namespace
