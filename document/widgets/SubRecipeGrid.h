// The hidden food-items grid of the sub-recipe pane, as the pane drives it: the
// grid through which the pane's document calculates, with the few members the
// pane calls. The grid widgets are built above this library and fill in the
// factory; until one does, the least form takes the calls and records them.
#pragma once

#include "document/FoodItemsGrid.h"

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>

class DocumentControl;

class SubRecipeGrid : public FoodItemsPane {
public:
    // The grid control itself. It binds to the pane's document control by its
    // DataSource, so it answers that control's Update and Dirty/Dirty2 by name.
    virtual QWidget *GridWidget() = 0;
    QObject *GridObject() override { return GridWidget(); }

    // Stops a recalculation that is waiting to run.
    virtual void CancelRefresh() = 0;
    virtual void SetIsModifyDesign(bool value) = 0;
    // 1 the food-record layout, 0 the recipe layout.
    virtual void SetStyle(int16_t value) = 0;
};

// Makes the grid as a child of the parent, which owns it.
using SubRecipeGridFactory = std::function<SubRecipeGrid *(QWidget *parent)>;
// Null goes back to the least form.
void SetSubRecipeGridFactory(SubRecipeGridFactory factory);
SubRecipeGrid *NewSubRecipeGrid(QWidget *parent);

// The least form: calculates nothing, takes the pane's calls and the host
// control's broadcasts and keeps them, in order, as texts.
class RecordingSubRecipeGrid : public QWidget, public SubRecipeGrid {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit RecordingSubRecipeGrid(QWidget *parent = nullptr) : QWidget(parent) {}

    QWidget *GridWidget() override { return this; }
    void CancelRefresh() override { calls_ << QStringLiteral("CancelRefresh"); }
    void SetIsModifyDesign(bool value) override
    {
        calls_ << QStringLiteral("IsModifyDesign ") + (value ? QStringLiteral("True") : QStringLiteral("False"));
    }
    void SetStyle(int16_t value) override { calls_ << QStringLiteral("Style ") + QString::number(value); }

    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }
    bool Dirty() const { return false; }
    bool Dirty2() const { return false; }
    Q_INVOKABLE void Update(DocumentControl *host, bool save = false, bool force = false);

    QStringList Calls() const { return calls_; }

private:
    QString dataSource_;
    QStringList calls_;
};
