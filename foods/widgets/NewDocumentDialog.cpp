// Where the list finds the "Create New" dialog.
#include "foods/widgets/NewDocumentDialog.h"

namespace {

class NoNewDocuments : public NewDocumentDialogs {
public:
    int32_t NewDoc(DBCC &, int32_t, const QString &) override { return -1; }
};

std::shared_ptr<NewDocumentDialogs> &installedDialogs()
{
    // A function-local static is built on first use, so even a call made during static
    // initialisation finds a constructed pointer.
    static std::shared_ptr<NewDocumentDialogs> dialogs;
    return dialogs;
}

} // namespace

NewDocumentDialogs &InstalledNewDocumentDialogs()
{
    static NoNewDocuments none;
    return installedDialogs() ? *installedDialogs() : none;
}

void SetNewDocumentDialogs(std::shared_ptr<NewDocumentDialogs> dialogs)
{
    // Setting null brings back the fallback that creates nothing.
    installedDialogs() = std::move(dialogs);
}
