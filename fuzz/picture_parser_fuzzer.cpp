// The picture reader on any text: it must refuse with faults, never crash or hang.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/PictureParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    content::PictureParser::Parse(fuzzing::Text(data, size), "fuzz.json");
    return 0;
}
