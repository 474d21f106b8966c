// What the tests of the document dialog and its folder tree and document list
// share: a program database made by code with a few folders and documents, a
// database control over its open session, and readers and clickers of the
// least tree and list.
#pragma once

#include "../../../session/DatabaseWithDocuments.h"

#include "session/DatabaseControls.h"
#include "ui/support/widgets/DocumentsView.h"
#include "ui/support/widgets/FoldersView.h"

#include <QListWidget>
#include <QObject>
#include <QTest>
#include <QTreeWidget>

namespace DocumentBrowsingTest {

// Ids of what the database holds besides its standard folders.
constexpr int32_t kBreakfasts = 21;
constexpr int32_t kRecipes = 20;
constexpr int32_t kGoneFolder = 40;
constexpr int32_t kAppleCrumble = 103;
constexpr int32_t kApplePie = 102;
constexpr int32_t kPumpkin = 104;
constexpr int32_t kPumpkinSoup = 101;
constexpr int32_t kLaterPumpkinSoup = 105;
constexpr int32_t kLeekSoup = 110;
constexpr int32_t kBasicRecipe = 120;
constexpr int32_t kPorridge = 130;

// A database control as the windows below the control's own library see one.
class SessionControl : public QObject, public DatabaseControl {
public:
    explicit SessionControl(::DBClass *session) : session_(session) { setObjectName(QStringLiteral("DB")); }
    QString DatabasePath() const override { return session_ ? session_->DatabasePath() : QString(); }
    ::DBClass *DBClass() const override { return session_; }
    std::shared_ptr<::DBClass> SharedSession() const override
    {
        return std::shared_ptr<::DBClass>(session_, [](::DBClass *) {});
    }
    QObject *ControlObject() override { return this; }

private:
    ::DBClass *session_;
};

// Folders Breakfasts and Recipes beside the standard ones; My Documents holds
// "Pumpkin soup" twice, "Apple pie", "apple crumble" and "Pumpkin"; a folder
// that was deleted leaves its id behind.
class DatabaseWithFolders : public SessionTest::DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        SessionTest::DatabaseWithDocuments::SetUp();
        addFolder(kRecipes, QStringLiteral("Recipes"));
        addFolder(kBreakfasts, QStringLiteral("Breakfasts"));
        addFolder(kGoneFolder, QStringLiteral("Old"));
        execute(QStringLiteral("DELETE FROM Folders WHERE ID=") + QString::number(kGoneFolder));
        const int32_t mine = ProgramDatabase::MyDocumentsFolderId;
        addDocument(kPumpkinSoup, QStringLiteral("Pumpkin soup"), mine, Variant::Null());
        addDocument(kApplePie, QStringLiteral("Apple pie"), mine, Variant::Null());
        addDocument(kAppleCrumble, QStringLiteral("apple crumble"), mine, Variant::Null());
        addDocument(kPumpkin, QStringLiteral("Pumpkin"), mine, Variant::Null());
        addDocument(kLaterPumpkinSoup, QStringLiteral("Pumpkin soup"), mine, Variant::Null());
        addDocument(kLeekSoup, QStringLiteral("Leek soup"), kRecipes, Variant::Null());
        addDocument(kPorridge, QStringLiteral("Porridge"), kBreakfasts, Variant::Null());
        addTemplate(kBasicRecipe, QStringLiteral("Basic recipe"), 0);
        open();
    }

    QString LastFolderSetting()
    {
        return session_.GetUserSetting(QString(), QStringLiteral("LastFolderID"), Variant(QStringLiteral("<none>")),
                                       Win32API::SettingType::Text);
    }
    void SetLastFolderSetting(const QString &text)
    {
        session_.SaveUserSetting(QString(), QStringLiteral("LastFolderID"), Variant(text));
    }

    SessionControl control_{&session_};
};

// The per-user choice of listing the templates folder, put back when the scope ends.
class TemplatesFolderListed {
public:
    explicit TemplatesFolderListed(bool listed)
        : previous_(Win32API::ReadSettingBool(section(), key(), false))
    {
        Win32API::WriteSettingBool(section(), key(), listed);
    }
    ~TemplatesFolderListed() { Win32API::WriteSettingBool(section(), key(), previous_); }

private:
    static QString section() { return QStringLiteral("Folders"); }
    static QString key() { return QStringLiteral("ShowTemplatesFolder"); }
    bool previous_;
};

inline QTreeWidget *TreeOf(FoldersView *view)
{
    return view->findChild<QTreeWidget *>();
}

inline QListWidget *ListOf(DocumentsView *view)
{
    return view->findChild<QListWidget *>();
}

inline QStringList FolderNames(FoldersView *view)
{
    QStringList names;
    QTreeWidget *tree = TreeOf(view);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

inline QStringList DocumentNames(DocumentsView *view)
{
    QStringList names;
    QListWidget *list = ListOf(view);
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

inline void ClickFolder(FoldersView *view, const QString &name)
{
    QTreeWidget *tree = TreeOf(view);
    const QList<QTreeWidgetItem *> items = tree->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    tree->scrollToItem(items.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.front()).center());
}

// Clicks the document in that row of the list.
inline void ClickDocumentRow(DocumentsView *view, int row)
{
    QListWidget *list = ListOf(view);
    ASSERT_LT(row, list->count());
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace DocumentBrowsingTest
