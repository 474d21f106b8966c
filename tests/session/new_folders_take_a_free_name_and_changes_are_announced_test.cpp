// Folders and documents of the open database: lookups by name, a new folder
// under a name no folder bears (numbered, "&" made "_", cut to fit, another id
// drawn when its id is taken), renames and moves with the directory stamp and
// the notices in the order the windows rely on.
#include "DirectoryFixture.h"

#include "session/FolderIdDraw.h"

using namespace SessionTest;

namespace {

// The tests put folder and document rows in place, call the session and check up to three results:
// the rows as stored, the notices in Log() in their order, and the directory stamp from Stamp().
// Where the order of stamp and notice matters, a slot connected to the hub reads Stamp() while the
// notice is being delivered, and the value it caught is compared afterwards. ScriptedIds swaps the
// shared folder id generator for a fixed list, so that a clash of ids can be forced.
class Directory : public DirectoryFixture {};

// Restores the generator when a test has scripted the folder ids.
class ScriptedIds {
public:
    // Hands out the given ids in order. The installed function holds this object's address, so the
    // object must stay in scope, uncopied, for as long as folders are added.
    explicit ScriptedIds(std::vector<int32_t> ids) : ids_(std::move(ids))
    {
        // at() throws once the list is used up, so a draw too many shows as an error instead of an
        // arbitrary id.
        previous_ = FolderIdDraw::Replace([this] { return ids_.at(drawn++); });
    }
    // The old generator goes back before ids_ is destroyed, so no draw can reach a dead list.
    ~ScriptedIds() { FolderIdDraw::Replace(previous_); }
    // Both the index of the next id and the number of draws made so far.
    size_t drawn = 0;

private:
    std::vector<int32_t> ids_;
    FolderIdDraw::Draw previous_;
};

} // namespace

// FolderExists trims the name and ignores case, while FolderIdFromName takes the name as given: "
// Soups" yields -1, the answer for no such folder.
TEST_F(Directory, FolderLookupsTrimOnlyWhereTheyShould)
{
    AddFolder(40, QStringLiteral("Soups"));
    EXPECT_TRUE(S().FolderExists(QStringLiteral("  Soups  ")));
    EXPECT_TRUE(S().FolderExists(QStringLiteral("SOUPS")));
    EXPECT_FALSE(S().FolderExists(QStringLiteral("Stews")));
    EXPECT_EQ(S().FolderIdFromName(QStringLiteral("Soups")), 40);
    EXPECT_EQ(S().FolderIdFromName(QStringLiteral(" Soups")), -1);
    EXPECT_EQ(S().FolderIdFromName(QStringLiteral("Stews")), -1);
    EXPECT_TRUE(S().FolderExists2(40));
    EXPECT_FALSE(S().FolderExists2(41));
}

TEST_F(Directory, ABlankFolderNameIsNotLookedFor)
{
    S().CloseDB();
    // With no database a query would raise: none is made.
    EXPECT_FALSE(S().FolderExists(QStringLiteral("   ")));
    EXPECT_FALSE(S().FolderExists(QString()));
    // Shows that the closed session does raise for a real name; without this the two results above
    // would prove nothing.
    EXPECT_THROW(S().FolderExists(QStringLiteral("Soups")), CxError);
}

TEST_F(Directory, DocumentLookupsKeepToTheFolderGiven)
{
    AddFolder(40, QStringLiteral("Soups"));
    AddFolder(41, QStringLiteral("Stews"));
    AddDocument(100, 40, QStringLiteral("Pumpkin"));
    AddDocument(101, 40, QStringLiteral("Leek"));
    AddDocument(102, 41, QStringLiteral("Leek"));
    EXPECT_EQ(S().docid(QStringLiteral("Pumpkin")), 100);
    EXPECT_EQ(S().docid(QStringLiteral("Pumpkin"), Variant(int32_t(40))), 100);
    // The document exists, but in folder 40: the folder argument narrows the search, so the answer
    // is -1 as for an unknown name.
    EXPECT_EQ(S().docid(QStringLiteral("Pumpkin"), Variant(int32_t(41))), -1);
    EXPECT_EQ(S().docid(QStringLiteral("Carrot")), -1);
    EXPECT_FALSE(S().IsDuplicateFoodName(QStringLiteral("Pumpkin")));
    // A name is a duplicate when more than one document bears it. "Leek" is in folders 40 and 41,
    // so it counts twice overall but only once within 41.
    EXPECT_TRUE(S().IsDuplicateFoodName(QStringLiteral("Leek")));
    EXPECT_FALSE(S().IsDuplicateFoodName(QStringLiteral("Leek"), Variant(int32_t(41))));
    EXPECT_TRUE(S().DocExists(100));
    EXPECT_FALSE(S().DocExists(103));
}

