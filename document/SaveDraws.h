// The chances a document save takes: the fraction a new document id is drawn
// from (the generator the loader seeds once at start-up) and the stress test's
// draw that decides whether a save fails on purpose. A test puts a script in
// place of either to make a collision or a failure happen.
#pragma once

#include <cstdint>
#include <functional>

namespace SaveDraws {

// 0 up to but not including 1.
using IdDraw = std::function<double()>;
// 0 to 10; a save fails on purpose on 1.
using FaultDraw = std::function<int32_t()>;

double NextIdFraction();
int32_t NextFaultDraw();
// Each gives back the draw in use; an empty function goes back to the generator.
IdDraw ReplaceIdDraw(IdDraw draw);
FaultDraw ReplaceFaultDraw(FaultDraw draw);

} // namespace SaveDraws
