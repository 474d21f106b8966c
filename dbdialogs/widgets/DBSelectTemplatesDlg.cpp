// The "Select Templates" dialog of the food-selection page.
#include "dbdialogs/widgets/DBSelectTemplatesDlg.h"

#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Twips to pixels at 96 dots an inch.
int px(int twips)
{
    return twips * 96 / 1440;
}
} // namespace

DBSelectTemplatesDlg::DBSelectTemplatesDlg(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Select Templates"));
    setObjectName(QStringLiteral("DBSelectTemplatesDlg"));
    setFixedSize(px(4380), px(2670));
    auto *label = new QLabel(QStringLiteral("Templates:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(px(180), px(135), px(1815), px(240));
    templates_ = new cxObjectsSelListBox(this);
    templates_->setObjectName(QStringLiteral("TemplatesLB"));
    templates_->InitNew();
    templates_->setObjectType(8);
    templates_->setGeometry(px(135), px(360), px(2715), px(2130));
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setGeometry(px(2970), px(360), px(1215), px(330));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setGeometry(px(2970), px(720), px(1215), px(330));
    connect(ok_, &QPushButton::clicked, this, [this] {
        IsCancelled = false;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void DBSelectTemplatesDlg::SetDB(DatabaseControl *control)
{
    templates_->setObjectType(8);
    templates_->SetDB(control);
}

void DBSelectTemplatesDlg::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>())
        child->setEnabled(false);
}
