// Single values as the dumps show them.
#ifndef TAVO_FRAMEWORK_ENGINE_VALUE_TEXT_H
#define TAVO_FRAMEWORK_ENGINE_VALUE_TEXT_H

#include <string>
#include <string_view>

#include "tavo/framework/type.h"

namespace tavo::detail {

inline constexpr std::string_view kAbsentText = "-- void --";
inline constexpr std::string_view kSecretMask = "********";

enum class Dump { Text, Xml };

/// A BOOLEAN, INTEGER, ENUMERATED or string, escaped so that whatever it holds, it stays on its
/// line and inside its quotes or its element.
std::string valueText(Kind kind, const AsnType& value, Dump dump);

}  // namespace tavo::detail

#endif
