// The New Database dialog as a user meets it: the templates listed once by name,
// the description of the one clicked, OK held back until a click, "Other..."
// winning over the list, and when the dialog is shown at all.
#include "NewDatabaseMachine.h"

#include "common/FileFilters.h"

namespace the_new_database_dialog_gui_test {
namespace {

using namespace NewDatabaseTest;
using GlobalX::FileDialogFilter;
namespace Kind = GlobalX::FileKind;

const QString kNoSelection = "Click on an item for more information.";
const QString kServerSentence = "To create a new database on your database server contact your system administrator.";

class NewDatabaseDialog : public NewDatabaseMachine {
protected:
    void AddThree()
    {
        AddTemplate("A.CXBT", "Made for A");
        AddTemplate("A.CXT", "The older A");
        AddTemplate("B.MVBT", "Menus");
    }
    DialogUser user_;
};

TEST_F(NewDatabaseDialog, ListsEachNameOnceAndDescribesAndCopiesTheCXBTFile)
{
    AddThree();
    user_.act = [](GetDBDlg &dialog) {
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        DialogUser::ClickItem(dialog, "A");
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        EXPECT_EQ(dialog.DBDescription()->toPlainText(), "Made for A");
        EXPECT_FALSE(dialog.DBDescription()->font().bold());
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    };
    EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), Work("Databases/Diet.CXB"));
    ASSERT_EQ(user_.seen.size(), 1u);
    EXPECT_EQ(user_.seen[0].items, (QStringList{"A", "B"}));
    EXPECT_EQ(user_.seen[0].title, "New Database");
    EXPECT_EQ(user_.seen[0].caption, "Select the type of database to create");
    EXPECT_FALSE(user_.seen[0].okEnabled);
    EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), ContentOf(TemplateFile("A.CXBT")));
}

TEST_F(NewDatabaseDialog, TheDescriptionSaysWhatIsKnown)
{
    AddTemplate("Plain.CXT", "");
    WriteBytes(TemplateFile("Broken.CXT"), "this is no database at all, only text");
    AddTemplate("Told.CXT", "For schools");
    struct Case {
        const char *clicked;
        QString shown;
    };
    const Case cases[] = {
        {"Plain", "No information about Plain is available."},
        {"Broken", "Unable to read description: "},
        {"Told", "For schools"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked);
        QString shown;
        user_.act = [&](GetDBDlg &dialog) {
            DialogUser::ClickItem(dialog, c.clicked);
            shown = dialog.DBDescription()->toPlainText();
            QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
        };
        EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), "");
        if (c.shown.endsWith(": "))
            EXPECT_TRUE(shown.startsWith(c.shown) && shown.size() > c.shown.size()) << shown.toStdString();
        else
            EXPECT_EQ(shown, c.shown);
    }
    EXPECT_TRUE(WorkFiles().isEmpty());
}

TEST_F(NewDatabaseDialog, NothingSelectedAsksForAClickAndCiboluxNamesTheServer)
{
    AddTemplate("A.MVBT");
    AddTemplate("B.MVBT");
    struct Case {
        const char *program;
        QString shown;
    };
    const Case cases[] = {
        {"cibolux", kNoSelection + "\n\n" + kServerSentence},
        {"menuvo", kNoSelection},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        CommonTest::RunAs variant(c.program);
        user_.seen.clear();
        user_.Cancel();
        EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), "");
        ASSERT_EQ(user_.seen.size(), 1u);
        EXPECT_EQ(user_.seen[0].description, c.shown);
    }
}

TEST_F(NewDatabaseDialog, TheGateShowsTheDialogByVariantAndTemplateCount)
{
    struct Case {
        const char *program;
        QStringList templates;
        bool shown;
    };
    const Case cases[] = {
        {"menuvo", {"Menus.MVBT"}, false},
        {"cibolux", {"Menus.MVBT"}, true},
        {"menuvo", {"Menus.MVBT", "Week.MVBT"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.program + c.templates.join(",")).toStdString());
        QDir(TemplateFile("")).removeRecursively();
        QDir().mkpath(TemplateFile(""));
        for (const QString &name : c.templates)
            AddTemplate(name, "x");
        CommonTest::RunAs variant(c.program);
        user_.seen.clear();
        user_.Choose("Menus");
        QFile::remove(Work("Databases/Diet.CXB"));
        EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Diet")), Work("Databases/Diet.CXB"));
        EXPECT_EQ(ContentOf(Work("Databases/Diet.CXB")), ContentOf(TemplateFile("Menus.MVBT")));
        EXPECT_EQ(user_.seen.size(), c.shown ? 1u : 0u);
    }
}

