// The Database Properties dialog driven offscreen on databases built by code:
// the tab it opens on, the read-only lock, the Menuvo and edition-3 forms,
// Apply, Cancel and Reset..., a save the engine refuses half-way, and the
// General page's texts.
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/dbadmin/browser/BrowserDatabases.h"
#include "PropertiesTestSupport.h"

#include "common/ProgramFolders.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "data/access/DAODBEngine.h"
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/ComponentsPages.h"
#include "dbdialogs/widgets/DBPropertiesDlg.h"
#include "dbdialogs/widgets/FoodSelectionPage.h"
#include "dbadmin/lists/widgets/NutListCtl.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace PropertiesDialogGuiTest {
namespace {

// SetUp gives this id to the Recipe template and writes it to StartUpTemplateID, so the database
// starts with a start-up template that exists. The reset tests expect it back or choose it again.
constexpr int32_t kRecipeTemplateId = 42;
// Stored without its extension, as the shipped template stores it.
const QString kReference = QStringLiteral("Nutrient Reference Values for Australia and New Zealand");

// The program name decides the variant; restored when the test ends.
class ProgramNamed {
public:
    // The initializer reads the override in force before the body replaces it. In the other order
    // the destructor would put back the new name, and later tests would run as that variant.
    explicit ProgramNamed(const QString &name) : previous_(MainModule::ExeNameOverride())
    {
        MainModule::SetExeNameOverride(name);
    }
    ~ProgramNamed() { MainModule::SetExeNameOverride(previous_); }

private:
    QString previous_;
};

using PropertiesTest::Answers;

// SetUp makes a new Kitchen database for each test, and open() puts a DBCC and the dialog on it. A
// test that needs other stored values writes them before open(), because the dialog loads them
// then.
class PropertiesDialogTest : public BrowserTest::BrowserMachine {
protected:
    void SetUp() override
    {
        BrowserMachine::SetUp();
        QDir().mkpath(GlobalX::DataFolder());
        // QFile::copy returns false when the target already exists, so this line also demands a
        // data folder without that file. A fatal failure here leaves SetUp, and GoogleTest skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/") + kReference + QStringLiteral(".CXX"),
                                GlobalX::DataFolder() + QLatin1Char('/') + kReference + QStringLiteral(".CXX")));
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
        AddTemplate(path_, 41, QStringLiteral("Food"), 1, 1);
        AddTemplate(path_, kRecipeTemplateId, QStringLiteral("Recipe"), 1, 2);
        // These are the values the tests compare against. StatusID 4 is the edition with the
        // Advanced page, and the description is the text that a cancel, a reset or a refused save
        // has to leave in place.
        Execute(path_, QStringLiteral("UPDATE Properties SET StartUpTemplateID = ?, RefDataSourcePathName = ?, "
                                      "Description = 'Kitchen recipes', StatusID = 4"),
                {Variant(kRecipeTemplateId), Variant(kReference)});
    }
    void TearDown() override
    {
        // The dialog was handed the bare pointer of control_, so it has to go while that object
        // still lives.
        dialog_.reset();
        control_.reset();
        // The read-only test leaves the file without write permission, which is given back before
        // the base class tears down. The check passes over a path_ that names no file on disk, as
        // with a server address.
        if (QFile::exists(path_))
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        BrowserMachine::TearDown();
    }

    DBPropertiesDlg &open(int32_t tab = 1, const QString &group = {})
    {
        // The assignment destroys an earlier DBCC, to which an earlier dialog would still hold the
        // pointer. A test that opens twice therefore resets dialog_ and then control_ in between,
        // as the edition loop does.
        control_ = std::make_unique<DBCC>();
        control_->SetDatabasePath(path_);
        dialog_ = std::make_unique<DBPropertiesDlg>();
        dialog_->SetDB(control_.get());
        dialog_->setCurrentTab(tab);
        dialog_->setCurrentNutrientGroup(group);
        dialog_->show();
        EXPECT_FALSE(dialog_->findChild<QPushButton *>(QStringLiteral("ApplyCmd"))->isEnabled())
            << "the lists loading with the dialog are no change";
        return *dialog_;
    }
    template <class T> T *child(const char *name) const
    {
        // The lookup goes by type and object name. ASSERT macros cannot stand in a function that
        // returns a value, so a missing widget is recorded with its name and the caller gets null.
        T *found = dialog_->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QLineEdit *description() const { return child<QLineEdit>("DescriptionBox"); }
    void typeDescription(const QString &text)
    {
        // With the old text selected, the first key replaces it, so typing Bakery gives Bakery and
        // not Kitchen recipes with Bakery added. Key events take the user's way in, so the box
        // reports the change itself.
        description()->selectAll();
        QTest::keyClicks(description(), text);
    }
    QStringList tabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < dialog_->Tabs()->count(); ++i)
            texts << dialog_->Tabs()->tabText(i);
        return texts;
    }
    QString stored(const QString &column) const
    {
        // The value is read over a connection of its own, opened for this call, so it is what the
        // database holds and not what the dialog shows. It can be called while the dialog is still
        // open.
        auto db = DAODBEngine::OpenDatabase(path_, false, true, false, false);
        auto rs = db->OpenRecordset(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Properties"), 4);
        const Variant value = rs->FValue(column);
        rs->CloseRS();
        db->CloseDB();
        // The mark keeps NULL apart from an empty string, which would otherwise both come back as
        // empty text.
        return value.IsNull() ? QStringLiteral("<null>") : value.ToString();
    }
    QByteArray bytes() const
    {
        // Comparing the whole file also catches a write that leaves every setting at its old
        // value.
        QFile file(path_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // A second template file in the program's Templates folder; a lone one is
    // taken by Reset... without asking.
    QString makeTemplate(int32_t edition, const QString &description)
    {
        const QString path = TemplatesFolder() + QStringLiteral("/Standard.CXT");
        ProgramDatabase::CreateFile(path);
        // The edition goes into StatusID, which decides whether a reset is accepted. The NULL
        // start-up template differs from the 42 of the Kitchen database, so a reset has at least
        // one setting to change, and a save after it must ask for a template.
        Execute(path, QStringLiteral("UPDATE Properties SET Description = ?, StatusID = ?, StartUpTemplateID = NULL"),
                {Variant(description), Variant(edition)});
        return path;
    }

    // A test may point this elsewhere, at a moved file or a server address. open(), stored(),
    // bytes() and TearDown all follow it.
    QString path_;
    std::unique_ptr<DBCC> control_;
    std::unique_ptr<DBPropertiesDlg> dialog_;
};

TEST_F(PropertiesDialogTest, OpensOnTheAskedPageAndNutrientGroupWithTheDatabasesNameInTheCaption)
{
    DBPropertiesDlg &dialog = open(3, QStringLiteral("Minerals"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kitchen Properties"));
    // Qt reads a single ampersand in a tab's text as the mark of a shortcut key, so the doubled
    // one is what shows as one. tabText returns the doubled form.
    EXPECT_EQ(tabTexts(), QStringList({QStringLiteral("General"), QStringLiteral("Food Selections"),
                                       QStringLiteral("Nutrients && Components"), QStringLiteral("Local Copies"),
                                       QStringLiteral("Measures"), QStringLiteral("Advanced")}));
    // The number given to open() is matched against the tab's data and not its index, which counts
    // from zero.
    EXPECT_EQ(dialog.Tabs()->tabData(dialog.Tabs()->currentIndex()).toInt(), 3);
    auto *groups = child<QListWidget>("NGroups");
    ASSERT_NE(groups->currentItem(), nullptr);
    EXPECT_EQ(groups->currentItem()->text(), QStringLiteral("Minerals"));
    EXPECT_FALSE(button("OKCmd")->isEnabled()) << "nothing changed yet";
    EXPECT_FALSE(button("ApplyCmd")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("DSIDBox")->text(), QStringLiteral("Not published"));
    EXPECT_TRUE(child<QLineEdit>("FileNameBox")->isReadOnly()) << "display boxes show, never take typing";
}

TEST_F(PropertiesDialogTest, AFolderTooLongForItsBoxShowsItsEndsWithTheWholePathAsTooltip)
{
    const QString deep = DatabaseFolder() + QStringLiteral("/Recipes of the Kitchen/Development/Seasonal menus/"
                                                           "Winter and spring trials/Approved by the dietitian");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString moved = deep + QStringLiteral("/Kitchen.CXB");
    ASSERT_TRUE(QFile::rename(path_, moved));
    // open() and TearDown work on path_, so it has to follow the renamed file.
    path_ = moved;
    open();
    auto *location = child<QLineEdit>("Location");
    const QString folder = QFileInfo(moved).absolutePath();
    EXPECT_EQ(location->toolTip(), folder);
    // U+2026 is the ellipsis character that stands for the part left out.
    EXPECT_TRUE(location->text().contains(QChar(0x2026))) << location->text().toStdString();
    // The section is all the text after the first ellipsis. A text without one would yield an
    // empty string, which any path ends with, so this check counts only together with the one
    // above.
    EXPECT_TRUE(folder.endsWith(location->text().section(QChar(0x2026), 1))) << "the end of the path shows";
    // The width is measured in the box's own font, so a shortened text that would still be cut off
    // fails.
    EXPECT_LE(location->fontMetrics().horizontalAdvance(location->text()), location->width());
}

TEST_F(PropertiesDialogTest, APositionTheStripLacksShowsTheFirstPage)
{
    // The edition has to be stored before open(), since it decides which pages the strip gets.
    // Five remain, so position 6 finds no page and index 0 is taken.
    Execute(path_, QStringLiteral("UPDATE Properties SET StatusID = 3"));
    DBPropertiesDlg &dialog = open(6);
    EXPECT_EQ(tabTexts().size(), 5);
    EXPECT_EQ(tabTexts().last(), QStringLiteral("Measures")) << "edition 3 has no Advanced page";
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
}

TEST_F(PropertiesDialogTest, AReadOnlyDatabaseLocksTheInputsAndWritesNothing)
{
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Taken before the dialog opens, so a write made while opening is caught as well as one made
    // while closing.
    const QByteArray before = bytes();
    DBPropertiesDlg &dialog = open();
    // The checks below say something about the lock only if the control has noticed it, so the
    // test stops here otherwise.
    ASSERT_TRUE(control_->IsReadOnly());
    EXPECT_TRUE(description()->isReadOnly());
    QTest::keyClicks(description(), QStringLiteral("more"));
    EXPECT_FALSE(button("OKCmd")->isEnabled());
    EXPECT_FALSE(button("ApplyCmd")->isEnabled());
    EXPECT_FALSE(button("CompactCmd")->isEnabled());
    EXPECT_TRUE(dialog.Tabs()->isEnabled());
    dialog.Tabs()->setCurrentIndex(2);
    // The page frames share one object name and are told apart by their position, so entry 2 is
    // the frame expected for strip index 2.
    EXPECT_TRUE(dialog.findChildren<QWidget *>(QStringLiteral("TabFrames"))[2]->isVisible()) << "the tabs still work";
    ASSERT_TRUE(button("CancelCmd")->isEnabled());
    QTest::mouseClick(button("CancelCmd"), Qt::LeftButton);
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_FALSE(dialog.isVisible());
    // Both are released before the comparison, so anything written on closing would show in the
    // bytes.
    dialog_.reset();
    control_.reset();
    EXPECT_EQ(bytes(), before);
}

TEST_F(PropertiesDialogTest, MenuvoShowsTheGeneralPageAloneWithClose)
{
    // The name has to be set before open(), because the variant decides which pages and buttons
    // the dialog shows.
    ProgramNamed menuvo(QStringLiteral("mv"));
    DBPropertiesDlg &dialog = open();
    EXPECT_EQ(tabTexts(), QStringList{QStringLiteral("General")});
    EXPECT_TRUE(button("CloseCmd")->isVisible());
    // Close takes the place of the hidden Apply button, which keeps its geometry while it is not
    // visible.
    EXPECT_EQ(button("CloseCmd")->geometry(), button("ApplyCmd")->geometry());
    // The names belong to buttons, a text box and a combo box, so they are looked up as plain
    // QWidget.
    for (const char *hidden : {"OKCmd", "CancelCmd", "ApplyCmd", "CopyFromCmd", "DSIDBox", "StartUpTemplateID"})
        EXPECT_FALSE(child<QWidget>(hidden)->isVisible()) << hidden;
    EXPECT_TRUE(description()->isReadOnly());
    EXPECT_TRUE(button("CloseCmd")->isDefault());
    // Escape has to end this form as Cancel ends the full one: hidden, with Cancelled() true.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Cancelled());
}

TEST_F(PropertiesDialogTest, ApplyKeepsItsSaveThroughALaterCancel)
{
    Answers answers;
    DBPropertiesDlg &dialog = open();
    typeDescription(QStringLiteral("Bakery"));
    ASSERT_TRUE(button("ApplyCmd")->isEnabled());
    QTest::mouseClick(button("ApplyCmd"), Qt::LeftButton);
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
    // The dialog is still open here, so the new text can only have come from Apply.
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Bakery"));
    EXPECT_TRUE(button("OKCmd")->isEnabled()) << "after Apply only OK stays enabled";
    EXPECT_FALSE(button("ApplyCmd")->isEnabled());
    QTest::mouseClick(button("CancelCmd"), Qt::LeftButton);
    // Cancelled() is true although Apply has already saved, so a caller cannot take it to mean
    // that the database is unchanged.
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Bakery"));
}

TEST_F(PropertiesDialogTest, ADescriptionOfBlanksIsStoredAsNull)
{
    DBPropertiesDlg &dialog = open();
    typeDescription(QStringLiteral("   "));
    QTest::mouseClick(button("OKCmd"), Qt::LeftButton);
    EXPECT_FALSE(dialog.Cancelled());
    // Three blanks stored as typed, or trimmed to an empty string, would both fail here, because
    // stored() returns its mark for NULL alone.
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("<null>"));
}

TEST_F(PropertiesDialogTest, ResetFromAnotherEditionIsRefusedAndChangesNothing)
{
    // The template is given edition 3 while the Kitchen database has 4, and this difference is
    // what the reset refuses.
    makeTemplate(3, QStringLiteral("Other edition"));
    Answers answers;
    open();
    QTest::mouseClick(button("CopyFromCmd"), Qt::LeftButton);
    EXPECT_EQ(answers.texts,
              QStringList{QStringLiteral("Cannot apply these setting: the database editions are incompatible.")})
        << answers.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(description()->text(), QStringLiteral("Kitchen recipes"));
    EXPECT_FALSE(dialog_->ResetApplied());
    // A refused reset must not count as a change, so there is still nothing to save.
    EXPECT_FALSE(button("OKCmd")->isEnabled());
}

TEST_F(PropertiesDialogTest, ResetThenCancelReopensAndKeepsEverySetting)
{
    makeTemplate(4, QStringLiteral("Template description"));
    open();
    QTest::mouseClick(button("CopyFromCmd"), Qt::LeftButton);
    ASSERT_TRUE(dialog_->ResetApplied());
    EXPECT_EQ(description()->text(), QStringLiteral("Kitchen recipes")) << "the description stays the database's";
    EXPECT_TRUE(button("OKCmd")->isEnabled()) << "the template's settings differ from the shown ones";
    QTest::mouseClick(button("CancelCmd"), Qt::LeftButton);
    // The template holds NULL in this column, so reading 42 shows that nothing of the reset is
    // left in the database after Cancel.
    EXPECT_EQ(stored(QStringLiteral("StartUpTemplateID")), QString::number(kRecipeTemplateId));
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Kitchen recipes"));
    EXPECT_FALSE(control_->DBClass()->iserror()) << "the database was reopened";
}

TEST_F(PropertiesDialogTest, ResetThenOKKeepsTheDescriptionAndTheEdition)
{
    makeTemplate(4, QStringLiteral("Template description"));
    Answers answers;
    open();
    QTest::mouseClick(button("CopyFromCmd"), Qt::LeftButton);
    ASSERT_TRUE(dialog_->ResetApplied());
    // The template names no start-up template, so the save asks for one first.
    QTest::mouseClick(button("OKCmd"), Qt::LeftButton);
    // The first OK ends in this one message and leaves the dialog open, so a template can be
    // chosen and OK pressed again.
    ASSERT_EQ(answers.texts, QStringList{QStringLiteral("Startup template required.")});
    EXPECT_TRUE(dialog_->isVisible());
    child<cxObjectsComboDropDownListBox>("StartUpTemplateID")->setId(kRecipeTemplateId);
    QTest::mouseClick(button("OKCmd"), Qt::LeftButton);
    EXPECT_FALSE(dialog_->isVisible());
    // The template's own text is Template description, so a reset that carried it over would show
    // here.
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Kitchen recipes"));
    EXPECT_EQ(stored(QStringLiteral("StatusID")), QStringLiteral("4"));
}

TEST_F(PropertiesDialogTest, ASaveTheEngineRefusesHalfWayRollsEverythingBackAndKeepsTheShownValues)
{
    // The last step of the save, the templates' restriction flags, meets a trigger.
    sqlite3 *raw = nullptr;
    // The trigger is made over a separate connection that is closed again before the dialog opens
    // the database.
    ASSERT_EQ(sqlite3_open(path_.toUtf8().constData(), &raw), SQLITE_OK);
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction open with
    // its earlier writes. The description written before this step is therefore still pending, and
    // only a rollback by the save itself removes it.
    EXPECT_EQ(sqlite3_exec(raw,
                           "CREATE TRIGGER NoTemplateChanges BEFORE UPDATE ON Documents "
                           "BEGIN SELECT RAISE(ABORT, 'templates are locked'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    Answers answers;
    DBPropertiesDlg &dialog = open();
    typeDescription(QStringLiteral("Never stored"));
    QTest::mouseClick(button("OKCmd"), Qt::LeftButton);
    ASSERT_EQ(answers.texts.size(), 1);
    // Just the opening words are compared, because the rest of the message is left to the engine.
    EXPECT_TRUE(answers.texts.first().startsWith(QStringLiteral("Unable to save changes: "))) << answers.texts.first().toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // The box keeps what the user typed while the database keeps the old text, so the user can try
    // again without typing it anew.
    EXPECT_EQ(description()->text(), QStringLiteral("Never stored"));
    EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Kitchen recipes"));
    // A depth above 0 would mean the failed save had left its transaction open, and later writes
    // would land inside it.
    EXPECT_EQ(control_->DBClass()->DB()->TransactionDepth(), 0);
}

TEST_F(PropertiesDialogTest, CompactAnsweredNoChangesNothing)
{
    // Every question asked while this object lives is answered with No.
    Answers answers(GlobalX::Msg::ResultNo);
    open();
    // Taken after open(), unlike in the read-only test, so what is compared is the click on
    // Compact and the closing of the dialog.
    const QByteArray before = bytes();
    QTest::mouseClick(button("CompactCmd"), Qt::LeftButton);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(dialog_->isVisible());
    // The control must still have a working database after the refusal, as the dialog stays open
    // on it.
    EXPECT_FALSE(control_->DBClass()->iserror());
    dialog_.reset();
    control_.reset();
    EXPECT_EQ(bytes(), before);
}

TEST_F(PropertiesDialogTest, AMissingReferenceSourceStopsASaveOnlyWhereItsPageShows)
{
    for (const int32_t edition : {4, 3}) {
        SCOPED_TRACE(edition);
        // Both rounds share one file, so each writes all the values it relies on: no reference
        // source, its own edition and the old description.
        Execute(path_, QStringLiteral("UPDATE Properties SET RefDataSourcePathName = NULL, StatusID = ?, "
                                      "Description = 'Kitchen recipes'"),
                {Variant(edition)});
        Answers answers;
        DBPropertiesDlg &dialog = open();
        typeDescription(QStringLiteral("Edition %1").arg(edition));
        QTest::mouseClick(button("OKCmd"), Qt::LeftButton);
        // Edition 4 has the Advanced page, so the save stops, shows that page and stores nothing.
        // Edition 3 has no such page on which to fill in the source, so the same gap must not stop
        // it.
        if (edition == 4) {
            EXPECT_EQ(answers.texts, QStringList{QStringLiteral("Reference source required.")});
            EXPECT_EQ(dialog.Tabs()->tabText(dialog.Tabs()->currentIndex()), QStringLiteral("Advanced"));
            EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Kitchen recipes"));
        } else {
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(stored(QStringLiteral("Description")), QStringLiteral("Edition 3"));
        }
        // The next round writes to the file and calls open() again, so this round's dialog goes
        // first and its control after it.
        dialog_.reset();
        control_.reset();
    }
}

TEST_F(PropertiesDialogTest, ADataSourceTickRebuildsTheOfferedNutrientsAtTheNextShowing)
{
    // The source has to be installed before open(), so that the Food Selections page has an entry
    // to tick.
    InstallDataSources({{3, QStringLiteral("Garden foods")}});
    DBPropertiesDlg &dialog = open(3);
    auto *components = dynamic_cast<ComponentsPage *>(dialog.Page(PropertiesTab::NutrientsAndComponents));
    ASSERT_NE(components, nullptr);
    QComboBox *choice = components->ShowAvailableNutrients();
    // As the user picks the entry from the drop-down.
    choice->setCurrentIndex(choice->findText(QStringLiteral("commonly used for labelling")));
    // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would not
    // send it.
    emit choice->activated(choice->currentIndex());
    const NutListRef first = components->NutList()->AvailableNutrients();
    ASSERT_NE(first, nullptr) << "the labelling choice restricts the list";
    // Leaving the page and coming back without a tick is the counter-check: it shows that the
    // later rebuild comes from the tick and not from showing the page.
    dialog.Tabs()->setCurrentIndex(0);
    dialog.Tabs()->setCurrentIndex(2);
    EXPECT_EQ(components->NutList()->AvailableNutrients(), first) << "nothing changed: the list is kept";
    dialog.Tabs()->setCurrentIndex(1);
    auto *sources = dynamic_cast<FoodSelectionPage *>(dialog.Page(PropertiesTab::FoodSelections));
    // item(0) of an empty list is null, so the count is checked before the entry is used.
    ASSERT_GT(sources->Profiles()->ListBox()->count(), 0);
    QListWidgetItem *garden = sources->Profiles()->ListBox()->item(0);
    // The state is turned round, whatever it was, so the click is a real change for a source that
    // starts ticked or unticked.
    garden->setCheckState(garden->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    dialog.Tabs()->setCurrentIndex(2);
    EXPECT_NE(components->NutList()->AvailableNutrients(), first) << "a tick rebuilds the offered nutrients";
}

TEST_F(PropertiesDialogTest, AServerDatabaseShowsItsNameAndServerWithoutTheFileDetails)
{
    QString whyNot;
    // An Id128 uuid is 32 hex digits, of which 12 are kept, so the name has 15 characters and
    // differs from run to run.
    const QString address = Fixtures::ServerAddress(
        QStringLiteral("cxp") + QUuid::createUuid().toString(QUuid::Id128).left(12), &whyNot);
    // An empty address means no server can be used here. The test is then skipped with the reason,
    // not failed.
    if (address.isEmpty())
        GTEST_SKIP() << whyNot.toStdString();
    {
        // The program's tables are created and the connection closed before the dialog opens the
        // same address.
        auto db = DAODBEngine::OpenDatabase(address);
        ProgramDatabase::CreateIn(*db, ProgramSchema::CurrentVersion);
        db->CloseDB();
    }
    path_ = address;
    open();
    EXPECT_EQ(child<QLabel>("FileNameLabel")->text(), QStringLiteral("Database:"));
    EXPECT_EQ(child<QLabel>("LocationLabel")->text(), QStringLiteral("Server:"));
    // These three describe a file on disk, so for a server database the boxes stay empty.
    for (const char *empty : {"DBVersion", "Size", "Modified"})
        EXPECT_TRUE(child<QLineEdit>(empty)->text().isEmpty()) << empty;
    EXPECT_FALSE(child<QLineEdit>("FileNameBox")->text().isEmpty());
}

} // namespace
} // namespace PropertiesDialogGuiTest
