// The ingredient cross list as the relationships panel sees it: it follows an
// editor's document and shows one nutrient. The least form here keeps what it
// is given and shows an empty list; the library that builds the real list
// installs its maker (SetXListCtlMaker), and every panel made afterwards hosts it.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class CiboluxCC1;
class QTreeWidget;

class XListCtl : public UserControl {
    Q_OBJECT

public:
    explicit XListCtl(QWidget *parent = nullptr);

    // Follows that editor (null: none) and rebuilds the list.
    virtual void SetDoc(CiboluxCC1 *doc);
    CiboluxCC1 *Doc() const { return doc_; }
    // The nutrient the list shows; a negative id is stored as 0.
    virtual void SetNutId(int32_t nutrientId);
    virtual int32_t NutId() const { return nutId_; }

    QTreeWidget *List() const { return list_; }

signals:
    // The current cell of the list changed.
    void Changed();

protected:
    void Layout() override;

private:
    QTreeWidget *list_ = nullptr;
    QPointer<CiboluxCC1> doc_;
    int32_t nutId_ = 0;
};

// Makes the panel's cross list; null goes back to the least form.
void SetXListCtlMaker(std::function<XListCtl *(QWidget *parent)> maker);
// A cross list from the installed maker.
XListCtl *NewXListCtl(QWidget *parent);
