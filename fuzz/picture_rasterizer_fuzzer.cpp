// Every picture the reader accepts is drawn, as a level load and the thumbnails would draw it.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "content/PictureParser.h"
#include "content/PictureRasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto picture = content::PictureParser::Parse(fuzzing::Text(data, size), "fuzz.json");
    if (!picture.ok())
        return 0;
    const content::PictureRasterizer rasterizer;
    rasterizer.Thumbnail(*picture.value, 64, true);
    rasterizer.Rasterize(*picture.value);
    return 0;
}
