// The Edit Keywords window: its place kept under "EDITKEYWORDS", the panes
// arranged in twips on every resize, and the two handlers that tie the panes
// together. Every handler runs guarded, so a failing query while a keyword is
// chosen is reported by the click that chose it.
#include "curation/keywords/widgets/EditKeywordsFrm.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "curation/fddtree/widgets/FDDTreeview.h"
#include "curation/keywords/EditKeywordsLayout.h"
#include "curation/keywords/KeywordList.h"
#include "curation/keywords/widgets/KeyWordList.h"
#include "curation/keywords/widgets/KeyWordListGrid.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QResizeEvent>

namespace {

const QString kEditKeywordsModule = QStringLiteral("EditKeywordsFrm");
const QString kEditKeywordsSection = QStringLiteral("EDITKEYWORDS");

// The panes' places as designed, in twips; the arrangement keeps their sizes.
const QRect kEditKeywordsListTwips(144, 624, EditKeywordsLayout::KeyWordListWidth, 6816);
const QRect kEditKeywordsGridTwips(2496, 672, 4812, 3612);
const QRect kEditKeywordsTreeTwips(2544, 4512, 5916, EditKeywordsLayout::FDDTreeviewHeight);
const QRect kEditKeywordsRefListTwips(7872, 816, EditKeywordsLayout::RefListWidth, 4350);

} // namespace

EditKeywordsFrm::EditKeywordsFrm(QWidget *owner) : ToolWindow(kEditKeywordsModule, owner)
{
    setWindowTitle(QStringLiteral("Edit Keywords"));
    resize(GlobalX::TwipsRectInPixels(
               this, QRect(0, 0, EditKeywordsLayout::DesignWidth, EditKeywordsLayout::DesignHeight))
               .size());

    keyWordList_ = new KeyWordList(this);
    keyWordList_->setObjectName(QStringLiteral("KeyWordList"));
    keyWordGrid_ = new KeyWordListGrid(this);
    keyWordGrid_->setObjectName(QStringLiteral("KeyWordGrid"));
    fddTreeview_ = new FDDTreeview(this);
    fddTreeview_->setObjectName(QStringLiteral("FDDTreeview"));
    refList_ = new QListWidget(this);
    refList_->setObjectName(QStringLiteral("RefList"));
    refList_->setSortingEnabled(false);
    const auto place = [this](QWidget *pane, const QRect &twips) {
        pane->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    place(keyWordList_, kEditKeywordsListTwips);
    place(keyWordGrid_, kEditKeywordsGridTwips);
    place(fddTreeview_, kEditKeywordsTreeTwips);
    place(refList_, kEditKeywordsRefListTwips);

    connect(keyWordList_, &KeyWordList::Click, this,
            [this] { run(QStringLiteral("KeyWordList_Click"), [this] { KeyWordList_Click(); }); });
    connect(keyWordGrid_, &KeyWordListGrid::Saved, this,
            [this] { run(QStringLiteral("KeyWordGrid_Saved"), [this] { KeyWordGrid_Saved(); }); });

    run(QStringLiteral("Form_Load"), [this] { Form_Load(); });
}

EditKeywordsFrm::~EditKeywordsFrm() = default;

void EditKeywordsFrm::run(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kEditKeywordsModule, procedure, body);
}

void EditKeywordsFrm::Form_Load()
{
    GlobalX::PrepareDialog(this);
    Win32API::RestoreWindowPlacement(this, kEditKeywordsSection, true, -1, -1, -1, -1, true);
    ArrangeControls();
}

void EditKeywordsFrm::SetDB(::DBClass *session)
{
    session_ = session;
    keyWordList_->SetDB(session);
    keyWordGrid_->SetDB(session);
}

void EditKeywordsFrm::DisableUI()
{
    try {
        GlobalX::DisableControlAndChildren(this);
    } catch (...) {
        // Switching a window off is never worth an error of its own.
    }
}

void EditKeywordsFrm::ArrangeControls()
{
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    // The panes' own sizes are the designed ones, which the arrangement never
    // changes; only the client area is measured.
    EditKeywordsLayout::Input in;
    in.clientWidth = width() * tx;
    in.clientHeight = height() * ty;
    const EditKeywordsLayout::Layout out = EditKeywordsLayout::ArrangeControls(in);
    const auto place = [this](QWidget *pane, const TwipsRect &r) {
        pane->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(r.left, r.top, r.width, r.height)));
    };
    place(keyWordList_, out.keyWordList);
    place(keyWordGrid_, out.keyWordGrid);
    place(refList_, out.refList);
    place(fddTreeview_, out.fddTreeview);
    refList_->setVisible(true);
}

void EditKeywordsFrm::KeyWordList_Click()
{
    const QString keyword = keyWordList_->value();
    // With unsaved edits the grid asks first and may keep its keyword; the
    // tree and the reference names follow the list all the same.
    keyWordGrid_->SetBaseKeyWord(keyword);
    fddTreeview_->Init(session_, keyword);
    if (!session_)
        return;
    if (const std::optional<QStringList> names = KeywordList::ReferenceNames(*session_, keyword)) {
        refList_->clear();
        refList_->addItems(*names);
    }
}

void EditKeywordsFrm::KeyWordGrid_Saved()
{
    fddTreeview_->Init(session_, keyWordGrid_->BaseKeyWord());
}

void EditKeywordsFrm::resizeEvent(QResizeEvent *event)
{
    ToolWindow::resizeEvent(event);
    run(QStringLiteral("Form_Resize"), [this] { ArrangeControls(); });
}

void EditKeywordsFrm::closeEvent(QCloseEvent *event)
{
    run(QStringLiteral("Form_Unload"), [this] { Win32API::SaveWindowPlacement(this, kEditKeywordsSection); });
    ToolWindow::closeEvent(event);
}
