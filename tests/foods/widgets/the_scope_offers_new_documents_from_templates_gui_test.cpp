// The "New ..." rows after the hits, one a recipe or food template, and what
// choosing one does: the "Create New" dialog is asked with the filter as typed,
// and the new document becomes the chosen food.
#include "ScopeFixture.h"

#include "common/diagnostics/WER.h"

namespace the_scope_offers_new_documents_from_templates {

using namespace ScopeTest;

class NewDocumentRows : public ShippedDatabaseList {};

TEST_F(NewDocumentRows, FollowTheHitsOneATemplateInTheDatabasesOrder)
{
    list->setisShowWizards(true);
    EXPECT_TRUE(list->isShowWizards());
    Search(QStringLiteral("apple"));
    const std::optional<KeyedCollection<QString>> templates = db->GetTemplates(1);
    ASSERT_TRUE(templates.has_value());
    ASSERT_EQ(templates->Count(), 3) << "Recipe, Food and Ingredient; the food record is of type 2";
    const int32_t rows = Rows().Rows();
    // One header, three hits and three templates make 7 rows, so the loop's first template is at
    // row 7 - 3 + 0 = 4 and its last at row 6.
    ASSERT_EQ(rows, 1 + 3 + 3);
    for (int i = 0; i < templates->Count(); ++i) {
        const int32_t row = rows - 3 + i;
        const int32_t id = templates->KeyAt(i).toInt();
        EXPECT_EQ(Cell(row, 1), QStringLiteral("New ") + db->DocName(id) + QStringLiteral("..."));
        EXPECT_EQ(Cell(row, 2), QString());
        EXPECT_EQ(Cell(row, 3), QString::number(id));
        EXPECT_EQ(Rows().RowData(row).ToInt32(), 1);
    }
    EXPECT_TRUE(Names().contains(QStringLiteral("New Recipe...")));
    EXPECT_FALSE(Names().contains(QStringLiteral("New Food Record...")));
}

TEST_F(NewDocumentRows, AreNotWrittenWhileSwitchedOff)
{
    // The switch is left alone here, so this also pins its initial state as off.
    Search(QStringLiteral("apple"));
    EXPECT_EQ(Names().filter(QStringLiteral("New ")), QStringList());
}

TEST_F(NewDocumentRows, IsWizardSelectedAnswersForTheCurrentRowsKey)
{
    list->setisShowWizards(true);
    Search(QStringLiteral("apple"));
    Choose(QStringLiteral("New Recipe..."));
    EXPECT_TRUE(list->IsWizardSelected());
    Choose(QStringLiteral("Apple pie"));
    EXPECT_FALSE(list->IsWizardSelected());
    list->setListIndex(0);
    EXPECT_FALSE(list->IsWizardSelected()) << "the header row";
}

// Whoever wrote the row: a row whose key is a template document counts, a
// data-source key never does.
TEST_F(NewDocumentRows, AnyRowKeyedByATemplateCountsAndADataSourceKeyNever)
{
    // The offering rows stay off, so the row edited below is an ordinary hit and only its key
    // changes between the checks.
    Search(QStringLiteral("apple"));
    const int32_t row = RowOf(QStringLiteral("Apple pie"));
    ASSERT_GT(row, 0);
    list->setListIndex(row);
    Rows().SetTextMatrix(row, 3, QString::number(kFoodTemplate));
    EXPECT_TRUE(list->IsWizardSelected());
    // The same template id follows the colon, so an answer based on the trailing number alone
    // would fail here.
    Rows().SetTextMatrix(row, 3, QStringLiteral("1001:%1").arg(kFoodTemplate));
    EXPECT_FALSE(list->IsWizardSelected());
    Rows().SetTextMatrix(row, 3, QString());
    EXPECT_FALSE(list->IsWizardSelected());
}

TEST_F(NewDocumentRows, AnEmptyListHasNoWizardSelected)
{
    list->Clear();
    EXPECT_FALSE(list->IsWizardSelected());
}

TEST_F(NewDocumentRows, OpenWizardProposesTheFilterAsTypedAndTheNewDocumentIsChosen)
{
    list->setisShowWizards(true);
    const QString typed = QStringLiteral("  apple ");
    Search(typed);
    Choose(QStringLiteral("New Recipe..."));
    dialogs->answer = 4242;
    EXPECT_EQ(list->OpenWizard(), QStringLiteral("4242"));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].first, kRecipeTemplate);
    EXPECT_EQ(dialogs->asked[0].second, typed) << "not trimmed";
    EXPECT_EQ(list->foodid(), QStringLiteral("4242"));
}

TEST_F(NewDocumentRows, ACancelledDialogAnswersNothing)
{
    list->setisShowWizards(true);
    Search(QStringLiteral("apple"));
    Choose(QStringLiteral("New Food..."));
    // A cancel arrives as -1 and must come back as an empty string; passing the number through
    // would make "-1" the chosen food.
    dialogs->answer = -1;
    EXPECT_EQ(list->OpenWizard(), QString());
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_NE(list->foodid(), QStringLiteral("-1"));
}

TEST_F(NewDocumentRows, OpenWizardOnAFoodRowShowsTheErrorAndCreatesNothing)
{
    list->setisShowWizards(true);
    Search(QStringLiteral("apple"));
    Choose(QStringLiteral("Apple, raw"));
    // Emptied after the search and the choice, so the single message expected below can only come
    // from opening.
    GlobalX::ClearRecordedMessages();
    EXPECT_EQ(list->OpenWizard(), QString());
    EXPECT_TRUE(dialogs->asked.empty());
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    // The box wraps its text at a blank.
    const QString shown = QString(GlobalX::RecordedMessages()[0].text).replace(QLatin1Char('\r'), QLatin1Char(' '));
    EXPECT_TRUE(shown.contains(
        QStringLiteral("Unable to open wizard: please select the wizard to open.")));
}

TEST_F(NewDocumentRows, OpenWizardWithoutACurrentRowIsACallerError)
{
    list->Clear();
    // Must exist before the call so that it counts the report. With no current row the caller gets
    // an error report, whereas a wrong row gives the user a message; both return an empty string.
    TestSupport::ExpectReports reports;
    EXPECT_EQ(list->OpenWizard(), QString());
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_TRUE(dialogs->asked.empty());
}

} // namespace the_scope_offers_new_documents_from_templates
