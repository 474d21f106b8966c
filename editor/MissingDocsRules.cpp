// The missing-documents dialog's folder suggestion.
#include "editor/MissingDocsRules.h"

namespace MissingDocsRules {

int32_t SuggestedFolder(const QString &templateName, const std::function<int32_t(const QString &)> &folderIdFromName)
{
    // A template that no longer exists has no name: a folder called "s" is no suggestion.
    if (templateName.isEmpty())
        return -1;
    const int32_t same = folderIdFromName(templateName);
    if (same != -1)
        return same;
    return folderIdFromName(templateName + QStringLiteral("s"));
}

} // namespace MissingDocsRules
