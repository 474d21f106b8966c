// The session asks for a calculator when a database opens and a document for
// one for each of its own recalculations; both get a DocCalc bound to the
// session's caches.
#include "document/calc/DocumentCalculationService.h"

#include "document/calc/DocCalc.h"
#include "document/calc/RetentionFactorProfiles.h"
#include "session/DocumentCalculation.h"

#include <memory>

namespace {

class DocCalcMaker : public DocumentCalculation {
public:
    std::shared_ptr<CxObject> NewDocCalc(DBClass &session) override
    {
        auto calculator = std::make_shared<DocCalc>();
        calculator->Init(session);
        return calculator;
    }
};

} // namespace

void InstallDocumentCalculation()
{
    SetDocumentCalculation(std::make_shared<DocCalcMaker>());
    InstallRetentionFactorProfiles();
}
