// Shows a stored calculation method in a "Base ... on" list, as the pane's own
// list and each nutrient group's row do alike.
#pragma once

#include "overrides/BaseOn.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>
#include <cstdint>

// For another item the mapped entry, whose text mappedText() gives, replaces
// the old one at the end of the list (no key: nothing is selected); any other
// method selects its own entry. Only the new choice is announced.
template <class MappedText>
void ShowCalcMethodIn(QComboBox *box, int32_t method, const QString &key, MappedText mappedText)
{
    int index = -1;
    if (method == BaseOn::OtherItemValue) {
        {
            const QSignalBlocker blocker(box);
            for (int i = box->count() - 1; i >= 0; --i)
                if (box->itemData(i).toInt() == BaseOn::MappedEntryValue)
                    box->removeItem(i);
        }
        if (!key.isEmpty()) {
            box->addItem(mappedText(), BaseOn::MappedEntryValue);
            index = box->count() - 1;
        }
    } else {
        index = box->findData(int(method));
    }
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}
