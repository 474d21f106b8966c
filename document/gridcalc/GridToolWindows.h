// The windows the grid's recipe tools open: the find-quantity dialog, the scale
// and weight-change dialogs and the modeless retention-factors window. The grid
// reaches them through this port so that its calculation needs no widget; the
// recipe dialogs library fills it in. The least form shows nothing and answers
// every question with "unknown", so a tool without its window changes nothing.
#pragma once

#include <QString>
#include <cstdint>

class DBCC;
class DocumentClass;
class FoodItemsGridCore;

// The retention-factors window as the grid drives it. It announces the user's
// choice, a new row position and its own unloading by calling the grid's
// mRFDlg_RetentionFactorChanged, mRFDlg_Scroll and mRFDlg_Unloaded.
class RetentionFactorsWindow {
public:
    virtual ~RetentionFactorsWindow() = default;
    // The chosen profile id; -1 for none or "No Retention Factor".
    virtual int32_t RetentionFactorID() const = 0;
    // Shows the profile as the selection (-1: no group selected).
    virtual void setRetentionFactorID(int32_t id) = 0;
    virtual QString Title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual int16_t ScrollBarMax() const = 0;
    virtual void setScrollBarMax(int16_t n) = 0;
    virtual int16_t ScrollbarValue() const = 0;
    virtual void setScrollbarValue(int16_t v) = 0;
    virtual void ShowModeless() = 0;
    // Hides and unloads the window: it saves its placement, tells the grid it
    // is gone and is deleted later.
    virtual void Unload() = 0;
};

class GridToolWindows {
public:
    virtual ~GridToolWindows() = default;
    // "Find Quantity": asks for a nutrient and a target and hands the request
    // to the document; returns when the dialog closes.
    virtual void FindQuantity(DocumentClass *doc) { (void)doc; }
    // "Scale": the number of serves to make; -32 when cancelled.
    virtual float AskServes() { return -32; }
    // "Weight Change": the yield percent worked out from the raw and final
    // weights; -32 when cancelled.
    virtual float AskYield(DBCC *db, float rawWeight, float yieldPercent)
    {
        (void)db;
        (void)rawWeight;
        (void)yieldPercent;
        return -32;
    }
    // A loaded retention-factors window for the grid; null when none can be made.
    virtual RetentionFactorsWindow *LoadRetentionFactorsWindow(FoodItemsGridCore &grid)
    {
        (void)grid;
        return nullptr;
    }
};
