// What the characterising-ingredient and ingredient-group lists share: a check
// list that fills without writing, writes the ticked names into the document at
// every tick or click, and then raises Changed to its host.
#pragma once

#include "labelediting/LabelCheckLists.h"
#include "ui/controls/UserControl.h"

#include <memory>

class DocumentClass;
class IList;
class QListWidget;
class QListWidgetItem;

class IngredientCheckList : public UserControl {
    Q_OBJECT

public:
    // The list's entries as they stand.
    std::vector<CheckEntry> Entries() const;
    QListWidget *List() const { return list_; }
    bool IsSuppressUpdate() const { return isSuppressUpdate_; }

    // Writes the ticked entries into the document of the last fill.
    virtual void UpdateDoc() = 0;
    Q_INVOKABLE void DisableUI() override;

signals:
    // A tick change or a click wrote the document.
    void Changed();

protected:
    IngredientCheckList(const QString &errorTag, QWidget *parent);

    // The document the last fill was given.
    std::shared_ptr<DocumentClass> document_;
    // Sets an entry's text and tick as a fill does: only what differs.
    void setEntry(int row, const CheckEntry &entry);
    void appendEntry(const CheckEntry &entry);
    // IsSuppressUpdate while a fill runs, cleared however the fill ends.
    class SuppressUpdate {
    public:
        explicit SuppressUpdate(IngredientCheckList &list) : list_(list) { list_.isSuppressUpdate_ = true; }
        ~SuppressUpdate() { list_.isSuppressUpdate_ = false; }
        SuppressUpdate(const SuppressUpdate &) = delete;
        SuppressUpdate &operator=(const SuppressUpdate &) = delete;

    private:
        IngredientCheckList &list_;
    };

    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void List_ItemCheck(int row);
    void List_Click();
    void itemChanged(QListWidgetItem *item);

    QListWidget *list_;
    bool isSuppressUpdate_ = false;
    int rowAtPress_ = -2;
};
