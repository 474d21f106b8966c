// The label publishing the session's hook holds once the program has started:
// the upgrade's regression report moves the shared progress window's bar, and
// the XML publisher gets our documentor.
#include "labelpublishing/InstallLabelPublishing.h"

#include "labelpublishing/PublishLabellingInformation.h"
#include "labelpublishing/XMLDocumentor.h"
#include "session/ProgressWindow.h"

namespace {

// The shared progress window's bar as the report's progress.
class ProgressWindowBar : public PublishProgress {
public:
    void SetMax(int32_t maximum) override
    {
        max_ = maximum > 0 ? maximum : 1;
        value_ = 0;
        InstalledProgressWindow().RestartProgress(max_, QString());
    }
    int32_t Max() const override { return max_; }
    void start() override {}
    void SetValue(int32_t position) override
    {
        value_ = std::min(position, max_);
        InstalledProgressWindow().StepProgress(value_, QString());
    }
    void Increment() override { SetValue(value_ + 1); }
    void SetActionName(const QString &) override {}
    void Repaint() override { InstalledProgressWindow().Refresh(); }

private:
    int32_t max_ = 1;
    int32_t value_ = 0;
};

} // namespace

void LabelPublishingService::WriteLabelChanges(DBClass &session, QTextStream &report, const QString &labelsPath)
{
    ProgressWindowBar bar;
    PublishLabellingInformation publisher;
    publisher.Init(&session, nullptr);
    publisher.GenerateRegressionReport(labelsPath, &report, &bar);
}

std::shared_ptr<CxObject> LabelPublishingService::NewXMLDocumentor()
{
    return std::make_shared<RecipeXMLDocumentor>();
}

void InstallLabelPublishing()
{
    SetLabelPublishing(std::make_shared<LabelPublishingService>());
}
