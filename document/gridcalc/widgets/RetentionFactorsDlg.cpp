// The retention-factors window's controls, its row position, its layout and its
// unloading (the placement is kept in "RetentionFactorsWindow").
#include "document/gridcalc/widgets/RetentionFactorsDlg.h"

#include "document/gridcalc/widgets/RetentionFactorLists.h"
#include "document/gridcalc/widgets/ToolWindowSupport.h"

#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "datasources/Server.h"
#include "document/calc/RetentionFactorProfiles.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using GridTools::Px;

namespace {

const QString kRetentionFactorsDlgModule = QStringLiteral("RetentionFactorsDlg");
const QString kPlacementSection = QStringLiteral("RetentionFactorsWindow");

constexpr int32_t kProcLoad = 1414011;
constexpr int32_t kProcNext = 1414012;
constexpr int32_t kProcGroupsClick = 1414013;
constexpr int32_t kProcProcessClick = 1414014;
constexpr int32_t kProcResize = 1414015;
constexpr int32_t kProcUnload = 1414016;

// Margins and the group list's width, in pixels of the design's twips.
constexpr int kMargin = Px(90);
constexpr int kGroupWidth = Px(1995);

QLabel *label(QWidget *parent, const char *name, const QString &text, const char *tag = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (tag)
        l->setProperty("Tag", QString::fromLatin1(tag));
    return l;
}

} // namespace

RetentionFactorsDlg::RetentionFactorsDlg(QWidget *owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("RetentionFactorsDlg"));
    setWindowTitle(QStringLiteral("Retention Factors"));
    resize(Px(6390), Px(5745));

    mTitleBox = label(this, "TitleBox", QString(), "MAININSTRUCTION");
    mTitleBox->setGeometry(kMargin, kMargin, Px(4500), Px(375));
    mNextCmd = new QPushButton(QStringLiteral("Next"), this);
    mNextCmd->setObjectName(QStringLiteral("NextCmd"));
    mNextCmd->setDefault(true);
    mNextCmd->setGeometry(Px(5000), kMargin, Px(1215), Px(375));
    mGLabel = label(this, "GLabel", QStringLiteral("Group:"));
    mPLabel = label(this, "PLabel", QStringLiteral("Profile:"));
    mGLabel->resize(kGroupWidth, Px(255));
    mPLabel->resize(kGroupWidth, Px(255));
    mGroups = new RFGroups(this);
    mProcesses = new RFProcess(this);
    mBLabel = label(this, "BLabel",
                    QStringLiteral("To set the retention factor click on the group, then select the profile to use."),
                    "SECONDARYINSTRUCTION");
    mBLabel->setWordWrap(true);
    mBLabel->resize(Px(6000), Px(495));

    connect(mNextCmd, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcNext, kRetentionFactorsDlgModule, QStringLiteral("NextCmd_Click"), [&] {
            if (mValue < mMax)
                MoveTo(mValue + 1);
        });
    });
    connect(mGroups, &RFGroups::Click, this, [this] {
        DebugMod::RunEntryPoint(kProcGroupsClick, kRetentionFactorsDlgModule, QStringLiteral("RFGroups_Click"), [&] { GroupsClicked(); });
    });
    connect(mProcesses, &RFProcess::Click, this, [this] {
        DebugMod::RunEntryPoint(kProcProcessClick, kRetentionFactorsDlgModule, QStringLiteral("ProcessLB_Click"),
                                [&] { emit RetentionFactorChanged(); });
    });

    DebugMod::RunEntryPoint(kProcLoad, kRetentionFactorsDlgModule, QStringLiteral("Form_Load"), [&] {
        GlobalX::PrepareDialog(this);
        Win32API::RestoreWindowPlacement(this, kPlacementSection, true);
    });
    setTitle(QString());
    UpdateNext();
}

RetentionFactorsDlg::~RetentionFactorsDlg()
{
    // However the window goes, the grid must not keep a reference to it.
    if (!mUnloaded) {
        mUnloaded = true;
        emit Unloaded();
    }
}

int32_t RetentionFactorsDlg::RetentionFactorID() const
{
    return mProcesses->RetentionFactorID();
}

