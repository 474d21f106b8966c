// The document status box's statuses and layout arithmetic.
#include "editor/DocStatusRules.h"

#include <algorithm>

namespace DocStatusRules {

QStringList StatusCaptions()
{
    return {QStringLiteral("Under Development"), QStringLiteral("Pending Approval"), QStringLiteral("Approved"),
            QStringLiteral("Suspended")};
}

Placement Arrange(int32_t scaleWidth, int32_t statusLeft, int32_t buttonWidth, int32_t changedByTop,
                  int32_t changedByHeight)
{
    Placement p;
    p.statusWidth = std::clamp(scaleWidth - buttonWidth - statusLeft, 0, 2880);
    p.buttonLeft = statusLeft + p.statusWidth;
    p.changedByLeft = statusLeft;
    p.changedByWidth = std::max(0, scaleWidth - statusLeft);
    p.paneHeight = changedByTop + changedByHeight;
    return p;
}

} // namespace DocStatusRules
