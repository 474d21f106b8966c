// The navigation pane: the tree's folder shown in the list, the search box
// narrowing the list, the where-used tree following the document chosen, and
// the layout in twips with two splitters the user drags. Positions are kept in
// twips and turned into pixels only when a child is placed.
#include "mainwin/DBView.h"

#include "common/ControlLookups.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbadmin/browser/BrowserLayout.h"
#include "dbadmin/browser/widgets/BrowserDocumentsView.h"
#include "dbadmin/browser/widgets/BrowserFoldersView.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/DocWhereUsedCtl.h"
#include "session/DBClass.h"
#include "ui/controls/UserControl.h"
#include "ui/controls/ResizerBar.h"
#include "ui/controls/TextBox2.h"

#include <QResizeEvent>
#include <cmath>

using namespace BrowserLayoutRules;

namespace {

const QString kModule = QStringLiteral("DBView");
// The colour of a splitter while it is held.
const QColor kHeldColour(0xE0, 0xE0, 0xE0);
constexpr short kLeftButton = 1;

int toPixels(double twips, int twipsPerPixel)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QRect toPixels(const Rect &r)
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    return QRect(toPixels(r.left, tx), toPixels(r.top, ty), toPixels(r.width, tx), toPixels(r.height, ty));
}

template <typename Body>
void handler(const char *name, Body &&body)
{
    DebugMod::RunEntryPoint(-1, kModule, QString::fromLatin1(name), std::forward<Body>(body));
}

} // namespace

DBView::DBView(QWidget *parent)
    : QWidget(parent), wantedSplitterTop_(DefaultSplitterBarTop), splitterTop_(DefaultSplitterBarTop),
      whereUsedHeight_(FirstWhereUsedHeight)
{
    auto *folders = new BrowserFoldersView(this);
    folders_ = folders;
    folders_->setObjectName(QStringLiteral("Folders"));
    folders_->setShowTemplatesFolder(false);
    splitterBar_ = new ResizerBar(this);
    splitterBar_->setObjectName(QStringLiteral("SplitterBar"));
    splitterBar_->SetDragCursor(Qt::SizeVerCursor);
    documents_ = new BrowserDocumentsView(this);
    documents_->setObjectName(QStringLiteral("Documents"));
    splitterBarUnderDocs_ = new ResizerBar(this);
    splitterBarUnderDocs_->setObjectName(QStringLiteral("SplitterBarUnderDocs"));
    splitterBarUnderDocs_->SetDragCursor(Qt::SizeVerCursor);
    whereUsed_ = new DocWhereUsedCtl(this);
    whereUsed_->setObjectName(QStringLiteral("WhereUsedCtl"));
    searchContainer_ = new QWidget(this);
    searchContainer_->setObjectName(QStringLiteral("SearchContainer"));
    searchBox_ = new TextBox2(searchContainer_);
    searchBox_->setObjectName(QStringLiteral("SearchBox"));
    PropertyBag searchBag;
    searchBag.WriteProperty(QStringLiteral("DefaultText"), QStringLiteral("Search"), QString());
    searchBox_->LoadProperties(searchBag);
    splitterBar_->LoadProperties(PropertyBag());
    splitterBarUnderDocs_->LoadProperties(PropertyBag());

    connect(folders_, &FoldersView::Click, this, [this] { handler("Folders_Click", [this] { showSelectedFolder(); }); });
    connect(folders_, &FoldersView::UserAction, this, [this](int16_t action, const QString &t1, const QString &t2) {
        handler("Folders_UserAction", [&] { onFolderUserAction(action, t1, t2); });
    });
    connect(documents_, &DocumentsView::Click, this, [this] {
        handler("Documents_Click", [this] {
            emit Click();
            whereUsed_->SetSearchFoodID(QString::number(docid()));
        });
    });
    connect(
        documents_, &DocumentsView::KeyPress, this,
        [this](int16_t &keyAscii) {
            handler("Documents_KeyPress", [&] {
                if (keyAscii == 13)
                    emit Click();
            });
        },
        Qt::DirectConnection);
    connect(documents_, &DocumentsView::UserAction, this, [this](int16_t action, const QString &t1, const QString &t2) {
        handler("Documents_UserAction", [&] { emit UserAction(action, t1, t2); });
    });
    connect(documents_, &DocumentsView::RequestOpenDocument, this, [this](int32_t id) {
        handler("Documents_RequestOpenDocument", [&] { emit RequestOpenDocument(id); });
    });
    connect(searchBox_, &TextBox2::Change, this,
            [this] { handler("SearchBox_Change", [this] { documents_->setFilter(searchBox_->Text()); }); });
    connect(whereUsed_, &DocWhereUsedCtl::OpenDocument, this, [this](int32_t &id) {
        handler("WhereUsedCtl_OpenDocument", [&] { emit RequestOpenDocument(id); });
    });
    connect(whereUsed_, &DocWhereUsedCtl::UpdateComplete, this, [this] {
        handler("WhereUsedCtl_UpdateComplete", [this] {
            bool numeric = false;
            const int32_t id = whereUsed_->SearchFoodID().toInt(&numeric);
            if (numeric && control_ && control_->DBClass() && control_->DocExists(id))
                arrangeControls();
        });
    });

    connect(splitterBar_, &ResizerBar::MouseDown, this,
            [this](short b, short, float, float y) { handler("SplitterBar_MouseDown", [&] { splitterDown(b, y); }); });
    connect(splitterBar_, &ResizerBar::MouseMove, this,
            [this](short b, short, float, float y) { handler("SplitterBar_MouseMove", [&] { splitterMove(b, y); }); });
    connect(splitterBar_, &ResizerBar::MouseUp, this,
            [this](short b, short, float, float) { handler("SplitterBar_MouseUp", [&] { splitterUp(b); }); });
    connect(splitterBarUnderDocs_, &ResizerBar::MouseDown, this, [this](short b, short, float, float y) {
        handler("SplitterBarUnderDocs_MouseDown", [&] { underDocsDown(b, y); });
    });
    connect(splitterBarUnderDocs_, &ResizerBar::MouseMove, this, [this](short b, short, float, float y) {
        handler("SplitterBarUnderDocs_MouseMove", [&] { underDocsMove(b, y); });
    });
    connect(splitterBarUnderDocs_, &ResizerBar::MouseUp, this,
            [this](short b, short, float, float) { handler("SplitterBarUnderDocs_MouseUp", [&] { underDocsUp(b); }); });

    // As the pane is read from its form: the tree under its "All Folders" root,
    // laid out, refreshed and showing the tree's folder.
    folders_->setShowAllFolders(true);
    arrangeControls();
    Refresh();
    showSelectedFolder();
}

