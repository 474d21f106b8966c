// The session's document store filled with the document library's documents.
#include "document/DocumentStoreService.h"

#include "document/DocumentClass.h"
#include "session/DocumentStore.h"

namespace {

class DocumentStoreService : public DocumentStore {
public:
    // The caller keeps the session open while it uses the document.
    std::unique_ptr<StoredDocument> NewDocument(DBClass &session) override
    {
        auto doc = std::make_unique<DocumentClass>();
        doc->SetDB2(&session);
        return doc;
    }
};

} // namespace

void InstallDocumentStore()
{
    SetDocumentStore(std::make_shared<DocumentStoreService>());
}
