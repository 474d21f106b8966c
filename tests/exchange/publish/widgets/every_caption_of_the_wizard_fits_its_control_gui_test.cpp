// Every caption of the wizard fits its control on every page, and DisableUI
// leaves nothing the user could press.
#include "PublishWizardFixture.h"

#include <QAbstractButton>

namespace publish_wizard_fit {

using namespace PublishWizardTest;

class PublishWizardFit : public PublishWizard {
protected:
    // The captions on the current page and the wizard's own buttons that do not fit.
    static QStringList cutCaptions(DataPublisherWiz &w)
    {
        QStringList cut;
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            QString caption = b->text();
            caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (b->sizeHint().width() > b->width())
                cut << b->objectName() + QStringLiteral(": ") + caption;
        }
        for (QLabel *l : w.findChildren<QLabel *>()) {
            if (!l->isVisible() || l->text().isEmpty())
                continue;
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            if (needed > l->height() || (!l->wordWrap() && l->sizeHint().width() > l->width()))
                cut << l->objectName() + QStringLiteral(": ") + l->text();
        }
        return cut;
    }
};

TEST_F(PublishWizardFit, EveryPagesCaptionsFit)
{
    DebugMod::DeveloperMode = true; // every control of the status panel shows
    publishedAt(1001, 4, QStringLiteral("Cabinet.CXC"));
    open();
    QStringList cut;
    shown([&](DataPublisherWiz &w) {
        for (int page = 0; page < 5; ++page) {
            QApplication::processEvents();
            for (const QString &c : cutCaptions(w))
                cut << QStringLiteral("page %1 ").arg(PublishWizard::page(&w)) + c;
            click(&w, "NextBtn");
        }
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PublishWizardFit, DisableUILeavesNothingToPress)
{
    open();
    shown([&](DataPublisherWiz &w) {
        w.DisableUI();
        EXPECT_FALSE(w.isEnabled());
        for (QWidget *child : w.findChildren<QWidget *>())
            EXPECT_FALSE(child->isEnabled()) << child->objectName().toStdString();
        // Cancel from code, as the test's show ends.
        w.hide();
    });
}

} // namespace publish_wizard_fit
