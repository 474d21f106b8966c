// The drop-down list: its refill finds the text shown before; it is as high as
// its inner list and follows the container's font whatever the letter case of
// the ambient property's name.
#include "dbadmin/lists/widgets/cxObjectsComboDropDownListBox.h"

#include "dbadmin/lists/ObjectListRules.h"
#include "dbadmin/lists/widgets/SortedListAdapters.h"

#include <QComboBox>

cxObjectsComboDropDownListBox::cxObjectsComboDropDownListBox(QWidget *parent)
    : cxObjectsComboControl(QStringLiteral("cxObjectsComboDropDownListBox"), parent)
{
    setObjectName(QStringLiteral("cxObjectsComboDropDownListBox"));
    resize(width(), Combo()->sizeHint().height());
}

void cxObjectsComboDropDownListBox::setText(const QString &text)
{
    // The search is exact, letter case included, unlike the one in setValue. PropertyChanged goes
    // out whether or not an item was found.
    const int32_t index = ObjectListRules::FindText(Items(), text);
    if (index >= 0)
        SelectByCode(index);
    emit PropertyChanged();
}

void cxObjectsComboDropDownListBox::setValue(const QString &text)
{
    const int32_t index = ObjectListRules::FindTextLastIgnoringCase(Items(), text);
    if (index >= 0)
        SelectByCode(index);
}

void cxObjectsComboDropDownListBox::SetInnerFont(const QFont &font)
{
    cxObjectsComboControl::SetInnerFont(font);
    // A new font changes the combo's size hint, from which Layout takes the height.
    Layout();
}

void cxObjectsComboDropDownListBox::Refill()
{
    // Read before Fill, which can change the text shown.
    const QString kept = Text();
    Fill();
    SetRefilling(true);
    // With no text before or no match now, the selection stays as Fill left it, where the folder
    // combo would clear it.
    const int32_t index = kept.isEmpty() ? -1 : ObjectListRules::FindText(Items(), kept);
    if (index >= 0)
        SelectByCode(index);
    SetRefilling(false);
}

void cxObjectsComboDropDownListBox::Layout()
{
    const int listHeight = Combo()->sizeHint().height();
    Combo()->setGeometry(0, 0, width(), listHeight);
    // Only the width is the host's to choose. The check ends the round of resize and layout once
    // the height fits.
    if (height() != listHeight)
        resize(width(), listHeight);
}

void cxObjectsComboDropDownListBox::AmbientChanged(const QString &propertyName)
{
    // Replaces the inherited handler, which accepts only the exact name "Font". The layout follows
    // because the new font may need another height.
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0) {
        FollowAmbientFont();
        Layout();
    }
}
