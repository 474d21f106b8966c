// The user-ID fields of the General pane: the titles a template stores show on
// its documents, the titled fields close up in one row under the name, a
// Ctrl-click on a template's ID label edits the titles (a cancel clears them),
// the food group shows only where it belongs, the boxes take the columns'
// lengths, and typing or entering a box reaches the document and the help.
#include "EditorFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "editor/widgets/UserIdPrompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace TheUserIdFieldsFollowTheirTemplateTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

// Two stored documents of different kinds: the food group test expects a recipe and a food record
// to be treated differently.
constexpr int32_t kRecipe = 9401;
constexpr int32_t kDiet = 9402;

// Answers the titles' question as the test says, and keeps what it was asked.
class ScriptedPrompt : public UserIdPrompt {
public:
    QString Ask(QWidget *owner, const QString &prompt, const QString &title, const QString &defaultAnswer) override
    {
        // The question is kept before the answer is given, so a test can see what was asked even
        // when the answer is a cancel.
        asked << QStringList{prompt, title, defaultAnswer};
        owners << owner;
        return answer;
    }
    // Must be set before the click, since the question is asked and answered during it. Left unset
    // it is a null string, the same as a cancelled question.
    QString answer;
    // One entry per question, holding the prompt, the title and the proposed answer in that order.
    QList<QStringList> asked;
    QList<QWidget *> owners;
};

class TheUserIdFields : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        if (HasFatalFailure())
            return;
        AddStored(kRecipe);
        AddStored(kDiet, {}, 2);
        Reread();
        // The test keeps its own share of the prompt, so it can go on changing the answer and
        // reading the questions after handing it over.
        prompt = std::make_shared<ScriptedPrompt>();
        SetUserIdPrompt(prompt);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override
    {
        // The prompt is installed for the whole program, so it is taken out again before the next
        // test.
        SetUserIdPrompt(nullptr);
        EditorFixture::TearDown();
    }

    void StoreTitles(int32_t templateId, const QString &config)
    {
        // An empty text is stored as NULL, the state of a template without titles. The values are
        // bound by position, titles first and then the ID.
        database.Execute(QStringLiteral("UPDATE Documents SET SourceIdConfig = ? WHERE ID = ?"),
                         {config.isEmpty() ? Variant::Null() : Variant(config), Variant(templateId)});
        // The table was changed by plain SQL, so the data is read again before a document is
        // opened.
        Reread();
    }
    // The document on its General pane, unmodified.
    void Show(int32_t id)
    {
        Open(id);
        editor->setView(CiboluxCC1::PaneGeneral);
        // Cleared last, after opening the document and changing the pane, so that a later Dirty()
        // can only come from what the test did.
        editor->setDirty(false);
    }
    // The captions of the ID labels shown, left to right.
    QStringList ShownTitles() const
    {
        // isHidden tells whether the field itself was hidden, whatever its pane or window does, so
        // the answer does not depend on what is on screen. A label and its box must agree, or a
        // caption would stand without its field.
        QStringList titles;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(editor->UserIDLabel(i)->isHidden(), editor->UserIDBox(i)->isHidden()) << i;
            if (!editor->UserIDLabel(i)->isHidden())
                titles << editor->UserIDLabel(i)->text();
        }
        return titles;
    }
    QLabel *FoodGroupLabel() const { return editor->General()->findChild<QLabel *>(QStringLiteral("FoodGroupLabel")); }
    QPushButton *SetFoodGroupCmd() const
    {
        return editor->General()->findChild<QPushButton *>(QStringLiteral("SetFoodGroupCmd"));
    }
    QString StoredTitles(int32_t id)
    {
        const QString sql = QStringLiteral("SELECT SourceIdConfig FROM Documents WHERE ID = %1").arg(id);
        // value(0) gives an empty string when there is no such row, while a stored NULL comes back
        // as "<null>"; the two can be told apart.
        return database.Column(sql, QStringLiteral("SourceIdConfig")).value(0);
    }
    void CtrlClickLabel(int index)
    {
        QTest::mouseClick(editor->UserIDLabel(index), Qt::LeftButton, Qt::ControlModifier);
    }

    std::shared_ptr<ScriptedPrompt> prompt;
};

