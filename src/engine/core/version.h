/*
 * Declares the call through which other code gets the version text.
 */
#pragma once
namespace wh::engine {
const char* version();
}
