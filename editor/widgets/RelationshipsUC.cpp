// The relationships panel: its toolbar from the rules in WhereUsedHosts, the
// two views laid over one another above it, and the editor's events.
#include "editor/widgets/RelationshipsUC.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/DocumentControl.h"
#include "editor/WhereUsedHosts.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "editor/widgets/XListCtl.h"
#include "session/DatabaseControls.h"
#include "ui/support/widgets/ToolBarImageLists.h"

#include <QAction>
#include <QFrame>
#include <QToolBar>

namespace {

// The views share one place: the toolbar decides which of them shows.
void showView(DocWhereUsedCtl *whereUsed, XListCtl *xList, WhereUsedHosts::PanelView view)
{
    // The old view is hidden before the new one shows, so the two are never visible together. A
    // new PanelView value needs its own case here, or it changes nothing.
    switch (view) {
    case WhereUsedHosts::PanelView::Unchanged:
        return;
    case WhereUsedHosts::PanelView::CrossList:
        whereUsed->hide();
        xList->show();
        return;
    case WhereUsedHosts::PanelView::WhereUsed:
        xList->hide();
        whereUsed->show();
        return;
    }
}

// Goes from the editor to its document control, then to the database control and the object behind
// it. A missing step, or an object that is not a DBCC, gives null. The editor itself must not be
// null; SetDoc checks that first.
DBCC *databaseControlOf(CiboluxCC1 *doc)
{
    DocumentControl *docControl = doc->DocControl();
    DatabaseControl *control = docControl ? docControl->DB() : nullptr;
    return control ? qobject_cast<DBCC *>(control->ControlObject()) : nullptr;
}

} // namespace

RelationshipsUC::RelationshipsUC(QWidget *parent) : UserControl(QStringLiteral("RelationshipsUC"), parent)
{
    // The design size is in twips: at 15 twips a pixel, 4950 by 5145 becomes 330 by 343 pixels.
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4950, 5145)).size());

    rect_ = new QFrame(this);
    rect_->setObjectName(QStringLiteral("rect"));
    rect_->setFrameShape(QFrame::Box);
    rect_->setFrameShadow(QFrame::Plain);
    // The frame is only a drawn border, so mouse events pass through it.
    rect_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (MainModule::PaneBorderColour.isValid()) {
        QPalette palette = rect_->palette();
        palette.setColor(QPalette::WindowText, MainModule::PaneBorderColour);
        rect_->setPalette(palette);
    }

    xList_ = NewXListCtl(this);
    xList_->setObjectName(QStringLiteral("XListCtl"));
    whereUsed_ = new DocWhereUsedCtl(this);
    whereUsed_->setObjectName(QStringLiteral("WhereUsed"));
    // The where-used tree is the view a new panel shows.
    xList_->hide();

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const WhereUsedHosts::ToolbarButton &b : WhereUsedHosts::PanelToolbarButtons()) {
        auto *button = new QAction(toolbar_);
        if (b.separator) {
            button->setSeparator(true);
            button->setProperty("Style", 3);
        } else {
            button->setProperty("Key", b.key);
            button->setProperty("Style", 0);
            button->setText(b.toolTip);
            button->setToolTip(b.toolTip);
            // The key is copied into the lambda because b lives only as long as the loop, while
            // the click comes much later.
            connect(button, &QAction::triggered, this, [this, key = b.key] {
                Guard(QStringLiteral("Toolbar_ButtonClick"), [this, &key] { Toolbar_ButtonClick(key); });
            });
        }
        toolbar_->addAction(button);
    }

    // The signal passes the id by reference, but the lambda captures a copy, so nothing is written
    // back to the tree.
    connect(whereUsed_, &DocWhereUsedCtl::OpenDocument, this, [this](int32_t &docid) {
        Guard(QStringLiteral("WhereUsed_OpenDocument"), [this, docid] { WhereUsed_OpenDocument(docid); });
    });
    // The cross list's Changed asks nothing of the panel.
}

// The images are ended here, while the toolbar they were set up for still exists: child widgets
// are deleted later, by the base destructor. A panel that was never shown has no images.
RelationshipsUC::~RelationshipsUC()
{
    if (toolbarImages_)
        toolbarImages_->term();
}

