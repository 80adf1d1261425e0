// std::bit_cast for this emscripten release's C++ library, which lacks it; the compiler has the
// built-in the standard one is made of. Included ahead of every source of the browser build.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
