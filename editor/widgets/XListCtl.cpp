// The least ingredient cross list and the maker that replaces it.
#include "editor/widgets/XListCtl.h"

#include "editor/widgets/CiboluxCC1.h"

#include <QTreeWidget>

namespace {

// Keeps one maker for the whole process and lets NewXListCtl choose between it and the plain
// XListCtl, whose tree stays empty. The slot is a static local built on first use, so a maker can
// be installed during static initialisation in any order.
std::function<XListCtl *(QWidget *)> &xListMaker()
{
    static std::function<XListCtl *(QWidget *)> maker;
    return maker;
}

} // namespace

XListCtl::XListCtl(QWidget *parent) : UserControl(QStringLiteral("XListCtl"), parent)
{
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("List"));
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
}

void XListCtl::SetDoc(CiboluxCC1 *doc)
{
    doc_ = doc;
    list_->clear();
}

void XListCtl::SetNutId(int32_t nutrientId)
{
    nutId_ = nutrientId < 0 ? 0 : nutrientId;
}

void XListCtl::Layout()
{
    list_->setGeometry(rect());
}

void SetXListCtlMaker(std::function<XListCtl *(QWidget *parent)> maker)
{
    xListMaker() = std::move(maker);
}

XListCtl *NewXListCtl(QWidget *parent)
{
    // With no maker, or one that returns null, control falls through to the least list, so the
    // caller gets a control either way.
    if (xListMaker())
        if (XListCtl *made = xListMaker()(parent)) {
            // Makes the panel the owner even when the maker ignored the parent it was given.
            made->setParent(parent);
            return made;
        }
    return new XListCtl(parent);
}
