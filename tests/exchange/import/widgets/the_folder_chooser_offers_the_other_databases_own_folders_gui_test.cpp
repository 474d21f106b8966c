// Tools > Import > From Cibolux Database as the user meets its dialog: another
// database that is too old or of another edition is refused before any window
// shows; the list holds only the ordinary folders
// the user sees, the documents of the highlighted one, and Import is offered
// exactly while a folder is ticked; Cancel changes nothing.
#include "TwoProgramDatabases.h"

#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace dbcopyui {
namespace {

using Chooser = ImportFromCiboluxDatabaseFrm;

QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void clickTick(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    ASSERT_TRUE(item);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    // The tick box sits at the item's left edge.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.height() / 2, rect.center().y()));
}

void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    ASSERT_TRUE(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// On the box itself, where a user clicks, not in the empty width beyond its caption.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

class ChoosingFolders : public TwoProgramDatabases {
protected:
    // Shows the chooser over the other database; the body runs while it shows.
    bool Choose(const std::function<void(Chooser &)> &body, const QString &path = {})
    {
        WhenShown<Chooser> watch(body);
        Chooser chooser;
        chooser.Import(nullptr, session_, path.isEmpty() ? source_ : path);
        EXPECT_FALSE(chooser.isVisible());
        return watch.ran;
    }
    int32_t TargetDocuments() { return Count(QStringLiteral("SELECT COUNT(*) FROM Documents")); }
    int32_t TargetFolders() { return Count(QStringLiteral("SELECT COUNT(*) FROM Folders")); }
};

TEST_F(ChoosingFolders, ASourceTooOldOrOfAnotherEditionIsRefusedWithoutAWindow)
{
    OpenTarget();
    const QString old = folder_.Path(QStringLiteral("Old Kitchen.CXB"));
    SessionTest::MakeDatabase(old, 18);
    InSource({QStringLiteral("UPDATE Properties SET StatusID=1")});
    const struct {
        QString path;
        QString main;
        QString detailStart;
    } cases[] = {
        {old, QStringLiteral("Unable to import data."),
         QStringLiteral("The database 'Old Kitchen' was created using an earlier version of Cibolux. You will need to "
                        "open this database using the current version of Cibolux before data can be imported from it.")},
        {source_, QStringLiteral("Unable to import data."),
         QStringLiteral("The database 'Other Kitchen' was based on a different database type.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        boxes_.shown.clear();
        const int32_t documents = TargetDocuments();
        EXPECT_FALSE(Choose([](Chooser &c) { c.CancelCmd()->click(); }, c.path)) << "no dialog shows";
        ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
        const QString text = boxes_.shown[0].text;
        const qsizetype split = text.indexOf(QStringLiteral("\r\n\r\n"));
        ASSERT_GT(split, 0) << "a main text and its details";
        EXPECT_EQ(SessionTest::Boxes::Flat(text.left(split)), c.main);
        EXPECT_EQ(SessionTest::Boxes::Flat(text.mid(split)), c.detailStart);
        EXPECT_EQ(TargetDocuments(), documents);
    }
}

TEST_F(ChoosingFolders, AFileThatIsNoDatabaseIsNamedAsOneThatWillNotOpen)
{
    OpenTarget();
    const QString junk = folder_.Path(QStringLiteral("Shopping list.CXB"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eggs, flour, two lemons\n");
    }
    const int32_t documents = TargetDocuments();
    EXPECT_FALSE(Choose([](Chooser &c) { c.CancelCmd()->click(); }, junk)) << "no dialog shows";
    ASSERT_EQ(boxes_.shown.size(), 1u) << boxes_.All().toStdString();
    const QString text = boxes_.shown[0].text;
    const qsizetype split = text.indexOf(QStringLiteral("\r\n\r\n"));
    ASSERT_GT(split, 0) << "a main text and the engine's reason";
    EXPECT_EQ(SessionTest::Boxes::Flat(text.left(split)), QStringLiteral("Unable to open ") + junk + QLatin1Char('.'));
    EXPECT_FALSE(SessionTest::Boxes::Flat(text.mid(split)).isEmpty());
    EXPECT_EQ(TargetDocuments(), documents);
}

TEST_F(ChoosingFolders, SchemaVersionNineteenAndLaterPassTheVersionCheck)
{
    OpenTarget();
    for (int version : {19, 20}) {
        SCOPED_TRACE(version);
        SessionTest::RawStatement(source_, "DROP TRIGGER IF EXISTS \"Properties$cxupd\"");
        SessionTest::RawStatement(source_, QStringLiteral("UPDATE Properties SET DBVersion=%1").arg(version).toUtf8().constData());
        boxes_.shown.clear();
        EXPECT_TRUE(Choose([](Chooser &c) { c.CancelCmd()->click(); })) << boxes_.All().toStdString();
        EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
    }
}

TEST_F(ChoosingFolders, OnlyTheOrdinaryFoldersTheUserSeesAreListedByName)
{
    InSource({Folder(50, QStringLiteral("_x")), Folder(51, QStringLiteral("Zucchini dishes")),
              Folder(52, QStringLiteral("Apple dishes")), Folder(53, QStringLiteral("Odd kind"), 5)});
    OpenTarget();
    QStringList listed;
    QList<int> ids;
    ASSERT_TRUE(Choose([&](Chooser &c) {
        listed = itemTexts(c.ImportFromFolders());
        for (int i = 0; i < c.ImportFromFolders()->count(); ++i)
            ids << c.ImportFromFolders()->item(i)->data(Qt::UserRole).toInt();
        c.CancelCmd()->click();
    }));
    // The template's own ordinary folders, with the two added, by name.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Apple dishes"), QStringLiteral("Food Records"), QStringLiteral("Foods"),
                                   QStringLiteral("Ingredients"), QStringLiteral("My Documents"), QStringLiteral("Recipes"),
                                   QStringLiteral("Zucchini dishes")}));
    EXPECT_EQ(ids.first(), 52);
    EXPECT_EQ(ids.last(), 51);
}

TEST_F(ChoosingFolders, ASourceWithoutOrdinaryFoldersShowsAnEmptyListAndNoImport)
{
    InSource({QStringLiteral("DELETE FROM Folders WHERE FolderType=0"), Folder(60, QStringLiteral("_hidden"))});
    OpenTarget();
    int count = -1;
    bool importOffered = true;
    ASSERT_TRUE(Choose([&](Chooser &c) {
        count = c.ImportFromFolders()->count();
        clickBox(c.AllFolderCB());
        importOffered = c.ImportCmd()->isEnabled();
        c.CancelCmd()->click();
    }));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(importOffered);
}

TEST_F(ChoosingFolders, AllFoldersTicksEveryFolderAndShowsTheFirstOnesContents)
{
    InSource({Folder(52, QStringLiteral("Apple dishes")), Document(7001, 52, QStringLiteral("Baked apple")),
              Document(7002, 52, QStringLiteral("Apple crumble"))});
    OpenTarget();
    bool offeredAtStart = true, offeredAll = false, offeredNone = true;
    QString label;
    QStringList documents;
    int ticked = 0;
    QString labelAtStart;
    ASSERT_TRUE(Choose([&](Chooser &c) {
        offeredAtStart = c.ImportCmd()->isEnabled();
        labelAtStart = c.DocumentsLabel()->text();
        clickBox(c.AllFolderCB());
        offeredAll = c.ImportCmd()->isEnabled();
        ticked = c.CheckedFolders().size();
        label = c.DocumentsLabel()->text();
        documents = itemTexts(c.FromDocuments());
        clickBox(c.AllFolderCB());
        offeredNone = c.ImportCmd()->isEnabled();
        c.CancelCmd()->click();
    }));
    EXPECT_FALSE(offeredAtStart);
    EXPECT_EQ(labelAtStart, QStringLiteral("Contains:"));
    EXPECT_TRUE(offeredAll);
    EXPECT_EQ(ticked, 6);
    EXPECT_EQ(label, QStringLiteral("Contents of Apple dishes:"));
    EXPECT_EQ(documents, (QStringList{QStringLiteral("Apple crumble"), QStringLiteral("Baked apple")}));
    EXPECT_FALSE(offeredNone) << "clearing every tick withdraws Import";
}

TEST_F(ChoosingFolders, ATickOffersImportAndHighlightingAFolderListsItsDocuments)
{
    InSource({Folder(52, QStringLiteral("Apple dishes")), Document(7001, 52, QStringLiteral("Baked apple")),
              Folder(53, QStringLiteral("Bean dishes")), Document(7101, 53, QStringLiteral("Bean soup"))});
    OpenTarget();
    bool offered = false, offeredAfterUntick = true;
    QString label;
    QStringList documents;
    QVector<int32_t> checked;
    QString labelAfterTick;
    ASSERT_TRUE(Choose([&](Chooser &c) {
        clickTick(c.ImportFromFolders(), 1);
        offered = c.ImportCmd()->isEnabled();
        checked = c.CheckedFolders();
        labelAfterTick = c.DocumentsLabel()->text();
        clickRow(c.ImportFromFolders(), 0);
        clickRow(c.ImportFromFolders(), 1);
        label = c.DocumentsLabel()->text();
        documents = itemTexts(c.FromDocuments());
        clickTick(c.ImportFromFolders(), 1);
        offeredAfterUntick = c.ImportCmd()->isEnabled();
        c.CancelCmd()->click();
    }));
    EXPECT_TRUE(offered);
    EXPECT_EQ(checked, QVector<int32_t>{53});
    EXPECT_EQ(labelAfterTick, QStringLiteral("Contents of Bean dishes:")) << "a tick highlights its folder";
    EXPECT_EQ(label, QStringLiteral("Contents of Bean dishes:"));
    EXPECT_EQ(documents, QStringList{QStringLiteral("Bean soup")});
    EXPECT_FALSE(offeredAfterUntick);
}

TEST_F(ChoosingFolders, CancelImportsNothing)
{
    InSource({Folder(52, QStringLiteral("Apple dishes")), Document(7001, 52, QStringLiteral("Baked apple"))});
    OpenTarget();
    const int32_t documents = TargetDocuments();
    const int32_t folders = TargetFolders();
    for (bool escape : {false, true}) {
        ASSERT_TRUE(Choose([escape](Chooser &c) {
            clickBox(c.AllFolderCB());
            if (escape)
                QTest::keyClick(&c, Qt::Key_Escape);
            else
                c.CancelCmd()->click();
        }));
    }
    EXPECT_EQ(TargetDocuments(), documents);
    EXPECT_EQ(TargetFolders(), folders);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

} // namespace
} // namespace dbcopyui
