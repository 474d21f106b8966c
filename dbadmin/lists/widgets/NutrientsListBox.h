// A small list of a database's nutrients by short name, bound by name: its
// DataSource names a database control on the same window, and Refresh lists
// that control's nutrients. Nutrient gives the id of the current row.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class QListWidget;

class NutrientsListBox : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE SetDataSource)

public:
    explicit NutrientsListBox(QWidget *parent = nullptr);

    QColor BackColor() const;
    void SetBackColor(const QColor &colour);
    QColor ForeColor() const;
    void SetForeColor(const QColor &colour);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    QFont Font() const;
    void SetFont(const QFont &font);
    int32_t ListIndex() const;
    void SetListIndex(int32_t index);
    int32_t ListCount() const;
    QString Text() const;
    void SetText(const QString &text);

    // The current row's nutrient id; with no current row it raises error 381.
    int32_t Nutrient() const;
    // Never changes anything: the user is told the property cannot be set.
    void SetNutrient(int32_t id);

    QString DataSource() const { return dataSource_; }
    // Keeps the name and lists the named control's nutrients.
    void SetDataSource(const QString &name);
    // The named database control's nutrients in loading order; none named, no
    // such control or no open database: an empty list.
    void Refresh();

    Q_INVOKABLE void DisableUI() override;

signals:
    void Click();
    void DblClick();
    void PropertyChanged(const QString &name);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    QListWidget *list_;
    QString dataSource_;
};
