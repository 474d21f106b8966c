// The document status box: the refresh on every document-changed notice of the
// hub, the status menu that sets the bound document's status, and the layout
// whose arithmetic the editor's rules do in twips.
#include "editor/widgets/DocStatus.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "document/DocumentClass.h"
#include "editor/DocStatusRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Design places in twips, at the 15 twips a pixel the pane starts with.
QRect DesignPlace(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

} // namespace

DocStatus::DocStatus(QWidget *parent) : UserControl(QStringLiteral("DocStatus"), parent)
{
    label2_ = new QLabel(QStringLiteral("Status"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(DesignPlace(0, 48, 660, 240));
    statusBox_ = new QLineEdit(QStringLiteral("Under Development"), this);
    statusBox_->setObjectName(QStringLiteral("StatusBox"));
    // The status changes only through the menu.
    statusBox_->setReadOnly(true);
    statusBox_->setGeometry(DesignPlace(720, 0, 2880, 300));
    changeStatusCmd_ = new QPushButton(QStringLiteral("Change To"), this);
    changeStatusCmd_->setObjectName(QStringLiteral("ChangeStatusCmd"));
    changeStatusCmd_->setGeometry(DesignPlace(3600, 0, 1080, 300));
    changedByBox_ = new QLineEdit(this);
    changedByBox_->setObjectName(QStringLiteral("ChangedByBox"));
    changedByBox_->setReadOnly(true);
    changedByBox_->setFrame(false);
    QPalette face = changedByBox_->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    changedByBox_->setPalette(face);
    changedByBox_->setGeometry(DesignPlace(720, 336, 3960, 288));

    changeMenu_ = new QMenu(QStringLiteral("ChangeMenu"), this);
    changeMenu_->setObjectName(QStringLiteral("ChangeMenu"));
    const QStringList captions = DocStatusRules::StatusCaptions();
    for (int code = 1; code <= captions.size(); ++code) {
        QAction *item = changeMenu_->addAction(captions[code - 1]);
        item->setObjectName(QStringLiteral("StatusCmd%1").arg(code));
        item->setProperty("Index", code);
        connect(item, &QAction::triggered, this, [this, item] {
            Guard(QStringLiteral("StatusCmd_Click"), [this, item] { StatusCmd_Click(item->property("Index")); });
        });
    }
    connect(changeStatusCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("ChangeStatusCmd_Click"), [this] { ChangeStatusCmd_Click(); }); });

    // A pane placed hidden is never resized or shown, so its properties may
    // never be read: it starts as reading them would leave it.
    clear();
    subscribe();
    resize(DesignPlace(0, 0, 4680, 624).size());
}

void DocStatus::Update(DocumentControl *doc, bool save, bool force)
{
    (void)doc;
    (void)save;
    (void)force;
}

void DocStatus::SetBoundDocumentForTests(std::shared_ptr<DocumentClass> document)
{
    document_ = std::move(document);
}

void DocStatus::clear()
{
    statusBox_->clear();
    changedByBox_->clear();
    changeStatusCmd_->setEnabled(false);
}

void DocStatus::subscribe()
{
    // The hub exists once the loader made it; the pane may be made before that.
    if (mAppEvents || !AppEventHub)
        return;
    mAppEvents = AppEventHub;
    connect(mAppEvents, &AppEvents::DocumentChanged, this, [this](int32_t documentId) {
        Guard(QStringLiteral("mAppEvents_DocumentChanged"), [this, documentId] { mAppEvents_DocumentChanged(documentId); });
    });
}

void DocStatus::mAppEvents_DocumentChanged(int32_t documentId)
{
    // Whichever document changed: the bound one may have been changed through another.
    (void)documentId;
    refresh();
}

void DocStatus::refresh()
{
    if (!document_)
        return;
    if (document_->isnew()) {
        clear();
        return;
    }
    statusBox_->setText(document_->CurrentStatusStr());
    changeStatusCmd_->setEnabled(true);
    changedByBox_->setText(document_->CurrentStatusInfoMsg());
}

void DocStatus::ChangeStatusCmd_Click()
{
    const QRect button = changeStatusCmd_->geometry();
    changeMenu_->popup(mapToGlobal(QPoint(button.x() + button.width(), button.y())));
}

void DocStatus::StatusCmd_Click(const QVariant &index)
{
    WER::ReportAssert(document_ != nullptr, QStringLiteral("DS9273928398"));
    if (!document_)
        return;
    bool numeric = false;
    const int code = index.toInt(&numeric);
    WER::ReportAssert(numeric, QStringLiteral("DS9384983498"));
    if (!numeric)
        return;
    // The document announces itself changed through the hub, which refreshes the box.
    document_->setCurrentStatus(code);
}

void DocStatus::InitProperties()
{
    dataSource_.clear();
}

void DocStatus::ReadProperties(const PropertyBag &bag)
{
    // A binding given by code before the pane was first shown is kept.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
    clear();
    subscribe();
}

void DocStatus::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
}

void DocStatus::Layout()
{
    const double tx = Win32API::TwipsPerPixelX();
    const double ty = Win32API::TwipsPerPixelY();
    const auto twipsX = [tx](int pixels) { return int32_t(qRound(pixels * tx)); };
    const auto twipsY = [ty](int pixels) { return int32_t(qRound(pixels * ty)); };
    const auto pixelsX = [tx](int32_t twips) { return qRound(twips / tx); };
    const auto pixelsY = [ty](int32_t twips) { return qRound(twips / ty); };
    const DocStatusRules::Placement p =
        DocStatusRules::Arrange(twipsX(width()), twipsX(statusBox_->x()), twipsX(changeStatusCmd_->width()),
                                twipsY(changedByBox_->y()), twipsY(changedByBox_->height()));
    statusBox_->setGeometry(statusBox_->x(), 0, pixelsX(p.statusWidth), statusBox_->height());
    changeStatusCmd_->move(pixelsX(p.buttonLeft), 0);
    changedByBox_->setGeometry(pixelsX(p.changedByLeft), changedByBox_->y(), pixelsX(p.changedByWidth),
                               changedByBox_->height());
    // The pane's own height follows its lines; the second pass finds it unchanged.
    const int height = pixelsY(p.paneHeight);
    if (height != this->height())
        resize(width(), height);
}
