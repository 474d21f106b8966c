// A nutrient selector: a caption, right-aligned, beside a narrow tab button that
// pops up the open database's summary nutrients, the weight first, and "Other..."
// for any other nutrient through the nutrient chooser. A choice stores the id,
// shows the nutrient's short name and raises NutrientChanged.
#pragma once

#include "nutrients/model/Nutrients.h"
#include "ui/controls/UserControl.h"

#include <QList>
#include <QString>
#include <cstdint>

class CommandTabButton;
class QAction;
class QLabel;
class QMenu;

class NutrientTabButton : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int NutrientId READ NutrientId WRITE SetNutrientId)

public:
    explicit NutrientTabButton(QWidget *parent = nullptr);

    // Keeps the open database's nutrient collection (none: no menu) and selects
    // the weight again; the caption stays.
    void Init(NutrientsRef nutrients);

    // Shown with two trailing blanks; read back without them.
    QString Caption() const;
    void SetCaption(const QString &caption);

    // Writing it changes neither the caption nor raises NutrientChanged.
    int32_t NutrientId() const { return nutrientId_; }
    void SetNutrientId(int32_t id) { nutrientId_ = id; }

signals:
    void NutrientChanged();

protected:
    void Layout() override;
    // Takes the container's back colour on every change, and its font on "Font".
    void AmbientChanged(const QString &propertyName) override;

private:
    void showNutrientMenu();
    QAction *profileElement(int index);
    void chooseProfile(const QAction *element);
    void chooseOther();
    NutrientRef nutrientById(int32_t id) const;

    CommandTabButton *button_;
    QLabel *label_;
    QMenu *menu_;
    QList<QAction *> profile_;
    QAction *separator_ = nullptr;
    QAction *other_ = nullptr;
    NutrientsRef nutrients_;
    int32_t nutrientId_ = 0;
};
