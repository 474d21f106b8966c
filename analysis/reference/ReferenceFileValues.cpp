// The reference values the program installs: each file a ReferenceSource.
#include "analysis/reference/ReferenceFileValues.h"

#include "analysis/reference/ReferenceSource.h"

std::shared_ptr<CxObject> ReferenceFileValues::OpenReferenceSource(const QString &path)
{
    auto source = std::make_shared<ReferenceSource>();
    source->Init(path);
    return source;
}

void InstallReferenceFileValues() { SetReferenceValues(std::make_shared<ReferenceFileValues>()); }
