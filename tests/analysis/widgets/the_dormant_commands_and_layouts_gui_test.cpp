// The pane's routines that no menu or host reaches yet, run as they would be:
// removing selected rows, the "Nutrients..." button off and on the editor, the
// profile commands, copying the table, the spare layouts and finding the
// document control beside the pane.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "document/widgets/DocumentControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace the_dormant_commands_and_layouts {

using namespace AnalysisPaneTest;

// The editor as the pane knows it: by its type name.
class CiboluxCC1 : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Records every box and answers with its default.
class Answering {
public:
    Answering()
    {
        // The presenter in force before is kept for the destructor to put back. The lambda holds
        // this, so it must not stay installed after the recorder is gone; boxes are caught for as
        // long as the Answering object is in scope.
        previous_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            return box.DefaultResult();
        });
    }
    ~Answering() { GlobalX::SetMessagePresenter(previous_); }
    std::vector<GlobalX::ComposedMessage> boxes;

private:
    GlobalX::MessagePresenter previous_;
};

class DormantRoutines : public PaneFixture {
protected:
    // The shipped template chooses no nutrients: the database uses every stored one.
    void OpenDatabaseUsingStoredNutrients()
    {
        OpenShippedDatabase();
        for (int16_t position = 0; position < Nutrients()->count(); ++position) {
            // Both flags take the same answer, so a nutrient is in for both or for neither: id 299
            // is listed, id 300 is not.
            Nutrient &n = *Nutrients()->items(position);
            n.IsEnabledForDB = n.IsEnabledForView = n.id < 300;
        }
    }
    // Ten entry rows named by their index, selectable row by row.
    void TenRows(std::initializer_list<int32_t> selected)
    {
        // The grid is emptied to no rows at all, so that the index given to AddNutrientRow is both
        // the row's place and its name; the tests then tell from the names which of the ten rows
        // are left.
        AnalysisRows::ResetGrid(Table());
        Table().SetRows(0);
        for (int32_t row = 0; row < 10; ++row)
            AnalysisRows::AddNutrientRow(Table(), row, QStringLiteral("N"), nullptr, QString::number(row), QString());
        Table().SetSelectionMode(3);
        for (int32_t row : selected)
            Table().SetIsRowSelected(row, true);
    }
};

TEST_F(DormantRoutines, DeleteRowsRemovesTheSelectionAndMovesToTheNextRow)
{
    PlaceAndBind();
    struct Case {
        std::initializer_list<int32_t> selected;
        QStringList left;
        int32_t current;
    };
    // After a delete the current row stands where the first removed row was: taking out 2 and 5
    // leaves it at 2, now the row named 3. With 7 to 9 gone there is no row 7, so it stops at 6,
    // the last one. With nothing selected no row goes and it ends on 9.
    const Case cases[] = {
        {{2, 5}, {"0", "1", "3", "4", "6", "7", "8", "9"}, 2},
        {{7, 8, 9}, {"0", "1", "2", "3", "4", "5", "6"}, 6},
        {{}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 9},
    };
    for (const Case &c : cases) {
        TenRows(c.selected);
        pane_->DeleteRows_Click();
        EXPECT_EQ(Names(), c.left);
        EXPECT_EQ(Table().Row(), c.current);
    }
}

TEST_F(DormantRoutines, DefineProfileKeepsRowZeroAndTheSelectedRows)
{
    PlaceAndBind();
    TenRows({4, 8});
    pane_->DefineProfileCmd_Click();
    EXPECT_EQ(Names(), QStringList({"0", "4", "8"}));

    Answering answering;
    pane_->DeleteProfileCmd_Click();
    pane_->RenameprofileCmd_Click();
    // Two commands ran but one box came: deleting asks its question, renaming shows nothing. The
    // recorder answers with the box's default, and the rows stay as they were.
    ASSERT_EQ(answering.boxes.size(), 1u);
    EXPECT_TRUE(answering.boxes[0].text.contains(QStringLiteral("Delete Profile?")));
    EXPECT_EQ(answering.boxes[0].Buttons(), GlobalX::Msg::YesNoCancel);
    EXPECT_EQ(answering.boxes[0].title, GlobalX::ProductTitle());
    EXPECT_EQ(Names(), QStringList({"0", "4", "8"}));
}

