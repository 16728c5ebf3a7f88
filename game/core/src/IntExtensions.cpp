// 32-bit amounts widen losslessly, so they share the 64-bit formatters.
#include "core/IntExtensions.h"

#include "core/CommonExtensions.h"

namespace core {

std::string IntExtensions::ToKMB(std::int32_t num) { return CommonExtensions::ToKMB(num); }
std::string IntExtensions::ToMBT(std::int32_t num) { return CommonExtensions::ToMBT(num); }
std::string IntExtensions::ToKMBT(std::int32_t num) { return CommonExtensions::ToKMBT(num); }
std::string IntExtensions::ToBT(std::int32_t num) { return CommonExtensions::ToBT(num); }

}  // namespace core
