// A database's choices of nutrients in use, shown and published, read when its
// nutrients are prepared again: as its table holds them, whether the copy of
// the definitions had a row to write or none.
#include "ModelDbFixtures.h"

#include "data/access/DAODBEngine.h"
#include "nutrients/modeldb/NutrientsDatabase.h"

#include <gtest/gtest.h>

namespace ChoicesAfterTheCopyTest {

using namespace ModelDb;

namespace {

// The defaulted comparison covers all three flags, which lets one EXPECT_EQ check a nutrient's
// choices together.
struct Choices {
    bool inUse, shown, published;
    bool operator==(const Choices &) const = default;
};

class ChoicesAfterTheCopy : public ::testing::Test {
protected:
    // The three rows differ in their view, edit, show and published flags. The closing prepare()
    // does the first copy, so the case where nothing changed really starts with nothing left to
    // write.
    void SetUp() override
    {
        folder_.WriteDefinitions();
        path_ = folder_.File(QStringLiteral("test.CXB"));
        auto db = NewProgramDatabase(path_);
        AddProgramRow(*db, {.id = 3, .view = true, .edit = true, .show = true, .published = false});
        AddProgramRow(*db, {.id = 4, .view = true, .edit = false, .show = false, .published = true});
        AddProgramRow(*db, {.id = 8, .view = false, .edit = false, .show = true, .published = true});
        db->CloseDB();
        prepare(); // the table is now in line with the definitions
    }
    // Opens and closes its own connection, so each call reads what is stored in the file and
    // change() never meets a connection left open here. The returned collection is used after the
    // database is closed.
    NutrientsRef prepare()
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false);
        DatabaseNutrientSession session(db);
        NutrientsRef nutrients = NutrientsDB::LoadFor(session);
        db->CloseDB();
        return nutrients;
    }
    void change(const QString &sql)
    {
        auto db = DAODBEngine::OpenDatabase(path_, false, false);
        db->Execute(sql, Variant(128));
        db->CloseDB();
    }
    // A nutrient is in use when either its view or its edit flag is set: id 4 has view only and
    // counts, id 8 has neither and does not. Shown also needs the nutrient to be in use, so id 8
    // reads as not shown although its row says show. Published stands alone and stays true for id
    // 8.
    static Choices of(const NutrientsRef &nutrients, int32_t id)
    {
        const Nutrient &n = *nutrients->Item2(id);
        return {n.IsEnabledForDB, n.ShowInSummaryView, n.IsPublished};
    }

    ProgramFolder folder_;
    QString path_;
};

TEST_F(ChoicesAfterTheCopy, EveryRowsChoicesAreReadWhetherOrNotTheCopyWrote)
{
    // The cases run in order on one database and build on each other, so they cannot be reordered
    // or run singly. Id 3 is switched off in the second case and stays off in the later ones. The
    // last case alters Units, giving the copy a definition to write back, together with
    // IsPublished, which must keep its changed value.
    const struct {
        const char *why;
        const char *change;
        Choices three, four, eight;
    } cases[] = {
        {"nothing changed", nullptr, {true, true, false}, {true, false, true}, {false, false, true}},
        {"a choice changed, nothing to copy", "UPDATE Nutrients SET IsEnabledForView=False, IsEnabledForEdit=False WHERE id=3",
         {false, false, false}, {true, false, true}, {false, false, true}},
        {"the last row's choice changed", "UPDATE Nutrients SET IsEnabledForView=True, ShowInSummaryView=True WHERE id=8",
         {false, false, false}, {true, false, true}, {true, true, true}},
        {"a choice and a definition changed", "UPDATE Nutrients SET Units='kg', IsPublished=False WHERE id=4",
         {false, false, false}, {true, false, false}, {true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        if (c.change)
            change(QString::fromLatin1(c.change));
        const NutrientsRef nutrients = prepare();
        EXPECT_EQ(of(nutrients, 3), c.three);
        EXPECT_EQ(of(nutrients, 4), c.four);
        EXPECT_EQ(of(nutrients, 8), c.eight);
        EXPECT_EQ(of(nutrients, 18), (Choices{false, false, false})) << "a row the first copy added";
    }
}

} // namespace
} // namespace ChoicesAfterTheCopyTest
