// The "Create New" dialog that the food search list opens for a new-document
// row: the user names a document made from a template and chooses its folder;
// the dialog creates and saves it. The document windows install it at start-up;
// until then no document is created and the answer is -1, as for a cancel.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class DBCC;

class NewDocumentDialogs {
public:
    virtual ~NewDocumentDialogs() = default;
    // The new document's id, or -1 when the user cancelled.
    virtual int32_t NewDoc(DBCC &database, int32_t templateId, const QString &proposedName) = 0;
};

NewDocumentDialogs &InstalledNewDocumentDialogs();
void SetNewDocumentDialogs(std::shared_ptr<NewDocumentDialogs> dialogs);