// Separators carry no key and are passed over; the first button whose key matches is returned.
QAction *RelationshipsUC::ToolbarButton(const QString &key) const
{
    for (QAction *button : toolbar_->actions())
        if (!button->isSeparator() && button->property("Key").toString().compare(key, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

void RelationshipsUC::SetDoc(CiboluxCC1 *doc)
{
    // Without this the former editor would go on driving the panel after another one is set.
    if (docLink_)
        disconnect(docLink_);
    mDoc = doc;
    if (doc)
        docLink_ = connect(doc, &CiboluxCC1::AnalysisChanged, this, [this] {
            Guard(QStringLiteral("mDoc_AnalysisChanged"), [this] { mDoc_AnalysisChanged(); });
        });
    xList_->SetDoc(doc);
    if (!doc) {
        whereUsed_->SetDB(nullptr);
        return;
    }
    whereUsed_->SetDB(databaseControlOf(doc));
    // A new editor brings the where-used tree to the front, even if the user had switched to the
    // cross list.
    showView(whereUsed_, xList_, WhereUsedHosts::PanelView::WhereUsed);
    whereUsed_->SetSearchFoodID(QString::number(doc->docid()));
}

void RelationshipsUC::SetNutId(int32_t nutrientId)
{
    xList_->SetNutId(nutrientId);
}

void RelationshipsUC::Layout()
{
    LayoutViews();
}

void RelationshipsUC::showEvent(QShowEvent *event)
{
    UserControl::showEvent(event);
    if (toolbarImages_)
        return;
    // toolbarImages_ also marks that this set-up has run, so later showings return above. The
    // layout follows Init because pictures can change the toolbar's size hint, which LayoutViews
    // reads.
    Guard(QStringLiteral("UserControl_Show"), [this] {
        toolbarImages_ = std::make_unique<ToolBarImageLists>();
        toolbarImages_->Init(toolbar_, 24, false);
        toolbar_->update();
        LayoutViews();
    });
}

// Widgets are measured in pixels, while the rules in WhereUsedHosts work in twips. Sizes are
// multiplied on the way in and the resulting boxes divided on the way out.
void RelationshipsUC::LayoutViews()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The toolbar is as high as its design or its buttons need, whichever is more.
    const int toolbarHeight = qMax(WhereUsedHosts::kPanelToolbarHeight / ty, toolbar_->sizeHint().height());
    // Keeps the toolbar at the bottom edge: a panel 300 high with a 40 high toolbar puts it at
    // 260. In a panel only 30 high the top would be -10, so it stays at 0.
    toolbar_->setGeometry(0, qMax(0, height() - toolbarHeight), width(), toolbarHeight);

    const WhereUsedHosts::PanelPlaces places =
        WhereUsedHosts::PanelLayout(width() * tx, height() * ty, toolbarHeight * ty, tx);
    const auto toPixels = [tx, ty](const WhereUsedHosts::Box &b) {
        return QRect(b.left / tx, b.top / ty, b.width / tx, b.height / ty);
    };
    // Both views get the same place, the hidden one too, so the toolbar can switch them without a
    // new layout.
    whereUsed_->setGeometry(toPixels(places.views));
    xList_->setGeometry(toPixels(places.views));
    rect_->setGeometry(toPixels(places.frame));
    // Puts the frame behind its siblings, so it cannot cover the views or the toolbar.
    rect_->lower();
}

// The id is read again because the editor may hold another document by now. mDoc becomes null by
// itself when the editor is deleted; the layout is then still done.
void RelationshipsUC::mDoc_AnalysisChanged()
{
    if (mDoc)
        whereUsed_->SetSearchFoodID(QString::number(mDoc->docid()));
    LayoutViews();
}

// The panel opens nothing itself: it passes the id to the editor as text, with newWindow false.
// With no editor set, the pick is dropped.
void RelationshipsUC::WhereUsed_OpenDocument(int32_t docid)
{
    if (!mDoc)
        return;
    QString documentId = QString::number(docid);
    bool newWindow = false;
    mDoc->RaiseRequestOpenDocument(documentId, newWindow);
}

void RelationshipsUC::Toolbar_ButtonClick(const QString &key)
{
    showView(whereUsed_, xList_, WhereUsedHosts::ViewForButton(key));
}
