// The main window on a copy of the shipped database, for the window's tests:
// the window made and initialised as the program does, the Save As dialog
// scripted, and fakes for the document-side links.
#pragma once

#include "../dbcontrol/DBControlTestSupport.h"

#include "common/MessageBoxes.h"
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "dbcontrol/DBCC.h"
#include "dbcontrol/OpenSaveAsDialog.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/DocumentSideLinks.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/support/widgets/DatabaseBrowserViews.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/support/widgets/FoldersView.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <memory>

namespace MainWinDocumentTest {

// The shipped database's templates and their folders.
constexpr int32_t kFoodRecord = 10;
constexpr int32_t kRecipe = 11;
constexpr int32_t kFood = 12;
constexpr int32_t kRecipes = 5;

// The list's reload that its timer waits for, run at once, with every batch of
// rows in: the list as the user sees it once it has settled.
inline void ShowListNow(DocumentsView *documents)
{
    documents->FlushReload();
    if (auto *full = qobject_cast<BrowserDocumentsView *>(documents))
        full->FinishLoadingForTests();
}

// What the Save As dialog does: cancel, or take the name given into the folder given.
struct SaveAsScript {
    bool cancel = true;
    QString name;
    int32_t folder = kRecipes;
    int shown = 0;
    // The Open dialog's choice; -1 cancels it.
    int32_t openId = -1;
};

class ScriptedForm : public OpenSaveAsForm {
public:
    explicit ScriptedForm(SaveAsScript &script) : script_(script)
    {
        // The children the database control binds to itself.
        InstalledDatabaseBrowserViews().NewFoldersView(&form_)->setObjectName(QStringLiteral("Folders"));
        InstalledDatabaseBrowserViews().NewDocumentsView(&form_)->setObjectName(QStringLiteral("DocList"));
    }
    QWidget *Form() override { return &form_; }
    QString DocName() const override { return name_; }
    void setDocName(const QString &name) override { name_ = name; }
    int32_t FolderID() const override { return folder_; }
    void setFolderID(int32_t id) override { folder_ = id; }
    int32_t docid() const override { return script_.openId; }
    bool Cancelled() const override { return cancelled_; }
    void ShowSaveAsDialog(DBCC &, QWidget *) override
    {
        ++script_.shown;
        cancelled_ = script_.cancel;
        if (!script_.name.isEmpty())
            name_ = script_.name;
        folder_ = script_.folder;
    }
    void ShowOpenDialog(DBCC &, QWidget *) override { cancelled_ = script_.openId == -1; }

private:
    SaveAsScript &script_;
    QWidget form_;
    QString name_;
    int32_t folder_ = -1;
    bool cancelled_ = true;
};

class ScriptedDialogs : public OpenSaveAsDialogs {
public:
    explicit ScriptedDialogs(SaveAsScript &script) : script_(script) {}
    std::unique_ptr<OpenSaveAsForm> NewOpenSaveAsDialog() override { return std::make_unique<ScriptedForm>(script_); }

private:
    SaveAsScript &script_;
};

// Child windows and the server steps as a test sets them; every call noted.
class FakeLinks : public DocumentSideLinks {
public:
    bool graphOpen = false;
    bool labelOpen = false;
    bool serverSaves = false;
    QStringList calls;

    bool IsGraphWindowOpen(MainWin &) override { return graphOpen; }
    bool IsLabelWindowOpen(MainWin &) override { return labelOpen; }
    void RefreshGraphWindow(MainWin &) override { calls << QStringLiteral("graphs"); }
    void RefreshLabelWindow(MainWin &) override { calls << QStringLiteral("label"); }
    void SyncAnalysisPaneButton(MainWin &, bool shown) override
    {
        calls << QStringLiteral("button %1").arg(shown ? QStringLiteral("down") : QStringLiteral("up"));
    }
    bool SaveToServer(MainWin &) override
    {
        calls << QStringLiteral("save to server");
        return serverSaves;
    }
    bool StartNextInterview(MainWin &) override
    {
        calls << QStringLiteral("next interview");
        return true;
    }
};

class ShippedDatabaseWindow : public ::testing::Test {
protected:
    void SetUp() override { Open(QStringLiteral("Kitchen.CXB")); }
    void TearDown() override { Close(); }

    void Open(const QString &fileName, bool readOnly = false)
    {
        CurrentNutrients.reset();
        SetOpenSaveAsDialogs(std::make_shared<ScriptedDialogs>(saveAs_));
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(fileName);
        QFile::remove(path_);
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        GlobalX::SetDatabasePath(path_);
        StartWindow();
    }
    // The window made, initialised and shown on the database as the program does.
    void StartWindow()
    {
        window_ = new MainWin;
        bool success = false;
        window_->Init(success, false);
        ASSERT_TRUE(success);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void Close()
    {
        SetDocumentSideLinks(nullptr);
        if (window_)
            for (QMenu *menu : window_->findChildren<QMenu *>())
                menu->hide();
        delete window_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
        SetOpenSaveAsDialogs(nullptr);
    }

    CiboluxCC1 *Doc() const { return window_->Doc(); }
    QAction *Command(const QString &name) const { return window_->Command(name); }
    // A new document from the template, its name typed into the Name box.
    void NewNamed(int32_t templateId, const QString &name)
    {
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
    }
    // The open document's tab of that pane clicked.
    void ClickTab(int32_t pane)
    {
        CXTabStrip *strip = Doc()->TabStrip();
        QTabBar *bar = strip->findChild<QTabBar *>(QStringLiteral("TabStrip"));
        ASSERT_NE(bar, nullptr);
        const int position = strip->TabIndexFromKey(QString::number(pane));
        ASSERT_GE(position, 0) << pane;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(position).center());
        QCoreApplication::processEvents();
    }
    // A recipe named and saved by the user; its id.
    int32_t SavedRecipe(const QString &name)
    {
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        Doc()->NameBox()->setText(name);
        window_->Save(cancel);
        EXPECT_FALSE(cancel);
        EXPECT_FALSE(Doc()->isnew());
        return Doc()->docid();
    }

    DBControlTest::DatabaseFolder folder_;
    QString path_;
    QPointer<MainWin> window_;
    SaveAsScript saveAs_;
};

} // namespace MainWinDocumentTest