TEST_F(TheUserIdFields, ADocumentShowsItsTemplatesTitles)
{
    // Titles are split at ";" and end up with a colon. In "Code;;Batch" the empty second title
    // falls back to "Alt.Id:", the third is "Batch:" and the fourth field is hidden. The first two
    // fields have such a default, the last two do not: ";;;D" hides the third and still shows the
    // fourth. Titles after the fourth are ignored.
    struct Case {
        const char *config;
        QStringList titles;
    } cases[] = {
        {"", {"Id:", "Alt.Id:"}},
        {"Code;;Batch", {"Code:", "Alt.Id:", "Batch:"}},
        {";;;D", {"Id:", "Alt.Id:", "D:"}},
        {"A;B;C;D;E;F", {"A:", "B:", "C:", "D:"}},
        {"Lot;Supplier;", {"Lot:", "Supplier:"}},
    };
    // Raised twice per case: the first uses 9501 for its template and 9502 for its document, the
    // second 9503 and 9504.
    int32_t id = 9500;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        // A template of its own for each case, and a recipe based on it.
        const int32_t templateId = ++id;
        const QString config = QString::fromUtf8(c.config);
        const Variant stored = config.isEmpty() ? Variant::Null() : Variant(config);
        AddDocument(templateId, {}, {{QStringLiteral("SourceIdConfig"), stored}});
        File(templateId, ProgramDatabase::TemplatesFolderId, QStringLiteral("Template %1").arg(templateId));
        AddDocument(++id, {}, {{QStringLiteral("BasedOnTemplateID"), templateId}});
        File(id, ProgramDatabase::MyDocumentsFolderId);
        Reread();
        Show(id);
        EXPECT_EQ(ShownTitles(), c.titles);
        EXPECT_FALSE(editor->Dirty());
    }
}

TEST_F(TheUserIdFields, TheShownFieldsCloseUpInOneRowUnderTheName)
{
    // Only the third field is without a title or default here, which leaves a gap in the row for
    // the fourth to close.
    StoreTitles(kRecipeTemplate, QStringLiteral(";;;D"));
    Show(kRecipe);
    QLabel *first = editor->UserIDLabel(0);
    QLineEdit *firstBox = editor->UserIDBox(0);
    EXPECT_EQ(firstBox->x(), editor->NameBox()->x());
    EXPECT_EQ(first->x(), editor->General()->findChild<QLabel *>(QStringLiteral("NLabel"))->x());

    // The fourth stands where the hidden third would have been, right after the second.
    const QRect second = editor->UserIDBox(1)->geometry();
    // The hidden third label still has a position, and the fourth shares it. The gap after the
    // second box must be above 0 and below 12 pixels, so the fourth neither overlaps it nor stands
    // where a shown third field would push it.
    EXPECT_EQ(editor->UserIDLabel(3)->x(), editor->UserIDLabel(2)->x());
    EXPECT_GT(editor->UserIDLabel(3)->x(), second.right());
    EXPECT_LT(editor->UserIDLabel(3)->x(), second.right() + 12);
    EXPECT_GT(editor->UserIDBox(3)->x(), editor->UserIDLabel(3)->geometry().right());
    EXPECT_EQ(editor->UserIDBox(1)->width(), firstBox->width());
    // Half the first box's width, with one pixel allowed for rounding when that width is odd.
    EXPECT_NEAR(editor->UserIDBox(3)->width(), firstBox->width() / 2, 1);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(editor->UserIDBox(i)->y(), firstBox->y()) << i;
        EXPECT_EQ(editor->UserIDLabel(i)->y(), first->y()) << i;
    }
    // Each label shows its whole caption.
    EXPECT_GE(editor->UserIDLabel(1)->width(), editor->UserIDLabel(1)->sizeHint().width());
}

TEST_F(TheUserIdFields, ACtrlClickOnATemplatesLabelEditsItsTitles)
{
    // The stored title has to come back as the question's proposed answer.
    StoreTitles(kRecipeTemplate, QStringLiteral("Code"));
    Show(kRecipeTemplate);
    prompt->answer = QStringLiteral("Lot;Batch;Bin");

    // The second label is clicked here and the first in the other tests, so the question does not
    // hang on one particular label.
    CtrlClickLabel(1);

    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked[0], (QStringList{QStringLiteral("Set titles for User ID fields (separated by ';')"),
                                             QStringLiteral("User Id Configuration"), QStringLiteral("Code")}));
    EXPECT_EQ(prompt->owners[0], &form);
    EXPECT_EQ(ShownTitles(), (QStringList{"Lot:", "Batch:", "Bin:"}));
    EXPECT_TRUE(editor->Dirty());

    // Saved with the template, the titles reach the documents based on it.
    bool saved = false;
    editor->Save2(&form, saved);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    // The text is stored as it was typed; the colons belong to the labels only.
    EXPECT_EQ(StoredTitles(kRecipeTemplate), QStringLiteral("Lot;Batch;Bin"));
    // There is no Reread between saving and opening, so the new titles must reach the recipe
    // through the save itself.
    Show(kRecipe);
    EXPECT_EQ(ShownTitles(), (QStringList{"Lot:", "Batch:", "Bin:"}));
}

