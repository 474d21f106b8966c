// The document information pane: its texts come from the editor's rules, its
// boxes take the pane's width beside their labels.
#include "editor/widgets/DocInfo.h"

#include "common/StartupFlags.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "editor/DocInfoTexts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

DocInfo::DocInfo(QWidget *parent) : UserControl(QStringLiteral("DocInfo"), parent)
{
    createdLabel_ = new QLabel(QStringLiteral("Created:"), this);
    createdLabel_->setObjectName(QStringLiteral("CreatedLabel"));
    modifiedLabel_ = new QLabel(QStringLiteral("Modified:"), this);
    modifiedLabel_->setObjectName(QStringLiteral("ModifiedLabel"));
    dateCreated_ = new QLineEdit(this);
    dateCreated_->setObjectName(QStringLiteral("DateCreated"));
    dateLastModified_ = new QLineEdit(this);
    dateLastModified_->setObjectName(QStringLiteral("DateLastModified"));
    // The pane never writes to the document, so its boxes take no typing.
    dateCreated_->setReadOnly(true);
    dateLastModified_->setReadOnly(true);

    // Both rows take their height from the box's size hint. With a height of 22 the second row
    // starts at 24, leaving a gap of 2.
    const int rowHeight = dateCreated_->sizeHint().height();
    createdLabel_->setGeometry(0, 0, 64, rowHeight);
    // The width of 200 is a starting value that Layout replaces; the left edge of 68 stays, and
    // Layout measures from it.
    dateCreated_->setGeometry(68, 0, 200, rowHeight);
    modifiedLabel_->setGeometry(0, rowHeight + 2, 64, rowHeight);
    dateLastModified_->setGeometry(68, rowHeight + 2, 200, rowHeight);
}

void DocInfo::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    // A save request has nothing to collect here, so the shown texts stay as they are.
    if (save)
        return;
    Guard(QStringLiteral("Update"), [this, doc] { load(doc); });
}

// Fills the boxes from the document. Without a control or a document it returns early and leaves
// texts and visibility unchanged.
void DocInfo::load(DocumentControl *doc)
{
    const std::shared_ptr<DocumentClass> document = doc ? doc->Doc() : nullptr;
    if (!document)
        return;
    // A document not saved yet shows empty boxes, which also removes the dates of the one shown
    // before.
    if (document->isnew()) {
        dateCreated_->clear();
        dateLastModified_->clear();
    } else {
        // Read once because both texts need it: the modified text is worked out with the creation
        // date as well.
        const DateValue created = document->DateCreated();
        dateLastModified_->setText(
            DocInfoRules::ModifiedText(document->DateLastModified(), created, document->UserName()));
        dateCreated_->setText(DocInfoRules::CreatedText(created));
    }
    // Set again on each load, so a change of interview mode takes effect at the next Update.
    const bool shown = !MainModule::InterviewMode;
    for (QWidget *w : {static_cast<QWidget *>(createdLabel_), static_cast<QWidget *>(modifiedLabel_),
                       static_cast<QWidget *>(dateCreated_), static_cast<QWidget *>(dateLastModified_)})
        w->setVisible(shown);
}

// Gives a control without stored properties an empty binding.
void DocInfo::InitProperties()
{
    dataSource_.clear();
}

void DocInfo::ReadProperties(const PropertyBag &bag)
{
    // A binding given by code before the pane was first shown is kept.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
}

void DocInfo::WriteProperties(PropertyBag &bag)
{
    // The empty string is the default that matches InitProperties.
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
}

void DocInfo::AmbientChanged(const QString &propertyName)
{
    // The font is followed just for its own property, while the colours below are taken over
    // whichever property changed.
    if (propertyName == QLatin1String("Font"))
        FollowContainerFont();
    QWidget *container = Container();
    // Without a container there is no colour to take, so the present ones stay.
    if (!container)
        return;
    const QColor back = container->palette().color(container->backgroundRole());
    for (QWidget *child : {static_cast<QWidget *>(createdLabel_), static_cast<QWidget *>(modifiedLabel_),
                           static_cast<QWidget *>(dateCreated_), static_cast<QWidget *>(dateLastModified_)}) {
        // The palette is copied, changed in one role and set again, which keeps the child's other
        // colours.
        QPalette palette = child->palette();
        palette.setColor(child->backgroundRole(), back);
        child->setPalette(palette);
    }
    TakeContainerBackColour();
}

void DocInfo::Layout()
{
    // The boxes share one left edge, so one width serves both: a pane 300 wide gives 300 - 68 =
    // 232. A pane narrower than 68 gives 0 instead of a negative width.
    const int boxWidth = std::max(0, width() - dateCreated_->x());
    dateCreated_->resize(boxWidth, dateCreated_->height());
    dateLastModified_->resize(boxWidth, dateLastModified_->height());
}
