// Opening a document from its row, saving it in one transaction and saving it
// under a new name.
#include "document/DocumentClass.h"

void DocumentClass::OpenDoc(int32_t docid, bool isnew, bool IsFullRead, bool &success)
{
    (void)docid;
    (void)isnew;
    (void)IsFullRead;
    success = false;
}

void DocumentClass::SaveAs(const QString &name, int32_t folderId, bool &success)
{
    (void)name;
    (void)folderId;
    success = false;
}

void DocumentClass::Save(bool &success, bool AllowDuplicates, bool IsUpdateDocHistory, int32_t PreferredDocId)
{
    (void)AllowDuplicates;
    (void)IsUpdateDocHistory;
    (void)PreferredDocId;
    success = false;
}
