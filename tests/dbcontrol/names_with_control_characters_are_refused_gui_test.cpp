// A folder or document name typed with a control character (a TAB, a line
// break, a NUL) is refused by the database control with the sentence that
// says why, before the session is asked: the folder list and the documents
// keep their names and no folder is added.
#include "DBControlTestSupport.h"

#include "common/MessageBoxes.h"

using namespace DBControlTest;

namespace NamesTypedTest {

const QString kRefusal = QStringLiteral("A name cannot contain control characters such as tabs or line breaks.");

// A box's text without the line breaks of its wrapping.
QString flat(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

class NamesTyped : public DatabaseControlTest {};

TEST_F(NamesTyped, ANameWithAControlCharacterIsRefusedWithTheReason)
{
    Host host;
    host.db->SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB")));
    ASSERT_NE(host.db->DBClass(), nullptr);
    const int32_t folder = ProgramDatabase::MyDocumentsFolderId;
    const QString folderName = host.db->FolderName(folder);

    const QString typed[] = {QStringLiteral("Soups\tand stews"), QStringLiteral("Soups\r\n"),
                             QStringLiteral("Soups") + QChar(0)};
    for (const QString &name : typed) {
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);

        host.db->RenameFolder(folder, name);
        QString made;
        int32_t madeId = 0;
        host.db->FolderAddNew(made, madeId, name);
        bool done = true;
        host.db->RenameDocument(12345, name, done);

        ASSERT_EQ(ok.boxes.size(), 3u);
        for (const auto &box : ok.boxes)
            EXPECT_TRUE(flat(box.text).contains(kRefusal)) << box.text.toStdString();
        EXPECT_EQ(madeId, -1);
        EXPECT_FALSE(done);
        EXPECT_EQ(host.db->FolderName(folder), folderName);
        EXPECT_EQ(host.db->FolderIdFromName(QStringLiteral("Soups")), -1);
    }

    // A name without one is taken as before.
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    host.db->RenameFolder(folder, QStringLiteral("Soups and stews"));
    EXPECT_TRUE(ok.boxes.empty());
    EXPECT_EQ(host.db->FolderName(folder), QStringLiteral("Soups and stews"));
}

} // namespace NamesTypedTest
