// The document store as the session's services reach it: one document of the
// open database, opened from its row or started from a template, renamed,
// moved and saved as a new document. The document library installs the real
// one at start-up; the least default has no documents to give, so nothing is
// opened or saved.
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class DBClass;

// What the session's services use of a document (the document library's
// DocumentClass).
class StoredDocument {
public:
    virtual ~StoredDocument() = default;
    // Loads the document of that id, or with isNew starts a new one from the template of that id.
    virtual void OpenDoc(int32_t id, bool isNew, bool fullRead, bool &success) = 0;
    virtual void setDocName(const QString &name) = 0;
    virtual void setFolderID(int32_t folderId) = 0;
    // Saves it as a new document under that name in that folder.
    virtual void SaveAs(const QString &name, int32_t folderId, bool &success) = 0;
    // A value of the document's property store; null when the name is not set.
    virtual Variant DataProperty(const QString &name) = 0;
};

class DocumentStore {
public:
    virtual ~DocumentStore() = default;
    // A document bound to the database control that holds the session; null when there is no store.
    virtual std::unique_ptr<StoredDocument> NewDocument(DBClass &session)
    {
        (void)session;
        return nullptr;
    }
};

// The document store once installed, else the least default.
DocumentStore &InstalledDocumentStore();
// Null goes back to the least default.
void SetDocumentStore(std::shared_ptr<DocumentStore> store);
