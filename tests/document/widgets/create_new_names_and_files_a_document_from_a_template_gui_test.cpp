// The "Create New" dialog over a copy of the shipped database: it proposes the
// name it was given and the folder named like the template, and on OK makes,
// names, files and saves the document; Cancel makes nothing.
#include "../../dbcontrol/DBControlTestSupport.h"

#include "common/SettingsStore.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/QuickCreate.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace create_new_names_and_files_a_document_from_a_template {

constexpr int32_t kRecipeTemplate = 11;
constexpr int32_t kRecipes = 5;

class CreateNew : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNutrients.reset();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.path() + QStringLiteral("/Kitchen.CXB");
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new DBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(path);
        ASSERT_NE(db->DBClass(), nullptr);
        InstallQuickCreate();
    }
    void TearDown() override
    {
        SetNewDocumentDialogs(nullptr);
        db->SetDatabasePath(QString());
        CurrentNutrients.reset();
    }

    // Opens the dialog for the template; `user` acts on it while it is shown.
    int32_t NewDoc(int32_t templateId, const QString &proposed, const std::function<void(QuickCreate &)> &user)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QuickCreate *>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog)
                user(*dialog);
        });
        const int32_t id = InstalledNewDocumentDialogs().NewDoc(*db, templateId, proposed);
        EXPECT_TRUE(seen) << "the dialog was shown modally";
        return id;
    }

    int32_t StoredFolder() const
    {
        return Win32API::ReadSettingLong(QStringLiteral("General"), QStringLiteral("NewDocFolderID"), -1);
    }

    CommonTest::SettingsSandbox settings_;
    QTemporaryDir folder_;
    QWidget form;
    DBCC *db = nullptr;
};

TEST_F(CreateNew, TheRecipeTemplateMakesASavedRecipeInRecipes)
{
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("apple Crumble"), [](QuickCreate &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Recipe"));
        EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("apple Crumble"));
        EXPECT_EQ(dialog.NameBox()->selectedText(), QStringLiteral("apple Crumble")) << "typing replaces it";
        EXPECT_EQ(dialog.FolderBox()->currentText(), QStringLiteral("Recipes"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(id, 0);
    EXPECT_TRUE(db->DocExists(id));
    EXPECT_EQ(db->DocName(id), QStringLiteral("apple Crumble")) << "the name as typed";
    EXPECT_EQ(db->DocFolderID(id), kRecipes);
    EXPECT_EQ(db->docid(QStringLiteral("apple Crumble"), Variant(kRecipes)), id);
    EXPECT_EQ(StoredFolder(), kRecipes);
}

TEST_F(CreateNew, CancelMakesNothingAndKeepsTheSetting)
{
    const int32_t id = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"),
                              [](QuickCreate &dialog) { QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton); });
    EXPECT_EQ(id, -1);
    EXPECT_EQ(db->docid(QStringLiteral("Apple crumble"), Variant(kRecipes)), -1);
    EXPECT_EQ(StoredFolder(), -1);
}

TEST_F(CreateNew, OKWaitsForANameAndAFolder)
{
    const int32_t id = NewDoc(kRecipeTemplate, QString(), [](QuickCreate &dialog) {
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        QTest::keyClicks(dialog.NameBox(), QStringLiteral("Pear tart"));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        dialog.FolderBox()->setCurrentIndex(-1);
        EXPECT_FALSE(dialog.OKCmd()->isEnabled());
        dialog.FolderBox()->setCurrentIndex(dialog.FolderBox()->findText(QStringLiteral("My Documents")));
        EXPECT_TRUE(dialog.OKCmd()->isEnabled());
        QTest::keyClick(dialog.NameBox(), Qt::Key_Return);
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(db->DocName(id), QStringLiteral("Pear tart"));
    EXPECT_EQ(db->DocFolderID(id), 3);
}

// A template named like no folder files its documents where the last one went.
TEST_F(CreateNew, ATemplateNamedLikeNoFolderOffersTheFolderUsedLast)
{
    db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, Icon, Name, DocType) "
                                  "VALUES (60, 1, 1, 'SNACK BAR', 1);"));
    Win32API::WriteSetting(QStringLiteral("General"), QStringLiteral("NewDocFolderID"), Variant(int32_t(7)));
    const int32_t id = NewDoc(60, QStringLiteral("Muesli bar"), [](QuickCreate &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Create New Snack bar"));
        EXPECT_EQ(dialog.FolderBox()->currentText(), QStringLiteral("Ingredients"));
        EXPECT_EQ(dialog.FolderBox()->findText(QStringLiteral("Templates")), -1);
        EXPECT_EQ(dialog.FolderBox()->findText(QStringLiteral("Deleted Items")), -1);
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(id, 0);
    EXPECT_EQ(db->DocFolderID(id), 7);
}

TEST_F(CreateNew, ANameTakenInTheFolderIsRefusedAndTheDialogStaysOpen)
{
    const int32_t first = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"),
                                 [](QuickCreate &dialog) { QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton); });
    ASSERT_GT(first, 0);
    GlobalX::ClearRecordedMessages();
    const int32_t second = NewDoc(kRecipeTemplate, QStringLiteral("Apple crumble"), [](QuickCreate &dialog) {
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
        EXPECT_TRUE(QString(GlobalX::RecordedMessages()[0].text)
                        .replace(QLatin1Char('\r'), QLatin1Char(' '))
                        .contains(QStringLiteral("A document with this name already exists.")));
        dialog.NameBox()->setText(QStringLiteral("Apple crumble 2"));
        QTest::mouseClick(dialog.OKCmd(), Qt::LeftButton);
    });
    ASSERT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(db->DocName(second), QStringLiteral("Apple crumble 2"));
}

} // namespace create_new_names_and_files_a_document_from_a_template
