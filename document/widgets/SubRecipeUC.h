// The sub-recipe pane: a document control and a hidden food-items grid bound to
// it, so that a recipe of the database can be opened and calculated off screen.
// The ingredient tree window carries one; nothing opens a document in it yet.
#pragma once

#include <QWidget>
#include <cstdint>

class DBCC;
class DocumentControl;
class SubRecipeGrid;

class SubRecipeUC : public QWidget {
    Q_OBJECT

public:
    explicit SubRecipeUC(QWidget *parent = nullptr);

    // Gives the document control the database and makes the hidden grid the
    // grid through which its document calculates.
    void Init(DBCC &db);
    // Opens a document of the database in the hidden document control, with the
    // grid's waiting recalculation stopped and the grid in the recipe layout.
    // An id the database does not hold is the caller's error: it is reported
    // and nothing is opened. True when the document opened.
    bool OpenDoc(int32_t docid, bool isnew);

    DocumentControl *Doc() const { return doc_; }
    SubRecipeGrid *FoodItemsGrid() const { return grid_; }

private:
    void registerGrid();

    DBCC *db_ = nullptr;
    DocumentControl *doc_ = nullptr;
    SubRecipeGrid *grid_ = nullptr;
};
