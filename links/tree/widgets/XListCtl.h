// The Food/Ingredient Tree control: the editor's document at the top of a grid
// of outline rows, the foods and recipes its analysis was summed from below it,
// and beside each node its share of the selected nutrient or its declaration
// (the rows are IngredientTree::RowBuilder's). It follows the editor and the
// event hub, rebuilds 100 ms after the last change, asks the editor to open a
// document the user double-clicks, and copies, saves and prints the grid. It
// derives from the editor's own cross list, so the relationships panel hosts it
// once InstallIngredientTree has run.
#pragma once

// The editor is complete here: the base class hands it out through a guarded pointer.
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/XListCtl.h"
#include "nutrients/composition/Composition.h"

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

class AppEvents;
class GridView;
class QPrinter;
class QTimer;

namespace IngredientTree {

struct Row;

class XListCtl : public ::XListCtl {
    Q_OBJECT

public:
    explicit XListCtl(QWidget *parent = nullptr);
    ~XListCtl() override;

    // Binds the control to an editor (null unbinds): its document becomes the
    // shown one, the grid is set up afresh and rebuilt. Unbound, the grid has
    // no rows at all.
    void SetDoc(CiboluxCC1 *doc) override;
    CiboluxCC1 *Editor() const;
    // Shows that document at the top and rebuilds.
    void SetDocID(int32_t docId);
    // Rebuilds the whole tree now.
    void Refresh();
    // The selected nutrient at the next rebuild; a negative id is stored as 0
    // (the editor's nutrient changes reach the control without that correction).
    void SetNutId(int32_t nutrientId) override;
    int32_t NutId() const override { return selectedNutrient_; }

    // ---- Output of the grid
    // The whole grid, header included, as tab-separated text on the clipboard.
    void Copy();
    // Asks for a file and writes the tree as a web page, a PDF, RTF or a PNG
    // picture by its extension; an existing file is never replaced.
    void Save();
    void PageSetup();
    void PrintDetails();

    // The food id and composition of the current row; none on the header row,
    // outside the rows or on a row without one.
    QString CurrentFoodID() const;
    CompositionRef CurrentComposition() const;

    GridView *Grid() const { return grid_; }
    QTimer *Timer() const { return timer_; }
    int32_t ShownDocId() const { return shownDocId_; }
    const CompositionRef &RootComposition() const { return root_; }
    // The picture a node of that icon code shows (null outside 1 to 4).
    static QImage IconPicture(int32_t iconCode);

signals:
    // A rebuild has written the grid.
    void Rebuilt();

protected:
    void Layout() override;

private:
    void SetUpGrid();
    void ScheduleRebuild();
    void Timer_Timer();
    void Grid_DblClick();
    void ChooseRoot();
    void WriteRows(const std::vector<Row> &rows);
    void ApplyColumns();
    void SizeColumns();
    int32_t FirstColumnTextWidth() const;
    QString NutrientAbbreviation() const;
    QString DocumentName() const;
    bool EnsurePrinter();
    QImage GridPicture() const;

    GridView *grid_ = nullptr;
    QTimer *timer_ = nullptr;
    QPointer<CiboluxCC1> m_doc;
    std::vector<QMetaObject::Connection> docLinks_;
    AppEvents *mAppEvents = nullptr;
    int32_t shownDocId_ = 0;
    CompositionRef root_;
    int32_t selectedNutrient_ = -1;
    // Kept from one page setup to the next print, with its catalogue entry.
    std::unique_ptr<QPrinter> printer_;
    QString printerName_;
};

// Every relationships panel made afterwards hosts this control.
void InstallIngredientTree();

} // namespace IngredientTree
