// The pane title bar: its gradient, its caption and the drop of a document.
#include "ui/controls/CxTitle.h"

#include "common/IdPairs.h"
#include "common/OLEDragDropObject.h"
#include "common/Variant.h"
#include "common/widgets/UxThemeMod.h"
#include "common/widgets/WindowPlacementUi.h"
#include "ui/controls/DragPayloadMime.h"
#include "ui/support/DrawFunctions.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace {

// Drags reach the strip by two routes, its own drag handlers and the event filter on the caption
// label, and both end in dragOver and drop. While the drag hovers, dragOver decides whether a copy
// is accepted and notes in rightDrag_ which button is held. On release, drop reads the payload
// again, uses that note to choose between opening at once and asking through the menu, and emits
// RequestOpenDocument. The menu's actions hand their answer back through openChoice_.
CxTitle::MenuRunner &menuRunner()
{
    // One runner serves every title bar in the process. It starts empty, and drop then runs the
    // menu itself.
    static CxTitle::MenuRunner runner;
    return runner;
}

// One document of the open database: a plain number, not a data source's
// "source:food" key. An id too large for a document id is refused too, rather
// than failing the drop.
bool isDocumentId(const QString &id)
{
    if (id.isEmpty() || !GlobalX::IsPlainNumber(id))
        return false;
    // The converted number is thrown away; only whether the conversion throws counts. An id of
    // 3000000000 lies above 2147483647, the largest int32_t, and is turned down here.
    try {
        Variant(id).ToInt32();
    } catch (const CxError &) {
        return false;
    }
    return true;
}

} // namespace

CxTitle::CxTitle(QWidget *parent) : UserControl(QStringLiteral("CxTitle"), parent)
{
    setDisableStyle(DisableStyle::Nothing);
    setAcceptDrops(true);

    label_ = new QLabel(QStringLiteral("Contents"), this);
    label_->setObjectName(QStringLiteral("Label"));
    // Plain text and no buddy: an ampersand shows as itself, markup as typed.
    label_->setTextFormat(Qt::PlainText);
    label_->setAttribute(Qt::WA_TranslucentBackground);
    label_->setAutoFillBackground(false);
    // Drags over the caption now go to the label instead of the strip, so the filter installed
    // next has to answer them.
    label_->setAcceptDrops(true);
    label_->installEventFilter(this);
    QFont face(QStringLiteral("Arial"));
    face.setPointSizeF(11.25);
    face.setBold(true);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    label_->setFont(face);
    QPalette text = label_->palette();
    // Setting the role without naming a colour group fills all groups, so the caption keeps this
    // colour when the window is inactive or the strip disabled.
    text.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Active, QPalette::HighlightedText));
    label_->setPalette(text);
    label_->adjustSize();

    dragDropMenu_ = new QMenu(this);
    dragDropMenu_->setObjectName(QStringLiteral("DragDropMenu"));
    openCmd_ = dragDropMenu_->addAction(QStringLiteral("Open"));
    openCmd_->setObjectName(QStringLiteral("OpenCmd"));
    cancelCmd_ = dragDropMenu_->addAction(QStringLiteral("Cancel"));
    cancelCmd_->setObjectName(QStringLiteral("CancelCmd"));
    connect(openCmd_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("OpenCmd_Click"), [this] { openChoice_ = true; }); });
    connect(cancelCmd_, &QAction::triggered, this,
            [this] { Guard(QStringLiteral("CancelCmd_Click"), [this] { openChoice_ = false; }); });
}

QString CxTitle::Caption() const
{
    return label_->text();
}

void CxTitle::SetCaption(const QString &text)
{
    label_->setText(text.trimmed());
    layoutCaption();
}

void CxTitle::SetMenuRunnerForTests(MenuRunner runner)
{
    menuRunner() = std::move(runner);
}

void CxTitle::ReadProperties(const PropertyBag &bag)
{
    (void)bag;
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Active, QPalette::Dark));
    setPalette(surface);

    // Only the face changes; the caption stays 11.25 pt bold.
    QString face = UxThemeMod::TextStyleFont(12);
    // The style's font may be missing on this machine; the theme's caption font then stands in.
    if (!UxThemeMod::IsFontInstalled(face))
        face = UxThemeMod::ThemeSysFontName(window(), UxThemeMod::TMT_CAPTIONFONT);
    QFont font = label_->font();
    font.setFamily(face);
    label_->setFont(font);
}

void CxTitle::AmbientChanged(const QString &propertyName)
{
    // The container is tested here because its font is read below. The family taken from it
    // replaces the one chosen in ReadProperties; size and weight stay.
    if (propertyName != QLatin1String("Font") || !Container())
        return;
    QFont font = label_->font();
    font.setFamily(Container()->font().family());
    label_->setFont(font);
    layoutCaption();
}