void RetentionFactorsDlg::setRetentionFactorID(int32_t id)
{
    const auto profiles = SharedServer()
                              ? std::dynamic_pointer_cast<RetentionFactorProfiles>(SharedServer()->RetentionFactorProfiles())
                              : nullptr;
    if (id == -1 || !profiles || !profiles->Exists(id)) {
        mGroups->setText(QString());
        return;
    }
    mGroups->setText(profiles->Item(id)->NamePart);
    mProcesses->setRFGroup(mGroups->Text());
    mProcesses->setRetentionFactorID(id);
}

QString RetentionFactorsDlg::Title() const
{
    return mTitleBox->text();
}

void RetentionFactorsDlg::setTitle(const QString &title)
{
    mTitleBox->setText(title);
    mGroups->List()->setEnabled(!title.isEmpty());
    mProcesses->List()->setEnabled(!title.isEmpty());
}

void RetentionFactorsDlg::setScrollBarMax(int16_t n)
{
    if (mBusy)
        return;
    mMin = 1;
    mMax = n;
}

void RetentionFactorsDlg::setScrollbarValue(int16_t v)
{
    if (mBusy)
        return;
    if (v < mMin)
        return;
    if (v > mMax) {
        mScrollEnabled = false;
        mNextCmd->setEnabled(false);
        return;
    }
    mValue = v;
    mScrollEnabled = mMin != mMax;
    UpdateNext();
}

void RetentionFactorsDlg::ShowModeless()
{
    show();
    raise();
}

void RetentionFactorsDlg::Unload()
{
    hide();
    close();
}

void RetentionFactorsDlg::DisableUI()
{
    GridTools::DisableWindowAndControls(this);
}

void RetentionFactorsDlg::MoveTo(int32_t value)
{
    if (mBusy || value == mValue)
        return;
    mValue = value;
    mBusy = true;
    emit Scroll();
    mBusy = false;
    UpdateNext();
}

void RetentionFactorsDlg::UpdateNext()
{
    mNextCmd->setEnabled(mValue < mMax && mScrollEnabled);
}

void RetentionFactorsDlg::GroupsClicked()
{
    mProcesses->setRFGroup(mGroups->Text());
}

void RetentionFactorsDlg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    DebugMod::RunEntryPoint(kProcResize, kRetentionFactorsDlgModule, QStringLiteral("Form_Resize"), [&] {
        const int m = kMargin;
        const int t = kMargin;
        const int w = width();
        const int h = height();
        mNextCmd->move(GlobalX::NonNegative(w - mNextCmd->width() - m), mNextCmd->y());
        mTitleBox->setGeometry(m, t, GlobalX::NonNegative(mNextCmd->x() - m - m), mTitleBox->height());
        const int labelsTop = 2 * t + mTitleBox->height();
        const int x2 = 2 * m + kGroupWidth;
        mGLabel->move(m, labelsTop);
        mPLabel->move(x2, labelsTop);
        const int listsTop = labelsTop + mPLabel->height();
        const int listsHeight = GlobalX::NonNegative(h - listsTop - mBLabel->height() - t);
        mGroups->setGeometry(m, listsTop, kGroupWidth, listsHeight);
        mProcesses->setGeometry(x2, listsTop, GlobalX::NonNegative(w - x2 - m), listsHeight);
        mBLabel->setGeometry(m, GlobalX::NonNegative(h - t - mBLabel->height()), GlobalX::NonNegative(w - 2 * m),
                             mBLabel->height());
    });
}

void RetentionFactorsDlg::closeEvent(QCloseEvent *event)
{
    DebugMod::RunEntryPoint(kProcUnload, kRetentionFactorsDlgModule, QStringLiteral("Form_Unload"), [&] {
        if (mUnloaded)
            return;
        Win32API::SaveWindowPlacement(this, kPlacementSection);
        mUnloaded = true;
        emit Unloaded();
        deleteLater();
    });
    QWidget::closeEvent(event);
}

void RetentionFactorsDlg::keyPressEvent(QKeyEvent *event)
{
    // "Next" is the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mNextCmd->isEnabled()) {
        mNextCmd->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
