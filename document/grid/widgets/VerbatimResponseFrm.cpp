// The verbatim answer dialog: its load (colours, the shared preparation, the
// stored placement), the caret rule over the box's lines, Close enabled by the
// required-answer rule, Ctrl+Enter as Close, and the layout that keeps the
// question's wrapped text above the box.
#include "document/grid/widgets/VerbatimResponseFrm.h"

#include "document/grid/VerbatimResponseRules.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

namespace {

const QString kVerbatimFormName = QStringLiteral("VerbatimResponseFrm");
const QString kVerbatimPlacementSection = QStringLiteral("VerbatimResponse");

// The design in twips: the client area, the margin round it and between the
// parts, the buttons, and the box's first height under a one-line question.
constexpr int kVerbatimClientWidth = 6840;
constexpr int kVerbatimClientHeight = 3960;
constexpr int kVerbatimMargin = 120;
constexpr int kVerbatimButtonWidth = 1215;
constexpr int kVerbatimButtonHeight = 375;

int verbatimPixelsX(int twips)
{
    return twips / Win32API::TwipsPerPixelX();
}

int verbatimPixelsY(int twips)
{
    return twips / Win32API::TwipsPerPixelY();
}

// The box holds LF-separated lines; a position in the CR LF text moves back by
// the line breaks before it.
int verbatimBoxPosition(const QString &text, int32_t position)
{
    const int32_t clamped = std::clamp(position, int32_t(0), int32_t(text.size()));
    return int(clamped - text.left(clamped + 1).count(QLatin1String("\r\n")));
}

} // namespace

VerbatimResponseFrm::VerbatimResponseFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(kVerbatimFormName);
    setWindowTitle(QStringLiteral("Verbatim Reponse"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(verbatimPixelsX(kVerbatimClientWidth), verbatimPixelsY(kVerbatimClientHeight));

    mPrompt = new QLabel(QStringLiteral("What else can you tell me about the %food%"), this);
    mPrompt->setObjectName(QStringLiteral("Prompt"));
    mPrompt->setTextFormat(Qt::PlainText);
    mPrompt->setWordWrap(true);
    mPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    mResponse = new QPlainTextEdit(this);
    mResponse->setObjectName(QStringLiteral("VerbatimResponse"));
    // Tab leaves the box for the buttons, as in the program's other text boxes.
    mResponse->setTabChangesFocus(true);

    mHint = new QLabel(QStringLiteral("Press Ctrl + Enter to close."), this);
    mHint->setObjectName(QStringLiteral("Label1"));
    mHint->setTextFormat(Qt::PlainText);

    // No default button: Enter starts a new line in the box.
    mClose = new QPushButton(QStringLiteral("Close"), this);
    mClose->setObjectName(QStringLiteral("OKCmd"));
    mClose->setAutoDefault(false);
    mCancel = new QPushButton(QStringLiteral("Cancel"), this);
    mCancel->setObjectName(QStringLiteral("CancelCmd"));
    mCancel->setAutoDefault(false);

    setTabOrder(mResponse, mClose);
    setTabOrder(mClose, mCancel);

    DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("Form_Load"), [this] {
        GlobalX::ApplyInterviewPopupColours(this, mPrompt);
        // Only the weight is the label's own: face and size follow the form's font.
        QFont promptFont;
        promptFont.setBold(false);
        mPrompt->setFont(promptFont);
        GlobalX::PrepareDialog(this);
        mCancelled = true;
        arrange();
        Win32API::RestoreWindowPlacement(this, kVerbatimPlacementSection, true);
    });

    // The form sees the keys before its controls.
    for (QWidget *child : {static_cast<QWidget *>(mResponse), static_cast<QWidget *>(mClose),
                           static_cast<QWidget *>(mCancel)})
        child->installEventFilter(this);
    connect(mResponse, &QPlainTextEdit::textChanged, this, [this] {
        DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("VerbatimResponse_Change"), [this] { updateClose(); });
    });
    connect(mClose, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("OKCmd_Click"), [this] {
            mCancelled = false;
            QDialog::accept();
        });
    });
    connect(mCancel, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("CancelCmd_Click"), [this] { reject(); });
    });
}