DBView::~DBView() = default;

DBCC *DBView::findControl() const
{
    const QWidget *host = parentWidget() ? window() : nullptr;
    if (!host || dataSource_.isEmpty())
        return nullptr;
    return qobject_cast<DBCC *>(Publics::FindDBControl(host, dataSource_));
}

void DBView::setDataSource(const QString &name)
{
    dataSource_ = name;
    control_ = findControl();
    folders_->SetDataSource(control_);
    documents_->SetDataSource(control_);
    Refresh();
}

void DBView::Update(DBCC *control)
{
    // The control that sends the notice is the one the pane is bound to by name.
    if (!control_ && control && control->objectName().compare(dataSource_, Qt::CaseInsensitive) == 0)
        control_ = control;
    Refresh();
}

void DBView::Refresh()
{
    if (!control_) {
        // A pane not yet on its window has no control to find; that is no fault.
        if (!parentWidget())
            return;
        control_ = findControl();
    }
    bindViews();
    if (showFolders_)
        showSelectedFolder();
    else
        documents_->Refresh();
}

void DBView::bindViews()
{
    DBCC *control = control_;
    folders_->SetDataSource(control);
    documents_->SetDataSource(control);
    whereUsed_->SetDB(control);
}

void DBView::showSelectedFolder()
{
    const int32_t folder = folders_->id();
    if (folder == -1)
        documents_->ShowContentsOfAllFolders(folders_->IsShowHiddenFolders());
    else
        documents_->setFolderID(folder);
    // A search runs over all folders: a folder chosen ends it.
    if (!searchBox_->Text().isEmpty() && folder != -1)
        searchBox_->setText(QString());
}

void DBView::onFolderUserAction(int16_t action, const QString &text1, const QString &text2)
{
    // A rename or a drop changes nothing the pane shows beyond what the views did.
    if (action != 1 && action != 8)
        Refresh();
    emit UserAction(static_cast<int16_t>(action + 10), text1, text2);
}

int32_t DBView::docid() const
{
    const std::optional<int32_t> id = documents_->docid();
    return id ? *id : -1;
}

int32_t DBView::FolderID() const
{
    return folders_->id();
}

void DBView::setFolderID(int32_t folderId)
{
    if (showFolders_)
        folders_->setId(folderId);
    else
        documents_->SetFolder(folderId);
}

int32_t DBView::SplitterBarTop() const
{
    return RoundTwips(splitterTop_);
}

void DBView::setSplitterBarTop(int32_t twips)
{
    handler("UserControl_Resize", [&] {
        wantedSplitterTop_ = twips;
        splitterTop_ = twips;
        arrangeControls();
    });
}

void DBView::setShowFolders(bool show)
{
    showFolders_ = show;
    if (show)
        showSelectedFolder();
    handler("UserControl_Resize", [this] { arrangeControls(); });
}

QString DBView::Info() const
{
    const int32_t current = documents_->CurrentIndex();
    if (current > 0)
        return QString::number(current) + QStringLiteral(" of ") + QString::number(documents_->count());
    return QString::number(documents_->count()) + QStringLiteral(" items");
}

