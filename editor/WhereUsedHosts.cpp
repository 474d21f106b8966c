// The Where Used window's caption and layout and the relationships panel's
// toolbar and layout.
#include "editor/WhereUsedHosts.h"

#include "common/TextConversions.h"

namespace WhereUsedHosts {

QString WindowCaption(bool hasDatabaseControl, const QString &docName)
{
    const QString caption = QString::fromLatin1(kWindowCaption);
    // Without a database control docName is ignored, whatever it holds.
    if (!hasDatabaseControl)
        return caption;
    return caption + QStringLiteral(" (") + docName + QStringLiteral(")");
}

Box WindowTreePlace(int32_t clientWidth, int32_t clientHeight, int32_t twipsPerPixelX, int32_t twipsPerPixelY)
{
    const int32_t marginX = 2 * twipsPerPixelX;
    const int32_t marginY = 2 * twipsPerPixelY;
    // Each margin is taken off twice, once for either side: a client width of 3000 at 15 twips a
    // pixel leaves 2940 from a left of 30, and one under 60 leaves 0.
    return Box{marginX, marginY, GlobalX::NonNegative(clientWidth - 2 * marginX),
               GlobalX::NonNegative(clientHeight - 2 * marginY)};
}

const std::vector<ToolbarButton> &PanelToolbarButtons()
{
    // The list is built on the first call and kept for the rest of the program, so the returned
    // reference stays valid. Separators have an empty key and tooltip and are told apart by their
    // flag alone.
    static const std::vector<ToolbarButton> buttons{
        {QStringLiteral("Print"), QStringLiteral("Print")},
        {QStringLiteral("Setup"), QStringLiteral("Printer Setup")},
        {{}, {}, true},
        {QStringLiteral("Copy"), QStringLiteral("Copy to clipboard")},
        {{}, {}, true},
        {QStringLiteral("PublishToWord"), QStringLiteral("Publish to Word")},
        {QStringLiteral("Excel"), QStringLiteral("Publish to Excel")},
        {QStringLiteral("DisplayinBrowser"), QStringLiteral("Publish as web page")},
        {{}, {}, true},
        {QStringLiteral("ScreenView"), QStringLiteral("Query")},
    };
    return buttons;
}

PanelView ViewForButton(const QString &key)
{
    // "PageSetup" and "Save" have no button on this toolbar, but a key that
    // names them is still no request for a view.
    for (const char *idle : {"PageSetup", "Save", "Copy", "PublishToWord"})
        if (key.compare(QLatin1String(idle), Qt::CaseInsensitive) == 0)
            return PanelView::Unchanged;
    // Whole keys are compared, so a key that merely contains "Print" does not match. "ScreenView",
    // "Excel" and the empty key of a separator all fall through to the where-used tree.
    if (key.compare(QLatin1String("Print"), Qt::CaseInsensitive) == 0)
        return PanelView::CrossList;
    return PanelView::WhereUsed;
}

PanelPlaces PanelLayout(int32_t width, int32_t height, int32_t toolbarHeight, int32_t twipsPerPixelX)
{
    const int32_t p = 2 * twipsPerPixelX;
    PanelPlaces places;
    places.views = Box{p, 0, GlobalX::NonNegative(width - 2 * p), GlobalX::NonNegative(height - toolbarHeight - 2 * p)};
    // The toolbar's height is taken off first: 4000 high with a toolbar of 510 gives a frame of
    // 3490, and a panel lower than its toolbar gives 0.
    places.frame = Box{0, 0, GlobalX::NonNegative(width), GlobalX::NonNegative(height - toolbarHeight)};
    return places;
}

} // namespace WhereUsedHosts