TEST_F(Directory, UniqueFolderNames)
{
    struct Case {
        // Names already in use, separated by "|". A free base is only trimmed, so "Fish & Chips"
        // keeps its "&". A taken one gets the first free number and "_" for "&": with "A&B" and
        // "A_B 1" taken the result is "A_B 2".
        const char *taken;
        const char *base;
        const char *expected;
    } const cases[] = {
        {"", "Soups", "Soups"},
        {"", "  Soups  ", "Soups"},
        {"Soups|Soups 1", "Soups", "Soups 2"},
        {"Soups", "soups", "soups 1"},
        {"A&B", "A&B", "A_B 1"},
        {"A&B|A_B 1", "A&B", "A_B 2"},
        {"Fish", "Fish & Chips", "Fish & Chips"},
    };
    // Ids from 500 up mark the rows of this test, so the DELETE clears one case's folders before
    // the next and leaves the database's own alone.
    int32_t id = 500;
    for (const Case &c : cases) {
        Db().Execute(QStringLiteral("DELETE FROM Folders WHERE ID>=500"), Variant(int32_t(128)));
        for (const QString &name : QString::fromUtf8(c.taken).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            AddFolder(id++, name);
        EXPECT_EQ(S().UniqueFolderName(QString::fromUtf8(c.base)), QString::fromUtf8(c.expected))
            << "taken: " << c.taken << ", base: " << c.base;
    }
}

// FolderAddNew hands back the name it stored, which can differ from the one asked for, so callers
// must go on with the returned name.
TEST_F(Directory, ANewFolderGetsTheNameActuallyStored)
{
    AddFolder(40, QStringLiteral("A&B"));
    const QString longBase(120, QLatin1Char('x'));
    // 120 letters are cut to 97 even when no number is needed. When that name is taken, " 1" is
    // added after the cut, which makes 99 characters and still fits.
    const QString cut(97, QLatin1Char('x')); // the column's 100 less room for " 99"
    struct Case {
        QString base;
        QString taken;
        QString expected;
    } const cases[] = {
        {QStringLiteral("  Desserts "), {}, QStringLiteral("Desserts")},
        {QStringLiteral(" A&B "), {}, QStringLiteral("A_B 1")},
        {longBase, {}, cut},
        {longBase, cut, cut + QStringLiteral(" 1")},
    };
    int32_t takenId = 600;
    // Folders are not cleared between the cases, so each one also sees the folders made before it.
    for (const Case &c : cases) {
        if (!c.taken.isEmpty())
            AddFolder(takenId++, c.taken);
        QString name;
        int32_t id = 0;
        // With false as the last argument the folder is added without a notice, which the empty
        // log at the end confirms.
        S().FolderAddNew(name, id, c.base, false);
        EXPECT_EQ(name, c.expected) << c.base.toStdString();
        EXPECT_EQ(FolderNameOf(id), c.expected);
    }
    EXPECT_TRUE(Log().isEmpty()) << log_.join(QStringLiteral(", ")).toStdString();
}

TEST_F(Directory, AFolderIdTakenMeanwhileIsDrawnAgain)
{
    AddFolder(777, QStringLiteral("Someone else's"));
    const int32_t stamp = Stamp();
    // The first draw, 777, meets the folder already there and the second, 778, is free. A third
    // draw would throw.
    ScriptedIds ids({777, 778});
    const int32_t id = S().FolderAddNew2(QStringLiteral("Mine"));
    EXPECT_EQ(id, 778);
    EXPECT_EQ(ids.drawn, 2u);
    EXPECT_EQ(FolderNameOf(777), QStringLiteral("Someone else's"));
    EXPECT_EQ(FolderNameOf(778), QStringLiteral("Mine"));
    // Adding a folder announces it and leaves the stamp alone.
    EXPECT_EQ(Log(), QStringList{QStringLiteral("folder 778 changed")});
    EXPECT_EQ(Stamp(), stamp);
}

TEST_F(Directory, ANewFolderThatCannotBeWrittenRaisesTheEnginesError)
{
    // The trigger makes the insert itself fail, after the name and id have been chosen. The number
    // in its text comes back as the CxError's number.
    Raw("CREATE TRIGGER refuse_folders BEFORE INSERT ON Folders BEGIN SELECT RAISE(ABORT, 'cx:3027:'); END;");
    QString name;
    // A value no folder would get, to show that a failed call leaves the caller's id as it was.
    int32_t id = -5;
    try {
        S().FolderAddNew(name, id, QStringLiteral("Mine"), true);
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), DaoErr::ReadOnly);
    }
    EXPECT_EQ(id, -5);
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Folders WHERE Name='Mine'")), 0);
}

