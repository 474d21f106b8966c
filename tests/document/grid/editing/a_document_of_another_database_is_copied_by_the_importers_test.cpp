// Copying a document of another program database into the folder of the
// document being edited goes through the importers; without them nothing is
// copied, and the grid says so rather than claiming a copy.
#include "EditingFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "dbcontrol/Importers.h"
#include "session/DBClass.h"

namespace FoodGridEditingTest {
namespace {

class CopyingImporters : public Importers {
public:
    int32_t ImportDoc(DBClass &session, MyDatabase &source, int32_t docId, int32_t folderId) override
    {
        (void)session, (void)source;
        asked << QStringLiteral("%1 into %2").arg(docId).arg(folderId);
        return answer;
    }
    QStringList asked;
    int32_t answer = 0;
};

struct ImportersScope {
    explicit ImportersScope(std::shared_ptr<Importers> importers) { SetImporters(std::move(importers)); }
    ~ImportersScope() { SetImporters(nullptr); }
};

using DocumentImport = BoundEditingGrid;

TEST_F(DocumentImport, WithoutImportersNothingIsCopiedAndTheCallerHearsSo)
{
    int32_t newId = -5;
    bool done = true;
    edit().ImportDocument(session(), database.Address(), kTemplate, newId, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(newId, 0);
}

TEST_F(DocumentImport, TheCopyGoesIntoTheEditedDocumentsFolderAndIsAnnounced)
{
    auto importers = std::make_shared<CopyingImporters>();
    importers->answer = kTemplate;
    ImportersScope scope(importers);
    AppEvents *hub = CreateAppEventHub();
    QList<int32_t> announced;
    auto connection = QObject::connect(hub, &AppEvents::DocumentChanged, [&](int32_t id) { announced << id; });

    int32_t newId = 0;
    bool done = false;
    edit().ImportDocument(session(), database.Address(), 7, newId, done);
    QObject::disconnect(connection);

    EXPECT_TRUE(done);
    EXPECT_EQ(newId, kTemplate);
    int32_t folder = docControl->FolderID();
    if (folder == session().TemplatesFolderID())
        folder = session().FolderIdFromName(QStringLiteral("Documents"));
    EXPECT_EQ(importers->asked, QStringList{QStringLiteral("7 into %1").arg(folder)});
    EXPECT_EQ(announced, QList<int32_t>{kTemplate});
}

} // namespace
} // namespace FoodGridEditingTest
