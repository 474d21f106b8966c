// The food list under the Food column offers "New ..." rows after its hits, one
// a food or recipe template. A user types a name, picks such a row by keys or
// the mouse and answers the "Create New" dialog: the new document, named as
// typed, becomes the row's food; a cancelled dialog leaves the row as it was,
// and the text of a "New ..." row is never stored as a food. Tab keeps what was
// typed. All over a copy of the shipped database with one saved food.
#include "FoodGridControlFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/ControlLookups.h"
#include "common/ProgramFolders.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/widgets/DocumentControl.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "document/widgets/QuickCreate.h"
#include "foods/widgets/FoodList2.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace FoodGridControlTest {
namespace {

// The shipped database's templates and folders.
constexpr int32_t kFoodRecordTemplate = 10;
constexpr int32_t kFoodTemplate = 12;
constexpr int32_t kFoods = 6;
// The saved food the tests add.
constexpr int32_t kAppleRaw = 101;

// The editor as the grid sees it: the document control and its database.
class Host : public DocumentEditorHost {
public:
    DocumentControl *DocControl() const override { return doc; }
    DBCC *DB() const override { return db; }
    bool IsLoading() const override { return false; }
    DocumentControl *doc = nullptr;
    DBCC *db = nullptr;
};

// How the user answers the "Create New" dialog when it comes up.
enum class Answer { None, OK, Cancel };

class NewDocumentRows : public ::testing::Test, public ControlDriver {
protected:
    void SetUp() override
    {
        // Each case of a table starts from its own copy and settings.
        settings_ = std::make_unique<CommonTest::SettingsSandbox>();
        folder_ = std::make_unique<QTemporaryDir>();
        watcher_.reset();
        form = std::make_unique<QWidget>();
        dialogsShown = 0;
        proposedName.clear();
        proposedFolder.clear();
        CurrentNutrients.reset();
        Publics::ResetGlobalArrays();
        GlobalX::ClearRecordedMessages();
        // The session reads the build's nutrient definitions beside the program.
        previousProgramFolder_ = GlobalX::ProgramFolder();
        const QString program = folder_->path() + QStringLiteral("/program");
        QDir().mkpath(program);
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    program + QStringLiteral("/Nutrients.MDB"));
        GlobalX::SetProgramFolderOverride(program);

        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_->path() + QStringLiteral("/Kitchen.CXB");
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new DBCC(form.get());
        db->setObjectName(QStringLiteral("DB"));
        db->hide();
        db->SetDatabasePath(path);
        ASSERT_NE(db->DBClass(), nullptr);
        InstallQuickCreate();
    }

    void TearDown() override
    {
        SetNewDocumentDialogs(nullptr);
        watcher_.reset();
        delete foodItems;
        foodItems = nullptr;
        delete docControl;
        docControl = nullptr;
        if (db)
            db->SetDatabasePath(QString());
        form.reset();
        db = nullptr;
        Publics::ResetGlobalArrays();
        CurrentNutrients.reset();
        GlobalX::SetProgramFolderOverride(previousProgramFolder_);
    }

