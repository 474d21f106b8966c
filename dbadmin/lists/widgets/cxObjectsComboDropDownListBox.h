// The drop-down list of database objects: templates, reference-value files or
// folders, chosen by id or by text, the text found again after a refill.
#pragma once

#include "dbadmin/lists/widgets/cxObjectsComboControl.h"

class cxObjectsComboDropDownListBox : public cxObjectsComboControl {
    Q_OBJECT

public:
    explicit cxObjectsComboDropDownListBox(QWidget *parent = nullptr);

    // Selects the item of exactly that text; a text no item has is ignored.
    void setText(const QString &text);
    // Selects the last item whose text equals it, letter case ignored; none
    // leaves the selection.
    void setValue(const QString &text) override;
    void SetInnerFont(const QFont &font) override;

protected:
    void Refill() override;
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;
};
