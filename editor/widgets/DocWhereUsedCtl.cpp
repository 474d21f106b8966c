// The where-used tree: for now an empty tree that answers its members.
#include "editor/widgets/DocWhereUsedCtl.h"

#include "dbcontrol/DBCC.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

DocWhereUsedCtl::DocWhereUsedCtl(QWidget *parent) : UserControl(QStringLiteral("DocWhereUsedCtl"), parent)
{
    docs_ = new QTreeWidget(this);
    docs_->setObjectName(QStringLiteral("Docs"));
    docs_->setHeaderHidden(true);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    notifyMsg_ = new QLineEdit(QStringLiteral("No documents found."), this);
    notifyMsg_->setObjectName(QStringLiteral("NotifyMsg"));
    notifyMsg_->hide();
    documentsContextMenu_ = new QMenu(this);
}

DocWhereUsedCtl::~DocWhereUsedCtl() = default;

void DocWhereUsedCtl::SetSearchFoodID(const QString &foodKey)
{
    searchFoodId_ = foodKey;
}

void DocWhereUsedCtl::SetDB(DBCC *control)
{
    db_ = control;
    builtKey_.clear();
    rebuild();
}

void DocWhereUsedCtl::Refresh()
{
    rebuild();
}

void DocWhereUsedCtl::Update(QObject *, bool, bool)
{
    rebuild();
}

QVariant DocWhereUsedCtl::docid() const
{
    return {};
}

QString DocWhereUsedCtl::DocName() const
{
    return {};
}

int16_t DocWhereUsedCtl::count() const
{
    return 0;
}

void DocWhereUsedCtl::ReadProperties(const PropertyBag &) {}

void DocWhereUsedCtl::AmbientChanged(const QString &propertyName)
{
    UserControl::AmbientChanged(propertyName);
}

void DocWhereUsedCtl::Layout()
{
    docs_->setGeometry(rect());
}

void DocWhereUsedCtl::paintEvent(QPaintEvent *event)
{
    UserControl::paintEvent(event);
}

void DocWhereUsedCtl::rebuild()
{
    docs_->clear();
}

void DocWhereUsedCtl::scheduleRebuild() {}

void DocWhereUsedCtl::openSelected() {}

void DocWhereUsedCtl::loadUses(QTreeWidgetItem *, bool) {}

QTreeWidgetItem *DocWhereUsedCtl::addUseNode(QTreeWidgetItem *, const QString &, const QString &)
{
    return nullptr;
}
