// The document information pane beside a document control over a program
// database made by code: the dates and user of stored documents as an open
// shows them, and a save that leaves the pane alone until the editor reloads it.
#include "editor/widgets/DocInfo.h"

#include "common/WindowPlacement.h"
#include "document/widgets/DocumentControl.h"

#include "tests/document/DocumentDatabase.h"

#include <QDateTime>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace DocumentInformationStoredTest {
namespace {

// Wraps the date in a Variant so that it can be bound as a query parameter. The seconds are zero,
// so equal arguments give equal stored dates.
Variant At(int y, int m, int d, int h, int min)
{
    return Variant(DateValue::FromDateTime(QDateTime(QDate(y, m, d), QTime(h, min))));
}

constexpr int32_t kTemplate = 9200;

// Built on the first call and then shared by the tests of this file, with the template row that
// their documents are based on. Rows stay in it from test to test, so each inserted document needs
// an ID of its own: 9200 is the template, 9201 to 9204 and 9210 are the documents.
DocumentTest::DocumentDatabase &Database()
{
    static DocumentTest::DocumentDatabase *database = nullptr;
    if (!database) {
        database = new DocumentTest::DocumentDatabase;
        database->Make(DocumentTest::Engine::Sqlite);
        database->Open();
        database->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, 1)"),
                          {kTemplate, QStringLiteral("Plain template"), ProgramDatabase::TemplatesFolderId});
    }
    return *database;
}

class Form {
public:
    Form()
    {
        // The expected texts are English long dates, so the default locale is fixed before the
        // controls exist. It holds for the whole process, which is why the destructor goes back to
        // the system's.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("Doc"));
        doc->Doc()->SetDB2(Database().Session());
        info = new DocInfo(&form);
        // The pane finds its document control by object name, so the control must be named and be
        // on the same form.
        info->setDataSource(QStringLiteral("Doc"));
    }
    ~Form() { QLocale::setDefault(QLocale::system()); }
    QString Created() const { return info->findChild<QLineEdit *>(QStringLiteral("DateCreated"))->text(); }
    QString Modified() const { return info->findChild<QLineEdit *>(QStringLiteral("DateLastModified"))->text(); }

    // Owns the two controls below as its Qt children; they go with it and are not deleted by hand.
    QWidget form;
    DocumentControl *doc = nullptr;
    DocInfo *info = nullptr;
};

} // namespace

TEST(DocumentInformationStored, AnOpenShowsTheStoredDatesAndUser)
{
    const QString add = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                       "DateCreated, DateLastModified, UserName) VALUES (?, ?, ?, ?, 1, ?, ?, ?)");
    // The modification shows only if it is later than the creation: 9201 has both at 10:00 on
    // February 1 and shows nothing. 9203 has no user and so no "by" part, and 9204 has a user but
    // no date, which leaves the box empty.
    struct Case {
        int32_t id;
        Variant modified;
        Variant user;
        QString modifiedText;
    } cases[] = {
        {9201, At(2023, 2, 1, 10, 0), QStringLiteral("ann"), ""},
        {9202, At(2023, 6, 30, 23, 5), QStringLiteral("ann"), "Friday, June 30, 2023, 11:05 PM by ann"},
        {9203, At(2023, 6, 30, 23, 5), Variant::Null(), "Friday, June 30, 2023, 11:05 PM"},
        {9204, Variant::Null(), QStringLiteral("ann"), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        Database().Execute(add, {c.id, QStringLiteral("Doc %1").arg(c.id), ProgramDatabase::MyDocumentsFolderId,
                                 kTemplate, At(2023, 2, 1, 10, 0), c.modified, c.user});
        // A new form for each case, so no text can be left over from the document before.
        Form f;
        bool success = false;
        ASSERT_TRUE(f.doc->OpenDoc(c.id, false, success)) << Database().Boxes().All().toStdString();
        EXPECT_EQ(f.Created(), "Wednesday, February 1, 2023, 10:00 AM");
        EXPECT_EQ(f.Modified(), c.modifiedText);
    }
}

TEST(DocumentInformationStored, ASaveShowsItsTimeOnlyWhenTheEditorReloads)
{
    const QString add = QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                       "DateCreated, DateLastModified) VALUES (?, ?, ?, ?, 1, ?, ?)");
    // Both dates are equal, so the modification box starts empty and any text in it later must
    // come from the save.
    Database().Execute(add, {int32_t(9210), QStringLiteral("Saved"), ProgramDatabase::MyDocumentsFolderId, kTemplate,
                             At(2023, 2, 1, 10, 0), At(2023, 2, 1, 10, 0)});
    Form f;
    bool success = false;
    ASSERT_TRUE(f.doc->OpenDoc(9210, false, success));
    EXPECT_EQ(f.Modified(), "");

    ASSERT_TRUE(f.doc->Save(success));
    EXPECT_EQ(f.Modified(), "") << "storing leaves the pane as it was";
    // Stands for the editor's reload: the pane reads the document again and now finds a
    // modification later than 2023.
    f.info->Update(f.doc);
    const QString user = Win32API::CurrentUserName();
    // Only the day is compared, up to the comma before the time, because the minute of the save is
    // not known in advance.
    EXPECT_TRUE(f.Modified().startsWith(QLocale().toString(QDate::currentDate(), QLocale::LongFormat) + ", "));
    // Both sides are truth values: the text must end with the user's name exactly when the system
    // gives one. For an empty name the text must not end in a bare " by ".
    EXPECT_EQ(f.Modified().endsWith(" by " + user), !user.isEmpty()) << f.Modified().toStdString();
}

} // namespace DocumentInformationStoredTest
