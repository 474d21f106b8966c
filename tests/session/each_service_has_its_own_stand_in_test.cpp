// Each subsystem the session waits for fills an interface of its own: installing
// one puts it in use for that subsystem only, and installing null brings back
// that subsystem's least default. The compact-and-repair dialog's least default
// still compacts the closed file in place.
#include "SessionTestSupport.h"

#include "session/AnalysisComparison.h"
#include "session/DatabaseDialogs.h"
#include "session/DataSources.h"
#include "session/DocumentCalculation.h"
#include "session/ExportPublishing.h"
#include "session/LabelPublishing.h"
#include "session/ProgramSchema.h"
#include "session/ProgressWindow.h"
#include "session/StartupHooks.h"

using namespace SessionTest;

namespace {

// One interface as the table sees it: the object in use, and installing a
// fresh stand-in (its address) or null.
struct Slot {
    // Reduces services of unrelated types to plain addresses, so that one table and one loop can
    // compare them all.
    const char *subsystem;
    std::function<const void *()> inUse;
    std::function<const void *()> installStandIn;
    std::function<void()> installNull;
};

template <class Service>
Slot slotOf(const char *subsystem, Service &(*inUse)(), void (*install)(std::shared_ptr<Service>))
{
    return {subsystem, [inUse] { return static_cast<const void *>(&inUse()); },
            [install] {
                // Only the address is returned. The object lives on through the shared pointer
                // kept by the installed service, so the address is good for comparison until
                // something else is installed.
                auto standIn = std::make_shared<Service>();
                install(standIn);
                return static_cast<const void *>(standIn.get());
            },
            [install] { install(nullptr); }};
}

} // namespace

TEST(EachServiceHasItsOwnStandIn, InstallingOneChangesThatOneOnlyAndNullRestoresItsLeastDefault)
{
    const std::vector<Slot> services = {
        slotOf("start-up hooks", &InstalledStartupHooks, &SetStartupHooks),
        slotOf("progress window", &InstalledProgressWindow, &SetProgressWindow),
        slotOf("data sources", &InstalledDataSources, &SetDataSources),
        slotOf("document calculation", &InstalledDocumentCalculation, &SetDocumentCalculation),
        slotOf("analysis comparison", &InstalledAnalysisComparison, &SetAnalysisComparison),
        slotOf("database dialogs", &InstalledDatabaseDialogs, &SetDatabaseDialogs),
        slotOf("label publishing", &InstalledLabelPublishing, &SetLabelPublishing),
        slotOf("export and publishing", &InstalledExportPublishing, &SetExportPublishing),
    };
    // Taken before anything is installed. Comparing against these addresses later requires each
    // least default to be the same object every time it is asked for.
    std::vector<const void *> leastDefaults;
    for (const Slot &service : services)
        leastDefaults.push_back(service.inUse());

    for (size_t installed = 0; installed < services.size(); ++installed) {
        SCOPED_TRACE(services[installed].subsystem);
        const void *standIn = services[installed].installStandIn();
        for (size_t other = 0; other < services.size(); ++other)
            EXPECT_EQ(services[other].inUse(), other == installed ? standIn : leastDefaults[other])
                << services[other].subsystem;
        // Restoring the default ends the round, so the next one starts again with nothing
        // installed.
        services[installed].installNull();
        EXPECT_EQ(services[installed].inUse(), leastDefaults[installed]);
    }
}

TEST(EachServiceHasItsOwnStandIn, CompactAndRepairCompactsInPlaceUnlessDialogsAreInstalled)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Compact.CXB"));
    ProgramDatabase::SampleContent content;
    content.documents = 200;
    MakeDatabase(path, ProgramSchema::CurrentVersion, content);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    // Deleting the rows leaves free pages in the file, which give compaction something to remove.
    // The size is measured after closing and serves as the mark for the checks below.
    db->Execute(QStringLiteral("DELETE FROM DocFoods;"), Variant(int32_t(128)));
    db->CloseDB();
    const qint64 withFreePages = QFileInfo(path).size();

    // Counts the calls and leaves the file alone, so an unchanged size shows that the least
    // default did not run as well.
    struct Dialogs : DatabaseDialogs {
        int calls = 0;
        void CompactAndRepairDatabase(DBClass &, const QString &, bool) override { ++calls; }
    };
    auto dialogs = std::make_shared<Dialogs>();
    DBClass session;
    SetDatabaseDialogs(dialogs);
    InstalledDatabaseDialogs().CompactAndRepairDatabase(session, path, true);
    EXPECT_EQ(dialogs->calls, 1);
    EXPECT_EQ(QFileInfo(path).size(), withFreePages);

    SetDatabaseDialogs(nullptr);
    // With false as the last argument the least default leaves the file as it is; with true the
    // file must become smaller.
    InstalledDatabaseDialogs().CompactAndRepairDatabase(session, path, false);
    EXPECT_EQ(QFileInfo(path).size(), withFreePages);
    InstalledDatabaseDialogs().CompactAndRepairDatabase(session, path, true);
    EXPECT_LT(QFileInfo(path).size(), withFreePages);
    EXPECT_EQ(dialogs->calls, 1);
    // The compacted copy has taken the place of the file and no working file is left beside it.
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Compact.CXB")});
}
