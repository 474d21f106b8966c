// The modal "Select Nutrient" dialog: the full names of the collection's
// nutrients that are enabled for view and for the database, ratios left out,
// in two columns; the user picks one and presses OK (or double-clicks it), or
// cancels.
#pragma once

#include "ui/controls/NutrientChooserPort.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class SelectNutrientDlg : public QDialog, public NutrientChooserPort {
    Q_OBJECT

public:
    explicit SelectNutrientDlg(QWidget *owner = nullptr);

    // Without a collection it shows "Error 9898" and no dialog. Without
    // excludeRatios the list stays empty, as no caller asks for the ratios.
    void SelectNutrient(const NutrientsRef &nutrients, bool excludeRatios) override;
    bool Cancelled() const override { return cancelled_; }
    int32_t NutId() const override;

    Q_INVOKABLE void DisableUI();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Each column half the list's inner width, so the rows wrap into a second
    // column and the list scrolls sideways beyond it.
    void fitColumns();

    QLabel *label_;
    QListWidget *list_;
    QPushButton *ok_;
    QPushButton *cancel_;
    bool cancelled_ = true;
};
