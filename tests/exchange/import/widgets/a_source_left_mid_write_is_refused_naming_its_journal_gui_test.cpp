// Tools > Import > From Cibolux Database on another database whose run was
// killed mid-write, its own hot journal beside it: the import reads it
// read-only, so it cannot finish the recovery. No window shows; the box says
// the database was left in the middle of a change, names the journal and says
// what finishes the recovery; the other database and its journal stay as they
// are, and the open database gains nothing.
#include "TwoProgramDatabases.h"

#include "../../../data/access/KilledWrites.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseFrm.h"

#include <QPushButton>

namespace dbcopyui {
namespace {

class ImportingFromADatabaseLeftMidWrite : public TwoProgramDatabases {};

TEST_F(ImportingFromADatabaseLeftMidWrite, IsRefusedNamingItsJournalAndLeavesItAsItIs)
{
    OpenTarget();
    InSource({Folder(40, QStringLiteral("Soups")), Document(41, 40, QStringLiteral("Pea soup"))});
    ASSERT_TRUE(KilledWrites::DieMidTransaction(source_, "DELETE FROM Documents; DELETE FROM Folders;"));
    const QString journal = source_ + QStringLiteral("-journal");
    const QByteArray file = SessionTest::Digest(source_);
    const QByteArray journalBytes = SessionTest::Digest(journal);
    const int32_t documents = Count(QStringLiteral("SELECT COUNT(*) FROM Documents"));

    WhenShown<ImportFromCiboluxDatabaseFrm> watch([](ImportFromCiboluxDatabaseFrm &c) { c.CancelCmd()->click(); });
    ImportFromCiboluxDatabaseFrm chooser;
    chooser.Import(nullptr, session_, source_);
    EXPECT_FALSE(watch.ran) << "no window shows";
    EXPECT_EQ(boxes_.All().toStdString(), (QStringLiteral("Unable to open ") + source_ +
                                QStringLiteral(". The database was left in the middle of a change: its journal ") +
                                journal +
                                QStringLiteral(" stands beside it. Opening the database once where it can be written "
                                               "finishes the recovery. The database and its journal have been left "
                                               "as they are."))
                                                  .toStdString());
    EXPECT_EQ(SessionTest::Digest(source_), file);
    EXPECT_EQ(SessionTest::Digest(journal), journalBytes);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM Documents")), documents);
}

} // namespace
} // namespace dbcopyui