void DBView::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        try {
            if (child->metaObject()->indexOfMethod("DisableUI()") >= 0)
                QMetaObject::invokeMethod(child, "DisableUI", Qt::DirectConnection);
            else if (child == folders_)
                folders_->DisableUI();
            else if (child == documents_)
                documents_->DisableUI();
        } catch (...) {
            // One child that cannot disable itself does not stop the others.
        }
        child->setEnabled(false);
    }
}

void DBView::CheckSize(QWidget *control) const
{
    // Reading the size is all: the list answers its own size in twips.
    (void)control->width();
    (void)control->height();
}

void DBView::GotoNextItem()
{
    documents_->GotoNextItem();
}

void DBView::GotoRandomItem()
{
    documents_->GotoRandomItem();
}

void DBView::GotoFirstItem()
{
    documents_->GotoFirstItem();
}

void DBView::TestRenameCurrentItem()
{
    documents_->TestRenameCurrentItem();
}

void DBView::TestDeleteCurrentItem()
{
    documents_->TestDeleteCurrentItem();
}

void DBView::TestAction(const QString &actionName)
{
    if (actionName.compare(QStringLiteral("RenameDoc"), Qt::CaseInsensitive) == 0)
        documents_->TestRenameCurrentItem();
    else if (actionName.compare(QStringLiteral("DeleteDoc"), Qt::CaseInsensitive) == 0)
        documents_->TestDeleteCurrentItem();
}

double DBView::scaleHeight() const
{
    return double(height()) * Win32API::TwipsPerPixelY();
}

bool DBView::whereUsedShows() const
{
    bool numeric = false;
    const int32_t id = whereUsed_->SearchFoodID().toInt(&numeric);
    if (!numeric || !control_)
        return false;
    DBClass *session = control_->DBClass();
    return session && session->DocExists(id) && session->doctype(id) == 1;
}

void DBView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    handler("UserControl_Resize", [this] { arrangeControls(); });
}

void DBView::arrangeControls()
{
    BrowserLayoutInput in;
    in.scaleWidth = double(width()) * Win32API::TwipsPerPixelX();
    in.scaleHeight = scaleHeight();
    in.searchShown = MainModule::IsCibolux();
    in.whereUsedShown = whereUsedShows();
    in.showFolders = showFolders_;
    in.splitterBarTop = wantedSplitterTop_;
    in.whereUsedHeight = whereUsedHeight_;
    const BrowserLayout out = LayOutBrowser(in);

    splitterBarUnderDocs_->setVisible(out.whereUsedVisible);
    whereUsed_->setVisible(out.whereUsedVisible);
    searchContainer_->setGeometry(toPixels(out.searchContainer));
    searchContainer_->setVisible(out.searchContainerVisible);
    searchBox_->setGeometry(toPixels(out.searchBox));
    splitterTop_ = out.splitterBarTop;
    if (out.foldersPlaced) {
        splitterBar_->show();
        folders_->show();
        folders_->setGeometry(toPixels(out.folders));
        documents_->show();
        documents_->setGeometry(toPixels(out.documents));
        CheckSize(documents_);
        splitterBar_->setGeometry(toPixels(out.splitterBar));
    } else {
        documents_->setGeometry(toPixels(out.documents));
        documents_->raise();
    }
    whereUsedSplitterTop_ = out.whereUsedSplitter.top;
    splitterBarUnderDocs_->setGeometry(toPixels(out.whereUsedSplitter));
    whereUsed_->setGeometry(toPixels(out.whereUsed));
}

void DBView::splitterDown(short button, float y)
{
    if (button != kLeftButton)
        return;
    grabOffset_ = y;
    splitterBar_->SetBackColour(kHeldColour);
}

void DBView::splitterMove(short button, float y)
{
    if (button != kLeftButton)
        return;
    wantedSplitterTop_ = DraggedSplitterTop(splitterTop_, y, grabOffset_);
    splitterBar_->raise();
    arrangeControls();
}

void DBView::splitterUp(short button)
{
    if (button != kLeftButton)
        return;
    splitterBar_->SetBackColour(QColor());
    // The place where the user let go is kept.
    wantedSplitterTop_ = std::max(0.0, splitterTop_);
    arrangeControls();
}

void DBView::underDocsDown(short button, float y)
{
    if (button != kLeftButton)
        return;
    grabOffset_ = y;
    splitterBarUnderDocs_->SetBackColour(kHeldColour);
    splitterBarUnderDocs_->raise();
}

void DBView::underDocsMove(short button, float y)
{
    if (button != kLeftButton)
        return;
    const int32_t top = DraggedWhereUsedSplitterTop(whereUsedSplitterTop_, y, grabOffset_);
    whereUsedSplitterTop_ = top;
    whereUsedHeight_ = WhereUsedHeightBelow(scaleHeight(), top);
    splitterBarUnderDocs_->raise();
    arrangeControls();
}

void DBView::underDocsUp(short button)
{
    if (button != kLeftButton)
        return;
    splitterBarUnderDocs_->SetBackColour(QColor());
    whereUsedHeight_ = WhereUsedHeightBelow(scaleHeight(), std::max(0.0, whereUsedSplitterTop_));
    arrangeControls();
}
