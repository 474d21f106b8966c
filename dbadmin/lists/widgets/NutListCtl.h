// The nutrient settings list of the database properties dialog: categories on
// the left, the nutrients with a check box each under one header row per
// category, and a description of the current nutrient. Checked means enabled
// for the database; Save writes the checks into the database.
#pragma once

#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrients.h"
#include "ui/controls/UserControl.h"

#include <QSet>

class DBClass;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

class NutListCtl : public UserControl {
    Q_OBJECT

public:
    explicit NutListCtl(QWidget *parent = nullptr);

    // The available set (none: every nutrient); setting it also ends the
    // only-checked view and refills keeping the checks.
    NutListRef AvailableNutrients() const { return available_; }
    void SetAvailableNutrients(NutListRef available);
    // The fill from the database's collection; the database is only read.
    void UpdateSettingsFrom(DBClass *db, bool keepChecks);
    // The same over a collection at hand, with the database's edition code.
    void UpdateSettingsFromCollection(const NutrientsRef &nutrients, int32_t edition, bool keepChecks);
    // Keeps the database (the host keeps it open) and refills without the checks.
    void SetDatabase(DBClass *db);
    // The listed nutrients' checks into the collection and the database's
    // Nutrients table; before a database is set it raises error 91.
    void Save();

    // The nutrient list's own enabled state only.
    bool ListEnabled() const;
    void SetListEnabled(bool enabled);
    // While locked every character typed in the control is dropped.
    void SetLocked(bool locked) { locked_ = locked; }
    // Makes the category of that exact name current (the last of equal names).
    void SetNGroup(const QString &name);
    void SetRegKey(const QString &key) { regKey_ = key; }
    QColor BackColor() const;
    void SetBackColor(const QColor &colour);
    bool OnlyShowSelectedNutrients() const { return onlyChecked_; }
    void SetOnlyShowSelectedNutrients(bool only);

    Q_INVOKABLE void DisableUI() override;

    // The ids that were checked when a refill left them off the list.
    const QSet<int32_t> &HiddenChecks() const { return hiddenChecks_; }

signals:
    // A nutrient row became current, or a row's check changed.
    void Changed();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(const NutrientsRef &nutrients, int32_t edition, bool keepChecks);
    void refillFromDatabase(bool keepChecks);
    void categoryClicked();
    void rowClicked();
    void checkChanged(QListWidgetItem *item);

    QLabel *groupLabel_;
    QListWidget *groups_;
    QLabel *nutsLabel_;
    QListWidget *list_;
    QPlainTextEdit *description_;

    DBClass *db_ = nullptr;
    NutrientsRef shown_; // the collection last listed, for the descriptions
    NutListRef available_;
    bool onlyChecked_ = false;
    bool locked_ = false;
    bool filling_ = false;
    QString regKey_;
    QSet<int32_t> hiddenChecks_;
};
