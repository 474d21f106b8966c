// The food-items grid as a document sees it. The grids are widgets of a higher
// library; the editor or a sub-recipe control binds one to its document, and the
// document only holds it, watching the grid's object so that a grid that has
// gone is never reached through the document.
#pragma once

class QObject;

class FoodItemsPane {
public:
    virtual ~FoodItemsPane() = default;
    // The grid itself.
    virtual QObject *GridObject() = 0;
};
