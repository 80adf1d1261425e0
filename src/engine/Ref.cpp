/*
 * Logs what was accessed through an empty reference, then aborts the process.
 */
#include "engine/Ref.h"

#include <cstdlib>
#include <string>

#include "engine/Debug.h"

namespace engine {

void RefAccessFault(const char* what) {
    Debug::LogError(std::string("Access through an empty reference to ") + what);
    std::abort();
}

}  // namespace engine