    // A saved food in the Foods folder, announced as a save announces it.
    void AddSavedFood(int32_t id, const QString &name)
    {
        db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Icon, Name, DocType) "
                                      "VALUES (%1, %2, %3, 1, '%4', 1);")
                           .arg(id)
                           .arg(kFoods)
                           .arg(kFoodTemplate)
                           .arg(name));
        db->TouchUpdateID();
    }

    // A new food record open in the document control, its grid on the form.
    void OpenFoodRecord()
    {
        docControl = new DocumentControl(form.get());
        docControl->setObjectName(QStringLiteral("doc"));
        docControl->hide();
        docControl->SetDB(db);
        ASSERT_TRUE(docControl->OpenDoc(kFoodRecordTemplate, true));
        host.doc = docControl;
        host.db = db;
        Place(*form, false);
        if (HasFatalFailure())
            return;
        core().SetHost(&host);
        foodItems->setDataSource(QStringLiteral("doc"));
        core().BindDocumentControl(docControl);
    }

    QLineEdit *box() { return foodItems->EditBox(); }
    FoodList2 *foods() { return foodItems->findChild<FoodList2 *>(QStringLiteral("FIEditLB")); }
    QString listCell(int32_t row, int32_t col) { return foods()->Foods()->Model()->TextMatrix(row, col); }
    QStringList listed()
    {
        QStringList names;
        for (int32_t row = 1; row < foods()->ListCount(); ++row)
            names << listCell(row, 1);
        return names;
    }
    int32_t listRowOf(const QString &name)
    {
        for (int32_t row = 1; row < foods()->ListCount(); ++row)
            if (listCell(row, 1) == name)
                return row;
        return -1;
    }
    // Keys go where the focus is, as a user's do: the first opens the edit box.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Starts an edit of the Food cell by typing, and waits for the list's search.
    void typeIntoFood(int32_t row, const QString &text)
    {
        click(row, Column::Food);
        ASSERT_EQ(core().Model().Row(), row);
        ASSERT_EQ(core().Model().Col(), int32_t(Column::Food));
        type(text);
        ASSERT_TRUE(box()->isVisible());
        ASSERT_TRUE(foods()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return foods()->IsFilterComplete() && !foods()->FilterTimer()->isActive(); }));
    }

    // Down until the named row of the list is current.
    void downTo(const QString &name)
    {
        const int32_t target = listRowOf(name);
        ASSERT_GT(target, 0) << name.toStdString() << " in " << listed().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < 20 && foods()->ListIndex() != target; ++i)
            press(Qt::Key_Down);
        ASSERT_EQ(foods()->ListIndex(), target);
    }

    // Answers the "Create New" dialog as the user does once it is shown, and
    // records what it proposed.
    void answerCreateNew(Answer answer)
    {
        answer_ = answer;
        watcher_ = std::make_unique<QTimer>();
        watcher_->setInterval(20);
        QObject::connect(watcher_.get(), &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QuickCreate *>(QApplication::activeModalWidget());
            // The user answers a dialog that has come up and taken the focus.
            if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog ||
                !dialog->isAncestorOf(QApplication::focusWidget()))
                return;
            watcher_->stop();
            ++dialogsShown;
            proposedName = dialog->NameBox()->text();
            proposedFolder = dialog->FolderBox()->Text();
            if (answer_ == Answer::OK)
                QTest::keyClick(dialog->NameBox(), Qt::Key_Return);
            else
                QTest::mouseClick(dialog->CancelCmd(), Qt::LeftButton);
        });
        watcher_->start();
    }

    std::unique_ptr<CommonTest::SettingsSandbox> settings_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString previousProgramFolder_;
    std::unique_ptr<QWidget> form;
    DBCC *db = nullptr;
    DocumentControl *docControl = nullptr;
    Host host;
    std::unique_ptr<QTimer> watcher_;
    Answer answer_ = Answer::None;
    int dialogsShown = 0;
    QString proposedName;
    QString proposedFolder;
};

// What the user does in the Food cell once the name is typed.
enum class Action {
    EnterOn, // Down until the entry is current (none when it is already), then Enter
    ClickOn, // a click on the entry
    Tab,
};

// What becomes of row 1.
enum class Outcome {
    NewDocument, // the new document, named as typed, is the row's food
    TypedText,   // the typed name with no food key
    AsItWas,     // the food it had, the edit still open
};

struct Case {
    const char *what;
    bool savedFood; // the database holds "Apple, raw" and row 1 shows it
    Action action;
    const char *entry;
    Answer answer;
    Outcome outcome;
    const char *folder; // of the new document
};

const QString kTyped = QStringLiteral("Quandong jam");

