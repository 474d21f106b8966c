// The least forms of the panes the editor hosts for other parts of the program.
#include "editor/widgets/EditorPanes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

std::shared_ptr<EditorPanes> &installed()
{
    static std::shared_ptr<EditorPanes> panes = std::make_shared<EditorPanes>();
    return panes;
}

// A grey line of text telling the user what is missing.
void AddNotice(QWidget *pane, const QString &text)
{
    auto *layout = new QVBoxLayout(pane);
    auto *label = new QLabel(text, pane);
    label->setObjectName(QStringLiteral("NotAvailable"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addWidget(label);
}

} // namespace

EditorPanes &InstalledEditorPanes()
{
    return *installed();
}

void SetEditorPanes(std::shared_ptr<EditorPanes> panes)
{
    installed() = panes ? std::move(panes) : std::make_shared<EditorPanes>();
}

BoundLeastPane::BoundLeastPane(const QString &notice, QWidget *parent) : QWidget(parent)
{
    if (!notice.isEmpty())
        AddNotice(this, notice);
}

void BoundLeastPane::Update(DocumentControl *doc, bool save, bool force)
{
    (void)doc;
    (void)save;
    (void)force;
    dirty_ = false;
}


LabelIngredientsCtl::LabelIngredientsCtl(QWidget *parent) : BoundLeastPane(QString(), parent) {}
