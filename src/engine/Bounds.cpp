/*
 * Grows a box to take in a point by widening its corners and converting them back to centre and
 * half size.
 */
#include "engine/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

}  // namespace engine
