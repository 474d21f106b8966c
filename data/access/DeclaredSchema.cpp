// The one slot of the installed program schema.
#include "data/access/DeclaredSchema.h"

namespace {

std::shared_ptr<const DeclaredSchema> &installed()
{
    static std::shared_ptr<const DeclaredSchema> schema;
    return schema;
}

} // namespace

const DeclaredSchema *InstalledDeclaredSchema()
{
    return installed().get();
}

void InstallDeclaredSchema(std::shared_ptr<const DeclaredSchema> schema)
{
    installed() = std::move(schema);
}
