// The first-use dialog: three command links for the three ways of keeping the
// data, a short web pane and a picture. A link hides the dialog; Cancel and Escape
// do nothing; the close box (a close that comes from the window system) ends the
// program at once.
#include "startwindows/FirstUseSelectOnlineModeDlg.h"

#include "common/diagnostics/DebugMod.h"
#include "common/ProductIdentity.h"
#include "common/ProgramEnd.h"
#include "common/widgets/DialogPreparation.h"
#include "startwindows/DisableControls.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/Web.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kFirstUseSelectOnlineModeDlgModule = QStringLiteral("FirstUseSelectOnlineModeDlg");

constexpr int32_t kProcFormLoadFirstUse = 73131;
constexpr int32_t kProcLinkClick = 73132;
constexpr int32_t kProcQueryUnload = 73133;
constexpr int32_t kProcFormMouseMoveFirstUse = 73134;

// The designed inner area: 9945 by 6075 twips.
constexpr int kInnerWidthFirstUse = 663;
constexpr int kInnerHeightFirstUse = 405;
constexpr int kLinkCount = 3;

// A small picture of data kept on a server: a stack of discs under a cloud.
QPixmap dataPicture()
{
    QPixmap picture(112, 96);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 51, 153), 2));
    painter.setBrush(QColor(226, 234, 248));
    painter.drawEllipse(QRectF(14, 8, 44, 34));
    painter.drawEllipse(QRectF(40, 2, 50, 42));
    painter.drawEllipse(QRectF(70, 14, 34, 28));
    painter.setBrush(QColor(250, 250, 250));
    for (int i = 2; i >= 0; --i)
        painter.drawEllipse(QRectF(34, 50 + i * 12, 44, 18));
    return picture;
}

QLabel *makeLabelFirstUse(QWidget *parent, const char *name, const QString &text, const char *tag, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("Tag", QString::fromLatin1(tag));
    label->setGeometry(geometry);
    return label;
}

} // namespace

FirstUseSelectOnlineModeDlg::FirstUseSelectOnlineModeDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FirstUseSelectOnlineModeDlg"));
    setFixedSize(kInnerWidthFirstUse, kInnerHeightFirstUse);
    setMouseTracking(true);

    makeLabelFirstUse(this, "WelcomeLabel", QStringLiteral("Welcome to Cibolux."), "MAININSTRUCTION", QRect(24, 16, 480, 28));
    makeLabelFirstUse(this, "QuestionLabel", QStringLiteral("How would you like to use Cibolux?"), "SECONDARYINSTRUCTION",
              QRect(24, 50, 480, 22));

    web_ = new Web(this);
    web_->setObjectName(QStringLiteral("Web"));
    web_->setGeometry(24, 80, 480, 56);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(dataPicture());
    picture->setGeometry(kInnerWidthFirstUse - 24 - 112, 16, 112, 96);

    links_ = new CommandLinkList(this);
    links_->setObjectName(QStringLiteral("CommandLinkList"));
    links_->LoadProperties(PropertyBag());
    links_->setGeometry(24, 146, kInnerWidthFirstUse - 48, 200);

    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCmd"));
    cancel_->setAutoDefault(false);
    cancel_->setGeometry(kInnerWidthFirstUse - 24 - 88, kInnerHeightFirstUse - 12 - 26, 88, 26);

    connect(links_, &CommandLinkList::Click, this, &FirstUseSelectOnlineModeDlg::linkClicked);

    DebugMod::RunEntryPoint(kProcFormLoadFirstUse, kFirstUseSelectOnlineModeDlgModule, QStringLiteral("Form_Load"), [&] {
        web_->Navigate2(QStringLiteral("about:blank"));
        DebugMod::SafeDoEvents();
        web_->SetInnerHTML(QStringLiteral("hello hello <b>bold</b>"));
        setWindowTitle(QStringLiteral("Cibolux ") + GlobalX::ProductYearText());
        GlobalX::PrepareDialog(this);
        links_->SetMainInstructions(
            QStringLiteral("Connect to Cibolux|Connect to other server|Start in Compatibility mode"));
        links_->SetSecondaryInstructions(
            QStringLiteral("Store your data on the web and access from anywhere|Use an on-premises or other Cibolux "
                           "server|Keep working in the same way as previous versions"));
        // Again, so that the product name in the link texts follows the variant.
        GlobalX::PrepareDialog(this);
    });
}

void FirstUseSelectOnlineModeDlg::DisableUI()
{
    StartWindows::DisableWindowAndControls(this);
}

void FirstUseSelectOnlineModeDlg::linkClicked(int index)
{
    DebugMod::RunEntryPoint(kProcLinkClick, kFirstUseSelectOnlineModeDlgModule, QStringLiteral("CommandLinkList_Click"), [&] {
        if (index >= 0 && index < kLinkCount)
            hide();
    });
}

void FirstUseSelectOnlineModeDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape presses Cancel, which leaves the dialog open.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FirstUseSelectOnlineModeDlg::closeEvent(QCloseEvent *event)
{
    // Only the window system's close (close box, window menu) ends the program;
    // a close by code goes on as for any dialog.
    if (event->spontaneous())
        DebugMod::RunEntryPoint(kProcQueryUnload, kFirstUseSelectOnlineModeDlgModule, QStringLiteral("Form_QueryUnload"),
                                [] { MainModule::EndProgramNow(0); });
    QDialog::closeEvent(event);
}

void FirstUseSelectOnlineModeDlg::mouseMoveEvent(QMouseEvent *event)
{
    QDialog::mouseMoveEvent(event);
    DebugMod::RunEntryPoint(kProcFormMouseMoveFirstUse, kFirstUseSelectOnlineModeDlgModule, QStringLiteral("Form_MouseMove"),
                            [&] { links_->HideButtons(); });
}
