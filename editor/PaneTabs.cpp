// The pane-set table and the repair of a document's tab captions and
// visibility, kept apart from the tab strip so that they can be tested alone.
#include "editor/PaneTabs.h"

#include "common/TextConversions.h"

namespace PaneTabs {

// Style 1 needs the range test because it accepts by exclusion; style 2 lists its panes, so a pane
// of -1 or 9 fails there without one.
bool IsPaneAllowed(int32_t style, int32_t pane)
{
    switch (style) {
    case 1:
        return pane >= 0 && pane < kPaneCount && pane != kDescriptionPane;
    case 2:
        return pane == 0 || pane == 1 || pane == kGoalsPane || pane == 7;
    default:
        return false;
    }
}

bool HoldsEveryPane(const Variant &value)
{
    if (!value.IsArray())
        return false;
    const VariantArray &array = value.Array();
    // Only the shape is checked, not the element type, which is why the readers of these arrays
    // convert each element with ToString or ToBool.
    return array.Dimensions() == 1 && array.LBound() == 0 && array.UBound() == kPaneCount - 1;
}

VariantArray DefaultTabNames(int32_t style)
{
    const QString names[kPaneCount] = {
        QStringLiteral("General"),  style == 2 ? QStringLiteral("Foods") : QStringLiteral("Ingredients"),
        QStringLiteral("Method"),   QStringLiteral("Overrides"),
        QStringLiteral("Measures"), QStringLiteral("Goals"),
        QStringLiteral("Description"), QStringLiteral("Notes"),
        QStringLiteral("Advanced"),
    };
    VariantArray array(VarType::String, 0, kPaneCount - 1);
    for (int32_t i = 0; i < kPaneCount; ++i)
        array.Set(i, names[i]);
    return array;
}

VariantArray AllPanesVisible()
{
    VariantArray array(VarType::Boolean, 0, kPaneCount - 1);
    for (int32_t i = 0; i < kPaneCount; ++i)
        array.Set(i, true);
    return array;
}

VariantArray AllowedPanesVisible(int32_t style)
{
    VariantArray array(VarType::Boolean, 0, kPaneCount - 1);
    // Pane 0 is set without asking IsPaneAllowed, so a style that allows no pane at all still gets
    // the general one; the loop therefore starts at 1.
    array.Set(0, true);
    for (int32_t i = 1; i < kPaneCount; ++i)
        array.Set(i, IsPaneAllowed(style, i));
    return array;
}

Repairs Normalise(Variant &tabNames, Variant &isTabVisible, int32_t style)
{
    Repairs repairs;
    // Captions that cannot be read take the visibility with them, even a readable one. The
    // replacement then passes the next test, so tabVisibility stays false and only tabNames is
    // reported.
    if (!HoldsEveryPane(tabNames)) {
        repairs.tabNames = true;
        tabNames = DefaultTabNames(style);
        isTabVisible = AllPanesVisible();
    }
    if (HoldsEveryPane(isTabVisible)) {
        VariantArray &visible = isTabVisible.MutableArray();
        visible.Set(0, true);
        visible.Set(kDescriptionPane, false);
        if (tabNames.Array().At(0).ToString().isEmpty())
            tabNames.MutableArray().Set(0, QStringLiteral("General"));
    } else {
        repairs.tabVisibility = true;
        isTabVisible = AllPanesVisible();
    }

    VariantArray &visible = isTabVisible.MutableArray();
    // A flag can only be cleared here, never raised. This also takes the description pane out of
    // the all-True defaults: style 2 turns nine True values into panes 0, 1, 5 and 7.
    for (int32_t i = 0; i < kPaneCount; ++i)
        visible.Set(i, IsPaneAllowed(style, i) && visible.At(i).ToBool());

    // The captions are certain to be a nine-element array by now, either as passed in or as the
    // defaults, so the goals index is in range.
    const QString goals = tabNames.Array().At(kGoalsPane).ToString();
    if (goals.contains(QStringLiteral("RDI"), Qt::CaseInsensitive))
        tabNames.MutableArray().Set(kGoalsPane,
                                    GlobalX::ReplaceAll(goals, QStringLiteral("RDI"), QStringLiteral("NRV")));
    return repairs;
}

QVector<Tab> TabsToShow(const Variant &tabNames, const Variant &isTabVisible, bool showHidden)
{
    QVector<Tab> tabs;
    const VariantArray &names = tabNames.Array();
    // Both values must already be arrays from 0 with a visibility flag for each caption, as
    // Normalise leaves them. Each tab keeps its pane number because positions differ: with panes
    // 0, 1, 5 and 7 visible, the third tab is pane 5.
    for (int32_t i = 0; i <= names.UBound(); ++i)
        if (showHidden || isTabVisible.Array().At(i).ToBool())
            tabs.append(Tab{i, names.At(i).ToString()});
    return tabs;
}

} // namespace PaneTabs
