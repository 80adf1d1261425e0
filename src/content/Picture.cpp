/*
 * Finds a region's index by a linear name scan; the first match wins.
 */
#include "content/Picture.h"

namespace content {

int Picture::FindRegion(const std::string& regionName) const {
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == regionName)
            return static_cast<int>(i);
    return -1;
}

}  // namespace content