TEST_F(DormantRoutines, NutrientsButtonWorksOnlyInTheEditor)
{
    PlaceAndBind();
    {
        Answering answering;
        pane_->NIPNutrientsBtn_Click();
        ASSERT_EQ(answering.boxes.size(), 1u);
        EXPECT_TRUE(answering.boxes[0].text.contains(QStringLiteral("Cannot show this dialog (Error 211).")));
        EXPECT_EQ(answering.boxes[0].Icon(), GlobalX::Msg::Critical);
        EXPECT_FALSE(pane_->FullRefreshPending());
    }
    CiboluxCC1 editor;
    pane_->setParent(&editor);
    Answering answering;
    pane_->NIPNutrientsBtn_Click();
    EXPECT_TRUE(answering.boxes.empty());
    EXPECT_TRUE(pane_->FullRefreshPending());
    // The editor is a local object and, as a QWidget, deletes its children when it goes, so the
    // pane must leave it before the test ends. The checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached.
    pane_->setParent(&form_);
}

TEST_F(DormantRoutines, CopyPutsTheNameAndValueColumnsOnTheClipboard)
{
    PlaceAndBind();
    AnalysisRows::ResetGrid(Table());
    Table().SetRows(0);
    AnalysisRows::AddHeadingRow(Table(), 0, QStringLiteral("Minerals"));
    AnalysisRows::AddNutrientRow(Table(), 1, QStringLiteral("N"), nullptr, QStringLiteral("Sodium"),
                                 QStringLiteral("mg"));
    pane_->CopyToClipboardCommand_Click();
    // Name and value are parted by a tab and the two rows by a lone carriage return, with none
    // after the last. The heading has an empty value, while the entry added without a nutrient has
    // a single space.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Minerals\t\rSodium\t "));
}

TEST_F(DormantRoutines, SpareLayoutsBuildTheirRowsInThePane)
{
    OpenDatabaseUsingStoredNutrients();
    PlaceAndBind();
    pane_->SetupMinMaxGoalsView();
    EXPECT_EQ(Table().Rows(), 0);
    goals_.minimums[18] = 460;
    pane_->SetupMinMaxGoalsView();
    EXPECT_EQ(Names().first(), QStringLiteral("Min Goals"));
    EXPECT_FALSE(pane_->NoNRVsMessage()->isVisible());

    rdis_->references[QStringLiteral("EAR")][18] = 460;
    rdis_->references[QStringLiteral("ul")][18] = 2300;
    pane_->SetupNRVView();
    // The two reference rows are the last in the table, and the key given as ul is shown in
    // capitals.
    EXPECT_EQ(Names().mid(Names().size() - 2), QStringList({"- EAR", "- UL"}));
    EXPECT_GE(Table().ColWidth(AnalysisRows::NameCol), 500);

    pane_->SetupFoldersView();
    EXPECT_EQ(Table().Rows(), 0);
    pane_->SetupEmptyView(Table());
    EXPECT_EQ(Table().Rows(), 0);
    pane_->AddIngredientsHeadingRow(Table(), 0);
    EXPECT_EQ(AnalysisRows::RowCode(Table(), 0), QStringLiteral("ILISTSTART"));
}

TEST_F(DormantRoutines, QuickFactsAndFoldingOnAnEntryRowChangeNothing)
{
    OpenDatabaseUsingStoredNutrients();
    PlaceAndBind();
    Summaries2TestAccess::SetupView(*pane_, 2);
    ASSERT_GT(Table().Rows(), 2);
    Table().SetRow(1);
    const QStringList before = Names();
    pane_->QuickFactsCmd_Click();
    pane_->FitSectionsToView();
    EXPECT_EQ(Names(), before);
    for (int32_t row = 0; row < Table().Rows(); ++row)
        EXPECT_FALSE(Table().RowHidden(row)) << row;
}

TEST_F(DormantRoutines, FindsTheDocumentControlBesideThePaneByName)
{
    PlaceAndBind();
    auto *document = new DocumentControl(&form_);
    document->setObjectName(QStringLiteral("DocumentControl1"));
    // The look-up ignores case. A name that no control here bears and an empty name both give
    // null.
    EXPECT_EQ(pane_->FindDocumentControl(QStringLiteral("documentcontrol1")), document);
    EXPECT_EQ(pane_->FindDocumentControl(QStringLiteral("Other")), nullptr);
    EXPECT_EQ(pane_->FindDocumentControl(QString()), nullptr);
}

} // namespace the_dormant_commands_and_layouts

#include "the_dormant_commands_and_layouts_gui_test.moc"
