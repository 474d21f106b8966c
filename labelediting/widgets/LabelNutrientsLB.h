// The check list of the nutrients a document's nutrition information panel
// shows: the database's label nutrients as an indented outline, every tick
// written straight into the document's panel list, mandatory ones kept on.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>
#include <memory>

class DocumentClass;
class Nutrients;
class QListWidget;
class QListWidgetItem;

class LabelNutrientsLB : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool IsShowAllNutrients READ IsShowAllNutrients WRITE setIsShowAllNutrients)

public:
    explicit LabelNutrientsLB(QWidget *parent = nullptr);

    // Keeps the document and its catalogue and fills the list; each row it
    // ticks writes the panel list and raises ItemChack.
    void Init(const std::shared_ptr<DocumentClass> &document);
    // Every row ticked exactly when its nutrient is mandatory.
    void ResetToMandatoryNutrients();
    // Accepted and without effect: reads False.
    bool IsShowAllNutrients() const { return false; }
    void setIsShowAllNutrients(bool value) { (void)value; }

    QListWidget *List() const { return list_; }
    Q_INVOKABLE void DisableUI() override;

signals:
    // The end of every check handling, with the row's index.
    void ItemChack(int index);

protected:
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillList();
    void Nutrients_ItemCheck(int row);
    void Nutrients_Click();
    void itemChanged(QListWidgetItem *item);
    void setTick(int row, bool ticked);

    std::shared_ptr<DocumentClass> document_;
    std::shared_ptr<::Nutrients> catalogue_;
    QListWidget *list_;
    int rowAtPress_ = -2;
};
