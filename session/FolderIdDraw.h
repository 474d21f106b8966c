// Where new folder ids come from: the runtime's random generator, drawn again
// when another folder holds the id. A script can stand in for the generator so
// that a collision can be made to happen.
#pragma once

#include <cstdint>
#include <functional>

namespace FolderIdDraw {

using Draw = std::function<int32_t()>;

int32_t Next();
// Gives back the draw in use; an empty function goes back to the generator.
Draw Replace(Draw draw);

} // namespace FolderIdDraw
