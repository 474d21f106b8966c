// The wizard's own engine and its entry. Kept apart from the wizard's pages so
// that a program giving the wizard an engine of its own (the tests) links the
// pages without the publishing run and the build.
#include "exchange/publish/widgets/DataPublisherWiz.h"

#include "datasources/cxsdrv.h"
#include "session/DBClass.h"

PublishEngine PublishEngine::Standard()
{
    PublishEngine engine;
    engine.publish = [](DBClass &session, const Publishing::PublishChoices &choices, Publishing::PublishPorts &ports) {
        return Publishing::PublishNow2(session, choices, ports);
    };
    engine.nutrientLines = [](DBClass &session) {
        const NutrientsRef nutrients = session.Nutrients();
        return nutrients ? Publishing::UpdateNutrients(*nutrients) : QVector<Publishing::NutrientLine>{};
    };
    engine.build = [](DBClass &session, Publishing::PublishPorts &ports) { return Publishing::BuildCXS(session, ports); };
    return engine;
}

bool PublishData(DBClass &session)
{
    DataPublisherWiz wizard(PublishEngine::Standard());
    return wizard.PublishData(session);
}

std::shared_ptr<cxsdrv> BuildCXS(DBClass &session, bool &cancelled)
{
    DataPublisherWiz wizard(PublishEngine::Standard());
    std::shared_ptr<cxsdrv> built = wizard.BuildCXS(session);
    cancelled = wizard.IsCancelled();
    return built;
}