TEST_F(NewDatabaseDialog, ChoosingATemplateTakesALoneOneUnaskedInBothVariants)
{
    const QString lone = AddTemplate("Menus.MVBT");
    for (const char *program : {"cibolux", "menuvo"}) {
        SCOPED_TRACE(program);
        CommonTest::RunAs variant(program);
        EXPECT_EQ(GetDBDlg::GetDBTemplate("New Database", "Pick one:"), lone);
    }
    EXPECT_TRUE(user_.seen.empty());
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(NewDatabaseDialog, ChoosingATemplateShowsTheCallersCaptionAndGivesTheChosenFile)
{
    AddThree();
    struct Case {
        const char *clicked;
        QString result;
    };
    const Case cases[] = {{"B", TemplateFile("B.MVBT")}, {"A", TemplateFile("A.CXBT")}, {"", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clicked);
        user_.seen.clear();
        if (*c.clicked)
            user_.Choose(c.clicked);
        else
            user_.Cancel();
        EXPECT_EQ(GetDBDlg::GetDBTemplate("Database Configuration",
                                          "Select the type of database on which to base this database:"),
                  c.result);
        ASSERT_EQ(user_.seen.size(), 1u);
        EXPECT_EQ(user_.seen[0].title, "Database Configuration");
        EXPECT_EQ(user_.seen[0].caption, "Select the type of database on which to base this database:");
    }
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(NewDatabaseDialog, WithoutTemplatesChoosingOneIsATwoLineConfigurationError)
{
    EXPECT_EQ(GetDBDlg::GetDBTemplate("New Database", "Pick one:"), "");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(CommonTest::FlatText(boxes_.boxes[0].text),
              "Configuration Error: No database templates are available.");
    EXPECT_EQ(boxes_.boxes[0].Icon(), GlobalX::Msg::Critical);
}

TEST_F(NewDatabaseDialog, ADoubleClickChoosesAsOKDoes)
{
    AddThree();
    user_.act = [](GetDBDlg &dialog) {
        QListWidget *list = DialogUser::List(dialog);
        const QRect place = list->visualItemRect(list->findItems("B", Qt::MatchExactly).first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    };
    EXPECT_EQ(GetDBDlg::CreateDB(Work("Databases/Menus")), Work("Databases/Menus.CXB"));
    EXPECT_EQ(ContentOf(Work("Databases/Menus.CXB")), ContentOf(TemplateFile("B.MVBT")));
}

TEST_F(NewDatabaseDialog, OtherWinsOverTheListAndItsKindPicksTheSaveTypes)
{
    AddThree();
    QDir().mkpath(Work("Elsewhere"));
    WriteTemplate(Work("Elsewhere/Week.mvt"), "Weekly menus");
    user_.act = [](GetDBDlg &dialog) {
        DialogUser::ClickItem(dialog, "A");
        QTest::mouseClick(dialog.FindTemplateCmd(), Qt::LeftButton);
    };
    ScriptedChooser chooser({Work("Elsewhere/Week.mvt"), Work("Databases/Menus.MVB")});
    EXPECT_EQ(GetDBDlg::GetDB(true), Work("Databases/Menus.MVB"));
    EXPECT_EQ(ContentOf(Work("Databases/Menus.MVB")), ContentOf(Work("Elsewhere/Week.mvt")));
    ASSERT_EQ(chooser.calls.size(), 2u);
    EXPECT_EQ(chooser.calls[0].title, "Other Database Template");
    EXPECT_EQ(chooser.calls[0].filter, FileDialogFilter(Kind::CiboluxTemplate, Kind::CiboluxDatabase,
                                                        Kind::MenuvoDatabase, Kind::MenuvoTemplate));
    EXPECT_EQ(chooser.calls[1].filter, FileDialogFilter(Kind::MenuvoDatabase));
}

TEST_F(NewDatabaseDialog, OtherRefusesAFileOfNoTemplateKindAndACancelKeepsTheDialogOpen)
{
    AddThree();
    WriteBytes(Work("notes.txt"), "notes");
    bool stillOpen = false;
    QString other = "unset";
    user_.act = [&](GetDBDlg &dialog) {
        QTest::mouseClick(dialog.FindTemplateCmd(), Qt::LeftButton);
        QTest::mouseClick(dialog.FindTemplateCmd(), Qt::LeftButton);
        stillOpen = dialog.isVisible();
        other = dialog.OtherTemplatePath();
        QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
    };
    ScriptedChooser chooser({Work("notes.txt"), ""});
    EXPECT_EQ(GetDBDlg::GetDB(true), "");
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(other, "");
    EXPECT_EQ(BoxTexts(), QStringList{"The file " + Work("notes.txt") + " is not a database template."});
    EXPECT_EQ(chooser.calls.size(), 2u) << "no save dialog after the cancel";
}

TEST_F(NewDatabaseDialog, DisableUISwitchesEveryControlOff)
{
    AddThree();
    GetDBDlg dialog;
    dialog.DisableUI();
    for (QWidget *control : {static_cast<QWidget *>(dialog.DBTemplates()), static_cast<QWidget *>(dialog.OKCmd()),
                             static_cast<QWidget *>(dialog.CancelCmd()), static_cast<QWidget *>(dialog.FindTemplateCmd())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

} // namespace
} // namespace the_new_database_dialog_gui_test