VerbatimResponseFrm::~VerbatimResponseFrm()
{
    DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("Form_Unload"),
                            [this] { Win32API::SaveWindowPlacement(this, kVerbatimPlacementSection); });
}

void VerbatimResponseFrm::Init(const QString &text, int16_t position, bool required)
{
    setIsResponseRequired(required);
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    mResponse->setPlainText(lines);
    const VerbatimSelection selection = VerbatimAnswerSelection(text, position);
    QTextCursor cursor = mResponse->textCursor();
    cursor.setPosition(verbatimBoxPosition(text, selection.start));
    cursor.setPosition(verbatimBoxPosition(text, selection.start + selection.length), QTextCursor::KeepAnchor);
    mResponse->setTextCursor(cursor);
}

void VerbatimResponseFrm::SetPrompt(const QString &text)
{
    mPrompt->setText(text);
    LayoutPrompt();
}

void VerbatimResponseFrm::LayoutPrompt()
{
    const QRect answer = mResponse->geometry();
    const int promptTop = verbatimPixelsY(kVerbatimMargin);
    const VerbatimPromptLayout layout =
        LayOutVerbatimPrompt(promptTop, mPrompt->heightForWidth(std::max(1, answer.width())), answer);
    mPrompt->setGeometry(layout.prompt);
    mResponse->setGeometry(layout.answer);
}

void VerbatimResponseFrm::setIsResponseRequired(bool on)
{
    mResponseRequired = on;
    updateClose();
}

QString VerbatimResponseFrm::Text() const
{
    QString text = mResponse->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void VerbatimResponseFrm::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void VerbatimResponseFrm::reject()
{
    mCancelled = true;
    mResponse->clear();
    QDialog::reject();
}

void VerbatimResponseFrm::updateClose()
{
    QString answer = mResponse->toPlainText();
    answer.remove(QLatin1Char('\n'));
    mClose->setEnabled(!mResponseRequired || !answer.trimmed().isEmpty());
}

bool VerbatimResponseFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("Form_KeyDown"), [this] {
                if (mClose->isEnabled())
                    mClose->click();
            });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Layout

void VerbatimResponseFrm::arrange()
{
    // The buttons stay in the bottom right corner with the hint beside them; the
    // box fills the rest under the question.
    const int marginX = verbatimPixelsX(kVerbatimMargin);
    const int marginY = verbatimPixelsY(kVerbatimMargin);
    const int buttonWidth =
        std::max({verbatimPixelsX(kVerbatimButtonWidth), mClose->sizeHint().width(), mCancel->sizeHint().width()});
    const int buttonHeight = std::max(verbatimPixelsY(kVerbatimButtonHeight), mClose->sizeHint().height());
    const int buttonsTop = height() - marginY - buttonHeight;
    mCancel->setGeometry(width() - marginX - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    mClose->setGeometry(mCancel->x() - marginX - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    const QSize hint = mHint->sizeHint();
    mHint->setGeometry(marginX, buttonsTop + (buttonHeight - hint.height()) / 2, hint.width(), hint.height());
    setMinimumSize(marginX * 4 + hint.width() + 2 * buttonWidth, marginY * 4 + 3 * buttonHeight);

    const int answerBottom = buttonsTop - marginY;
    mResponse->setGeometry(marginX, marginY, std::max(0, width() - 2 * marginX), std::max(0, answerBottom - marginY));
    LayoutPrompt();
}

void VerbatimResponseFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(-1, kVerbatimFormName, QStringLiteral("Form_Resize"), [this] { arrange(); });
}

void VerbatimResponseFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    mResponse->setFocus(Qt::OtherFocusReason);
}
