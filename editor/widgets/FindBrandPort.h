// The food-items grid's brand question over the measures' "Find Brand" dialog:
// the editor hands it to its grid, which asks it while a recall interview
// probes a food. The dialog opens over the main window, else over the grid's
// own window.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <QPointer>

class QWidget;

class FindBrandPort : public GridBrandFinder {
public:
    // The widget whose window owns the dialog when no main window is loaded.
    explicit FindBrandPort(QWidget *fallbackOwner) : mFallbackOwner(fallbackOwner) {}

    void ShowFindDlg(const QString &startText, bool required) override;

private:
    QPointer<QWidget> mFallbackOwner;
};