TEST_F(TheUserIdFields, CancellingTheQuestionClearsTheTemplatesTitles)
{
    StoreTitles(kRecipeTemplate, QStringLiteral("Lot;Batch;Bin"));
    Show(kRecipeTemplate);
    prompt->answer = QString(); // what a cancelled input box answers

    CtrlClickLabel(0);

    ASSERT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(prompt->asked[0].value(2), QStringLiteral("Lot;Batch;Bin"));
    // With the titles gone the first two fields return to their defaults and the third is hidden.
    EXPECT_EQ(ShownTitles(), (QStringList{"Id:", "Alt.Id:"}));
    EXPECT_TRUE(editor->Dirty());
    bool saved = false;
    editor->Save2(&form, saved);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    // Cleared titles are saved as NULL and not as an empty text.
    EXPECT_EQ(StoredTitles(kRecipeTemplate), QStringLiteral("<null>"));
}

TEST_F(TheUserIdFields, OnlyACtrlClickOnATemplateAsks)
{
    StoreTitles(kRecipeTemplate, QStringLiteral("Lot;Batch"));
    // A real answer is ready, so a question asked by mistake would also show as a changed title
    // and a modified document.
    prompt->answer = QStringLiteral("Changed");
    struct Case {
        const char *name;
        int32_t id;
        Qt::KeyboardModifiers keys;
        Qt::MouseButton button;
    } cases[] = {
        {"a plain click on a template", kRecipeTemplate, Qt::NoModifier, Qt::LeftButton},
        {"a shift-click on a template", kRecipeTemplate, Qt::ShiftModifier, Qt::LeftButton},
        {"a ctrl-click on a document", kRecipe, Qt::ControlModifier, Qt::LeftButton},
        {"a ctrl-right-click on a document", kRecipe, Qt::ControlModifier, Qt::RightButton},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Show(c.id);
        QTest::mouseClick(editor->UserIDLabel(0), c.button, c.keys);
        // The prompt keeps its list through all cases, so a question from an earlier case would
        // fail here too.
        EXPECT_TRUE(prompt->asked.isEmpty());
        EXPECT_EQ(ShownTitles(), (QStringList{"Lot:", "Batch:"}));
        EXPECT_FALSE(editor->Dirty());
    }
    // Any button counts on a template.
    Show(kRecipeTemplate);
    QTest::mouseClick(editor->UserIDLabel(0), Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(prompt->asked.size(), 1);
    EXPECT_EQ(ShownTitles(), (QStringList{"Changed:", "Alt.Id:"}));
}

TEST_F(TheUserIdFields, TheFoodGroupShowsForRecipesOfEditionFourOnly)
{
    struct Case {
        const char *name;
        int32_t edition;
        int32_t id;
        bool shown;
    } cases[] = {
        {"a recipe, edition 4", 4, kRecipe, true},
        {"a food record, edition 4", 4, kDiet, false},
        {"a recipe, edition 3", 3, kRecipe, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The edition is set before the document is opened, so that opening it decides about the
        // food group under that edition.
        control->DBClass()->setDatabaseApplicationEdition(c.edition);
        Show(c.id);
        EXPECT_EQ(!editor->FoodGroupBox()->isHidden(), c.shown);
        EXPECT_EQ(!FoodGroupLabel()->isHidden(), c.shown);
        // The button stays hidden in all three cases, even where the box and its label are shown.
        EXPECT_TRUE(SetFoodGroupCmd()->isHidden());
        if (c.shown) {
            // It closes the row, after the last ID field shown.
            EXPECT_GT(FoodGroupLabel()->x(), editor->UserIDBox(1)->geometry().right());
            EXPECT_GT(editor->FoodGroupBox()->x(), FoodGroupLabel()->x());
            EXPECT_EQ(editor->FoodGroupBox()->y(), editor->UserIDBox(0)->y());
        }
    }
}

TEST_F(TheUserIdFields, TheBoxesTakeTheirColumnsLengths)
{
    // A database whose first-ID column holds more than the first ID box offers.
    database.Execute(QStringLiteral("ALTER TABLE Documents DROP COLUMN SourceID"));
    // The column is made anew with room for 100 characters, so that an ID longer than the box's
    // usual 50 can be stored. Dropping it loses the IDs already there, which is why each case
    // stores its own document afterwards.
    database.Execute(QStringLiteral("ALTER TABLE Documents ADD COLUMN SourceID TEXT(100)"));
    // The last ten characters differ from the first fifty, so a text cut at 50 would lose all its
    // eights.
    const QString sixty = QString(50, QLatin1Char('7')) + QString(10, QLatin1Char('8'));
    // The order counts: the limit goes from 50 to 60 for the long ID and must be back at 50 for
    // the document after it. A limit raised too late would cut the 60 characters while they are
    // filled in.
    struct Case {
        const char *name;
        QString firstId;
        int firstIdMax;
    } cases[] = {
        {"a short first ID", QStringLiteral("A-17"), 50},
        // Opened after a document that left the box at 50: nothing of it is cut.
        {"a first ID of 60 characters", sixty, 60},
        {"no first ID", QString(), 50},
    };
    int32_t id = 9450;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Variant stored = c.firstId.isEmpty() ? Variant::Null() : Variant(c.firstId);
        AddStored(++id, {}, 1, {{QStringLiteral("SourceID"), stored}});
        Reread();
        Show(id);
        EXPECT_EQ(editor->UserIDBox(0)->text(), c.firstId);
        EXPECT_EQ(editor->UserIDBox(0)->maxLength(), c.firstIdMax);
        EXPECT_EQ(editor->NameBox()->maxLength(), 100);
        EXPECT_EQ(editor->UserIDBox(1)->maxLength(), 20);
        EXPECT_EQ(editor->UserIDBox(2)->maxLength(), 10);
        EXPECT_EQ(editor->UserIDBox(3)->maxLength(), 10);
        EXPECT_EQ(editor->FoodGroupBox()->maxLength(), 15);
        // Filling the boxes and setting their limits must not count as an edit.
        EXPECT_FALSE(editor->Dirty());
    }

    // Typing stops at the limit.
    QLineEdit *second = editor->UserIDBox(1);
    QTest::keyClicks(second, QString(25, QLatin1Char('x')));
    EXPECT_EQ(second->text().size(), 20);
    QLineEdit *first = editor->UserIDBox(0);
    // The last case left this box empty with a limit of 50, so 50 of the 55 characters fit.
    QTest::keyClicks(first, QString(55, QLatin1Char('y')));
    EXPECT_EQ(first->text().size(), 50);
}

TEST_F(TheUserIdFields, TypingInABoxModifiesTheDocumentAndEnteringItNamesItsHelp)
{
    // Three titles are needed for the third box to be shown and typed into.
    StoreTitles(kRecipeTemplate, QStringLiteral("A;B;C"));
    Show(kRecipe);
    QTest::keyClicks(editor->UserIDBox(2), QStringLiteral("Q7"));
    EXPECT_TRUE(editor->Dirty());
    EXPECT_EQ(editor->UserIDBox(2)->text(), QStringLiteral("Q7"));

    form.activateWindow();
    // A widget gets the keyboard focus only in an active window, and the help topic is sent when a
    // box is entered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Made after the typing, so that only the two focus changes below are counted.
    QSignalSpy topics(AppEventHub, &AppEvents::SetDynamicHelpTopic);
    // Each box is waited for before the next gets the focus, which keeps the topics in the order
    // 2, 0. The number in the topic is the box's index, counted from 0.
    for (int i : {2, 0}) {
        editor->UserIDBox(i)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->UserIDBox(i)->hasFocus(); }));
    }
    ASSERT_EQ(topics.size(), 2);
    EXPECT_EQ(topics[0][0].toString(), QStringLiteral("General.ID2"));
    EXPECT_EQ(topics[1][0].toString(), QStringLiteral("General.ID0"));
}

} // namespace
} // namespace TheUserIdFieldsFollowTheirTemplateTest
