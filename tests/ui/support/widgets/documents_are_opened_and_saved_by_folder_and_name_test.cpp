// The document Open and Save As dialog over a database made by code: when OK
// may be pressed, the name box's search in Open mode, the templates switch,
// the folder it opens in and the folder it remembers, its captions, and the
// template box that Menuvo does not offer.
#include "DocumentBrowsingTestSupport.h"

#include "../../../common/CommonTestSupport.h"

#include "common/diagnostics/DebugMod.h"
#include "ui/support/widgets/OpenSaveAsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

namespace UiSupportGuiTest {
namespace {

using namespace DocumentBrowsingTest;

class DocumentDialog : public DatabaseWithFolders {
protected:
    using Body = std::function<void(OpenSaveAsDialog &)>;

    // Runs the body once the dialog is up; a dialog the body leaves open is
    // closed without a choice.
    static void WhileShown(Body body)
    {
        QTimer::singleShot(0, [body] {
            auto *dialog = qobject_cast<OpenSaveAsDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            body(*dialog);
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
    }
    void ShowOpen(Body body)
    {
        WhileShown(std::move(body));
        dialog_.ShowOpenDialog(&control_, &owner_);
    }
    // The caller's part first: the proposed name and folder.
    void ShowSaveAs(const QString &name, int32_t folder, Body body)
    {
        dialog_.Folders()->SetDataSource(&control_);
        dialog_.DocList()->SetDataSource(&control_);
        dialog_.setDocName(name);
        dialog_.setFolderID(folder);
        WhileShown(std::move(body));
        dialog_.ShowSaveAsDialog(&control_, &owner_);
    }
    void BindForOpen()
    {
        dialog_.Folders()->SetDataSource(&control_);
        dialog_.DocList()->SetDataSource(&control_);
    }

    template <class T>
    static T *Control(OpenSaveAsDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QString::fromLatin1(name));
    }
    static QLineEdit *NameBox(OpenSaveAsDialog &d) { return Control<QLineEdit>(d, "NameBox"); }
    static QPushButton *OKCmd(OpenSaveAsDialog &d) { return Control<QPushButton>(d, "OKCmd"); }
    static QCheckBox *AsTemplate(OpenSaveAsDialog &d) { return Control<QCheckBox>(d, "AsTemplate"); }
    // A click on the box itself: a check box answers on its box and caption, and
    // its caption may end short of the middle of the control.
    static void ClickBox(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    static QString DocLabel(OpenSaveAsDialog &d) { return Control<QLabel>(d, "DocLabel")->text(); }
    static void Reloaded(OpenSaveAsDialog &d) { d.DocList()->FlushReload(); }

    QWidget owner_;
    OpenSaveAsDialog dialog_;
};

TEST_F(DocumentDialog, OpenEnablesOKOnlyWhileTheNameFindsADocument)
{
    BindForOpen();
    SetLastFolderSetting(QString::number(ProgramDatabase::MyDocumentsFolderId));
    ShowOpen([](OpenSaveAsDialog &d) {
        Reloaded(d);
        EXPECT_FALSE(OKCmd(d)->isEnabled()) << "no document selected";
        QTest::keyClicks(NameBox(d), QStringLiteral("app"));
        EXPECT_EQ(d.docid(), kAppleCrumble) << "the first match in list order";
        EXPECT_TRUE(OKCmd(d)->isEnabled());
        QTest::keyClicks(NameBox(d), QStringLiteral("le p"));
        EXPECT_EQ(d.docid(), kApplePie);
        QTest::keyClicks(NameBox(d), QStringLiteral("x"));
        EXPECT_EQ(d.docid(), -1) << "no match clears the selection";
        EXPECT_FALSE(OKCmd(d)->isEnabled());

        // A clicked document's name finds the first of that name.
        ClickDocumentRow(d.DocList(), 4);
        EXPECT_EQ(NameBox(d)->text(), QStringLiteral("Pumpkin soup"));
        EXPECT_EQ(d.docid(), kPumpkinSoup);
        QTest::mouseClick(OKCmd(d), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog_.Cancelled());
    EXPECT_EQ(dialog_.docid(), kPumpkinSoup);
}

TEST_F(DocumentDialog, SaveAsEnablesOKByTheNameTrimmedOfBlanks)
{
    ShowSaveAs(QStringLiteral("Pumpkin soup"), kRecipes, [](OpenSaveAsDialog &d) {
        EXPECT_TRUE(OKCmd(d)->isEnabled());
        for (auto [name, enabled] : {std::pair{"", false}, {"   ", false}, {" Leek ", true}}) {
            NameBox(d)->clear();
            QTest::keyClicks(NameBox(d), QString::fromLatin1(name));
            EXPECT_EQ(OKCmd(d)->isEnabled(), enabled) << "'" << name << "'";
        }
        EXPECT_EQ(d.docid(), -1) << "Save As does not search the list";
        QTest::mouseClick(OKCmd(d), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog_.Cancelled());
    EXPECT_EQ(dialog_.DocName(), QStringLiteral(" Leek ")) << "the name as typed";
    EXPECT_EQ(dialog_.FolderID(), kRecipes);
}

TEST_F(DocumentDialog, EachModeShowsItsCaptions)
{
    ShowSaveAs(QStringLiteral("Porridge"), kBreakfasts, [](OpenSaveAsDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Save As"));
        EXPECT_EQ(Control<QLabel>(d, "FolderCaption")->text(), QStringLiteral("Save In:"));
        EXPECT_EQ(OKCmd(d)->text(), QStringLiteral("&Save"));
        EXPECT_EQ(AsTemplate(d)->text(), QStringLiteral("Save As &Template"));
        EXPECT_EQ(DocLabel(d), QStringLiteral("Contents of Breakfasts:"));
    });
    OpenSaveAsDialog second;
    second.Folders()->SetDataSource(&control_);
    second.DocList()->SetDataSource(&control_);
    WhileShown([](OpenSaveAsDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Open"));
        EXPECT_EQ(Control<QLabel>(d, "FolderCaption")->text(), QStringLiteral("Look In:"));
        EXPECT_EQ(OKCmd(d)->text(), QStringLiteral("&Open"));
        EXPECT_EQ(AsTemplate(d)->text(), QStringLiteral("Show &Templates"));
        ClickFolder(d.Folders(), QStringLiteral("Recipes"));
        EXPECT_EQ(DocLabel(d), QStringLiteral("Contents of Recipes:"));
        Reloaded(d);
        EXPECT_EQ(DocumentNames(d.DocList()), QStringList{QStringLiteral("Leek soup")});
        EXPECT_FALSE(FolderNames(d.Folders()).contains(QStringLiteral("Deleted Items")));
    });
    second.ShowOpenDialog(&control_, &owner_);
}

TEST_F(DocumentDialog, ATemplateIsSavedInTheTemplatesFolderAlone)
{
    // Whether or not the user lists the templates folder among the others.
    for (bool listed : {false, true}) {
        SCOPED_TRACE(listed);
        TemplatesFolderListed templates(listed);
        OpenSaveAsDialog dialog;
        dialog.Folders()->SetDataSource(&control_);
        dialog.DocList()->SetDataSource(&control_);
        dialog.setDocName(QStringLiteral("Basic recipe"));
        dialog.setFolderID(ProgramDatabase::TemplatesFolderId);
        WhileShown([](OpenSaveAsDialog &d) {
            EXPECT_TRUE(AsTemplate(d)->isChecked());
            EXPECT_FALSE(AsTemplate(d)->isEnabled());
            EXPECT_EQ(FolderNames(d.Folders()), QStringList{QStringLiteral("Templates")});
            EXPECT_EQ(DocLabel(d), QStringLiteral("Contents of Templates:"));
            QTest::mouseClick(OKCmd(d), Qt::LeftButton);
        });
        dialog.ShowSaveAsDialog(&control_, &owner_);
        EXPECT_FALSE(dialog.Cancelled());
        EXPECT_EQ(dialog.FolderID(), ProgramDatabase::TemplatesFolderId);
    }
}

TEST_F(DocumentDialog, CheckingTheTemplatesBoxShowsTheTemplatesAloneAndClearingItGoesBack)
{
    ShowSaveAs(QStringLiteral("Leek soup"), kRecipes, [](OpenSaveAsDialog &d) {
        EXPECT_FALSE(AsTemplate(d)->isChecked());
        EXPECT_TRUE(AsTemplate(d)->isEnabled());
        ClickBox(AsTemplate(d));
        EXPECT_EQ(FolderNames(d.Folders()), QStringList{QStringLiteral("Templates")});
        EXPECT_EQ(d.FolderID(), ProgramDatabase::TemplatesFolderId);
        Reloaded(d);
        EXPECT_EQ(DocumentNames(d.DocList()), QStringList{QStringLiteral("Basic recipe")});
        ClickBox(AsTemplate(d));
        EXPECT_EQ(d.FolderID(), kRecipes);
        EXPECT_EQ(FolderNames(d.Folders()).size(), 3);
        EXPECT_EQ(DocLabel(d), QStringLiteral("Contents of Recipes:"));
    });
}

TEST_F(DocumentDialog, OpenStartsInTheRememberedFolderOnlyWhenItStillExists)
{
    struct Case {
        QString stored;
        int32_t folder;
        QStringList documents;
    };
    const QStringList breakfasts{QStringLiteral("Porridge")};
    const Case cases[] = {
        {QStringLiteral("-1"), kBreakfasts, breakfasts},
        {QStringLiteral("abc"), kBreakfasts, breakfasts},
        {QString::number(kGoneFolder), kBreakfasts, breakfasts},
        {QString::number(kRecipes), kRecipes, {QStringLiteral("Leek soup")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        SetLastFolderSetting(c.stored);
        OpenSaveAsDialog dialog;
        dialog.Folders()->SetDataSource(&control_);
        dialog.DocList()->SetDataSource(&control_);
        WhileShown([&c](OpenSaveAsDialog &d) {
            EXPECT_EQ(d.FolderID(), c.folder);
            EXPECT_EQ(DocLabel(d), QStringLiteral("Contents of ") + d.Folders()->FolderName() + QLatin1Char(':'));
            Reloaded(d);
            EXPECT_EQ(DocumentNames(d.DocList()), c.documents) << "the list shows the folder its heading names";
        });
        dialog.ShowOpenDialog(&control_, &owner_);
        EXPECT_TRUE(dialog.Cancelled());
        EXPECT_EQ(LastFolderSetting(), c.stored) << "closed without OK or Cancel";
    }
}

TEST_F(DocumentDialog, OKCancelAndEscapeRememberTheFolderAndTheCloseBoxDoesNot)
{
    struct Case {
        const char *how;
        std::function<void(OpenSaveAsDialog &)> leave;
        bool cancelled;
        QString stored;
    };
    const QString recipes = QString::number(kRecipes);
    const Case cases[] = {
        {"OK", [](OpenSaveAsDialog &d) { QTest::mouseClick(OKCmd(d), Qt::LeftButton); }, false, recipes},
        {"Cancel", [](OpenSaveAsDialog &d) { QTest::mouseClick(Control<QPushButton>(d, "CancelCmd"), Qt::LeftButton); },
         true, recipes},
        {"Escape", [](OpenSaveAsDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }, true, recipes},
        {"close box", [](OpenSaveAsDialog &d) { d.close(); }, true, QStringLiteral("abc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        SetLastFolderSetting(QStringLiteral("abc"));
        OpenSaveAsDialog dialog;
        dialog.Folders()->SetDataSource(&control_);
        dialog.DocList()->SetDataSource(&control_);
        dialog.setDocName(QStringLiteral("Leek soup"));
        dialog.setFolderID(kBreakfasts);
        WhileShown([&c](OpenSaveAsDialog &d) {
            ClickFolder(d.Folders(), QStringLiteral("Recipes"));
            c.leave(d);
            EXPECT_FALSE(d.isVisible());
        });
        dialog.ShowSaveAsDialog(&control_, &owner_);
        EXPECT_EQ(dialog.Cancelled(), c.cancelled);
        EXPECT_EQ(LastFolderSetting(), c.stored);
    }
}

TEST_F(DocumentDialog, ADoubleClickAcceptsEvenWithOKDisabled)
{
    BindForOpen();
    SetLastFolderSetting(QString::number(kBreakfasts));
    ShowOpen([](OpenSaveAsDialog &d) {
        Reloaded(d);
        ASSERT_FALSE(OKCmd(d)->isEnabled());
        QListWidget *list = ListOf(d.DocList());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 5));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(dialog_.Cancelled());
    EXPECT_EQ(dialog_.docid(), -1);
    EXPECT_EQ(LastFolderSetting(), QString::number(kBreakfasts));
}

TEST_F(DocumentDialog, LeavingAFolderLeavesNoDocumentToOpen)
{
    BindForOpen();
    SetLastFolderSetting(QString::number(ProgramDatabase::MyDocumentsFolderId));
    ShowOpen([](OpenSaveAsDialog &d) {
        Reloaded(d);
        ClickDocumentRow(d.DocList(), 1);
        ASSERT_TRUE(OKCmd(d)->isEnabled());
        ClickFolder(d.Folders(), QStringLiteral("Recipes"));
        EXPECT_EQ(d.docid(), -1) << "the document was in the folder left";
        EXPECT_FALSE(OKCmd(d)->isEnabled());
    });
}

TEST_F(DocumentDialog, MenuvoDoesNotOfferTheTemplatesBox)
{
    struct Case {
        const char *program;
        bool open;
        bool offered;
    };
    const Case cases[] = {
        {"cibolux", true, true}, {"cibolux", false, true}, {"menuvo", true, false}, {"menuvo", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.program) + (c.open ? " Open" : " Save As"));
        CommonTest::RunAs variant{QString::fromLatin1(c.program)};
        OpenSaveAsDialog dialog;
        dialog.Folders()->SetDataSource(&control_);
        dialog.DocList()->SetDataSource(&control_);
        bool shown = !c.offered;
        WhileShown([&shown](OpenSaveAsDialog &d) { shown = AsTemplate(d)->isVisible(); });
        if (c.open)
            dialog.ShowOpenDialog(&control_, &owner_);
        else
            dialog.ShowSaveAsDialog(&control_, &owner_);
        EXPECT_EQ(shown, c.offered);
    }
}

TEST_F(DocumentDialog, UnderTheStressTestSaveAsAnswersItselfWithRandomLetters)
{
    DebugMod::StressTestRunning = true;
    dialog_.Folders()->SetDataSource(&control_);
    dialog_.DocList()->SetDataSource(&control_);
    dialog_.setDocName(QStringLiteral("Pumpkin soup"));
    dialog_.setFolderID(kRecipes);
    dialog_.ShowSaveAsDialog(&control_, &owner_);
    DebugMod::StressTestRunning = false;
    EXPECT_FALSE(dialog_.Cancelled());
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]{1,21}$")).match(dialog_.DocName()).hasMatch())
        << dialog_.DocName().toStdString();
    EXPECT_EQ(dialog_.FolderID(), kRecipes);
    EXPECT_EQ(LastFolderSetting(), QString::number(kRecipes));
}

TEST_F(DocumentDialog, EveryShowNeedsADatabaseControl)
{
    CommonTest::ExpectReports reports;
    dialog_.ShowOpenDialog(nullptr, &owner_);
    dialog_.ShowSaveAsDialog(nullptr, &owner_);
    dialog_.SetDB(nullptr);
    EXPECT_TRUE(reports.Has(QStringLiteral("A-OSD877")));
    EXPECT_TRUE(reports.Has(QStringLiteral("A-OSD875")));
    EXPECT_TRUE(reports.Has(QStringLiteral("A-OSD879")));
    EXPECT_TRUE(dialog_.Cancelled());
}

TEST_F(DocumentDialog, SetDBBindsBothListsWithoutTheDeletedItemsFolder)
{
    dialog_.SetDB(&control_);
    EXPECT_EQ(FolderNames(dialog_.Folders()),
              (QStringList{QStringLiteral("Breakfasts"), QStringLiteral("My Documents"), QStringLiteral("Recipes")}));
    dialog_.setFolderID(kRecipes);
    Reloaded(dialog_);
    EXPECT_EQ(DocumentNames(dialog_.DocList()), QStringList{QStringLiteral("Leek soup")});
    dialog_.setEnableFolders(false);
    EXPECT_FALSE(dialog_.Folders()->isEnabled());
    dialog_.DisableUI();
    EXPECT_FALSE(dialog_.isEnabled());
    EXPECT_FALSE(NameBox(dialog_)->isEnabled());
}

} // namespace
} // namespace UiSupportGuiTest
