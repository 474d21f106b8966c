// The grid editor's food list (GridFoodList) over the food search list control:
// the editor's entries are the control's grid rows (entry 0 the header row), its
// selection the control's current row, and its settings the control's own. A
// search the control still holds back on its timer runs before the editor reads
// the chosen food, so that Enter right after typing takes the typed food.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <QPointer>
#include <functional>

class FoodList2;

class FoodSearchListPort : public GridFoodList {
public:
    // toPixels turns the editor's twips into the control's parent's pixels.
    FoodSearchListPort(FoodList2 *list, std::function<QRect(const QRect &)> toPixels);

    FoodList2 *List() const { return mList; }

    void SetDatabaseControl(DBCC *control) override;
    void setIsShowWizards(bool on) override;
    bool isShowWizards() const override;
    void setIsSetAsAbove(bool on) override;
    bool isSetAsAbove() const override;
    void setIsSetAsBelow(bool on) override;
    bool isSetAsBelow() const override;
    void setHeaderPrompt(const QString &prompt) override;
    QString HeaderPrompt() const override;
    void setSearchExcludeStatusSettings(int32_t bits) override;
    int32_t SearchExcludeStatusSettings() const override;
    void setSearchIncludeStatusSettings(int32_t bits) override;
    int32_t SearchIncludeStatusSettings() const override;
    void setIsInterviewMode(bool on) override;
    bool IsInterviewMode() const override;
    void setExcludeDocID(int32_t docId) override;
    int32_t ExcludeDocID() const override;
    QString BaseQName() const override;

    void setFilter(const QString &filter) override;
    // Empty after Clear until the next filter: the control keeps its own.
    QString Filter() const override;
    void Clear() override;
    QVector<FoodListEntry> Entries() const override;
    int32_t EntryCount() const override;
    int32_t ListIndex() const override;
    void setListIndex(int32_t index) override;
    QString value() const override;
    QString foodid() const override;
    int32_t TType() const override;
    bool IsWizardSelected() const override;
    QString OpenWizard() override;
    void MoveSelection(int32_t by) override;
    // The control's word index of the cached food names.
    QStringList words() override;

    void Place(const QRect &twips) override;
    void setVisible(bool on) override;
    bool Visible() const override;

private:
    // Runs a search the control's timer still holds.
    void settle() const;

    QPointer<FoodList2> mList;
    std::function<QRect(const QRect &)> mToPixels;
    bool mCleared = false;
};
