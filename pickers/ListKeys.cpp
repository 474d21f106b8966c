// The list keys of the filter and name boxes.
#include "pickers/ListKeys.h"

#include <Qt>

int32_t ListIndexStepForKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Up:
        return -1;
    case Qt::Key_PageDown:
        return 10;
    case Qt::Key_PageUp:
        return -10;
    default:
        return 0;
    }
}
