// One document's attributes give the same answers whenever in a session they
// are asked: the first lookups of a session read the document's own row, later
// ones the rows the session keeps of the whole table. Each answer of the first
// round is asked again after many lookups, and a document another connection
// adds is found in both.
#include "DatabaseWithDocuments.h"

using namespace SessionTest;

namespace {

class EarlyAndLate : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addTemplate(100, QStringLiteral("Recipe"), 17);
        addTemplate(101, QStringLiteral("@Wizard"), 6);
        addDocument(200, QStringLiteral("Pumpkin soup"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)),
                    Variant(int32_t(3)));
        addDocument(201, QStringLiteral("No template"), ProgramDatabase::MyDocumentsFolderId, Variant::Null(),
                    Variant(int32_t(9)), 2);
        execute(QStringLiteral("UPDATE Documents SET Description='Thick' WHERE ID=200"));
        open();
    }

    // Every attribute of the documents, in one line each.
    QStringList Answers()
    {
        QStringList out;
        for (const int32_t id : {100, 101, 200, 201, 999})
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(id)
                       .arg(session_.DocName(id), session_.DocDescription(id))
                       .arg(session_.doctype(id))
                       .arg(session_.DocIcon(QString::number(id)));
        out << QString::number(session_.IsDocWizard(101)) + QString::number(session_.IsDocWizard(100));
        return out;
    }
};

TEST_F(EarlyAndLate, EveryAttributeReadsTheSameBeforeAndAfterManyLookups)
{
    const QStringList early = Answers();
    EXPECT_EQ(early, QStringList({"100|Recipe||1|4", "101|@Wizard||1|4", "200|Pumpkin soup|Thick|1|17",
                                  "201|No template||2|4", "999|||-1|4", "10"}));
    for (int i = 0; i < 100; ++i)
        session_.DocName(200);
    EXPECT_EQ(Answers(), early);
}

TEST_F(EarlyAndLate, ADocumentAnotherConnectionAddsIsFoundEarlyAndLate)
{
    addDocument(300, QStringLiteral("Lentil stew"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)));
    EXPECT_EQ(session_.DocName(300), QStringLiteral("Lentil stew"));
    EXPECT_EQ(session_.DocIcon(QStringLiteral("300")), QStringLiteral("17"));
    for (int i = 0; i < 100; ++i)
        session_.DocName(200);
    addDocument(301, QStringLiteral("Pea soup"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)));
    EXPECT_EQ(session_.DocName(301), QStringLiteral("Pea soup"));
    EXPECT_EQ(session_.DocIcon(QStringLiteral("301")), QStringLiteral("17"));
}

} // namespace