void CxTitle::Layout()
{
    layoutCaption();
}

// Centres the caption vertically, raised by 5 twips. At 15 twips a pixel, a 24-pixel strip with an
// 18-pixel label has 90 spare twips, so the top is 90 / 2 - 5 = 40 twips, which rounds to 3
// pixels. A label taller than the strip counts as no spare room and gives -5 twips, which rounds
// to 0.
void CxTitle::layoutCaption()
{
    label_->adjustSize();
    const int twipsY = Win32API::TwipsPerPixelY();
    const int spareTwips = std::max(0, (height() - label_->height()) * twipsY);
    const double topTwips = spareTwips / 2.0 - 5;
    label_->move(4, qRound(topTwips / twipsY));
}

void CxTitle::paintEvent(QPaintEvent *event)
{
    (void)event;
    Guard(QStringLiteral("UserControl_Paint"), [this] {
        QPainter painter(this);
        DrawFunctions::GradientFillRect(painter, 0, 0, width(), height(), 230, 240, 255, 180, 190, 210);
    });
}

bool CxTitle::readPayload(const QMimeData *data, OLEDragDropObject &payload)
{
    const QVariant block = DragPayloadMime::PayloadData(data);
    if (!block.isValid())
        return false;
    payload.FromVarByteArray(block);
    return true;
}

void CxTitle::dragOver(QDragMoveEvent *event)
{
    // Noted on every enter and move, because by the time of the drop the button has been let go
    // and the event can no longer tell which one it was.
    rightDrag_ = event->buttons().testFlag(Qt::RightButton);
    OLEDragDropObject payload;
    // Ids count from 1, and the count is tested before the id is read. If any test fails the event
    // stays ignored, as the callers left it.
    const bool oneDocument = readPayload(event->mimeData(), payload) && payload.IsValid() && payload.count() == 1 &&
                             isDocumentId(payload.id(1));
    // Only a copy is offered to the source; a source that allows no copy is refused.
    if (oneDocument && event->possibleActions().testFlag(Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CxTitle::drop(QDropEvent *event, const QWidget *receiver)
{
    OLEDragDropObject payload;
    if (!readPayload(event->mimeData(), payload) || !payload.IsValid() || payload.count() < 1 ||
        !isDocumentId(payload.id(1)))
        return;
    if (rightDrag_) {
        // Closing the menu without choosing triggers neither action, so the answer must start as a
        // refusal.
        openChoice_ = false;
        dragDropMenu_->setDefaultAction(openCmd_);
        // The drop position is relative to the widget that received it, label or strip; mapping it
        // through the other one would open the menu in the wrong place.
        const QPoint at = receiver->mapToGlobal(event->position().toPoint());
        if (menuRunner())
            menuRunner()(*dragDropMenu_, at);
        else
            dragDropMenu_->exec(at);
    } else {
        openChoice_ = true;
    }
    // Leaving here keeps the event ignored, so the drag source learns that nothing was taken.
    if (!openChoice_)
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The signal takes a non-const reference, so the id needs a variable of its own. Whatever a
    // slot writes into it is not read back.
    int32_t documentId = GlobalX::PairSecond(payload.id(1));
    emit RequestOpenDocument(documentId);
}

void CxTitle::dragEnterEvent(QDragEnterEvent *event)
{
    // Refused first, so that every path through dragOver that does not accept leaves the drag
    // refused.
    event->ignore();
    Guard(QStringLiteral("UserControl_OLEDragOver"), [this, event] { dragOver(event); });
}

void CxTitle::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
    Guard(QStringLiteral("UserControl_OLEDragOver"), [this, event] { dragOver(event); });
}

void CxTitle::dropEvent(QDropEvent *event)
{
    event->ignore();
    Guard(QStringLiteral("UserControl_OLEDragDrop"), [this, event] { drop(event, this); });
}

bool CxTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != label_)
        return UserControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *over = static_cast<QDragMoveEvent *>(event);
        over->ignore();
        Guard(QStringLiteral("Label_OLEDragOver"), [this, over] { dragOver(over); });
        // Returning true keeps the label's own handling from changing the answer just given.
        return true;
    }
    case QEvent::Drop: {
        auto *dropped = static_cast<QDropEvent *>(event);
        dropped->ignore();
        Guard(QStringLiteral("Label_OLEDragDrop"), [this, dropped] { drop(dropped, label_); });
        return true;
    }
    default:
        return UserControl::eventFilter(watched, event);
    }
}
