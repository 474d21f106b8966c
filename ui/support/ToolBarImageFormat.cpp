// The table of toolbar image sizes and screen depths.
#include "ui/support/ToolBarImageFormat.h"

#include "common/diagnostics/WER.h"

namespace ToolBarImageFormat {

// Maps image size first, then screen depth, to a holder name and a colour format; unlisted
// combinations are reported as fatal.
Choice ChooseHolder(int size, int depth)
{
    switch (size) {
    case 16:
        switch (depth) {
        case 0:
        case 4:
        case 8:
        case 32:
            return {Holder16XP, depth};
        // A 16-bit screen is the one case at this size where the format differs from the depth.
        case 16:
            return {Holder16XP, 24};
        default:
            WER::ReportFatal(QStringLiteral("TBIL939834"));
            return {};
        }
    case 24:
        // The depth is just checked here; the result is the same for each listed one.
        if (depth != 0 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32)
            WER::ReportFatal(QStringLiteral("TBIL939834"));
        return {Holder24XP, 32};
    default:
        WER::ReportFatal(QStringLiteral("TBI982989839"));
        return {};
    }
}

} // namespace ToolBarImageFormat
