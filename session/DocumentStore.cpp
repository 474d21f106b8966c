// The installed document store.
#include "session/DocumentStore.h"

#include "session/ServiceSlot.h"

DocumentStore &InstalledDocumentStore()
{
    return ServiceSlot<DocumentStore>::InUse();
}

void SetDocumentStore(std::shared_ptr<DocumentStore> store)
{
    // The parameter is a by-value copy, so moving it leaves a caller's own pointer intact.
    ServiceSlot<DocumentStore>::Install(std::move(store));
}