TEST_F(NewDocumentRows, ChoosingANewDocumentRowMakesTheDocumentTheRowsFood)
{
    const Case cases[] = {
        {"Down and Enter on New Food...", true, Action::EnterOn, "New Food...", Answer::OK, Outcome::NewDocument,
         "Foods"},
        {"Enter on New Recipe...", true, Action::EnterOn, "New Recipe...", Answer::OK, Outcome::NewDocument,
         "Recipes"},
        {"a click on New Food...", true, Action::ClickOn, "New Food...", Answer::OK, Outcome::NewDocument, "Foods"},
        {"Tab after the name", true, Action::Tab, "", Answer::None, Outcome::TypedText, ""},
        {"Create New cancelled", true, Action::EnterOn, "New Food...", Answer::Cancel, Outcome::AsItWas, ""},
        // With no food at all the list offers nothing, not even the "New ..." rows.
        {"an empty database", false, Action::EnterOn, "", Answer::None, Outcome::TypedText, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {
            TearDown();
            SetUp();
            ASSERT_FALSE(HasFatalFailure());
        }
        if (c.savedFood)
            AddSavedFood(kAppleRaw, QStringLiteral("Apple, raw"));
        OpenFoodRecord();
        ASSERT_FALSE(HasFatalFailure());
        if (c.savedFood)
            WriteRows({{QStringLiteral("Apple, raw"), QStringLiteral("1 medium"), QString::number(kAppleRaw)}});
        const QString foodBefore = core().FoodName(1);
        const QString keyBefore = core().foodid(1);

        typeIntoFood(1, kTyped);
        ASSERT_FALSE(HasFatalFailure());
        const bool offered = listRowOf(QStringLiteral("New Food...")) > 0;
        EXPECT_EQ(offered, c.savedFood) << listed().join(QLatin1Char('|')).toStdString();
        if (c.answer != Answer::None)
            answerCreateNew(c.answer);
        switch (c.action) {
        case Action::EnterOn:
            if (*c.entry)
                downTo(QString::fromLatin1(c.entry));
            ASSERT_FALSE(HasFatalFailure());
            press(Qt::Key_Return);
            break;
        case Action::ClickOn: {
            const int32_t row = listRowOf(QString::fromLatin1(c.entry));
            ASSERT_GT(row, 0);
            GridView *grid = foods()->Foods();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRectPixels(row, 1).center());
            break;
        }
        case Action::Tab:
            press(Qt::Key_Tab);
            break;
        }
        if (watcher_)
            watcher_->stop();

        EXPECT_EQ(dialogsShown, c.answer == Answer::None ? 0 : 1);
        if (dialogsShown == 1) {
            EXPECT_EQ(proposedName, kTyped) << "the typed name is proposed";
            if (*c.folder) {
                EXPECT_EQ(proposedFolder, QString::fromLatin1(c.folder));
            }
        }
        switch (c.outcome) {
        case Outcome::NewDocument: {
            const int32_t made = db->docid(kTyped, Variant(db->FolderIdFromName(QString::fromLatin1(c.folder))));
            EXPECT_GT(made, 0) << "the document was made in " << c.folder;
            EXPECT_EQ(core().FoodName(1), kTyped);
            EXPECT_EQ(core().foodid(1), QString::number(made));
            // On to the quantity of the new food.
            EXPECT_EQ(core().Model().Row(), 1);
            EXPECT_EQ(core().Model().Col(), int32_t(Column::Quantity));
            EXPECT_TRUE(core().Editor().IsEditing());
            break;
        }
        case Outcome::TypedText:
            EXPECT_EQ(core().FoodName(1), kTyped);
            EXPECT_EQ(core().foodid(1), QString());
            EXPECT_FALSE(foods()->isVisible());
            break;
        case Outcome::AsItWas:
            EXPECT_EQ(core().FoodName(1), foodBefore);
            EXPECT_EQ(core().foodid(1), keyBefore);
            EXPECT_EQ(db->docid(kTyped, Variant(kFoods)), -1) << "nothing was made";
            EXPECT_TRUE(core().Editor().IsEditing());
            EXPECT_EQ(box()->text(), kTyped);
            EXPECT_TRUE(foods()->isVisible());
            break;
        }

        // The host reads Dirty before it saves: an open edit is written, and a
        // "New ..." row's text is never the food.
        EXPECT_TRUE(foodItems->property("Dirty").toBool());
        EXPECT_EQ(core().FoodName(1), kTyped);
        if (c.outcome != Outcome::NewDocument) {
            EXPECT_EQ(core().foodid(1), QString());
        }
    }
}

// Tab never swaps a food for its own name: a text left as the edit began keeps
// the row's food and key.
TEST_F(NewDocumentRows, TabOverAFoodLeftAsItWasKeepsTheFood)
{
    AddSavedFood(kAppleRaw, QStringLiteral("Apple, raw"));
    OpenFoodRecord();
    ASSERT_FALSE(HasFatalFailure());
    WriteRows({{QStringLiteral("Apple, raw"), QStringLiteral("1 medium"), QString::number(kAppleRaw)}});
    // A double click opens the edit on the row's food.
    click(1, Column::Food);
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centre(1, Column::Food));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centre(1, Column::Food));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->text().trimmed(), QStringLiteral("Apple, raw"));
    press(Qt::Key_Tab);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(core().FoodName(1), QStringLiteral("Apple, raw"));
    EXPECT_EQ(core().foodid(1), QString::number(kAppleRaw));

    // An emptied text too.
    click(1, Column::Food);
    type(QStringLiteral("x"));
    ASSERT_TRUE(box()->isVisible());
    press(Qt::Key_Backspace);
    press(Qt::Key_Tab);
    EXPECT_EQ(core().FoodName(1), QStringLiteral("Apple, raw"));
    EXPECT_EQ(core().foodid(1), QString::number(kAppleRaw));
}

} // namespace
} // namespace FoodGridControlTest