TEST_F(Directory, RenamingAFolderStoresTheNameUnchangedThenStampsThenAnnounces)
{
    AddFolder(40, QStringLiteral("Soups"));
    const int32_t stamp = Stamp();
    // Starts as the old stamp, so a notice that never came, or came before the stamping, fails the
    // last check.
    int32_t stampAtNotice = stamp;
    QObject::connect(hub_, &AppEvents::FolderChanged, &receiver_, [&](int32_t) { stampAtNotice = Stamp(); });
    // Outer spaces are kept, unlike in a new folder's name, and both kinds of quotes would break a
    // statement that took the name in unescaped.
    const QString name = QStringLiteral(" Bob's \"quick\" soups ");
    S().RenameFolder(40, name);
    EXPECT_EQ(FolderNameOf(40), name);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("cache discarded"), QStringLiteral("folder 40 changed")}));
    EXPECT_NE(Stamp(), stamp);
    EXPECT_EQ(stampAtNotice, Stamp());
}

// Folder 40 was never added here. The rename must not create it, yet the stamp and the notice
// still go out, so that lists showing the vanished folder are refreshed.
TEST_F(Directory, RenamingAFolderAnotherUserDeletedWritesNothingButTellsTheLists)
{
    const int32_t stamp = Stamp();
    const int before = Count(QStringLiteral("SELECT ID FROM Folders"));
    S().RenameFolder(40, QStringLiteral("Soups"));
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Folders")), before);
    EXPECT_NE(Stamp(), stamp);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("cache discarded"), QStringLiteral("folder 40 changed")}));
}

// The reverse of a folder's rename: the notice comes first, so a receiver that reads the stamp
// still finds the old one.
TEST_F(Directory, RenamingADocumentAnnouncesBeforeTheStampChanges)
{
    AddDocument(100, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Pumpkin"));
    const int32_t stamp = Stamp();
    int32_t stampAtNotice = 0;
    QObject::connect(hub_, &AppEvents::DocumentChanged, &receiver_, [&](int32_t) { stampAtNotice = Stamp(); });
    bool done = false;
    const QString name = QStringLiteral("Pumpkin 'n' \"leek\"");
    S().RenameDocument(100, name, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(DocNameOf(100), name);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("document 100 changed"), QStringLiteral("cache discarded")}));
    EXPECT_EQ(stampAtNotice, stamp);
    EXPECT_NE(Stamp(), stamp);
    // The session's documents table sees the new name at once.
    auto table = S().DocumentsTable();
    table->SeekRow(QStringLiteral("="), Variant(int32_t(100)));
    ASSERT_FALSE(table->NoMatch());
    EXPECT_EQ(table->FValue(QStringLiteral("Name")).ToString(), name);
}

TEST_F(Directory, RenamingADocumentAnotherUserDeletedIsNotDone)
{
    const int32_t stamp = Stamp();
    // Starts true, so the false below must have been written by the call. Unlike a folder's
    // rename, this one leaves stamp and log alone when the row is gone.
    bool done = true;
    S().RenameDocument(100, QStringLiteral("Pumpkin"), done);
    EXPECT_FALSE(done);
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Stamp(), stamp);
}

TEST_F(Directory, MovingADocumentStampsBeforeItAnnouncesAndSettingItsFolderDoesNeither)
{
    AddFolder(40, QStringLiteral("Soups"));
    AddDocument(100, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Pumpkin"));
    AddDocument(101, ProgramDatabase::MyDocumentsFolderId, QStringLiteral("Leek"));
    const int32_t stamp = Stamp();

    // Writes the folder id and nothing else; a caller that wants other windows to know must use
    // MoveDocument.
    S().SetDocFolder(101, 40);
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Documents WHERE FolderId=40")), 1);
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Stamp(), stamp);

    int32_t stampAtNotice = stamp;
    QObject::connect(hub_, &AppEvents::DocumentChanged, &receiver_, [&](int32_t) { stampAtNotice = Stamp(); });
    S().MoveDocument(100, 40);
    EXPECT_EQ(Count(QStringLiteral("SELECT ID FROM Documents WHERE FolderId=40")), 2);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("cache discarded"), QStringLiteral("document 100 changed")}));
    EXPECT_NE(Stamp(), stamp);
    EXPECT_EQ(stampAtNotice, Stamp());
}

TEST_F(Directory, TheChildTablesHaveNoTableRecordsetWhileADatabaseIsOpen)
{
    // The null results below are thus not the sign of a closed database: code that takes one of
    // these child tables must expect null on an open session too.
    ASSERT_TRUE(S().IsOpen());
    EXPECT_NE(S().DocumentsTable(), nullptr);
    EXPECT_EQ(S().DocNutrientsTable(), nullptr);
    EXPECT_EQ(S().DocOverrideMappingsTable(), nullptr);
    EXPECT_EQ(S().DocMeasuresTable(), nullptr);
    EXPECT_EQ(S().DocFoodsTable(), nullptr);
}
