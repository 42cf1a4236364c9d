/*
 * Keeps the version text in one place, as a string literal.
 */
#include "engine/core/version.h"
namespace wh::engine {
const char* version() { return "0.1"; }
}  // namespace wh::engine
