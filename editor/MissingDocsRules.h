// The missing-documents dialog's folder suggestion without a window: a template
// proposes the folder named like it, or like it with an "s" (the template
// "Recipe" files its documents in "Recipe", else in "Recipes").
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace MissingDocsRules {

// The id of the first folder found by those names through the lookup (which
// gives -1 for a name no folder has); -1 when neither is found or the name is empty.
int32_t SuggestedFolder(const QString &templateName, const std::function<int32_t(const QString &)> &folderIdFromName);

} // namespace MissingDocsRules
